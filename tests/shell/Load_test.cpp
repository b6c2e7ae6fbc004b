// The load as the user sees it: the open dialog, the pages against
// zolmark-report --json, the menu states of a rejected, failed and finished
// load, the progress window, the recent files and the command line.
#include "shell/ShellFixture.h"

#include "shell/dialogs/Form2.h"
#include "support/ReportText.h"
#include "support/TestServices.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <thread>

namespace zm::shell::test {
namespace {

constexpr const char* kRejected =
    "error: Sorry, this file is not a Zolmark! result file. Is the file unpacked already ? (line 2 has no \"ZOLMARK\")";
// Both recent slots start empty and the production figure is 20. Several tests compare Config()
// with this very string, so an unchanged settings file is proved byte for byte, CRLF line ends
// included.
constexpr const char* kTwentyNoRecent = "[AIR FACTORIES]\r\n20\r\n[FILES]\r\n(empty)\r\n(empty)\r\n";

// A report that passes the header scan and fails in the partisans and security pass.
std::string FailingReport() {
    // Both edits put two characters in the place of two, so the line keeps its length and every
    // later column stays where the report reader looks for it. The two blanks are what the load
    // then quotes in its message, '  ' is not a valid integer value.
    std::string line = zm::test::CityLine({});
    line.replace(61, 2, " 5");
    line.replace(49, 2, "  "); // IMDL blank
    std::vector<std::string> lines = zm::test::HeadingLines();
    lines.push_back(line);
    return zm::test::Report(lines);
}

// The state shared by a cancelled dialog, a rejected file, a load that failed midway and a recent
// file that is gone. The checks are EXPECTs, so one run reports each part that is off. What
// differs between callers, such as the settings file, is left to them.
void ExpectNotLoaded(ShellTest& test) {
    EXPECT_FALSE(test.PagesVisible());
    // Label21 is the opposite of the pages: visible while nothing is loaded, hidden once a report
    // is on screen.
    EXPECT_TRUE(test.Control<QLabel>("Label21")->isVisible());
    EXPECT_TRUE(test.Action("Open1")->isEnabled());
    EXPECT_FALSE(test.program->Form2().isVisible());
    EXPECT_EQ(test.Form1().cursor().shape(), Qt::ArrowCursor) << "the pointer is back to normal";
}

class LoadTest : public ShellTest {
protected:
    // Writes the settings but does not start the program. Each test calls Start() itself, so it
    // can first replace the settings file, the memory service or the settings writer.
    void SetUp() override { WriteConfig(kTwentyNoRecent); }
};

TEST_F(LoadTest, TheSampleShowsTheSameTextsAsTheCommandLineTool) {
    Start();
    OpenFile(SampleReport());
    ASSERT_TRUE(dialogs.Messages().isEmpty()) << Utf8(dialogs.Messages().join(QLatin1Char('\n')));
    const auto expected = nlohmann::json::parse(SampleJson(20));

    EXPECT_TRUE(PagesVisible());
    EXPECT_FALSE(Control<QLabel>("Label21")->isVisible());
    EXPECT_EQ(Control<QTabWidget>("TabbedNotebook1")->currentIndex(), 0);
    // The caption as the command-line tool gives it ("turn  7", the report's
    // blanks), shown with one blank between its words.
    EXPECT_EQ(expected["caption"].get<std::string>(), "Zolmark! Manager - Bravonia, turn  7");
    EXPECT_EQ(Utf8(Form1().windowTitle()), "Zolmark! Manager - Bravonia, turn 7");
    for (const auto& [name, text] : expected["labels"].items()) {
        EXPECT_EQ(Utf8(LabelText(name.c_str())), text.get<std::string>()) << name;
    }
    for (const auto& [name, rows] : expected["grids"].items()) {
        EXPECT_EQ(Grid(name.c_str()), rows.get<GridTexts>()) << name;
    }
    EXPECT_EQ(Memo3Lines(), expected["memo3"].get<std::vector<std::string>>());

    // Every network in list order, stepping through them with the cursor keys.
    auto* networks = Control<QComboBox>("ComboBox1");
    const auto& expectedNetworks = expected["networks"];
    ASSERT_EQ(networks->count(), static_cast<int>(expectedNetworks.size()));
    ASSERT_GT(networks->count(), 1);
    EXPECT_EQ(networks->currentIndex(), 0);
    networks->setFocus();
    for (int i = 0; i < networks->count(); ++i) {
        if (i > 0) QTest::keyClick(networks, Qt::Key_Down);
        ASSERT_EQ(networks->currentIndex(), i);
        const auto& network = expectedNetworks[static_cast<std::size_t>(i)];
        EXPECT_EQ(Utf8(networks->currentText()), network["name"].get<std::string>());
        for (const char* grid : {"StringGrid6", "StringGrid7", "StringGrid8"}) {
            EXPECT_EQ(Grid(grid), network[grid].get<GridTexts>()) << network["name"] << " " << grid;
        }
    }
}

TEST_F(LoadTest, EveryCellOfTheSampleFitsItsColumn) {
    Start();
    OpenFile(SampleReport());
    // The last three grids are measured for the network that is current after the load, since
    // nothing here steps through the list.
    for (const char* name : {"StringGrid1", "StringGrid2", "StringGrid3", "StringGrid4", "StringGrid5", "StringGrid6",
                             "StringGrid7", "StringGrid8"}) {
        auto* grid = Control<QTableView>(name);
        const QFontMetricsF metrics(grid->font());
        // Qt's item views leave the focus frame margin plus one pixel on each side of a text. With
        // a frame margin of 2 that is 2 x (2 + 1) = 6 pixels, so a text 40 pixels wide needs a
        // column of at least 46.
        const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
        const GridTexts texts = TextsOf(*grid);
        for (const auto& row : texts) {
            for (std::size_t c = 0; c < row.size(); ++c) {
                const double needed = metrics.horizontalAdvance(QString::fromStdString(row[c])) + margins;
                EXPECT_LE(needed, grid->columnWidth(static_cast<int>(c))) << name << " " << row[c];
            }
        }
    }
}

TEST_F(LoadTest, AfterALoadOpenConfigureAndTheRecentItemsStayForTheNextReportAndTheFileIsListed) {
    WriteConfig("[AIR FACTORIES]\r\n20\r\n[FILES]\r\n/r/B\r\n/r/A\r\n");
    Start();
    ASSERT_TRUE(Action("exfile1")->isEnabled());
    OpenFile(SampleReport());
    EXPECT_TRUE(Action("Open1")->isEnabled());
    EXPECT_TRUE(Action("exfile1")->isEnabled());
    EXPECT_TRUE(Action("exfile2")->isEnabled());
    EXPECT_TRUE(Action("Printreport1")->isEnabled());
    EXPECT_TRUE(Action("Configuration1")->isEnabled());
    EXPECT_EQ(Action("exfile1")->text(), SampleReport());
    EXPECT_EQ(Action("exfile2")->text(), QStringLiteral("/r/B"));
    EXPECT_EQ(Config(), "[AIR FACTORIES]\r\n20\r\n[FILES]\r\n" + SampleReport().toStdString() + "\r\n/r/B\r\n");
    EXPECT_EQ(Form1().cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(program->Form2().isVisible());
}

TEST_F(LoadTest, TheOpenDialogOffersReportsAndAllFiles) {
    Start();
    OpenFile(QString());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, ScriptedDialogs::Kind::OpenFile);
    EXPECT_EQ(dialogs.shown[0].filter, QStringLiteral("Zolmark! reports (*. *.txt);;All files (*)"));
    // Cancelled: nothing changed.
    ExpectNotLoaded(*this);
    EXPECT_FALSE(Action("Printreport1")->isEnabled());
    EXPECT_TRUE(Action("Configuration1")->isEnabled());
    EXPECT_EQ(Config(), kTwentyNoRecent);
}

TEST_F(LoadTest, ARejectedFileKeepsThePagesHiddenAndOpenAvailable) {
    Start();
    OpenFile(WriteReport("notes.txt", "Dear player,\r\nzolmark results follow\r\n"));
    EXPECT_EQ(dialogs.Messages(), QStringList{QString::fromUtf8(kRejected)});
    ExpectNotLoaded(*this);
    // As before any load: nothing to print, and the AIR rule can still be set.
    EXPECT_FALSE(Action("Printreport1")->isEnabled());
    EXPECT_TRUE(Action("Configuration1")->isEnabled());
    EXPECT_FALSE(Action("Edit1")->isEnabled());
    EXPECT_EQ(Config(), kTwentyNoRecent);

    // Another file can be tried, and loads.
    OpenFile(SampleReport());
    EXPECT_TRUE(PagesVisible());
    // The messages add up over the whole test, so a count of 1 is still the rejection alone and
    // the second load added none.
    EXPECT_EQ(dialogs.Messages().size(), 1);
}

TEST_F(LoadTest, ALoadFailingInAPassShowsItsMessage) {
    Start();
    OpenFile(WriteReport("broken", FailingReport()));
    EXPECT_EQ(dialogs.Messages(),
              QStringList{QStringLiteral("error: Line 6, column 50: '  ' is not a valid integer value")});
    EXPECT_EQ(dialogs.shown.back().parent, &Form1());
    ExpectNotLoaded(*this);
    EXPECT_EQ(Config(), kTwentyNoRecent);
}

TEST_F(LoadTest, ARecentFileThatIsGoneShowsTheOpenErrorAndLeavesTheMenu) {
    // The folder "gone" is never created, so opening this name must fail.
    const std::string gone = startupDir + "/gone/turn 12";
    const std::string kept = SampleReport().toStdString();
    WriteConfig("[AIR FACTORIES]\r\n20\r\n[FILES]\r\n" + gone + "\r\n" + kept + "\r\n");
    Start();
    Action("exfile1")->trigger();
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages()[0].startsWith(QStringLiteral("error: ")));
    EXPECT_TRUE(dialogs.Messages()[0].contains(QString::fromStdString(gone)));
    ExpectNotLoaded(*this);
    EXPECT_FALSE(Action("Printreport1")->isEnabled());
    EXPECT_TRUE(Action("Configuration1")->isEnabled());
    // A dead entry can never be opened: the other one moves up, in the menu and the file.
    EXPECT_EQ(Utf8(Action("exfile1")->text()), kept);
    EXPECT_TRUE(Action("exfile1")->isEnabled());
    EXPECT_FALSE(Action("exfile2")->isEnabled());
    // Removing the dead entry rewrites the file at once, and the freed second slot is filled with
    // (empty).
    EXPECT_EQ(Config(), "[AIR FACTORIES]\r\n20\r\n[FILES]\r\n" + kept + "\r\n(empty)\r\n");
    // The open dialog still works afterwards.
    OpenFile(SampleReport());
    EXPECT_TRUE(PagesVisible());
}

TEST_F(LoadTest, ARecentFileLoadsByItsWholeNameAmpersandsIncluded) {
    const std::string dir = startupDir + "/Turns & Results/" + std::string(120, 'd');
    // copy_file does not create missing folders, so the long path has to exist first.
    std::filesystem::create_directories(dir);
    const std::string name = dir + "/turn 7";
    std::filesystem::copy_file(SampleReport().toStdString(), name);
    WriteConfig("[AIR FACTORIES]\r\n20\r\n[FILES]\r\n" + name + "\r\n(empty)\r\n");
    Start();
    QAction* recent = Action("exfile1");
    // Shown as the name itself: the "&" is no access key.
    EXPECT_EQ(recent->text(), QString::fromStdString(name).replace(QStringLiteral("&"), QStringLiteral("&&")));
    // The item's text now holds "&&" where the name has "&". A load that took its path from that
    // text would look for "Turns && Results", which does not exist.
    recent->trigger();
    ASSERT_TRUE(dialogs.Messages().isEmpty()) << Utf8(dialogs.Messages().join(QLatin1Char('\n')));
    EXPECT_TRUE(PagesVisible());
    // The name is stored with its single "&", and loading a file already listed does not enter it
    // twice.
    EXPECT_EQ(Config(), "[AIR FACTORIES]\r\n20\r\n[FILES]\r\n" + name + "\r\n(empty)\r\n");
}

TEST_F(LoadTest, LoadingABThenAAgainKeepsBFirst) {
    const QString a = QString::fromStdString(startupDir + "/A");
    const QString b = QString::fromStdString(startupDir + "/B");
    for (const QString& copy : {a, b}) std::filesystem::copy_file(SampleReport().toStdString(), copy.toStdString());
    for (const QString& report : {a, b, a}) {
        // A load leaves Open disabled, so each report needs a new run of the program. Only the
        // settings file carries the list from one run to the next.
        program.reset();
        Start();
        OpenFile(report);
        ASSERT_TRUE(PagesVisible());
    }
    // The list goes from A to B, A. Loading A again leaves that order alone, because a listed name
    // is not moved to the front.
    EXPECT_EQ(Config(), "[AIR FACTORIES]\r\n20\r\n[FILES]\r\n" + b.toStdString() + "\r\n" + a.toStdString() + "\r\n");
    // The fourth run offers both, B first.
    program.reset();
    Start();
    EXPECT_EQ(Action("exfile1")->text(), b);
    EXPECT_EQ(Action("exfile2")->text(), a);
}

TEST_F(LoadTest, ARecentListThatCannotBeRewrittenLeavesTheReportOnScreen) {
    // The settings file is there, but the disk is full.
    settingsWrite = [](int, std::string_view) {
        // The end of the expected message, "No space left on device", is the system's text for
        // this errno, so it must be set before the writer reports failure.
        errno = ENOSPC;
        return false;
    };
    Start();
    OpenFile(SampleReport());
    EXPECT_EQ(dialogs.Messages(), QStringList{QString::fromStdString("error: Cannot write the settings file \"" +
                                                                     ConfigPath() + "\": No space left on device")});
    EXPECT_TRUE(PagesVisible());
    // The recent items are turned off as after any finished load, even though the list could not
    // be saved.
    EXPECT_FALSE(Action("exfile1")->isEnabled());
    EXPECT_FALSE(Action("exfile2")->isEnabled());
    EXPECT_EQ(Config(), kTwentyNoRecent);
}

TEST_F(LoadTest, TheProgressWindowShowsWhileTheLoadRunsAndTheMemoryWarningGoesOn) {
    zm::test::FixedMemory shortOfMemory(0);
    memory = &shortOfMemory;
    Start();
    // A copy of the progress window's state at one moment. It has to be copied, because by the end
    // of the load the caption is empty and the gauge is back at 0.
    struct Seen {
        bool visible;
        QString caption;
        int gauge;
    };
    std::vector<Seen> seen;
    // Runs as each scripted dialog is shown, which is the only point where the test gets control
    // while OpenFile is still busy loading.
    dialogs.onShown = [&](const ScriptedDialogs::Shown&) {
        TForm2& progress = program->Form2();
        seen.push_back({progress.isVisible(), progress.windowTitle(), progress.Gauge()});
    };
    OpenFile(SampleReport());
    // More than one warning shows that the load carried on after the first.
    ASSERT_GT(dialogs.Messages().size(), 1);
    for (const QString& message : dialogs.Messages()) {
        EXPECT_EQ(message, QStringLiteral("error: Your computer is out of memory. Please quit the program."));
    }
    // Guards the reads of seen[1] and seen.back() below.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_TRUE(seen[1].visible);
    EXPECT_EQ(seen[1].caption, QStringLiteral("Processing file..."));
    EXPECT_EQ(seen[1].gauge, 15);
    EXPECT_EQ(seen.back().caption, QStringLiteral("Constructing AIC network map..."));
    // The load went on to the end; the map pass closed the window and cleared it.
    EXPECT_TRUE(PagesVisible());
    EXPECT_FALSE(program->Form2().isVisible());
    EXPECT_EQ(program->Form2().windowTitle(), QString());
    EXPECT_EQ(program->Form2().Gauge(), 0);
}

// Counts the paints of a widget, with the gauge's value and the window's caption at each.
class PaintRecorder final : public QObject {
public:
    explicit PaintRecorder(QWidget& watched, const TForm2* progress = nullptr) : progress_(progress) {
        watched.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const auto* bar = qobject_cast<const QProgressBar*>(watched);
            painted.push_back({bar ? bar->value() : -1, progress_ ? progress_->windowTitle() : QString()});
        }
        return QObject::eventFilter(watched, event);
    }
    struct Paint {
        int value;
        QString caption;
        bool operator==(const Paint&) const = default;
    };
    std::vector<Paint> painted;

private:
    const TForm2* progress_;
};

