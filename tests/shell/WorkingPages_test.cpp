// The pages as a player works with them: sorting by a heading click, the
// filters above the city grids, Find city with F3 across the pages, copying
// to the clipboard, the keyboard alone, and the reports printed from the
// report's order whatever the view shows.
#include "shell/ShellFixture.h"

#include "base/Encoding.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <nlohmann/json.hpp>

namespace zm::shell::test {
namespace {

// The tests drive the main window through its named Qt controls and compare what it shows, copies
// and prints with JSON pages kept as the expected result. The fixture loads one sample report
// before the test body runs, and helpers turn grid cells and JSON cells into trimmed UTF-8 strings
// that can be compared directly. Sorting and filtering run from tables of cases, while the longer
// tests follow one sequence of actions, where a later step relies on the page, focus or selection
// left by the earlier one. Two tests near the end use the plain shell fixture and load reports of
// their own.
constexpr const char* kTwentyNoRecent = "[AIR FACTORIES]\r\n20\r\n[FILES]\r\n(empty)\r\n(empty)\r\n";

// Strips spaces at both ends but leaves tabs, line ends and inner spaces, so " =>  3" becomes "=>
// 3" with its inner gap kept. An empty or all-blank cell has to return early, because substr would
// throw if it were given npos as its start.
std::string Trim(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Fixture for tests that begin with the sample report open and the window active. A fatal failure
// in SetUp makes GoogleTest skip the test body, so the tests can count on both the visible pages
// and the parsed JSON.
class WorkingPagesTest : public ShellTest {
protected:
    void SetUp() override {
        WriteConfig(kTwentyNoRecent);
        Start();
        OpenFile(SampleReport());
        ASSERT_TRUE(PagesVisible());
        Form1().activateWindow();
        // Qt reports no focus widget until one of the application's windows is active. The
        // keyboard tests send their keys to the focused widget, so the wait has to succeed before
        // a test begins.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form1()));
        // The 20 is the same figure as under [AIR FACTORIES] in the config written above. Change
        // the two together, or the window and the expected pages may be worked out from different
        // settings.
        expected = nlohmann::json::parse(SampleJson(20));
    }

    // Turns to the page before handing out the grid, so that heading clicks and focus reach a
    // widget that is on show. The caller must pass the index of the page that holds the grid;
    // nothing here checks that the two belong together.
    QTableView* ShowGrid(const char* name, int page) {
        Control<QTabWidget>("TabbedNotebook1")->setCurrentIndex(page);
        return Control<QTableView>(name);
    }

    // The event goes to the header's viewport, the widget of a Qt scroll area that takes the
    // mouse. The point lies 4 pixels inside the section's left edge at half height: a section
    // starting at 100 in a header 24 high is clicked at (104, 12). The column must not be scrolled
    // out of view.
    static void ClickHeading(QTableView& grid, int column) {
        QHeaderView& header = *grid.horizontalHeader();
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                          QPoint(header.sectionViewportPosition(column) + 4, header.height() / 2));
    }

    // One column of the grid as the view shows it, trimmed.
    static std::vector<std::string> Column(const QTableView& grid, int column) {
        std::vector<std::string> cells;
        // Reads the view's own model, so the sort and the filter are both reflected. The headings
        // are not rows of this model: row 0 is the first city shown.
        for (int r = 0; r < grid.model()->rowCount(); ++r) {
            cells.push_back(Trim(Utf8(grid.model()->index(r, column).data().toString())));
        }
        return cells;
    }

    // The city names of the rows shown, in the view's order.
    static std::vector<std::string> Names(const QTableView& grid) { return Column(grid, 0); }

    // Gives the column in the report's order, untouched by sort or filter. Row 0 of the JSON grid
    // holds the headings, so the cities start at row 1 and the result lines up with Column on an
    // unsorted, unfiltered view.
    std::vector<std::string> ReportColumn(const char* grid, int column) {
        std::vector<std::string> cells;
        const auto& rows = expected["grids"][grid];
        for (std::size_t r = 1; r < rows.size(); ++r) cells.push_back(Trim(rows[r][column].get<std::string>()));
        return cells;
    }

    // Null when no widget of the application has the focus. Ask again after each key, since a page
    // turn or a find moves the focus to another control.
    QWidget* Focused() { return QApplication::focusWidget(); }

    // Filled by SetUp. "grids" maps a grid's name to its rows, headings first; "networks" is a
    // list in the report's order, where an entry has its "name" and its own rows for the network
    // grids.
    nlohmann::json expected;
};

// Numbers as numbers (so 10 after 9), "=>  2" as 2, names as text; a stable
// sort, so that equal cells keep the report's order; empty cells last.
struct SortCase {
    // Becomes the suffix of the GoogleTest name, so it must be unique within the table and made of
    // letters and digits.
    const char* name;
    const char* grid;
    int page;
    int column;
    // Counted from the report's order, which a freshly loaded page shows: one click sorts upwards,
    // two sort downwards.
    int clicks;
    std::vector<std::string> first; // the first cells of the column after the clicks
    // Names of the top rows, which pin down the order among equal cells. The list may be shorter
    // than the one above but not longer, because the test checks the row count against that one
    // alone.
    std::vector<std::string> firstNames;
};

class SortTest : public WorkingPagesTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortTest, AHeadingClickSortsTheView) {
    const SortCase& c = GetParam();
    QTableView* grid = ShowGrid(c.grid, c.page);
    for (int i = 0; i < c.clicks; ++i) ClickHeading(*grid, c.column);
    const std::vector<std::string> column = Column(*grid, c.column);
    // Guards the iterator arithmetic below, which would run past the end of a shorter column. The
    // names come from the same model and so have the same length, which lets one check serve both
    // lists.
    ASSERT_GE(column.size(), c.first.size());
    EXPECT_EQ(std::vector<std::string>(column.begin(), column.begin() + static_cast<long>(c.first.size())), c.first);
    const std::vector<std::string> names = Names(*grid);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + static_cast<long>(c.firstNames.size())),
              c.firstNames);
    // Empty cells after every city, in either order.
    EXPECT_EQ(column.back(), "");
    // The same rows, only in another order.
    std::vector<std::string> sorted = names, report = ReportColumn(c.grid, 0);
    // Sorting both lists compares them without regard to order but with duplicates counted, so a
    // row that was lost, repeated or swapped for another name would show up.
    std::sort(sorted.begin(), sorted.end());
    std::sort(report.begin(), report.end());
    EXPECT_EQ(sorted, report);
}

