// Start-up: the menu as the window first shows it, the settings file read (or
// created on a first run), the recent-file items and the Configure dialog.
#include "shell/ShellFixture.h"

#include "shell/dialogs/ConfigureForm.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <nlohmann/json.hpp>

#include <cerrno>

namespace zm::shell::test {
namespace {

using namespace std::string_literals;

// Written as Messages() lists a dialog: its kind, a colon and a space, then the words. Errors are
// compared in the same form elsewhere, with "error: " in front.
constexpr const char* kFirstRunMessage =
    "information: When you run this program for the first time, your configuration file does not exist yet. "
    "Please select configure from the File menu BEFORE opening your file.";
// Five lines: a heading, the points per AIR factory, a heading and two places for recent files.
// The tests compare it with the whole file, so the \r\n line ends count as much as the words.
constexpr const char* kFirstRunFile = "[AIR FACTORIES]\r\n20\r\n[FILES]\r\n(empty)\r\n(empty)\r\n";

// One expected row of the menu. `name` finds the action and the other fields are compared with it;
// rows are filled by position, so the order of the fields matters. An empty `shortcut` means the
// action has none.
struct MenuItem {
    const char* name;
    const char* caption;
    const char* shortcut;
    bool enabled;
    bool checkable;
};

// The settings hold one real path and one "(empty)", so a single start shows both states of a
// recent-file item: exfile1 enabled with its path, exfile2 disabled.
TEST_F(ShellTest, TheMenuAsTheWindowFirstShowsIt) {
    WriteConfig("[AIR FACTORIES]\r\n20\r\n[FILES]\r\n/r/B\r\n(empty)\r\n");
    Start();
    // In these captions a single & marks the access key and && shows one ampersand. Each row tells
    // the action's own enabled flag, which is why Copy1 is true while Edit1 is false.
    const MenuItem items[] = {
        {"File1", "&File", "", true, false},
        {"Open1", "&Open file", "", true, false},
        // Enabled at design, disabled when the window is first shown.
        {"Printreport1", "&Print report", "", false, false},
        {"PartisansSec1", "&Partisans && Sec.", "", true, true},
        {"AICnetworkmap1", "&AIC network map", "", true, true},
        {"IMDLADL1", "&IMDL && ADL", "", true, true},
        {"Natsummary1", "&National summary", "", true, true},
        {"Networksummary1", "Net&work summary...", "", true, true},
        {"Allreports1", "A&ll reports...", "", true, false},
        {"Printpreview1", "Print pre&view...", "Ctrl+P", true, false},
        {"Printersetup1", "Printer &setup", "", true, false},
        {"Configuration1", "&Configure", "Ctrl+F3", true, false},
        {"Exit1", "&Exit", "Ctrl+X", true, false},
        {"exfile1", "/r/B", "", true, false},
        {"exfile2", "(empty)", "", false, false},
        // Nothing to copy or find before a load.
        {"Edit1", "&Edit", "", false, false},
        {"Copy1", "&Copy", "Ctrl+C", true, false},
        {"Copyasnumbers1", "Copy as n&umbers", "Ctrl+Shift+C", true, false},
        {"Copypage1", "Copy &page", "", true, false},
        {"Findcity1", "&Find city...", "Ctrl+F", true, false},
        {"Findnext1", "Find &next", "F3", true, false},
        {"Help1", "&Help", "", true, false},
        {"ViewREADMEZOL1", "View README.ZOL", "", true, false},
        {"About1", "&About", "", true, false},
    };
    for (const MenuItem& item : items) {
        QAction* action = Action(item.name);
        // Stops the test at an unknown name, since the lines below use the pointer.
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(Utf8(action->text()), item.caption) << item.name;
        // toString() gives the portable form by default, so "Ctrl+P" is the same on every platform
        // and in every language.
        EXPECT_EQ(Utf8(action->shortcut().toString()), item.shortcut) << item.name;
        EXPECT_EQ(action->isEnabled(), item.enabled) << item.name;
        EXPECT_EQ(action->isCheckable(), item.checkable) << item.name;
        EXPECT_FALSE(action->isChecked()) << item.name;
    }
    // Separators have no caption or shortcut worth comparing, so they stand outside the table.
    EXPECT_TRUE(Action("N1")->isSeparator());
    EXPECT_TRUE(Action("N2")->isSeparator());
    // Only the title label shows until a report is loaded.
    EXPECT_FALSE(PagesVisible());
    // isVisible() is true only when the parents are shown too, so this also proves that Start()
    // has shown the window.
    EXPECT_TRUE(Control<QLabel>("Label21")->isVisible());
    EXPECT_EQ(Utf8(Form1().windowTitle()), "Zolmark! Manager");
    // The tabs are listed on their own because the last one differs from its menu item: "Net&work
    // summary..." there, "Network &summary" here.
    const QStringList tabs = {QStringLiteral("&Partisans && Sec."), QStringLiteral("&AIC network map"),
                              QStringLiteral("&IMDL && ADL"), QStringLiteral("&National summary"),
                              QStringLiteral("Network &summary")};
    auto* notebook = Control<QTabWidget>("TabbedNotebook1");
    ASSERT_GE(notebook->count(), 5) << "the five pages first, what the program adds after them";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(notebook->tabText(i), tabs[i]);
    EXPECT_TRUE(dialogs.shown.empty());
}

// No WriteConfig() comes before Start(), and a missing settings file is what makes a run the first
// one.
TEST_F(ShellTest, FirstRunShowsTheMessageAndCreatesTheFile) {
    // The message must come before the window can be used: before Start returns.
    Start();
    EXPECT_EQ(dialogs.Messages(), QStringList{QString::fromUtf8(kFirstRunMessage)});
    EXPECT_EQ(dialogs.shown.front().parent, &Form1());
    EXPECT_EQ(Config(), kFirstRunFile);
    for (const char* item : {"exfile1", "exfile2"}) {
        EXPECT_EQ(Action(item)->text(), QStringLiteral("(empty)"));
        EXPECT_FALSE(Action(item)->isEnabled());
    }
    // RadioButton2 is the choice of 20 points, in step with the 20 in the new file; RadioButton1
    // is the choice of 10.
    EXPECT_TRUE(program->ConfigureForm().findChild<QRadioButton*>(QStringLiteral("RadioButton2"))->isChecked());
}

// The script is set before Start() because the dialog opens inside Start(), which goes on to the
// load only after the dialog has closed.
TEST_F(ShellTest, AFirstRunWithAReportOnTheCommandLineOpensConfigureBeforeTheLoad) {
    bool configured = false;
    WhenModal([&](QWidget& dialog) {
        // An ASSERT in a lambda leaves only the lambda. `configured` is set as its last step, so a
        // script that never ran or ended early also fails the check after Start().
        ASSERT_EQ(dialog.objectName(), QStringLiteral("ConfigureForm"));
        // The notice came first, and nothing is loaded yet.
        EXPECT_EQ(dialogs.Messages(), QStringList{QString::fromUtf8(kFirstRunMessage)});
        EXPECT_FALSE(PagesVisible());
        // Picks 10, not the first-run 20, so that the comparison with SampleJson(10) below proves
        // that the choice reached the load.
        dialog.findChild<QRadioButton*>(QStringLiteral("RadioButton1"))->click();
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("OKBtn")), Qt::LeftButton);
        configured = true;
    });
    Start(SampleReport().toStdString());
    EXPECT_TRUE(configured);
    ASSERT_TRUE(PagesVisible());
    // The expected grid comes from the command-line report on the same sample, so no figures are
    // written down here. Both sides have the form of GridTexts: the headings, then the body rows.
    const auto expected = nlohmann::json::parse(SampleJson(10));
    EXPECT_EQ(Grid("StringGrid3"), expected["grids"]["StringGrid3"].get<GridTexts>());
    // The notice alone: Configure is a real dialog worked by the script and does not count among
    // the messages.
    EXPECT_EQ(dialogs.Messages().size(), 1);
}

