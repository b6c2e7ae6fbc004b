// The Trends window, driven as the player does: File, "Open history…" on a
// folder of reports, figures ticked and charted with a point a turn, a network
// chosen, the table, the skipped files, the three saves, and a load that is
// cancelled while the window goes on answering.
#include "shell/ShellFixture.h"

#include "cli/ReportCli.h"
#include "shell/trends/TrendTableModel.h"
#include "shell/trends/TrendsMessages.h"
#include "shell/trends/TrendsWindow.h"
#include "support/GatedMemory.h"
#include "support/HistoryFolder.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace zm::shell::test {
namespace {

using zm::test::Gate;
using zm::test::GatedMemory;
using zm::test::HistoryFolder;

bool LoadEnds(TrendsWindow& window) {
    return QTest::qWaitFor([&] { return !window.Loading(); }, 20000);
}

template <class T>
T* In(QWidget& window, const char* name) {
    T* control = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

void Tick(TrendsWindow& window, const QString& figure) {
    const QList<QListWidgetItem*> items = In<QListWidget>(window, "FigureList")->findItems(figure, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << Utf8(figure);
    items.front()->setCheckState(Qt::Checked);
}

QList<QLineSeries*> Lines(TrendsWindow& window) {
    QList<QLineSeries*> lines;
    for (QAbstractSeries* series : In<QChartView>(window, "TrendChart")->chart()->series())
        if (auto* line = qobject_cast<QLineSeries*>(series)) lines << line;
    return lines;
}

std::string TrendsCsvOfCli(const std::string& folder) {
    std::ostringstream out, err;
    EXPECT_EQ(RunReportCli({"--air-factory-production", "20", "--trends", folder}, out, err), 0) << err.str();
    return out.str();
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class TrendsTest : public ShellTest {
protected:
    void SetUp() override { WriteConfig("[AIR FACTORIES]\r\n20\r\n[FILES]\r\n(empty)\r\n(empty)\r\n"); }

    // File, "Open history…" answered with the test folder; the load waited for.
    TrendsWindow& OpenHistory() {
        Start();
        dialogs.folderAnswers = {QString::fromStdString(folder.Path())};
        Action("Openhistory1")->trigger();
        auto* window = Form1().findChild<TrendsWindow*>(QStringLiteral("TrendsWindow"));
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(LoadEnds(*window));
        return *window;
    }

    HistoryFolder folder;
};

TEST_F(TrendsTest, AFolderChartsEachTickedFigureWithAPointATurnAndTablesEveryFigure) {
    TrendsWindow& window = OpenHistory();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Trends - Bravonia"));
    EXPECT_EQ(In<QLabel>(window, "LoadStatus")->text(), QStringLiteral("Bravonia: 5 turns (1 to 5)"));
    const TrendTable& table = window.Table();
    ASSERT_EQ(table.rows.size(), 5u);

    // Money is charted from the start; population is ticked.
    Tick(window, QStringLiteral("population"));
    const QList<QLineSeries*> lines = Lines(window);
    ASSERT_EQ(lines.size(), 2);
    // One axis of turns and one of values, whatever was charted before.
    EXPECT_EQ(In<QChartView>(window, "TrendChart")->chart()->axes().size(), 2);
    for (const auto& [line, name] : {std::pair{lines[0], "stock.MONEY"}, std::pair{lines[1], "population"}}) {
        EXPECT_EQ(Utf8(line->name()), name);
        const std::size_t column = table.Column(name);
        ASSERT_EQ(line->count(), 5) << name;
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(line->at(k).x(), k + 1) << name;
            EXPECT_EQ(line->at(k).y(), double(*table.rows[std::size_t(k)].values[column])) << name;
        }
    }

    // The table: a row a turn, each figure with its change from the turn before.
    const GridTexts grid = TextsOf(*In<QTableView>(window, "TrendTable"));
    ASSERT_EQ(grid.size(), 6u);
    EXPECT_EQ(grid[0][0], "turn");
    EXPECT_EQ(grid[0][1], "stock.MONEY");
    const std::size_t money = table.Column("stock.MONEY");
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(grid[k + 1][0], std::to_string(k + 1));
        EXPECT_EQ(grid[k + 1][1],
                  Utf8(FigureWithChange(table.rows[k].values[money], ChangeFromTurnBefore(table, k, money))));
    }
    EXPECT_EQ(grid[1][1], std::to_string(*table.rows[0].values[money])); // no turn before the first

    // The files that are not part of the history are named with their reasons.
    EXPECT_TRUE(In<QPlainTextEdit>(window, "SkippedFiles")->isVisible());
    const QString skipped = In<QPlainTextEdit>(window, "SkippedFiles")->toPlainText();
    for (const char* file : {HistoryFolder::kOlderTurn4, HistoryFolder::kOtherCountry, HistoryFolder::kNotAReport})
        EXPECT_TRUE(skipped.contains(QString::fromUtf8(file) + QStringLiteral(": skipped: "))) << file;
}

// Indexed to the first turn, each figure starts at 100, so that population
// does not lie flat beside money; the chart's title and a saved file's name
// give the country, the turns and the figures.
TEST_F(TrendsTest, FiguresIndexedToTheFirstTurnAndTheChartTitledAndNamed) {
    TrendsWindow& window = OpenHistory();
    Tick(window, QStringLiteral("population"));
    auto* chart = In<QChartView>(window, "TrendChart")->chart();
    QStringList labels;
    for (QLineSeries* line : Lines(window)) labels << line->name();
    const QString title = QStringLiteral("Bravonia, turns 1 to 5: ") + labels.join(QStringLiteral(", "));
    EXPECT_EQ(labels.size(), 2);
    EXPECT_EQ(chart->title(), title);
    In<QCheckBox>(window, "IndexToFirstTurn")->setChecked(true);
    const QList<QLineSeries*> lines = Lines(window);
    ASSERT_EQ(lines.size(), 2);
    const TrendTable& table = window.Table();
    for (QLineSeries* line : lines) {
        const std::size_t column = table.Column(Utf8(line->name()));
        ASSERT_GT(line->count(), 1);
        EXPECT_EQ(line->at(0).y(), 100.0) << Utf8(line->name());
        const double first = double(*table.rows[0].values[column]), second = double(*table.rows[1].values[column]);
        EXPECT_DOUBLE_EQ(line->at(1).y(), 100.0 * second / first) << Utf8(line->name());
    }
    EXPECT_TRUE(chart->title().startsWith(title + QStringLiteral(" ("))) << Utf8(chart->title());

    dialogs.shown.clear();
    In<QPushButton>(window, "SaveChartPng")->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].place.endsWith(QStringLiteral("/Bravonia-turns-1-5-trends.png")))
        << Utf8(dialogs.shown[0].place);
}

