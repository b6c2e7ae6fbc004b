// The "Report check" page as the player uses it: the findings of a load with
// the status bar's count and the tab's mark, sorting by a click on a heading,
// a double-click that goes to the city on its page or to the report line, and
// the heading labels of a report that lacks them.
#include "shell/ShellFixture.h"

#include "reliability/HostileCases.h"
#include "shell/check/ReportCheckPage.h"
#include "shell/common/DisplayText.h"
#include "support/ReportText.h"
#include "tools/ReportDamage.h"

#include <QComboBox>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBlock>

#include <filesystem>
#include <fstream>

namespace zm::shell::test {
namespace {

// Drives the real main window through a load and checks what the findings table, its summary, the
// status bar and the tab mark then show. The fixture writes a valid settings file before it starts
// the program, so no start-up message mixes with those of a load. Tests read the table through its
// model and find a row by the text in its Line column, so a lookup does not depend on the sort
// order. Clicks go to computed positions in the table or its heading, so the check page has to be
// brought up first.
constexpr const char* kTwentyNoRecent = "[AIR FACTORIES]\r\n20\r\n[FILES]\r\n(empty)\r\n(empty)\r\n";
constexpr int kCheckPage = 5;

// Three findings, each leading somewhere else:
//   7 Alpha, an AIC1 city whose network has no population (the network page),
//   8 Beta, population 5 below what IMDL 2 and ADL 3 require (the IMDL & ADL page),
//  18 a resource line of no city (the report line).
std::string ThreeFindingsReport() {
    using zm::test::CityLine;
    using zm::test::FactoryLine;
    using zm::test::ResourceLine;
    using zm::test::StockLine;
    std::vector<std::string> lines = zm::test::HeadingLines();
    lines.push_back(zm::test::SecurityLevelLine('4'));
    lines.push_back(CityLine({.name = "Alpha", .aicLevel = 1}));
    lines.push_back(CityLine({.name = "Beta", .aicLevel = 1, .imdl = 2, .adl = 3, .population = 5}));
    lines.insert(lines.end(), {"", StockLine("Alpha", {1}), StockLine("Beta", {2})});
    lines.insert(lines.end(), {"", FactoryLine("Alpha", {1}), FactoryLine("Beta", {2})});
    lines.insert(lines.end(), {"", ResourceLine({.name = "Alpha"}), ResourceLine({.name = "Beta"}),
                               ResourceLine({.name = "Gamma"})});
    return zm::test::Report(lines);
}

class ReportCheckTest : public ShellTest {
protected:
    void SetUp() override {
        // The settings must be on disk before Start, which reads them. Without the file the
        // first-run message would appear and the checks for no messages would fail.
        WriteConfig(kTwentyNoRecent);
        Start();
    }

    QTabWidget* Notebook() { return Control<QTabWidget>("TabbedNotebook1"); }
    QTableView* Table() { return Control<QTableView>("ReportCheckTable"); }
    QString StatusText() { return Control<QLabel>("CheckSummary1")->text(); }