TEST_F(ShellTest, AStartupDirectoryThatCannotBeWrittenShowsTheErrorAndGoesOn) {
    // A write that fails must set errno before it returns false, because the message ends with the
    // system's text for it: EROFS gives "Read-only file system".
    settingsWrite = [](int, std::string_view) {
        errno = EROFS;
        return false;
    };
    Start();
    // Compared as a list, so the order counts: the notice first, then the failed write.
    EXPECT_EQ(dialogs.Messages(), (QStringList{QString::fromUtf8(kFirstRunMessage),
                                               QString::fromStdString("error: Cannot write the settings file \"" +
                                                                      ConfigPath() + "\": Read-only file system")}));
    // A failed write leaves nothing behind, not even an empty file, which the next start would
    // refuse as unreadable.
    EXPECT_FALSE(ConfigExists());
    EXPECT_TRUE(Form1().isVisible());
    EXPECT_TRUE(Action("Open1")->isEnabled());
    // The first-run rule holds: the sample loads with 20 points per AIR factory.
    OpenFile(SampleReport());
    EXPECT_TRUE(PagesVisible());
    const auto expected = nlohmann::json::parse(SampleJson(20));
    EXPECT_EQ(Grid("StringGrid3"), expected["grids"]["StringGrid3"].get<GridTexts>());
}