// A turn read from a report with errors is marked on the chart and named with
// its first error; of two reports of a turn, the one without errors counts.
TEST_F(TrendsTest, ATurnReadFromAReportWithErrorsIsMarkedAndNamed) {
    std::ifstream in(folder.File(HistoryFolder::kTurnFiles[4]), std::ios::binary);
    std::string turn6{std::istreambuf_iterator<char>(in), {}};
    turn6.replace(turn6.find("turn  5"), 7, "turn  6");
    turn6.erase(turn6.find("City factories")); // the report ends before its factory table
    std::ofstream(folder.File("g-turn6-cut.txt"), std::ios::binary) << turn6;
    // Turn 5 again, cut the same way, and newer than the clean one: the clean one counts.
    std::ofstream(folder.File("h-turn5-cut.txt"), std::ios::binary)
        << turn6.replace(turn6.find("turn  6"), 7, "turn  5");
    TrendsWindow& window = OpenHistory();
    ASSERT_EQ(window.Table().rows.size(), 6u);
    EXPECT_EQ(window.Table().rows[4].errors, 0u);
    EXPECT_GT(window.Table().rows[5].errors, 0u);
    auto* marks = In<QChartView>(window, "TrendChart")->chart()->findChild<QScatterSeries*>("TurnsWithErrors");
    ASSERT_NE(marks, nullptr);
    ASSERT_EQ(marks->count(), 1);
    EXPECT_EQ(marks->at(0).x(), 6);
    const QString listed = In<QPlainTextEdit>(window, "SkippedFiles")->toPlainText();
    EXPECT_TRUE(listed.contains(QStringLiteral("g-turn6-cut.txt: turn 6 is read from a report with errors: The report "
                                               "has 1 error")))
        << Utf8(listed);
    EXPECT_TRUE(listed.contains(QStringLiteral("h-turn5-cut.txt: skipped: another report of turn 5 has no errors")))
        << Utf8(listed);
}

// Closing the window lets go of its history and asks the allocator to give
// the freed memory back; the next opening starts afresh, in the report's folder.
TEST_F(TrendsTest, ClosingTheWindowGivesItsMemoryBack) {
    QPointer<TrendsWindow> window = &OpenHistory();
    EXPECT_EQ(memoryGivenBack, 0);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "the window and its figures are gone";
    EXPECT_EQ(memoryGivenBack, 1);

    OpenFile(SampleReport());
    dialogs.shown.clear();
    dialogs.folderAnswers = {QString::fromStdString(folder.Path())};
    Action("Openhistory1")->trigger();
    window = Form1().findChild<TrendsWindow*>(QStringLiteral("TrendsWindow"));
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(LoadEnds(*window));
    EXPECT_EQ(window->Table().rows.size(), 5u);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(memoryGivenBack, 2);
}