    void ShowCheckPage() {
        Notebook()->setCurrentIndex(kCheckPage);
        // Runs the pending show and layout events, so that the cell and heading positions computed
        // for the clicks are those of the visible page.
        QApplication::processEvents();
    }
    // The table's column `column` (a heading among Severity, Line, Column, City,
    // Message, Report line), row by row as shown.
    std::vector<std::string> Column(int column) {
        std::vector<std::string> texts;
        // This is the model the view itself shows, so after a sort the texts come in the new row
        // order.
        const QAbstractItemModel* model = Table()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts.push_back(Utf8(model->index(row, column).data().toString()));
        return texts;
    }
    int RowOfLine(const char* line) {
        const std::vector<std::string> lines = Column(1);
        const auto at = std::find(lines.begin(), lines.end(), line);
        // An EXPECT, because an ASSERT cannot be used in a function that returns a value. When the
        // line is missing the result is the row count, one past the last row. A row found here is
        // good only until the next sort.
        EXPECT_NE(at, lines.end()) << "no finding on line " << line << ": " << ::testing::PrintToString(lines);
        return static_cast<int>(at - lines.begin());
    }
    // visualRect answers in viewport coordinates, which is why the clicks are sent to the viewport
    // and not to the table.
    QRect CellRect(int row, int column) { return Table()->visualRect(Table()->model()->index(row, column)); }
    // As the system delivers a double-click: a click, then the double-click.
    void DoubleClickRow(int row) {
        QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, CellRect(row, 4).center());
        QTest::mouseDClick(Table()->viewport(), Qt::LeftButton, {}, CellRect(row, 4).center());
    }
    void ClickHeading(int column) {
        QHeaderView* header = Table()->horizontalHeader();
        // Aims at the middle of the heading: a section that starts at 100 and is 60 wide is
        // clicked at 130. Near its edges a press could resize the column instead of sorting.
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }
};

TEST_F(ReportCheckTest, TheSamplesFindingsFillThePageAndAreCountedInTheStatusBar) {
    OpenFile(SampleReport());
    ASSERT_TRUE(dialogs.Messages().isEmpty());
    EXPECT_EQ(Notebook()->tabText(kCheckPage), QStringLiteral("Report &check"));
    EXPECT_FALSE(Notebook()->tabIcon(kCheckPage).isNull()) << "an error or a warning marks the tab";
    EXPECT_EQ(Notebook()->currentIndex(), 0) << "the load still shows the first page";
    const std::string summary = "Report check: 1 error, 9 warnings, 0 notes.";
    EXPECT_EQ(Utf8(StatusText()), summary);
    ShowCheckPage();
    EXPECT_EQ(Utf8(LabelText("ReportCheckSummary")), summary);
    // The error first, then the warnings in line order.
    EXPECT_EQ(Column(1), (std::vector<std::string>{"49", "24", "27", "34", "37", "40", "42", "50", "65", "77"}));
    const int marenburg = RowOfLine("49");
    const QAbstractItemModel* model = Table()->model();
    EXPECT_EQ(Utf8(model->index(marenburg, 0).data().toString()), "error");
    EXPECT_EQ(Utf8(model->index(marenburg, 2).data().toString()), "1");
    EXPECT_EQ(Utf8(model->index(marenburg, 3).data().toString()), "xMarenburg");
    EXPECT_EQ(Utf8(model->index(marenburg, 4).data().toString()),
              "AIC1 city without a stock line: it starts no network, and the 14 cities linked under it are counted "
              "in the network \"Faloora\".");
    EXPECT_EQ(Utf8(model->index(marenburg, 5).data().toString()).substr(0, 10), "xMarenburg");
}

TEST_F(ReportCheckTest, AClickOnAHeadingSortsBySeverityCityOrLine) {
    OpenFile(SampleReport());
    ShowCheckPage();
    // Sorted by severity as it opens: the error first.
    const std::vector<std::string> severities = Column(0);
    EXPECT_EQ(severities.front(), "error");
    EXPECT_TRUE(std::is_sorted(severities.begin() + 1, severities.end())) << "the warnings after the error";
    EXPECT_EQ(Column(1).front(), "49");
    ClickHeading(0); // a click turns it round
    EXPECT_EQ(Column(0).back(), "error");
    ClickHeading(3);
    const std::vector<std::string> cities = Column(3);
    EXPECT_TRUE(std::is_sorted(cities.begin(), cities.end()));
    ClickHeading(1);
    ClickHeading(1); // the second click turns the order round
    const std::vector<std::string> lines = Column(1);
    EXPECT_EQ(lines.front(), "77");
    EXPECT_EQ(lines.back(), "24");
}

// A load behind another page leaves its findings unsorted until the page is
// shown; they then show, and a row leads, in the order the heading says.
TEST_F(ReportCheckTest, TheFindingsOfALoadBehindAnotherPageKeepTheHeadingsOrder) {
    OpenFile(SampleReport());
    ShowCheckPage();
    ClickHeading(1);
    ClickHeading(1); // last line first
    const std::vector<std::string> lines = Column(1);
    ASSERT_EQ(lines.front(), "77");
    auto* page = Control<ReportCheckPage>("ReportCheckPage");
    for (bool shownFirst : {true, false}) {
        Notebook()->setCurrentIndex(0);
        OpenFile(SampleReport());
        if (shownFirst) {
            ShowCheckPage();
            EXPECT_EQ(Column(1), lines);
        }
        // The first row as shown: line 77, xUlomouth, on the map.
        ASSERT_TRUE(page->GoToCity(0)) << shownFirst;
        EXPECT_EQ(Control<QPlainTextEdit>("Memo3")->textCursor().selectedText().trimmed(), QStringLiteral("xUlomouth"))
            << shownFirst;
        ShowCheckPage();
        EXPECT_EQ(Column(1), lines) << shownFirst;
    }
}

// Above the pages, a line says when the report is not as the game wrote it:
// its first error, or what it was read back from; nothing after a clean load.
TEST_F(ReportCheckTest, TheBannerAboveThePagesNamesAnErrorOrARepair) {
    std::ifstream in(Utf8(SampleReport()), std::ios::binary);
    const std::string sample{std::istreambuf_iterator<char>(in), {}};
    auto* banner = Control<QLabel>("ReportBanner");
    OpenFile(WriteReport("utf8.txt", tools::Damaged(sample, tools::Damage::Utf8)));
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(Utf8(banner->text()), "This report has 1 error: line 49: AIC1 city without a stock line: it starts no "
                                    "network, and the 14 cities linked under it are counted in the network "
                                    "\"Faloora\". Read as UTF-8. See Report check.");
    // The error mended (Marenburg gets a stock line): only the repair is said.
    std::string mended = sample;
    const std::size_t stocks = mended.find("\nxMarumdale", mended.find("City stocks"));
    mended.insert(stocks + 1,
                  zm::test::StockLine("Marenburg", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}) + "\r\n");
    OpenFile(WriteReport("quoted.txt", tools::Damaged(mended, tools::Damage::Quoted)));
    EXPECT_EQ(Utf8(banner->text()), "Read without the quote marks of a reply. See Report check.");
    OpenFile(WriteReport("mended.txt", mended));
    EXPECT_FALSE(banner->isVisible());
    EXPECT_EQ(banner->text(), QString());
}