// `name` becomes the end of the test's name and `message` is the error without its "error: ",
// which the test puts in front.
struct BadSettings {
    const char* name;
    // A std::string and not a plain pointer, because one row holds zero bytes; its `s` suffix
    // keeps them where a C string would end.
    std::string file;
    const char* message;
};

// Takes WithParamInterface and not TestWithParam, which would bring in ::testing::Test a second
// time beside the one in ShellTest.
class BadSettingsTest : public ShellTest, public ::testing::WithParamInterface<BadSettings> {};

TEST_P(BadSettingsTest, ShowsTheErrorAndOpensWithTheDesignState) {
    WriteConfig(GetParam().file);
    Start();
    // Joining the messages makes one comparison prove that there was just one: a second would add
    // a line.
    EXPECT_EQ(Utf8(dialogs.Messages().join(QLatin1Char('\n'))), std::string("error: ") + GetParam().message);
    EXPECT_TRUE(Form1().isVisible());
    EXPECT_TRUE(Action("Open1")->isEnabled());
    // "[empty]" in square brackets is the design's text, unlike the "(empty)" kept in the file. It
    // shows that nothing was taken over: the first row's file has /r/A and /r/B in their places,
    // yet neither appears.
    for (const char* item : {"exfile1", "exfile2"}) {
        EXPECT_EQ(Action(item)->text(), QStringLiteral("[empty]"));
        EXPECT_FALSE(Action(item)->isEnabled());
    }
    EXPECT_TRUE(program->ConfigureForm().findChild<QRadioButton*>(QStringLiteral("RadioButton2"))->isChecked());
    EXPECT_EQ(Config(), GetParam().file) << "a file that could not be read is left alone";
}

// Each message quotes the second line of its file, where the points are read: 'ten' in the first
// row. The names may hold only letters, digits and underscores, as GoogleTest builds test names
// from them.
INSTANTIATE_TEST_SUITE_P(Files, BadSettingsTest,
                         ::testing::Values(BadSettings{"LineTwoNotANumber",
                                                       "[AIR FACTORIES]\r\nten\r\n[FILES]\r\n/r/A\r\n/r/B\r\n",
                                                       "'ten' is not a valid integer value"},
                                           BadSettings{"BinaryJunk", "\x89PNG\r\n\x80\xfe\xff\r\n\x1a\n\x00\x00"s,
                                                       "'\xe2\x82\xac\xc3\xbe\xc3\xbf' is not a valid integer value"},
                                           BadSettings{"Empty", "", "'' is not a valid integer value"}),
                         [](const auto& row) { return std::string(row.param.name); });

// Lines that are missing read as empty text. Only the word "(empty)" disables an item, so these
// two stay enabled without a caption.
TEST_F(ShellTest, ThreeLinesGiveEmptyEnabledRecentItems) {
    WriteConfig("[AIR FACTORIES]\r\n20\r\n[FILES]\r\n");
    Start();
    EXPECT_TRUE(dialogs.shown.empty());
    for (const char* item : {"exfile1", "exfile2"}) {
        EXPECT_EQ(Action(item)->text(), QString());
        EXPECT_TRUE(Action(item)->isEnabled());
    }
}

// Opens File, "&Configure" and lets `script` work the dialog.
void Configure(QAction* configure, std::function<void(TConfigureForm&)> script) {
    // Set before trigger(), which does not return until the dialog is closed. The script must
    // therefore close it, and results can be read right after Configure() returns. It is moved
    // into the closure because it runs later.
    ShellTest::WhenModal([script = std::move(script)](QWidget& dialog) {
        // The name is checked first because the static_cast below checks nothing.
        ASSERT_EQ(dialog.objectName(), QStringLiteral("ConfigureForm"));
        script(static_cast<TConfigureForm&>(dialog));
    });
    configure->trigger();
}

QRadioButton* Radio(QWidget& dialog, const char* name) {
    return dialog.findChild<QRadioButton*>(QString::fromLatin1(name));
}