TEST_F(TrendsTest, NetworkFiguresFollowTheChosenNetworkAndHaveNoPointWhereItIsAbsent) {
    TrendsWindow& window = OpenHistory();
    auto* chooser = In<QComboBox>(window, "NetworkChooser");
    const QString network = QString::fromStdString(folder.turn3Network);
    ASSERT_GE(chooser->findText(network), 0);
    chooser->setCurrentIndex(chooser->findText(network));
    Tick(window, QStringLiteral("network.stock.FOOD"));
    const QList<QLineSeries*> lines = Lines(window);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1]->name(), QStringLiteral("network.") + network + QStringLiteral(".stock.FOOD"));
    ASSERT_EQ(lines[1]->count(), 1);
    EXPECT_EQ(lines[1]->at(0).x(), 3);

    // The hover names the figure, the nearest turn and its value.
    const std::size_t column = window.Table().Column("network." + folder.turn3Network + ".stock.FOOD");
    emit lines[1]->hovered(QPointF(3.2, 0), true);
    EXPECT_EQ(
        In<QLabel>(window, "HoverValue")->text(),
        QStringLiteral("network.%1.stock.FOOD, turn 3: %2").arg(network).arg(*window.Table().rows[2].values[column]));
    emit lines[1]->hovered(QPointF(1.9, 0), true);
    EXPECT_EQ(In<QLabel>(window, "HoverValue")->text(),
              QStringLiteral("network.%1.stock.FOOD, turn 2: no value").arg(network));

    // The table shows the chosen network's columns and no other network's.
    const GridTexts grid = TextsOf(*In<QTableView>(window, "TrendTable"));
    int ofNetwork = 0;
    for (const std::string& heading : grid[0]) {
        if (heading.rfind("network.", 0) != 0) continue;
        EXPECT_EQ(heading.rfind("network." + folder.turn3Network + ".", 0), 0u) << heading;
        ++ofNetwork;
    }
    EXPECT_GT(ofNetwork, 0);
}

TEST_F(TrendsTest, SavesTheChartAsPngAndSvgAndTheTableAsTheCommandLinesCsv) {
    TrendsWindow& window = OpenHistory();
    QTemporaryDir out;
    const QString png = out.filePath("chart.png"), svg = out.filePath("chart.svg"), csv = out.filePath("t.csv");
    dialogs.saveAnswers = {png, svg, csv, out.filePath("no-such-folder/t.csv")};
    In<QPushButton>(window, "SaveChartPng")->click();
    In<QPushButton>(window, "SaveChartSvg")->click();
    In<QPushButton>(window, "SaveTableCsv")->click();

    const QImage image(png, "PNG");
    EXPECT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), In<QChartView>(window, "TrendChart")->size());
    const QByteArray svgText = Bytes(svg);
    EXPECT_TRUE(svgText.contains("<svg")) << svgText.left(200).toStdString();
    EXPECT_TRUE(svgText.contains("Bravonia, turns 1 to 5: ")) << "titled with the country and the turns";
    EXPECT_EQ(Bytes(csv).toStdString(), TrendsCsvOfCli(folder.Path()));
    // Each save says where the file went.
    EXPECT_EQ(dialogs.Messages(),
              (QStringList{"information: Saved as " + png + ".", "information: Saved as " + svg + ".",
                           "information: Saved as " + csv + "."}));

    // A file that cannot be written is said, and nothing else happens.
    dialogs.shown.clear();
    In<QPushButton>(window, "SaveTableCsv")->click();
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages()[0].startsWith(QStringLiteral("error: ") + out.filePath("no-such-folder/t.csv") +
                                                 QStringLiteral(" could not be written: ")))
        << Utf8(dialogs.Messages()[0]);
}