// BuildDown shows two rules at once. "=>  3" ranks as the number 3 at the top of a downward sort,
// and its ties list xIsiton before xLower-Ulenford, the same order in which the unsorted filter
// case PartisansInNetwork lists them. Sorting downwards therefore must not be done by reversing
// the upward result, which would turn the ties round.
INSTANTIATE_TEST_SUITE_P(
    Sample, SortTest,
    ::testing::Values(
        SortCase{"SecurityUp",
                 "StringGrid1",
                 0,
                 2,
                 1,
                 {"0", "0", "0", "10", "11", "15", "20"},
                 {"xGlenowminster", "xLower-Ulenford", "xWest-Garisora", "xUlowcastle", "xIsiton"}},
        SortCase{"SecurityDown",
                 "StringGrid1",
                 0,
                 2,
                 2,
                 {"60", "58", "58", "58", "57"},
                 {"xPenendale", "xPelibridge", "xRosedale", "xUlumminster", "xFaledale"}},
        SortCase{"BuildUp", "StringGrid1", 0, 3, 1, {"-3", "-3", "-3"}, {"xBaringholm", "xCalmore", "xMünomore"}},
        SortCase{"BuildDown",
                 "StringGrid1",
                 0,
                 3,
                 2,
                 {"=>  3", "=>  3", "=>  3"},
                 {"xGlenowminster", "xIsiton", "xLower-Ulenford"}},
        SortCase{"PopulationDown",
                 "StringGrid2",
                 2,
                 1,
                 2,
                 {"39", "37", "37", "30"},
                 {"xNorenby", "xDoraora", "xEderford", "xBriisdeen"}},
        SortCase{"NameDown",
                 "StringGrid2",
                 2,
                 0,
                 2,
                 {"xWest-Marenville", "xWest-Haveby", "xWest-Garisora"},
                 {"xWest-Marenville"}},
        SortCase{"BuildText", "StringGrid2", 2, 4, 1, {"ADL", "ADL"}, {"xAbingfield", "xAlisfield"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(WorkingPagesTest, AThirdClickRestoresTheReportOrderAndPrintsNeverFollowTheView) {
    QTableView* grid = ShowGrid("StringGrid1", 0);
    const GridTexts reportOrder = expected["grids"]["StringGrid1"].get<GridTexts>();
    ClickHeading(*grid, 1);
    // Fatal on purpose: if the click had left the rows as they were, the comparison of the print
    // with the report's order would prove nothing.
    ASSERT_NE(Grid("StringGrid1"), reportOrder);
    // The print reads the report's rows, in the report's order.
    GridTexts printed;
    // The hook runs while the print request is being handled and copies the cells out, so they can
    // be compared after trigger() returns. Row 0 is included, because the expected grid has its
    // headings there too.
    printing.during = [&](const PrintRequest& request) {
        const zm::Grid& pagesGrid = request.pages->StringGrid1;
        for (int r = 0; r < pagesGrid.RowCount(); ++r) {
            std::vector<std::string>& row = printed.emplace_back();
            // The pages hold Windows-1252 bytes and the JSON holds UTF-8, so names such as
            // xMünomore would differ without the conversion: ü is one byte in the first and two in
            // the second. Cell takes the column before the row.
            for (int col = 0; col < pagesGrid.ColCount(); ++col) row.push_back(Cp1252ToUtf8(pagesGrid.Cell(col, r)));
        }
    };
    Action("PartisansSec1")->trigger();
    EXPECT_EQ(printed, reportOrder);
    EXPECT_FALSE(Action("PartisansSec1")->toolTip().isEmpty()) << "the menu says prints keep the report order";

    // The clicks add up over the whole test, and the print in between must not reset them. This
    // one is the second and sorts downwards; the next is the third and brings the report's order
    // back.
    ClickHeading(*grid, 1);
    EXPECT_NE(Grid("StringGrid1"), reportOrder);
    ClickHeading(*grid, 1);
    EXPECT_EQ(Grid("StringGrid1"), reportOrder);
}

TEST_F(WorkingPagesTest, TheNetworkGridsSortAndKeepTheirSortForTheNextNetwork) {
    QTableView* grid = ShowGrid("StringGrid7", 4);
    ClickHeading(*grid, 1);
    auto* networks = Control<QComboBox>("ComboBox1");
    networks->setCurrentIndex(2);
    // Calling the handler directly fills the grids for the chosen network before they are read,
    // whichever signal of the combo box it is connected to.
    Form1().ComboBox1Change();
    std::vector<long long> figures;
    for (const std::string& cell : Column(*grid, 1)) {
        // Blank cells are left out because std::stoll throws on an empty string. The remaining
        // figures must not decrease from row to row; equal neighbours are allowed.
        if (!cell.empty()) figures.push_back(std::stoll(cell));
    }
    EXPECT_TRUE(std::is_sorted(figures.begin(), figures.end()));
    // The JSON rows include the headings and the model's do not, hence one less. A match shows
    // that the grid holds the third network's rows and not those of the one sorted before.
    EXPECT_EQ(grid->model()->rowCount(), static_cast<int>(expected["networks"][2]["StringGrid7"].size()) - 1);
}

struct FilterCase {
    const char* name;
    const char* filterBar; // FilterPreset<n>, FilterText<n>
    const char* grid;
    int page;
    const char* preset;
    const char* text;
    // Cities left when the preset and the text apply together, without the heading row.
    int rows;
    // Compared as a prefix of the names shown, so it must not be longer than the row count above;
    // NoMatch has 0 rows and therefore an empty list.
    std::vector<std::string> firstNames;
};

class FilterTest : public WorkingPagesTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(FilterTest, PresetsAndNameTextChooseTheRowsShown) {
    const FilterCase& c = GetParam();
    QTableView* grid = ShowGrid(c.grid, c.page);
    auto* preset = Control<QComboBox>((std::string("FilterPreset") + c.filterBar).c_str());
    auto* text = Control<QLineEdit>((std::string("FilterText") + c.filterBar).c_str());
    // findText matches the whole entry, case included, and gives -1 when it is absent. The check
    // that follows stops the test there, since setting index -1 would leave the box with no choice
    // at all.
    const int chosen = preset->findText(QString::fromUtf8(c.preset));
    ASSERT_GE(chosen, 0) << c.preset;
    preset->setCurrentIndex(chosen);
    text->setFocus();
    QTest::keyClicks(text, QString::fromUtf8(c.text));
    EXPECT_EQ(grid->model()->rowCount(), c.rows);
    const std::vector<std::string> names = Names(*grid);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + static_cast<long>(c.firstNames.size())),
              c.firstNames);
    // The pages the reports print keep every row.
    GridTexts printed;
    // The count is taken from StringGrid1 whichever grid the case filters. It is compared with the
    // JSON size without subtracting one, because the printed grid has its heading row as well.
    printing.during = [&](const PrintRequest& request) {
        printed.resize(static_cast<std::size_t>(request.pages->StringGrid1.RowCount()));
    };
    Action("PartisansSec1")->trigger();
    EXPECT_EQ(printed.size(), expected["grids"]["StringGrid1"].size());

    // "All cities" and no text: every row again.
    preset->setCurrentIndex(0);
    text->clear();
    EXPECT_EQ(Grid(c.grid), expected["grids"][c.grid].get<GridTexts>());
}

// The cases show that both conditions must hold. "BUILD not 0" alone leaves 20 rows and adding
// "ford" leaves 2; "mouth" alone leaves 5 and with "Can raise IMDL" leaves 2. The text may match
// anywhere in a name and ignores case, so "ROSE" finds xRosedale.
INSTANTIATE_TEST_SUITE_P(
    Sample, FilterTest,
    ::testing::Values(
        FilterCase{"BuildNotZero", "1", "StringGrid1", 0, "BUILD not 0", "", 20, {"xAlisfield", "xAshenness"}},
        FilterCase{
            "BuildNotZeroByName", "1", "StringGrid1", 0, "BUILD not 0", "ford", 2, {"xLower-Ulenford", "xBriford"}},
        FilterCase{"PartisansInNetwork",
                   "1",
                   "StringGrid1",
                   0,
                   "In network Doraora",
                   "",
                   4,
                   {"xIsiton", "xLower-Ulenford", "xMünomore", "xUlowcastle"}},
        FilterCase{"NameOnlyAnyCase", "1", "StringGrid1", 0, "All cities", "ROSE", 1, {"xRosedale"}},
        FilterCase{"CanRaiseImdl", "2", "StringGrid2", 2, "Can raise IMDL", "", 28, {"xAshenness", "xBaringholm"}},
        FilterCase{"CanRaiseAdl", "2", "StringGrid2", 2, "Can raise ADL", "", 45, {"xAbingfield", "xAlisfield"}},
        FilterCase{"ImdlByName", "2", "StringGrid2", 2, "Can raise IMDL", "mouth", 2, {"xLanmouth", "xUlomouth"}},
        FilterCase{"NameOnly", "2", "StringGrid2", 2, "All cities", "mouth", 5, {"xHavenmouth", "xLanmouth"}},
        FilterCase{"NoMatch", "2", "StringGrid2", 2, "All cities", "zzz", 0, {}}),
    [](const auto& row) { return std::string(row.param.name); });

// The network choice and both filters' presets list every network of the
// report loaded last, in the report's order, however many the report before had.
TEST_F(WorkingPagesTest, TheNetworkChoiceAndThePresetsFollowEachReportLoaded) {
    const auto texts = [](const QComboBox& list) {
        std::vector<std::string> shown;
        for (int i = 0; i < list.count(); ++i) shown.push_back(Utf8(list.itemText(i)));
        return shown;
    };
    // Builds the wanted lists from the JSON: the fixed entries first, then one per network in the
    // same order. The first network is thus at index 0 in the network choice, 2 in the first
    // preset list and 3 in the second.
    const auto expectLists = [&](const nlohmann::json& pages) {
        std::vector<std::string> names, partisans{"All cities", "BUILD not 0"},
            imdlAdl{"All cities", "Can raise IMDL", "Can raise ADL"};
        for (const auto& network : pages["networks"]) names.push_back(network["name"].get<std::string>());
        for (const std::string& name : names) {
            partisans.push_back("In network " + name);
            imdlAdl.push_back("In network " + name);
        }
        EXPECT_EQ(texts(*Control<QComboBox>("ComboBox1")), names);
        EXPECT_EQ(texts(*Control<QComboBox>("FilterPreset1")), partisans);
        EXPECT_EQ(texts(*Control<QComboBox>("FilterPreset2")), imdlAdl);
        // A load must put the preset back to "All cities". The last call tests this in earnest,
        // because by then a network's preset has been chosen on the report before.
        EXPECT_EQ(Control<QComboBox>("FilterPreset2")->currentIndex(), 0);
    };
    expectLists(expected);

    QFile manyNetworks(QStringLiteral(ZM_TEST_DATA_DIR "/golden/many-networks/pages.json"));
    ASSERT_TRUE(manyNetworks.open(QIODevice::ReadOnly));
    const nlohmann::json many = nlohmann::json::parse(manyNetworks.readAll().toStdString());
    OpenFile(QStringLiteral(ZM_TEST_DATA_DIR "/golden/many-networks/report.txt"));
    ASSERT_TRUE(PagesVisible());
    expectLists(many);
    // The last network's preset shows that network's cities only.
    QTableView* grid = ShowGrid("StringGrid2", 2);
    auto* preset = Control<QComboBox>("FilterPreset2");
    // The presets end with the networks in report order, so the last entry belongs to the last
    // network. The two bounds below then ask for some of the cities but not the whole grid.
    preset->setCurrentIndex(preset->count() - 1);
    ASSERT_GT(grid->model()->rowCount(), 0);
    EXPECT_LT(grid->model()->rowCount(), static_cast<int>(many["grids"]["StringGrid2"].size()) - 1);

    OpenFile(SampleReport());
    ASSERT_TRUE(PagesVisible());
    expectLists(expected);
    EXPECT_EQ(Grid("StringGrid2"), expected["grids"]["StringGrid2"].get<GridTexts>());
}

TEST_F(WorkingPagesTest, FindGoesToEachPlaceOfTheCityInTurnWithF3) {
    Action("Findcity1")->trigger();
    auto* text = Control<QLineEdit>("FindText1");
    ASSERT_TRUE(text->isVisible());
    EXPECT_EQ(Focused(), text);
    QTest::keyClicks(text, QStringLiteral("xIsiton"));
    QTest::keyClick(text, Qt::Key_Return);

    auto* notebook = Control<QTabWidget>("TabbedNotebook1");
    auto* result = Control<QLabel>("FindResult1");
    // Takes the name from column 0 of the current row, so it does not matter which cell of the row
    // Find made current.
    const auto currentName = [](const QTableView& grid) {
        return Trim(Utf8(grid.model()->index(grid.currentIndex().row(), 0).data().toString()));
    };
    EXPECT_EQ(notebook->currentIndex(), 0);
    EXPECT_EQ(currentName(*Control<QTableView>("StringGrid1")), "xIsiton");
    EXPECT_EQ(Utf8(result->text()), "1 of 4: Partisans & Sec.");

    // Sent to whichever widget has the focus, because a successful find moves it out of the text
    // box and F3 has to work from there. The four places of xIsiton are on pages 0, 1, 2 and 4;
    // page 3 is passed over.
    QTest::keyClick(Focused(), Qt::Key_F3);
    EXPECT_EQ(notebook->currentIndex(), 1);
    auto* memo = Control<QPlainTextEdit>("Memo3");
    EXPECT_EQ(Trim(Utf8(memo->textCursor().selectedText())), "xIsiton");
    EXPECT_EQ(Utf8(result->text()), "2 of 4: AIC network map");

    QTest::keyClick(Focused(), Qt::Key_F3);
    EXPECT_EQ(notebook->currentIndex(), 2);
    EXPECT_EQ(currentName(*Control<QTableView>("StringGrid2")), "xIsiton");

    QTest::keyClick(Focused(), Qt::Key_F3);
    EXPECT_EQ(notebook->currentIndex(), 4);
    EXPECT_EQ(Utf8(Control<QComboBox>("ComboBox1")->currentText()), "Doraora");
    EXPECT_EQ(Grid("StringGrid6"), expected["networks"][0]["StringGrid6"].get<GridTexts>());

    // Round again.
    QTest::keyClick(Focused(), Qt::Key_F3);
    EXPECT_EQ(notebook->currentIndex(), 0);
    EXPECT_EQ(Utf8(result->text()), "1 of 4: Partisans & Sec.");
}

// The map is the player's to edit: Find goes to the city's line where the edits
// have moved it, not to the line number the load wrote it at.
TEST_F(WorkingPagesTest, FindGoesToTheCitysMapLineAfterTheMapWasTypedInto) {
    Control<QTabWidget>("TabbedNotebook1")->setCurrentIndex(1);
    auto* memo = Control<QPlainTextEdit>("Memo3");
    memo->moveCursor(QTextCursor::Start);
    memo->setFocus();
    // The note and the two Returns push the loaded map down by two lines. A line number remembered
    // from the load would now point two lines above the city.
    QTest::keyClicks(memo, QStringLiteral("my notes"));
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClick(memo, Qt::Key_Return);
    Action("Findcity1")->trigger();
    auto* text = Control<QLineEdit>("FindText1");
    QTest::keyClicks(text, QStringLiteral("xIsiton"));
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClick(Focused(), Qt::Key_F3);
    EXPECT_EQ(Control<QTabWidget>("TabbedNotebook1")->currentIndex(), 1);
    EXPECT_EQ(Trim(Utf8(memo->textCursor().selectedText())), "xIsiton");
}

// A name typed as the keyboard gives it finds the report's city of that name.
TEST_F(WorkingPagesTest, FindTakesTheNameAsTyped) {
    Action("Findcity1")->trigger();
    auto* text = Control<QLineEdit>("FindText1");
    text->insert(QStringLiteral("m\u00FCnomore")); // without its marker, in lower case
    QTest::keyClick(text, Qt::Key_Return);
    // The label goes on with the name of the page, so the first six characters are compared: the
    // place and the total. The total of 4 shows that the search counted the city's other places
    // too.
    EXPECT_EQ(Utf8(Control<QLabel>("FindResult1")->text()).substr(0, 6), "1 of 4");
}

TEST_F(WorkingPagesTest, FindShowsARowTheFilterHidesAndSaysWhenThereIsNoSuchCity) {
    ShowGrid("StringGrid1", 0);
    auto* preset = Control<QComboBox>("FilterPreset1");
    // Works because xHavenberg is not among the cities this preset shows. Were its BUILD figure in
    // the sample to change from 0, the filter would not hide it and would have no reason to be
    // cleared.
    preset->setCurrentIndex(preset->findText(QStringLiteral("BUILD not 0")));
    Action("Findcity1")->trigger();
    auto* text = Control<QLineEdit>("FindText1");
    QTest::keyClicks(text, QStringLiteral("xHavenberg"));
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(preset->currentIndex(), 0);
    auto* grid = Control<QTableView>("StringGrid1");
    // Reads the current cell itself and not column 0 of its row, so Find must make the name cell
    // the current one.
    EXPECT_EQ(Trim(Utf8(grid->currentIndex().data().toString())), "xHavenberg");
    // The player is told why the rows came back.
    EXPECT_EQ(Utf8(Form1().statusBar()->currentMessage()), "The filter was cleared to show the city found");

    text->clear();
    QTest::keyClicks(text, QStringLiteral("Atlantis"));
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(Utf8(Control<QLabel>("FindResult1")->text()), "No city of that name");
    // Escape closes the bar.
    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_FALSE(Control<QWidget>("FindBar1")->isVisible());
}

TEST_F(WorkingPagesTest, CopyPutsTheSelectionOnTheClipboardAsATable) {
    QTableView* grid = ShowGrid("StringGrid1", 0);
    grid->setFocus();
    const QAbstractItemModel& model = *grid->model();
    grid->selectionModel()->select(QItemSelection(model.index(0, 1), model.index(2, 3)),
                                   QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    // Plain copy keeps the cells as shown, "=>  2" included. Tabs stand between cells and a line
    // end follows each row, the last one too. A block of cells brings no headings.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("3\t31\t=>  2\n0\t38\t-2\n0\t43\t-3\n"));
    // Ctrl+Shift+C: the same cells as the figures' numbers, the names as they show.
    grid->selectionModel()->select(QItemSelection(model.index(0, 0), model.index(2, 3)),
                                   QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList numbers = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    // Three rows give four pieces, because the line end after the last row leaves an empty one
    // behind it.
    ASSERT_EQ(numbers.size(), 4);
    EXPECT_EQ(numbers[0], QStringLiteral("xAlisfield\t3\t31\t2"));
    EXPECT_TRUE(numbers[1].endsWith(QStringLiteral("\t0\t38\t-2"))) << Utf8(numbers[1]);

    // Whole columns come with their headings, in the order the view shows.
    ClickHeading(*grid, 2);
    // Drops the block of names and figures selected above, so that the copy holds the name column
    // and nothing else.
    grid->selectionModel()->clearSelection();
    grid->selectColumn(0);
    Action("Copy1")->trigger();
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    EXPECT_EQ(lines[0], QStringLiteral("City name:"));
    EXPECT_EQ(lines[1], QStringLiteral("xGlenowminster"));
    // The JSON size already counts the heading line; the one added is the empty piece after the
    // final line end.
    EXPECT_EQ(lines.size(), static_cast<int>(expected["grids"]["StringGrid1"].size()) + 1);

    // Copy page: every grid of the National page, headings first.
    Control<QTabWidget>("TabbedNotebook1")->setCurrentIndex(3);
    Action("Copypage1")->trigger();
    const QString page = QApplication::clipboard()->text();
    const auto& stock = expected["grids"]["StringGrid4"];
    const auto& balance = expected["grids"]["StringGrid5"];
    const auto& factories = expected["grids"]["StringGrid3"];
    QStringList firstRow;
    for (const auto& cell : stock[0]) firstRow << QString::fromStdString(Trim(cell.get<std::string>()));
    EXPECT_TRUE(page.startsWith(firstRow.join(QLatin1Char('\t')) + QLatin1Char('\n'))) << Utf8(page.left(80));
    // Everything the page shows, in its order: the three grids, then the
    // employment, the country and turn, and the bases with their headings.
    const auto label = [&](const char* name) { return LabelText(name).trimmed(); };
    // The expected tail is built from the labels' present texts, so it follows the report loaded.
    // Its leading line end is the blank line that parts the factories grid from the employment.
    const QString frames = QStringLiteral("\nEmployment:\n") + label("Label8") + "\n" + label("Label10") + "\n\n" +
                           label("Label18") + "\n" + label("Label19") + "\n\nBases:\tAir\tNaval\tSubs\n" +
                           label("Label14") + "\t" + label("Label15") + "\t" + label("Label16") + "\n";
    EXPECT_TRUE(page.endsWith(frames)) << Utf8(page.right(300));
    EXPECT_FALSE(label("Label18").isEmpty());
    // Counts line ends to catch a missing or extra row in the middle, which the checks of start
    // and end would not see. A grid row gives one, the 2 are the blank lines between the three
    // grids, and the rest belong to the tail.
    EXPECT_EQ(page.count(QLatin1Char('\n')),
              static_cast<int>(stock.size() + balance.size() + factories.size()) + 2 + frames.count(QLatin1Char('\n')));
}

// The Network page's copy says which network it shows, beside its caption.
TEST_F(WorkingPagesTest, CopyPageOfTheNetworkPageNamesTheNetworkShown) {
    auto* notebook = Control<QTabWidget>("TabbedNotebook1");
    notebook->setCurrentIndex(4);
    auto* networks = Control<QComboBox>("ComboBox1");
    ASSERT_GT(networks->count(), 1);
    networks->setCurrentIndex(1);
    QApplication::processEvents();
    Action("Copypage1")->trigger();
    const QString page = QApplication::clipboard()->text();
    // Caption and choice are joined by a tab, so they land in neighbouring cells of a spreadsheet.
    // The second network is chosen, so a copy that named the first one would fail.
    const QString chosen = QStringLiteral("Select network:\t") + networks->currentText().trimmed() + '\n';
    EXPECT_TRUE(page.contains(chosen)) << Utf8(page);
}

TEST_F(WorkingPagesTest, TheWholeWindowWorksFromTheKeyboard) {
    auto* notebook = Control<QTabWidget>("TabbedNotebook1");
    // After the load the first page's grid has the focus.
    EXPECT_EQ(Focused(), Control<QTableView>("StringGrid1"));
    // The cursor keys move in the grid; Tab leaves it for the next control.
    QTest::keyClick(Focused(), Qt::Key_Down);
    EXPECT_EQ(Control<QTableView>("StringGrid1")->currentIndex().row(), 1);
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_NE(Focused(), Control<QTableView>("StringGrid1"));
    QTest::keyClick(Focused(), Qt::Key_Backtab);
    EXPECT_EQ(Focused(), Control<QTableView>("StringGrid1"));

    // Ctrl+Tab from inside a grid turns the page and focuses its first
    // control, round every page of the notebook and back to the first.
    const char* firstControls[] = {"StringGrid1", "Memo3", "StringGrid2", "StringGrid4", "StringGrid6"};
    // Takes one step per page, so the last step comes back to the start: with six pages the
    // remainders run 1, 2, 3, 4, 5, 0. The names of first controls cover five pages, hence the
    // bound before the array is read.
    for (int step = 1; step <= notebook->count(); ++step) {
        QTest::keyClick(Focused(), Qt::Key_Tab, Qt::ControlModifier);
        const int page = step % notebook->count();
        EXPECT_EQ(notebook->currentIndex(), page);
        ASSERT_NE(Focused(), nullptr);
        EXPECT_TRUE(notebook->currentWidget()->isAncestorOf(Focused())) << page;
        if (page < 5) {
            EXPECT_EQ(Focused()->objectName(), firstControls[page]) << page;
        }
    }
    notebook->setCurrentIndex(0);
    Control<QTableView>("StringGrid1")->setFocus();
    // Going back from the first page wraps to the last. The second press starts from whatever got
    // the focus there, which shows that the keys also work from that page's own control.
    QTest::keyClick(Focused(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(notebook->currentIndex(), notebook->count() - 1);
    QTest::keyClick(Focused(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(notebook->currentIndex(), notebook->count() - 2);
    notebook->setCurrentIndex(4);
    Control<QTableView>("StringGrid6")->setFocus();
    // Qt reports Tab with Shift held as Key_Backtab, so this is Ctrl+Shift+Tab, the way back
    // through the pages.
    QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(notebook->currentIndex(), 3);
    QTest::keyClick(Focused(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(notebook->currentIndex(), 4);

    // The network page: Tab goes through its three grids to the network
    // list, where the cursor keys choose a network.
    std::vector<QString> reached;
    // Turning forward to page 4 just above put the focus on its first control, StringGrid6, so
    // three Tabs reach the other two grids and then the list. The loop depends on that starting
    // point.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(Focused(), Qt::Key_Tab);
        reached.push_back(Focused()->objectName());
    }
    EXPECT_EQ(reached, (std::vector<QString>{"StringGrid7", "StringGrid8", "ComboBox1"}));
    auto* networks = Control<QComboBox>("ComboBox1");
    QTest::keyClick(networks, Qt::Key_Down);
    EXPECT_EQ(networks->currentIndex(), 1);
    EXPECT_EQ(Grid("StringGrid6"), expected["networks"][1]["StringGrid6"].get<GridTexts>());

    // Find by keyboard: Ctrl+F, a name, Enter, and the row is there.
    QTest::keyClick(Focused(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(Focused(), Control<QLineEdit>("FindText1"));
    QTest::keyClicks(Focused(), QStringLiteral("xRosedale"));
    QTest::keyClick(Focused(), Qt::Key_Return);
    EXPECT_EQ(notebook->currentIndex(), 0);
    EXPECT_EQ(Focused(), Control<QTableView>("StringGrid1"));
}

// The map page's copy holds the cities listed after the map under their own heading.
TEST_F(ShellTest, CopyPageOfTheMapHoldsTheCitiesListedAfterIt) {
    WriteConfig(kTwentyNoRecent);
    Start();
    OpenFile(QStringLiteral(ZM_TEST_DATA_DIR "/aic-unplaceable-cities.txt"));
    ASSERT_TRUE(PagesVisible());
    Control<QTabWidget>("TabbedNotebook1")->setCurrentIndex(1);
    Action("Copypage1")->trigger();
    QFile memo(QStringLiteral(ZM_TEST_DATA_DIR "/aic-unplaceable-cities.memo3.txt"));
    ASSERT_TRUE(memo.open(QIODevice::ReadOnly));
    // The file is opened without the Text flag, so its line ends are compared as they are stored.
    // Its bytes are read as Latin-1, and both sides then become UTF-8 so that a failure prints
    // readable text.
    EXPECT_EQ(Utf8(QApplication::clipboard()->text()),
              Utf8(LabelText("Label1") + QLatin1Char('\n') + QString::fromLatin1(memo.readAll())));
}

// Two cities named xAshigate: one starts the network Ashigate, the other is
// placed under Uliswick. "In network" shows each under its own network only.
TEST_F(ShellTest, InNetworkShowsACityOfThatNetworkNotItsNamesakeOfAnother) {
    WriteConfig(kTwentyNoRecent);
    Start();
    OpenFile(QStringLiteral(ZM_TEST_DATA_DIR "/golden/duplicates/report.txt"));
    ASSERT_TRUE(PagesVisible());
    Control<QTabWidget>("TabbedNotebook1")->setCurrentIndex(2);
    auto* grid = Control<QTableView>("StringGrid2");
    auto* preset = Control<QComboBox>("FilterPreset2");
    // Collects the population of each shown row with the shared name, since the name cannot tell
    // the two cities apart: 4 is the one under Uliswick and 35 the one that starts Ashigate.
    // Comparing whole lists also fails if both appear at once.
    const auto ashigates = [&] {
        std::vector<std::string> populations;
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            if (Trim(Utf8(grid->model()->index(row, 0).data().toString())) == "xAshigate")
                populations.push_back(Trim(Utf8(grid->model()->index(row, 1).data().toString())));
        }
        return populations;
    };
    preset->setCurrentIndex(preset->findText(QStringLiteral("In network Uliswick")));
    EXPECT_EQ(ashigates(), std::vector<std::string>{"4"});
    preset->setCurrentIndex(preset->findText(QStringLiteral("In network Ashigate")));
    EXPECT_EQ(ashigates(), std::vector<std::string>{"35"});
}

TEST_F(WorkingPagesTest, PrintAllAndPreviewFromTheMenu) {
    Action("Allreports1")->trigger();
    EXPECT_EQ(printing.allReports, 1);
    // The preview is of the page shown.
    for (const auto& [page, report] :
         {std::pair{0, ReportId::PartisansSecurity}, {2, ReportId::ImdlAdl}, {4, ReportId::NetworkSummary}}) {
        // The page index picks the report to preview, so the page has to be turned before the
        // action is triggered. The newest preview is at the back of the list, which keeps the
        // earlier ones.
        Control<QTabWidget>("TabbedNotebook1")->setCurrentIndex(page);
        Action("Printpreview1")->trigger();
        ASSERT_FALSE(printing.previews.empty());
        EXPECT_EQ(printing.previews.back(), report);
    }
}

} // namespace
} // namespace zm::shell::test