// Sends a mouse press and release to the middle of the button, so the click takes the user's way
// and a disabled button ignores it.
void Click(QWidget& dialog, const char* button) {
    QTest::mouseClick(dialog.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
}

// 15 is neither of the two choices. The dialog shows it as 10, and OK then writes 10 over the 15
// while the two recent files keep their places.
TEST_F(ShellTest, FifteenShowsTenPerTurnAndOkWritesTen) {
    WriteConfig("[AIR FACTORIES]\r\n15\r\n[FILES]\r\n/r/B\r\n/r/A\r\n");
    Start();
    bool tenShown = false;
    Configure(Action("Configuration1"), [&](TConfigureForm& dialog) {
        tenShown = Radio(dialog, "RadioButton1")->isChecked() && !Radio(dialog, "RadioButton2")->isChecked();
        // focusWidget() tells the dialog's own focus child, which does not need the dialog to be
        // the active window.
        EXPECT_EQ(dialog.focusWidget(), dialog.findChild<QPushButton*>(QStringLiteral("OKBtn")));
        Click(dialog, "OKBtn");
    });
    EXPECT_TRUE(tenShown);
    EXPECT_EQ(Config(), "[AIR FACTORIES]\r\n10\r\n[FILES]\r\n/r/B\r\n/r/A\r\n");
    // OK changes the settings in use as well as the file.
    EXPECT_EQ(Form1().Settings()->AirFactoryProduction(), 10);
}

// Cancel leaves the file and the settings at 20, but the radio buttons keep the click: the dialog
// is not reset from the settings when it opens again.
TEST_F(ShellTest, CancelKeepsTheFileAndTheDialogShowsTheClickNextTime) {
    WriteConfig("[AIR FACTORIES]\r\n20\r\n[FILES]\r\n(empty)\r\n(empty)\r\n");
    Start();
    Configure(Action("Configuration1"), [](TConfigureForm& dialog) {
        Radio(dialog, "RadioButton1")->click();
        Click(dialog, "CancelBtn");
    });
    EXPECT_EQ(Config(), "[AIR FACTORIES]\r\n20\r\n[FILES]\r\n(empty)\r\n(empty)\r\n");
    EXPECT_EQ(Form1().Settings()->AirFactoryProduction(), 20);

    bool clickKept = false;
    // No radio button is touched this time, so the 10 that OK writes can come only from the click
    // kept from the cancelled dialog.
    Configure(Action("Configuration1"), [&](TConfigureForm& dialog) {
        clickKept = Radio(dialog, "RadioButton1")->isChecked();
        Click(dialog, "OKBtn");
    });
    EXPECT_TRUE(clickKept);
    EXPECT_EQ(Config(), "[AIR FACTORIES]\r\n10\r\n[FILES]\r\n(empty)\r\n(empty)\r\n");

    // The new rule holds for the next load.
    OpenFile(SampleReport());
    const auto expected = nlohmann::json::parse(SampleJson(10));
    EXPECT_EQ(Grid("StringGrid3"), expected["grids"]["StringGrid3"].get<GridTexts>());
}

// Nothing of the unreadable file is carried over: /r/B and /r/A are gone, and the 20 comes from
// RadioButton2, which is checked after a failed read.
TEST_F(ShellTest, OkAfterAnUnreadableFileWritesAValidOne) {
    WriteConfig("[AIR FACTORIES]\r\nxx\r\n[FILES]\r\n/r/B\r\n/r/A\r\n");
    Start();
    Configure(Action("Configuration1"), [](TConfigureForm& dialog) { Click(dialog, "OKBtn"); });
    EXPECT_EQ(Config(), kFirstRunFile);
}

TEST_F(ShellTest, OkThatCannotWriteShowsTheErrorAndKeepsTheRule) {
    WriteConfig("[AIR FACTORIES]\r\n20\r\n[FILES]\r\n(empty)\r\n(empty)\r\n");
    // The settings file exists, so the start has nothing to write and the failure first shows at
    // OK. That is why just one error is expected below.
    settingsWrite = [](int, std::string_view) {
        errno = ENOSPC;
        return false;
    };
    Start();
    bool stayedOpen = false;
    Configure(Action("Configuration1"), [&](TConfigureForm& dialog) {
        Radio(dialog, "RadioButton1")->click();
        Click(dialog, "OKBtn");
        // A failed write keeps the dialog open. Cancel must then close it, or trigger() would not
        // return.
        stayedOpen = dialog.isVisible();
        Click(dialog, "CancelBtn");
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(dialogs.Messages(), QStringList{QString::fromStdString("error: Cannot write the settings file \"" +
                                                                     ConfigPath() + "\": No space left on device")});
    // 10 was picked, but the rule in use changes only with a successful write, so the settings and
    // the file still agree on 20.
    EXPECT_EQ(Form1().Settings()->AirFactoryProduction(), 20);
    EXPECT_EQ(Config(), "[AIR FACTORIES]\r\n20\r\n[FILES]\r\n(empty)\r\n(empty)\r\n");
}

} // namespace
} // namespace zm::shell::test