TEST_F(ReportCheckTest, ADoubleClickGoesToTheCityOnItsPage) {
    OpenFile(SampleReport());
    ShowCheckPage();
    DoubleClickRow(RowOfLine("49"));
    ASSERT_EQ(Notebook()->currentIndex(), 1) << "the AIC map lists every city";
    auto* memo = Control<QPlainTextEdit>("Memo3");
    // The city is found by the selection in the memo. It is trimmed so that padding selected with
    // the name does not matter.
    EXPECT_EQ(memo->textCursor().selectedText().trimmed(), QStringLiteral("xMarenburg"));
}

TEST_F(ReportCheckTest, ADoubleClickGoesToTheNetworkOrToTheCitysDefenceLevels) {
    OpenFile(WriteReport("three-findings.txt", ThreeFindingsReport()));
    ASSERT_TRUE(dialogs.Messages().isEmpty());
    ShowCheckPage();
    DoubleClickRow(RowOfLine("8"));
    ASSERT_EQ(Notebook()->currentIndex(), 2) << "the IMDL & ADL page lists the city's levels";
    auto* grid = Control<QTableView>("StringGrid2");
    EXPECT_EQ(grid->currentIndex().data().toString().trimmed(), QStringLiteral("xBeta"));

    // The first double-click left the check page, so it is shown again before the next click is
    // aimed at its table.
    ShowCheckPage();
    DoubleClickRow(RowOfLine("7"));
    ASSERT_EQ(Notebook()->currentIndex(), 4) << "the network page shows the network";
    // The network list gives the bare name, while the grid above shows the city with its leading
    // x.
    EXPECT_EQ(Control<QComboBox>("ComboBox1")->currentText(), QStringLiteral("Alpha"));
}

