// The small windows and handlers: Exit, the README viewer, the About box,
// CenterForm, and the text conversions between the pages and the toolkit.
#include "shell/ShellFixture.h"

#include "shell/common/DisplayText.h"
#include "shell/dialogs/AboutBox.h"
#include "shell/dialogs/Form3.h"
#include "shell/dialogs/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <map>

namespace zm::shell::test {
namespace {

// Drives the small windows of a running program and checks a few pure helpers against tables of
// cases. Tests on this fixture write a config, start the program, then send a key or trigger a
// menu action. A modal window holds up the trigger call until it closes, so the steps to take
// inside it are handed to WhenModal first and end by closing the window. What those steps see
// travels out through captured locals, which are checked once the trigger has returned.
class WindowsTest : public ShellTest {
protected:
    void SetUp() override { WriteConfig("[AIR FACTORIES]\r\n20\r\n[FILES]\r\n(empty)\r\n(empty)\r\n"); }
    // Qt matches keyboard shortcuts against the active window, so the tests that press Ctrl+X wait
    // here until the main window really is active.
    void StartActive() {
        Start();
        QApplication::setActiveWindow(&Form1());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form1()));
    }
};

TEST_F(WindowsTest, CtrlXEndsTheProgramAlsoBeforeAReportIsLoaded) {
    StartActive();
    QTest::keyClick(&Form1(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(Form1().isVisible());
}

TEST_F(WindowsTest, CtrlXInTheMapMemoEndsTheProgramTooAndCutsNothing) {
    StartActive();
    OpenFile(SampleReport());
    auto* memo = ShowMapMemo();
    // Copied before the key is sent, since the comparison comes after the window has gone. An
    // empty memo would make that comparison pass with nothing to cut, hence the assertion that
    // follows.
    const QString before = memo->toPlainText();
    ASSERT_FALSE(before.isEmpty());
    // With focus in the memo and everything selected, the text control's own Ctrl+X would cut the
    // whole text; the test needs the program's meaning of the key to win.
    memo->setFocus();
    memo->selectAll();
    QTest::keyClick(memo, Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(Form1().isVisible());
    EXPECT_EQ(memo->toPlainText(), before);
}

TEST_F(WindowsTest, EnterClosesTheReadmeViewer) {
    Start();
    QString text;
    bool openedModal = false;
    // Runs while the trigger below is still waiting. The text is taken before Return is sent, and
    // the focus is in the memo, where Return would ordinarily insert a line.
    WhenModal([&](QWidget& window) {
        openedModal = window.objectName() == QStringLiteral("Form3") && window.windowTitle() == "README.ZOL";
        auto* memo = window.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        memo->setFocus();
        text = memo->toPlainText();
        QTest::keyClick(memo, Qt::Key_Return);
    });
    Action("ViewREADMEZOL1")->trigger();
    EXPECT_TRUE(openedModal);
    EXPECT_FALSE(program->Form3().isVisible());
    // The README of this program: about 140 lines in the specified order.
    const QStringList lines = text.split(QLatin1Char('\n'));
    EXPECT_GE(lines.size(), 120);
    EXPECT_LE(lines.size(), 160);
    qsizetype at = 0;
    for (const char* section :
         {"WELCOME", "MINIMUM REQUIREMENTS", "STARTING THE PROGRAM", "FIRST TIME", "LOOKING AT THE PAGES", "PRINTING",
          "MAY DIFFER", "LEFT OUT", "TROUBLESHOOTING", "CONTACT"}) {
        const qsizetype found = text.indexOf(QString::fromLatin1(section), at);
        // Headings must come strictly after one another. A missing one gives -1 and fails, and the
        // maximum then keeps the last good position: with at = 50 and found = -1 the next search
        // still starts from 50.
        EXPECT_GT(found, at) << section;
        at = std::max(at, found);
    }
    // Edits stay for the rest of the run; Ctrl+Enter starts a new line.
    WhenModal([](QWidget& window) {
        auto* memo = window.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        memo->setFocus();
        // At the start of the text, the new line becomes its first character, which is what the
        // check after the viewer closes looks for. Return then goes to the button, not the memo,
        // to close the viewer.
        memo->moveCursor(QTextCursor::Start);
        QTest::keyClick(memo, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClick(window.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::Key_Return);
    });
    Action("ViewREADMEZOL1")->trigger();
    EXPECT_TRUE(program->Form3().findChild<QPlainTextEdit*>()->toPlainText().startsWith(QLatin1Char('\n')));
}

TEST_F(WindowsTest, TheAboutBoxShowsTheVersionBeforeAndAfterALoad) {
    Start();
    for (bool loaded : {false, true}) {
        if (loaded) OpenFile(SampleReport());
        QStringList texts;
        WhenModal([&](QWidget& box) {
            EXPECT_EQ(box.windowTitle(), QStringLiteral("About"));
            for (const char* name : {"ProductName", "Version"}) {
                texts << box.findChild<QLabel*>(QString::fromLatin1(name))->text();
            }
            EXPECT_EQ(box.focusWidget(), box.findChild<QPushButton*>(QStringLiteral("OKButton")));
            QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
        });
        Action("About1")->trigger();
        EXPECT_EQ(texts, (QStringList{QStringLiteral("Zolmark! Manager"), QStringLiteral("version 1.05")})) << loaded;
        EXPECT_FALSE(program->AboutBox().isVisible());
    }
}

TEST_F(WindowsTest, AboutAndConfigureOpenOverTheMainWindow) {
    Start();
    // Moved away from its starting place, so a dialog centred on the old position would miss by
    // 120 + 90 = 210, far over the 2 allowed below.
    Form1().move(Form1().pos() + QPoint(120, 90));
    const QPoint middle = Form1().frameGeometry().center();
    for (const char* item : {"About1", "Configuration1"}) {
        QPoint opened;
        WhenModal([&](QWidget& dialog) {
            opened = dialog.frameGeometry().center();
            dialog.close();
        });
        Action(item)->trigger();
        // Centres are whole pixels, so 2 leaves room for one pixel of rounding on each axis.
        EXPECT_LE((opened - middle).manhattanLength(), 2) << item;
    }
}

TEST_F(WindowsTest, FramesShowTheirHints) {
    Start();
    const std::pair<const char*, const char*> hints[] = {{"Bevel4", "Total employment versus population"},
                                                         {"Bevel6", "Country name + turn no."},
                                                         {"Bevel5", "This is the total of all air & naval base levels"},
                                                         {"Bevel1", "Choose a network from the list"}};
    for (const auto& [name, hint] : hints) EXPECT_EQ(Utf8(Control<QWidget>(name)->toolTip()), hint) << name;
}

// Made larger, every page's grids grow with the window and its frames keep
// their size; at the start size every row of the summary grids shows.
TEST_F(WindowsTest, ThePagesGridsGrowWithTheWindowAndTheirFramesDoNot) {
    Start();
    OpenFile(SampleReport());
    ASSERT_TRUE(PagesVisible());
    struct PageCase {
        int page;
        std::vector<const char*> grids, frames;
    };
    // The page numbers are tab indexes of the notebook; tab 1 is not measured here.
    const PageCase pages[] = {{0, {"StringGrid1"}, {"Bevel2"}},
                              {2, {"StringGrid2"}, {"Bevel3"}},
                              {3, {"StringGrid4", "StringGrid5", "StringGrid3"}, {"Bevel4", "Bevel6", "Bevel5"}},
                              {4, {"StringGrid6", "StringGrid7", "StringGrid8"}, {"Bevel1"}}};
    auto* notebook = Control<QTabWidget>("TabbedNotebook1");
    const QSize start = Form1().size();
    for (const PageCase& page : pages) {
        notebook->setCurrentIndex(page.page);
        // Back to the start size for each page, otherwise the growth left by the page before would
        // become the baseline. Events are processed so that the layout has settled before sizes
        // are read.
        Form1().resize(start);
        QApplication::processEvents();
        std::map<std::string, QSize> before;
        for (const char* name : page.grids) {
            auto* grid = Control<QTableView>(name);
            before[name] = grid->size();
            const int rows = grid->model()->rowCount();
            // visualRect is in viewport coordinates, so its bottom can be compared with the
            // viewport's height directly. An empty grid is passed over because it has no last row
            // to index.
            if (page.page >= 3 && rows > 0) {
                EXPECT_LE(grid->visualRect(grid->model()->index(rows - 1, 0)).bottom(), grid->viewport()->height())
                    << name << ": its last row is cut";
            }
        }
        for (const char* name : page.frames) before[name] = Control<QWidget>(name)->size();
        Form1().resize(start + QSize(300, 200));
        QApplication::processEvents();
        // Two grids one over the other share the page's new height.
        for (const char* name : page.grids) {
            // The window gains 200 in height. Two stacked grids sharing that evenly gain 100 each,
            // so more than 80 holds for them as well as for a grid that has the page to itself.
            EXPECT_GT(Control<QWidget>(name)->height(), before[name].height() + 80) << name;
        }
        for (const char* name : page.frames) EXPECT_EQ(Control<QWidget>(name)->height(), before[name].height()) << name;
        for (const char* name : {"Bevel2", "Bevel3", "Bevel1"}) {
            // The map is new for each page, so a name is found only if this page listed it;
            // indexing without the test would insert an invalid size.
            if (before.count(name) != 0) {
                EXPECT_EQ(Control<QWidget>(name)->width(), before[name].width()) << name;
            }
        }
    }
}

// One row of the table: the screen, the window's outer size and the expected top left corner. Each
// axis is (screen - window) / 2, as in (1024 - 640) / 2 = 192 and (768 - 480) / 2 = 144. The
// window larger than the screen tells truncation from rounding down, which would give -3 and -4.
struct CenterCase {
    QSize screen, window;
    QPoint origin;
};

TEST(CenterFormTest, CentresTheOuterSizeTruncatingTowardZero) {
    const CenterCase cases[] = {
        {{640, 480}, {640, 480}, {0, 0}}, // the main window on a 640 x 480 screen
        {{1024, 768}, {640, 480}, {192, 144}},
        {{1024, 768}, {341, 67}, {341, 350}}, // 683 / 2 and 701 / 2, truncated
        {{640, 480}, {645, 487}, {-2, -3}},   // -5 / 2 is -2, -7 / 2 is -3
    };
    for (const CenterCase& c : cases) EXPECT_EQ(CenteredOrigin(c.screen, c.window), c.origin) << c.window.width();
}

TEST(DisplayTextTest, WindowsCp1252BothWays) {
    // Byte 0x81 has no character in code page 1252; it is carried as U+0081 so that the way back
    // restores it. 0xa0 becomes a no-break space, not an ordinary one.
    const std::string bytes = "M\xfcnomore \x80 \x9c \x81 \xa0";
    const QString shown = DisplayText(bytes);
    EXPECT_EQ(shown, QString::fromUtf8("Münomore € œ \xc2\x81 \xc2\xa0"));
    // The emoji in the check after this one takes two UTF-16 units in a QString, yet must yield a
    // single "?".
    EXPECT_EQ(Cp1252Bytes(shown), bytes);
    // What the code page cannot hold becomes "?", one per character typed.
    EXPECT_EQ(Cp1252Bytes(QString::fromUtf8("\xd0\x96 \xf0\x9f\x98\x80")), "? ?");
}

TEST(QtDialogsTest, DataFilesAreTheNamesWithoutAnExtension) {
    // A leading dot does not start an extension, but a trailing dot counts as one, so looking for
    // just a dot would not do.
    const std::pair<const char*, bool> names[] = {{"TURN12", true},      {"turn 12", true}, {".hidden", true},
                                                  {"turn12.txt", false}, {"a.b.c", false},  {"turn.", false}};
    for (const auto& [name, noExtension] : names) {
        EXPECT_EQ(HasNoExtension(QString::fromLatin1(name)), noExtension) << name;
    }
    // A report is listed with no extension or as a ".txt" copy; nothing else the folder holds.
    const std::pair<const char*, bool> reports[] = {
        {"TURN12", true},         {"turn12.txt", true},  {"TURN12.TXT", true},     {"config.zol", false},
        {"a-turn-12.pdf", false}, {"cities.csv", false}, {"turn12.txt.bak", false}};
    // Case is ignored in ".txt", and it must be the last extension: "turn12.txt.bak" is refused.
    for (const auto& [name, report] : reports) EXPECT_EQ(IsReportName(QString::fromLatin1(name)), report) << name;
}

} // namespace
} // namespace zm::shell::test

namespace zm::shell::test {
namespace {

// The real open dialog in a directory of three files: the first filter lists
// the reports (the names without an extension and the ".txt" copies), "All
// files" every file; the choice is the whole path.
TEST_F(WindowsTest, TheOpenDialogsFirstFilterListsTheReports) {
    // Empty files are enough, as the listing goes by names.
    for (const char* name : {"turn12", "notes.txt", "TURN13"}) WriteReport(name, "");
    QStringList listed[2];
    WhenModal([&](QWidget& window) {
        // The cast and the lookup of "listView" rely on Qt's own widget dialog; a native one has
        // no such child.
        auto& dialog = static_cast<QFileDialog&>(window);
        auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
        ASSERT_NE(view, nullptr);
        for (int filter = 0; filter < 2; ++filter) {
            dialog.selectNameFilter(dialog.nameFilters()[filter]);
            // Selecting the filter from code is not a user's choice, so the signal that announces
            // one is emitted by hand.
            emit dialog.filterSelected(dialog.nameFilters()[filter]);
            const int expected = filter == 0 ? 3 : 4; // config.zol is there too
            // The file model fills asynchronously; rows are read only once the expected number is
            // there.
            EXPECT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) == expected; }));
            for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
                listed[filter] << view->model()->index(row, 0, view->rootIndex()).data().toString();
            }
            // The sort is by character code, capitals first, so the expected lists do not depend
            // on the view's order.
            listed[filter].sort();
        }
        // The dialog's file list fills in the background: on a busy machine the
        // choice may not be taken at the first try.
        for (int attempt = 0; attempt < 50 && dialog.isVisible(); ++attempt) {
            // As a user would: click the name in the list, then Open.
            for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
                const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
                if (index.data().toString() == QStringLiteral("TURN13")) view->setCurrentIndex(index);
            }
            // accept is protected in QFileDialog but public in QDialog; the call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog&>(dialog).accept();
            if (dialog.isVisible()) QTest::qWait(100);
        }
    });
    QtDialogs real;
    const QString chosen = real.OpenFileName(nullptr, QStringLiteral("Open"), QString::fromStdString(startupDir),
                                             QStringLiteral("Zolmark! reports (*. *.txt);;All files (*)"));
    EXPECT_EQ(listed[0],
              (QStringList{QStringLiteral("TURN13"), QStringLiteral("notes.txt"), QStringLiteral("turn12")}));
    EXPECT_EQ(listed[1], (QStringList{QStringLiteral("TURN13"), QStringLiteral("config.zol"),
                                      QStringLiteral("notes.txt"), QStringLiteral("turn12")}));
    EXPECT_EQ(chosen, QString::fromStdString(startupDir + "/TURN13"));
}

} // namespace
} // namespace zm::shell::test