TEST(TrendsWindowLoad, CancelledWhileTheWindowAnswersAndNothingOfItIsShown) {
    const HistoryFolder folder;
    ScriptedDialogs dialogs;
    Gate gate;
    TrendsServices services{dialogs, [] { return LoadOptions{20}; }, {}};
    services.memoryProbe = [&gate] { return std::make_unique<GatedMemory>(gate); };
    services.threads = 1;
    auto window = std::make_unique<TrendsWindow>(std::move(services), nullptr);
    window->Open({QString::fromStdString(folder.Path())});
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.Entered(); }, 20000));

    // The first report is held in its load; the window goes on handling events.
    QTest::qWait(50);
    EXPECT_TRUE(window->Loading());
    EXPECT_TRUE(In<QProgressBar>(*window, "LoadProgress")->isVisible());
    EXPECT_FALSE(In<QPushButton>(*window, "OpenFolder")->isEnabled());
    In<QPushButton>(*window, "CancelLoad")->click();
    EXPECT_FALSE(In<QPushButton>(*window, "CancelLoad")->isEnabled());
    gate.Open();
    ASSERT_TRUE(LoadEnds(*window));
    EXPECT_EQ(Utf8(In<QLabel>(*window, "LoadStatus")->text()), kLoadCancelled);
    EXPECT_TRUE(window->Table().rows.empty());
    EXPECT_FALSE(In<QProgressBar>(*window, "LoadProgress")->isVisible());
    EXPECT_FALSE(In<QPushButton>(*window, "SaveTableCsv")->isEnabled());

    // The next load runs to its end; a window closed in the middle of one waits for its thread.
    window->Open({QString::fromStdString(folder.Path())});
    ASSERT_TRUE(LoadEnds(*window));
    EXPECT_EQ(window->Table().rows.size(), 5u);
    window->Open({QString::fromStdString(folder.Path())});
    window->close();
    window.reset();
}

// Each save at a name that is a link to another file, and at a name whose new
// file meets a full disk: the link is replaced by the saved file and its
// target left alone; the full disk leaves the old file and no temporary one.
TEST(TrendsWindowSave, ALinkAtTheNameIsReplacedAndAFailedWriteKeepsTheOldFile) {
    const HistoryFolder folder;
    ScriptedDialogs dialogs;
    bool diskFull = false;
    TrendsServices services{dialogs, [] { return LoadOptions{20}; }, {}};
    services.write = [&diskFull](int fd, std::string_view bytes) {
        if (!diskFull) return WriteAllToDescriptor(fd, bytes);
        errno = ENOSPC;
        return false;
    };
    TrendsWindow window(std::move(services), nullptr);
    window.Open({QString::fromStdString(folder.Path())});
    ASSERT_TRUE(LoadEnds(window));

    struct Save {
        const char* button;
        const char* name;
        QByteArray begins;
    };
    const Save saves[] = {{"SaveChartPng", "chart.png", "\x89PNG"},
                          {"SaveChartSvg", "chart.svg", "<?xml"},
                          {"SaveTableCsv", "table.csv", "turn,"}};
    for (const bool full : {false, true}) {
        for (const Save& save : saves) {
            SCOPED_TRACE(std::string(save.button) + (full ? ", a full disk" : ", a link"));
            QTemporaryDir out;
            const QString path = out.filePath(QString::fromLatin1(save.name)), victim = out.filePath("victim");
            QFile old(full ? path : victim);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
            old.close();
            if (!full) {
                ASSERT_TRUE(QFile::link(victim, path));
            }
            diskFull = full;
            dialogs.saveAnswers = {path};
            dialogs.shown.clear();
            In<QPushButton>(window, save.button)->click();

            EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(), full ? 1 : 2)
                << "no temporary file is left";
            if (full) {
                EXPECT_EQ(dialogs.Messages(),
                          QStringList("error: " + path + " could not be written: No space left on device"));
                EXPECT_EQ(Bytes(path), "old");
            } else {
                EXPECT_EQ(dialogs.Messages(), QStringList("information: Saved as " + path + "."));
                EXPECT_FALSE(QFileInfo(path).isSymLink());
                EXPECT_TRUE(Bytes(path).startsWith(save.begins)) << Bytes(path).left(40).toStdString();
                EXPECT_EQ(Bytes(victim), "old");
            }
        }
    }
}

TEST(TrendsWindowLoad, NoReportReadSaysSoAndNamesTheFiles) {
    const HistoryFolder folder;
    ScriptedDialogs dialogs;
    TrendsWindow window({dialogs, [] { return LoadOptions{20}; }, {}}, nullptr);
    dialogs.filesAnswers = {{QString::fromStdString(folder.File(HistoryFolder::kNotAReport))}};
    In<QPushButton>(window, "OpenFiles")->click();
    ASSERT_TRUE(LoadEnds(window));
    EXPECT_EQ(Utf8(In<QLabel>(window, "LoadStatus")->text()), kNoReportRead);
    EXPECT_TRUE(In<QPlainTextEdit>(window, "SkippedFiles")->toPlainText().contains(HistoryFolder::kNotAReport));
}

} // namespace
} // namespace zm::shell::test