TEST_F(ReportCheckTest, ADoubleClickOnALineOfNoCityShowsTheLineHighlighted) {
    OpenFile(WriteReport("three-findings.txt", ThreeFindingsReport()));
    ShowCheckPage();
    const int row = RowOfLine("18");
    std::string shownLine, title;
    bool readOnly = false, fixedPitch = false;
    bool headingShown = true;
    WhenModal([&](QWidget& viewer) {
        auto* text = viewer.findChild<QPlainTextEdit*>(QStringLiteral("ReportLineText"));
        headingShown = viewer.findChild<QPlainTextEdit*>(QStringLiteral("ReportLineHeading"))->isVisible();
        title = Utf8(viewer.windowTitle());
        readOnly = text->isReadOnly();
        const QList<QTextEdit::ExtraSelection> highlighted = text->extraSelections();
        if (!highlighted.isEmpty()) shownLine = Utf8(highlighted.front().cursor.block().text());
        fixedPitch = QFontInfo(text->font()).fixedPitch();
        viewer.close();
    });
    DoubleClickRow(row);
    EXPECT_TRUE(fixedPitch) << "the report's columns line up";
    EXPECT_EQ(Notebook()->currentIndex(), kCheckPage) << "no page shows a line of no city";
    EXPECT_EQ(title, "Report line 18");
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(shownLine, "    18  " + zm::test::ResourceLine({.name = "Gamma"}));
    EXPECT_FALSE(headingShown) << "the resource lines stand under a blank line: no heading to show";

    // A city's finding shows its line too, through the button.
    Table()->setCurrentIndex(Table()->model()->index(RowOfLine("8"), 0));
    std::string marked;
    int markedAt = -1;
    WhenModal([&](QWidget& viewer) {
        auto* text = viewer.findChild<QPlainTextEdit*>(QStringLiteral("ReportLineText"));
        shownLine = Utf8(text->textCursor().block().text());
        const QList<QTextEdit::ExtraSelection> marks = text->extraSelections();
        if (marks.size() == 2) {
            marked = Utf8(marks[1].cursor.selectedText());
            markedAt = marks[1].cursor.selectionStart() - marks[1].cursor.block().position();
        }
        viewer.close();
    });
    QTest::mouseClick(Control<QPushButton>("ShowReportLineButton"), Qt::LeftButton);
    EXPECT_EQ(shownLine.substr(0, 13), "     8  xBeta");
    // The finding's column is marked, counted after the line's number.
    const std::size_t column = Table()->model()->index(RowOfLine("8"), 2).data().toString().toUInt();
    ASSERT_GT(column, 0u);
    EXPECT_EQ(markedAt, static_cast<int>(8 + column - 1));
    EXPECT_EQ(marked, shownLine.substr(8 + column - 1, 1));
    // The page's table in the fixed font too.
    EXPECT_TRUE(QFontInfo(Table()->font()).fixedPitch());
}

// A finding far down a table: the table's heading line stands above the
// lines, its cited column marked as in the line, and it follows the lines
// sideways.
TEST_F(ReportCheckTest, TheLineViewerShowsTheTablesHeadingAboveTheCitedLine) {
    OpenFile(SampleReport());
    ShowCheckPage();
    Table()->setCurrentIndex(Table()->model()->index(RowOfLine("49"), 0));
    std::string heading, headingMark, lineMark, firstShown;
    bool shown = false, fixedPitch = false, aboveTheLines = false;
    int headingMarkAt = -1, lineMarkAt = -1, sideways = 0, headingSideways = -1;
    WhenModal([&](QWidget& viewer) {
        auto* text = viewer.findChild<QPlainTextEdit*>(QStringLiteral("ReportLineText"));
        auto* top = viewer.findChild<QPlainTextEdit*>(QStringLiteral("ReportLineHeading"));
        shown = top->isVisible();
        aboveTheLines = top->geometry().bottom() < text->geometry().top();
        fixedPitch = QFontInfo(top->font()).fixedPitch();
        heading = Utf8(top->toPlainText());
        firstShown = Utf8(text->document()->firstBlock().text());
        const auto markOf = [](const QPlainTextEdit& view, std::string& marked, int& at) {
            for (const QTextEdit::ExtraSelection& mark : view.extraSelections()) {
                if (!mark.cursor.hasSelection()) continue;
                marked = Utf8(mark.cursor.selectedText());
                at = mark.cursor.selectionStart() - mark.cursor.block().position();
            }
        };
        markOf(*top, headingMark, headingMarkAt);
        markOf(*text, lineMark, lineMarkAt);
        text->horizontalScrollBar()->setValue(text->horizontalScrollBar()->maximum());
        sideways = text->horizontalScrollBar()->value();
        headingSideways = top->horizontalScrollBar()->value();
        viewer.close();
    });
    QTest::mouseClick(Control<QPushButton>("ShowReportLineButton"), Qt::LeftButton);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(aboveTheLines);
    EXPECT_TRUE(fixedPitch);
    EXPECT_EQ(heading.substr(0, 31), "    18  City                AIC");
    EXPECT_EQ(firstShown.substr(0, 6), "    29") << "the heading is further up than the lines shown";
    EXPECT_EQ(headingMarkAt, 8) << "column 1, after the line's number";
    EXPECT_EQ(lineMarkAt, 8);
    EXPECT_EQ(headingMark, "C");
    EXPECT_EQ(lineMark, "x");
    EXPECT_GT(sideways, 0) << "the viewer is narrower than a city line";
    EXPECT_EQ(headingSideways, sideways);

    // A reply's copy, read without its quote marks: the heading as the file
    // holds it, like the lines below it.
    std::ifstream in(Utf8(SampleReport()), std::ios::binary);
    const std::string sample{std::istreambuf_iterator<char>(in), {}};
    OpenFile(WriteReport("quoted.txt", tools::Damaged(sample, tools::Damage::Quoted)));
    ShowCheckPage();
    Table()->setCurrentIndex(Table()->model()->index(RowOfLine("49"), 0));
    std::string cited;
    WhenModal([&](QWidget& viewer) {
        heading = Utf8(viewer.findChild<QPlainTextEdit*>(QStringLiteral("ReportLineHeading"))->toPlainText());
        cited = Utf8(viewer.findChild<QPlainTextEdit*>(QStringLiteral("ReportLineText"))->textCursor().block().text());
        viewer.close();
    });
    QTest::mouseClick(Control<QPushButton>("ShowReportLineButton"), Qt::LeftButton);
    EXPECT_EQ(heading.substr(0, 33), "    18  > City                AIC");
    EXPECT_EQ(cited.substr(0, 20), "    49  > xMarenburg");
}