QProgressBar& GaugeBar(TForm2& progress) { return *progress.findChild<QProgressBar*>(QStringLiteral("Gauge1")); }

// The load never returns to the event loop: the gauge must still be painted as
// it moves, and the main window must have the keyboard again afterwards.
TEST_F(LoadTest, TheGaugeIsPaintedAsTheLoadRunsAndTheMainWindowIsActiveAfterwards) {
    Start();
    QApplication::setActiveWindow(&Form1());
    PaintRecorder recorder(GaugeBar(program->Form2()), &program->Form2());
    OpenFile(SampleReport());
    ASSERT_TRUE(PagesVisible());
    // Shown at the start of the load, and the first phase's end always painted.
    ASSERT_GE(recorder.painted.size(), 2u);
    EXPECT_EQ(recorder.painted.front().caption, QStringLiteral("Processing file..."));
    const PaintRecorder::Paint firstPhaseDone{100, QStringLiteral("Processing file...")};
    EXPECT_NE(std::find(recorder.painted.begin(), recorder.painted.end(), firstPhaseDone), recorder.painted.end());
    EXPECT_EQ(QApplication::activeWindow(), &Form1());
}

// A shown gauge is painted at each phase's end, and otherwise once the paint
// interval has passed since its last paint (a load moves it hundreds of times).
TEST(GaugePaintDue, AtEachPhasesEndAndOnceTheIntervalHasPassed) {
    struct Case {
        int value;
        std::optional<std::int64_t> sinceLastPaint;
        bool due;
    };
    const Case cases[] = {
        {37, std::nullopt, true},
        {37, 0, false},
        {37, kGaugePaintInterval - 1, false},
        {37, kGaugePaintInterval, true},
        {37, 10 * kGaugePaintInterval, true},
        {0, 0, false}, // the next phase's start, right after the last one's end
        {100, 0, true},
        {99, 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GaugePaintDue(c.value, c.sinceLastPaint), c.due)
            << c.value << " after " << c.sinceLastPaint.value_or(-1) << " ms";
    }
}