TEST_F(ReportCheckTest, AReportWithoutFindingsSaysSoInOneLine) {
    std::vector<std::string> lines = zm::test::HeadingLines();
    lines.push_back(zm::test::SecurityLevelLine('4'));
    // The population of 10 matters: an Alpha without one is a finding in the three-findings
    // report.
    lines.push_back(zm::test::CityLine({.name = "Alpha", .aicLevel = 1, .population = 10}));
    lines.insert(lines.end(), {"", zm::test::StockLine("Alpha", {1}), "", zm::test::FactoryLine("Alpha", {1}), "",
                               zm::test::ResourceLine({.name = "Alpha"})});
    OpenFile(WriteReport("clean.txt", zm::test::Report(lines)));
    ASSERT_TRUE(dialogs.Messages().isEmpty());
    EXPECT_EQ(Utf8(StatusText()), "No findings: the report was read in full.");
    EXPECT_TRUE(Notebook()->tabIcon(kCheckPage).isNull());
    EXPECT_EQ(Table()->model()->rowCount(), 0);
}

TEST_F(ReportCheckTest, AFileOfTwoLinesShowsNoWidgetNames) {
    OpenFile(WriteReport("two-lines.txt", "first\r\nZOLMARK\r\n"));
    ASSERT_TRUE(dialogs.Messages().isEmpty());
    EXPECT_EQ(LabelText("Label18"), QString());
    EXPECT_EQ(LabelText("Label19"), QString());
    EXPECT_EQ(Utf8(StatusText()), "Report check: 2 errors, 1 warning, 0 notes.");
    ShowCheckPage();
    // The errors come first, the whole report's before the line's; none has a line to show or a city.
    EXPECT_EQ(Column(1), (std::vector<std::string>{"", "2", ""}));
    EXPECT_FALSE(Control<QPushButton>("GoToCityButton")->isEnabled());
}

// No label shows its design name after the load of any hostile report that loads.
TEST_F(ReportCheckTest, NoLabelShowsAWidgetNameAfterAnyHostileReport) {
    for (const zm::test::HostileCase& row : zm::test::HostileCases()) {
        // Leaves only the cases that are plain bytes and are expected to load without a message.
        if (row.special || row.fault || !row.outcome.message.empty()) continue;
        const std::string path = startupDir + "/hostile-report";
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the load. Each case overwrites the file of the one before.
        std::ofstream(path, std::ios::binary) << row.bytes();
        Form1().LoadReportFile(path);
        ASSERT_TRUE(dialogs.Messages().isEmpty()) << row.name;
        for (const QLabel* label : Form1().findChildren<QLabel*>()) {
            // A label with neither a name nor a text would compare equal, both being empty, and
            // fail the test for nothing.
            if (label->objectName().isEmpty()) continue;
            EXPECT_NE(label->text(), label->objectName()) << row.name;
        }
    }
}

} // namespace
} // namespace zm::shell::test