// On a long load the shown gauge is painted as it moves, with the paints the
// other windows wait for let through at the same time (never the user's input).
TEST_F(LoadTest, ALongLoadPaintsItsGaugeAsItMovesAndLetsTheOtherWindowsPaint) {
    Start();
    TForm2& progress = program->Form2();
    progress.SetCaption(QStringLiteral("Processing file..."));
    progress.ShowProgress();
    PaintRecorder gauge(GaugeBar(progress));
    PaintRecorder mainWindow(Form1());
    progress.SetGauge(10);
    for (int value = 11; value <= 13; ++value) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kGaugePaintInterval + 10));
        Form1().update();
        progress.SetGauge(value);
        EXPECT_EQ(GaugeBar(progress).text(), QString::number(value) + QLatin1Char('%'));
        EXPECT_FALSE(mainWindow.painted.empty()) << "the main window's paint let through at " << value;
        mainWindow.painted.clear();
    }
    EXPECT_GE(gauge.painted.size(), 3u);
    // Shown again, it shows the value it was last given, painted or not.
    progress.SetGauge(14);
    progress.CloseProgress();
    progress.ShowProgress();
    EXPECT_EQ(GaugeBar(progress).text(), QStringLiteral("14%"));
    progress.CloseProgress();
}

TEST_F(LoadTest, TheProgressWindowHasNoCloseButtonAndIgnoresOutOfRangeValues) {
    Start();
    TForm2& progress = program->Form2();
    EXPECT_FALSE(progress.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(progress.isModal());
    // A value in mid-range tells ignoring from clamping: clamping would turn -1 into 0 and 101
    // into 100, while ignoring leaves 40.
    progress.SetGauge(40);
    for (int outside : {-1, 101, 1000}) progress.SetGauge(outside);
    EXPECT_EQ(progress.Gauge(), 40);
    EXPECT_EQ(progress.findChild<QProgressBar*>(QStringLiteral("Gauge1"))->text(), QStringLiteral("40%"));
}

TEST_F(LoadTest, AReportNamedOnTheCommandLineOpensAtStartUp) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(ZM_EXAMPLES_DIR);
    Start("sample-turn.txt");
    std::filesystem::current_path(previous);
    EXPECT_TRUE(PagesVisible());
    EXPECT_TRUE(Action("Open1")->isEnabled());
    // Recorded by its full name.
    EXPECT_EQ(Config(), "[AIR FACTORIES]\r\n20\r\n[FILES]\r\n" + SampleReport().toStdString() + "\r\n(empty)\r\n");
}

// A name that is not UTF-8 (byte 0xFF) is opened by its bytes, from the
// command line to the load.
TEST_F(LoadTest, ACommandLineNameThatIsNotUtf8OpensByItsBytes) {
    const std::string name = std::string("bad") + '\xff' + ".txt";
    const std::filesystem::path copy = std::filesystem::path(startupDir) / name;
    std::filesystem::copy_file(SampleReport().toStdString(), copy);
    char programName[] = "zolmark-manager";
    // argv needs writable characters, so the path is held in a string of its own, which must
    // outlive argv.
    std::string argument = copy.string();
    char* argv[] = {programName, argument.data(), nullptr};
    // What Qt makes of the arguments. In a UTF-8 locale the byte 0xFF decodes to a replacement
    // character, so this text alone cannot give the name back. That is why ArgumentBytes is handed
    // argv as well.
    const QStringList arguments = {QString::fromLatin1(programName), QString::fromLocal8Bit(argument.c_str())};
    // The count is 2, the program name and the report. The closing null pointer is not counted, as
    // in main.
    const std::string bytes = ArgumentBytes(arguments, 2, argv, arguments[1]);
    EXPECT_EQ(bytes, copy.string());
    Start(bytes);
    EXPECT_TRUE(PagesVisible());
    EXPECT_NE(Config().find(name), std::string::npos) << "recorded by its bytes";
}

} // namespace
} // namespace zm::shell::test
