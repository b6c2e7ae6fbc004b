// File, "Compare with earlier turn..." in the real main window: the menu
// items' states, the Changes page after the five with its tables (sortable,
// the changed cities narrowed by name), a second comparison replacing the
// first, the refusals, and the printed Changes report as a PDF file.
#include "shell/ShellFixture.h"

#include "national/EconomyReport.h"
#include "shell/dialogs/Form2.h"
#include "shell/print/PrintingHandlerQt.h"
#include "support/TestServices.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>

namespace zm::shell::test {
namespace {

constexpr const char* kTwentyNoRecent = "[AIR FACTORIES]\r\n20\r\n[FILES]\r\n(empty)\r\n(empty)\r\n";

zm::test::CityFields City(const char* name, int population = 0) {
    return {.name = name, .employment = population, .population = population};
}

class ChangesTest : public ShellTest {
protected:
    void SetUp() override { WriteConfig(kTwentyNoRecent); }

    // A whole report: every city has its factory and resource lines (of
    // nothing, unless given), as the game prints them, so the report loads
    // without an error and the comparison has no warning of its own.
    QString Turn(const char* file, const char* country, const char* turn, std::vector<zm::test::EconomyCity> cities) {
        for (zm::test::EconomyCity& city : cities) {
            if (!city.factories) city.factories = std::vector<std::int64_t>(7, 0);
            if (!city.resources) city.resources = zm::test::ResourceFields{};
        }
        return WriteReport(file, zm::test::EconomyReportUnder(zm::test::HeadingLines(country, turn), cities));
    }

    // Turn 12 of Freedonia: Home grew and built security no one advised,
    // Keep grew and its stock doubled but its IMDL was not raised, Gained is
    // new and Lost is gone.
    void LoadTurnTwelve() {
        zm::test::CityFields home = City("Home", 6);
        home.imdl = 9, home.adl = 1; // no raise to miss
        home.security = 2;
        OpenFile(Turn("turn12.txt", "Freedonia", "12",
                      {{.city = home, .stock = zm::test::Stocks(1)},
                       {.city = City("Keep", 12), .stock = zm::test::Stocks(2)},
                       {.city = City("Gained")}}));
        ASSERT_TRUE(dialogs.Messages().isEmpty()) << Utf8(dialogs.Messages().join(QLatin1Char('\n')));
    }

    QString TurnEleven() {
        zm::test::CityFields home = City("Home", 4);
        home.imdl = 9, home.adl = 1;
        return Turn("turn11.txt", "Freedonia", "11",
                    {{.city = home, .stock = zm::test::Stocks(1)},
                     {.city = City("Lost")},
                     {.city = City("Keep", 3), .stock = zm::test::Stocks(1)}});
    }

    // File, "Compare with earlier turn..." answered with `path` ("" cancels).
    void CompareWith(const QString& path) {
        dialogs.openAnswers.push_back(path);
        Action("Comparewithearlierturn1")->trigger();
    }

    QTabWidget* Notebook() { return Control<QTabWidget>("TabbedNotebook1"); }
    // The Changes page's tab; -1 while it is not in the notebook.
    int ChangesTab() { return Notebook()->indexOf(Control<QWidget>("ChangesPage")); }
};

TEST_F(ChangesTest, TheMenuItemsFollowTheLoadAndTheComparison) {
    Start();
    EXPECT_FALSE(Action("Comparewithearlierturn1")->isEnabled()) << "nothing to compare with yet";
    EXPECT_FALSE(Action("Changes1")->isEnabled());
    LoadTurnTwelve();
    EXPECT_TRUE(Action("Comparewithearlierturn1")->isEnabled());
    EXPECT_FALSE(Action("Changes1")->isEnabled()) << "no comparison to print yet";
    CompareWith(TurnEleven());
    EXPECT_TRUE(Action("Changes1")->isEnabled());
    EXPECT_TRUE(Action("Comparewithearlierturn1")->isEnabled()) << "another comparison may follow";
    // Another report can be opened: it replaces the pages, and the comparison
    // (of the report before) goes with them.
    EXPECT_TRUE(Action("Open1")->isEnabled());
    const QString earlier = QString::fromStdString(startupDir + "/turn11.txt");
    OpenFile(earlier);
    ASSERT_TRUE(dialogs.Messages().isEmpty()) << Utf8(dialogs.Messages().join(QLatin1Char('\n')));
    EXPECT_EQ(ChangesTab(), -1);
    EXPECT_FALSE(Action("Changes1")->isEnabled());
    EXPECT_EQ(Notebook()->currentIndex(), 0);
    EXPECT_TRUE(Form1().windowTitle().endsWith(QStringLiteral("turn 11"))) << Utf8(Form1().windowTitle());
    EXPECT_EQ(Utf8(Action("exfile1")->text()), Utf8(earlier));
    EXPECT_TRUE(Action("exfile2")->isEnabled());
    // And compared again, the page comes back with the new pair.
    CompareWith(QString::fromStdString(startupDir + "/turn12.txt"));
    EXPECT_EQ(ChangesTab(), Notebook()->count() - 1);
    EXPECT_EQ(LabelText("ChangesTurns").section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("Freedonia: turn 11 compared with turn 12"));

    // A report that cannot be read leaves the window as before any load.
    OpenFile(WriteReport("notes", "Dear player,\r\n"));
    EXPECT_EQ(dialogs.Messages().size(), 1);
    EXPECT_FALSE(PagesVisible());
    EXPECT_EQ(ChangesTab(), -1);
    EXPECT_FALSE(Action("Printreport1")->isEnabled());
    EXPECT_TRUE(Action("Open1")->isEnabled());
}

TEST_F(ChangesTest, TheChangesPageFollowsTheFiveWithEverySection) {
    Start();
    LoadTurnTwelve();
    const GridTexts partisansBefore = Grid("StringGrid1");
    const QString titleBefore = Form1().windowTitle();
    const int pages = Notebook()->count();
    EXPECT_EQ(ChangesTab(), -1);
    dialogs.shown.clear();
    CompareWith(TurnEleven());
    ASSERT_TRUE(dialogs.Messages().isEmpty()) << Utf8(dialogs.Messages().join(QLatin1Char('\n')));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Compare with earlier turn"));

    ASSERT_EQ(Notebook()->count(), pages + 1) << "after every other page";
    EXPECT_EQ(ChangesTab(), pages);
    EXPECT_EQ(Notebook()->tabText(pages), QStringLiteral("C&hanges"));
    EXPECT_EQ(Notebook()->currentIndex(), pages);
    EXPECT_EQ(LabelText("ChangesTurns"), QStringLiteral("Freedonia: turn 12 compared with turn 11"));
    EXPECT_EQ(Grid("CitiesGained"), (GridTexts{{"City"}, {"xGained"}}));
    EXPECT_EQ(Grid("CitiesLost"), (GridTexts{{"City"}, {"xLost"}}));
    EXPECT_EQ(LabelText("CitiesGainedHeading"), QStringLiteral("Cities gained (1)"));

    const GridTexts changed = Grid("ChangedCities");
    ASSERT_GE(changed.size(), 4u);
    EXPECT_EQ(changed[0], (std::vector<std::string>{"City", "Field", "Earlier", "Later", "Difference"}));
    EXPECT_EQ(changed[1], (std::vector<std::string>{"xHome", "emp", "4", "6", "+2"}));
    EXPECT_EQ(changed[2], (std::vector<std::string>{"xHome", "pop", "4", "6", "+2"}));
    EXPECT_EQ(changed[3], (std::vector<std::string>{"xHome", "security", "0", "2", "+2"}));
    EXPECT_NE(
        std::find(changed.begin(), changed.end(), std::vector<std::string>{"xKeep", "stock.HVY", "10", "20", "+10"}),
        changed.end());
    EXPECT_EQ(Grid("Recommendations"), (GridTexts{{"City", "Check", "Expected", "Actual"},
                                                  {"xHome", "build", "0", "+2"},
                                                  {"xKeep", "can_raise_imdl", "+1", "0"}}));
    const GridTexts national = Grid("NationalChanges");
    EXPECT_NE(std::find(national.begin(), national.end(), std::vector<std::string>{"stock.HVY", "20", "30", "+10"}),
              national.end());
    // Every stock with a result row as turn 11 leads to it, against turn 12's.
    const GridTexts projection = Grid("ProjectedAgainstActual");
    ASSERT_GE(projection.size(), 6u);
    EXPECT_EQ(projection[0], (std::vector<std::string>{"Stock", "Projected", "Actual", "Difference"}));
    EXPECT_EQ(projection[2][0], "national.stock.HVY");
    EXPECT_EQ(projection[2][2], "30");
    EXPECT_EQ(std::stoll(projection[2][3]), 30 - std::stoll(projection[2][1]));
    EXPECT_TRUE(LabelText("ProjectedAgainstActualHeading").startsWith(QStringLiteral("Projected against actual (")));

    // The five pages and the window's title are those of the loaded report still.
    EXPECT_EQ(Grid("StringGrid1"), partisansBefore);
    EXPECT_EQ(Form1().windowTitle(), titleBefore);
}

// Ctrl+P on the Changes page previews the Changes report, as on the five;
// the preview goes away with the page.
TEST_F(ChangesTest, CtrlPOnTheChangesPagePreviewsTheChangesReport) {
    Start();
    LoadTurnTwelve();
    CompareWith(TurnEleven());
    ASSERT_EQ(Notebook()->currentIndex(), ChangesTab());
    QAction* preview = Action("Printpreview1");
    EXPECT_EQ(preview->shortcut(), QKeySequence(QKeySequence::Print));
    ASSERT_TRUE(preview->isEnabled());
    preview->trigger();
    EXPECT_EQ(printing.previews, std::vector<ReportId>{ReportId::Changes});
    Notebook()->setCurrentIndex(2);
    preview->trigger();
    EXPECT_EQ(printing.previews.back(), ReportId::ImdlAdl);
    Notebook()->setCurrentIndex(ChangesTab());
    EXPECT_TRUE(preview->isEnabled());
    preview->trigger();
    EXPECT_EQ(printing.previews.back(), ReportId::Changes);
}

// Copy page gives the Changes page as it reads: the turns, then each part
// under its title, in the page's order.
TEST_F(ChangesTest, CopyPageGivesEveryPartUnderItsTitleInThePagesOrder) {
    Start();
    LoadTurnTwelve();
    CompareWith(TurnEleven());
    ASSERT_EQ(Notebook()->currentIndex(), ChangesTab());
    Action("Copypage1")->trigger();
    const QString page = QApplication::clipboard()->text();
    const QStringList titles = {
        "Freedonia: turn 12 compared with turn 11",
        "Cities gained (1)\nCity\nxGained\n",
        "Cities lost (1)\nCity\nxLost\n",
        "Networks gained (0)\nNetwork\n",
        "Networks lost (0)\nNetwork\n",
        "Changed cities (2 cities, ",
        "Recommendations not followed (2)\nCity\tCheck\tExpected\tActual\nxHome\tbuild\t0\t+2\n",
        "National changes (",
        "Changed networks (0 networks, 0 fields)\nNetwork\tField\tEarlier\tLater\tDifference\n"};
    qsizetype at = 0;
    for (const QString& title : titles) {
        const qsizetype next = page.indexOf(title, at);
        EXPECT_GE(next, at) << Utf8(title) << " in\n" << Utf8(page);
        if (next >= 0) at = next;
    }
    EXPECT_TRUE(page.contains("\nxHome\temp\t4\t6\t+2\n")) << Utf8(page);
    EXPECT_TRUE(page.contains("\nstock.HVY\t20\t30\t+10\n")) << Utf8(page);
}

// An earlier report cut short has an error: the page's banner says it, with
// the comparison's first warning's text; a whole report shows no banner.
TEST_F(ChangesTest, AComparisonAgainstACutReportShowsTheBanner) {
    Start();
    LoadTurnTwelve();
    auto* banner = Control<QLabel>("ChangesTurns")->parentWidget()->findChild<QLabel*>(QStringLiteral("ReportBanner"));
    ASSERT_NE(banner, nullptr);
    CompareWith(TurnEleven());
    EXPECT_TRUE(banner->isHidden());

    QFile whole(TurnEleven());
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray text = whole.readAll();
    const QString cut = WriteReport("turn11cut.txt", text.left(text.size() * 3 / 4).toStdString());
    CompareWith(cut);
    ASSERT_FALSE(banner->isHidden());
    const QStringList lines = LabelText("ChangesTurns").split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Warning: The earlier report"))) << Utf8(lines[1]);
    EXPECT_EQ(QStringLiteral("Warning: ") + banner->text(), lines[1]);
}

// A warning quotes the report as it stands: a turn written with a letter of
// the code page shows that letter, not its bytes.
TEST_F(ChangesTest, AWarningShowsTheReportsLettersOnce) {
    Start();
    LoadTurnTwelve();
    CompareWith(Turn("turnet.txt", "Freedonia", "\xe9t", {{.city = City("Home", 6), .stock = zm::test::Stocks(1)}}));
    ASSERT_TRUE(dialogs.Messages().isEmpty()) << Utf8(dialogs.Messages().join(QLatin1Char('\n')));
    EXPECT_TRUE(LabelText("ChangesTurns")
                    .endsWith(QStringLiteral("\nWarning: The earlier report's turn \"\u00e9t\" is not a number: the "
                                             "recommendations are not checked.")))
        << Utf8(LabelText("ChangesTurns"));
}

// A report compared with itself says so over the (empty) changes.
TEST_F(ChangesTest, AReportComparedWithItselfGetsANote) {
    Start();
    LoadTurnTwelve();
    CompareWith(QString::fromStdString(startupDir + "/turn12.txt"));
    EXPECT_EQ(LabelText("ChangesTurns"),
              QStringLiteral("Freedonia: turn 12 compared with turn 12\nNote: both reports are of the same turn and "
                             "hold the same figures (a report compared with itself)."));
}

TEST_F(ChangesTest, TheChangedCitiesSortByValueAndNarrowByName) {
    Start();
    LoadTurnTwelve();
    CompareWith(TurnEleven());
    auto* table = Control<QTableView>("ChangedCities");
    // Keep's EMP and POP rose by 9, its stocks by 1 to 14: by value 14 comes
    // first and 9 after 10, which a sort by text would not give.
    table->sortByColumn(4, Qt::DescendingOrder);
    GridTexts sorted = Grid("ChangedCities");
    ASSERT_GE(sorted.size(), 8u);
    EXPECT_EQ(sorted[1][4], "+14");
    EXPECT_EQ(sorted[5][4], "+10");
    EXPECT_EQ(sorted[6][4], "+9");

    Control<QLineEdit>("ChangesFind")->setText(QStringLiteral("home"));
    const GridTexts home = Grid("ChangedCities");
    ASSERT_EQ(home.size(), 4u);
    for (std::size_t row = 1; row < home.size(); ++row) EXPECT_EQ(home[row][0], "xHome");
    // A comparison made again keeps the name typed: its rows are narrowed too.
    CompareWith(TurnEleven());
    EXPECT_EQ(Grid("ChangedCities"), home);
    // The report's order comes back with no heading chosen.
    Control<QLineEdit>("ChangesFind")->clear();
    table->sortByColumn(-1, Qt::AscendingOrder);
    EXPECT_EQ(Grid("ChangedCities")[1], (std::vector<std::string>{"xHome", "emp", "4", "6", "+2"}));
}

// Narrowed to a kind of field and to a name, the heading counts what shows;
// a double-click on a changed city shows it on the Partisans page.
TEST_F(ChangesTest, TheChangedCitiesNarrowByKindTheCountsFollowAndADoubleClickGoesToTheCity) {
    Start();
    LoadTurnTwelve();
    CompareWith(TurnEleven());
    auto* kind = Control<QComboBox>("ChangesKind");
    EXPECT_EQ(Utf8(LabelText("ChangedCitiesHeading")), "Changed cities (2 cities, 19 fields)");
    const struct {
        const char* kind;
        const char* name;
        std::size_t rows;
        const char* heading;
    } cases[] = {{"Levels, troops and people", "", 5, "Changed cities (2 cities, 5 fields)"},
                 {"Stocks", "", 14, "Changed cities (1 cities, 14 fields)"},
                 {"Factories", "", 0, "Changed cities (0 cities, 0 fields)"},
                 {"Levels, troops and people", "home", 3, "Changed cities (1 cities, 3 fields)"},
                 {"All fields", "keep", 16, "Changed cities (1 cities, 16 fields)"},
                 {"All fields", "", 19, "Changed cities (2 cities, 19 fields)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.name);
        kind->setCurrentIndex(kind->findText(QString::fromUtf8(c.kind)));
        Control<QLineEdit>("ChangesFind")->setText(QString::fromUtf8(c.name));
        const GridTexts rows = Grid("ChangedCities");
        EXPECT_EQ(rows.size(), c.rows + 1);
        EXPECT_EQ(Utf8(LabelText("ChangedCitiesHeading")), c.heading);
        for (std::size_t row = 1; row < rows.size() && std::string(c.kind) == "Stocks"; ++row)
            EXPECT_EQ(rows[row][1].rfind("stock.", 0), 0u) << rows[row][1];
    }

    auto* table = Control<QTableView>("ChangedCities");
    table->sortByColumn(4, Qt::DescendingOrder); // xKeep's +14 first
    emit table->doubleClicked(table->model()->index(0, 0));
    // The Partisans page lists no city without partisans: xKeep shows on the map.
    EXPECT_EQ(Notebook()->currentIndex(), 1);
    EXPECT_EQ(Utf8(Control<QPlainTextEdit>("Memo3")->textCursor().selectedText()).find("xKeep"), 0u);
}

TEST_F(ChangesTest, ASecondComparisonReplacesTheFirst) {
    Start();
    LoadTurnTwelve();
    CompareWith(TurnEleven());
    const int pages = Notebook()->count();
    // A later turn than the loaded one: compared all the same, with a warning,
    // and no recommendation is checked.
    CompareWith(Turn("turn13.txt", "Freedonia", "13", {{.city = City("Home", 6), .stock = zm::test::Stocks(1)}}));
    ASSERT_TRUE(dialogs.Messages().isEmpty()) << Utf8(dialogs.Messages().join(QLatin1Char('\n')));
    EXPECT_EQ(Notebook()->count(), pages);
    EXPECT_EQ(ChangesTab(), pages - 1);
    EXPECT_EQ(LabelText("ChangesTurns"),
              QStringLiteral("Freedonia: turn 12 compared with turn 13\n"
                             "Warning: The earlier report is of turn 13, after the later report's turn 12."));
    EXPECT_EQ(Grid("CitiesLost"), (GridTexts{{"City"}}));
    EXPECT_EQ(Grid("CitiesGained"), (GridTexts{{"City"}, {"xKeep"}, {"xGained"}}));
    EXPECT_EQ(Grid("Recommendations").size(), 1u);
    EXPECT_FALSE(program->Form2().isVisible());
    EXPECT_EQ(Form1().cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ChangesTest, TheEarlierReportShowsTheProgressWindowAsTheMainOneDoes) {
    zm::test::FixedMemory shortOfMemory(0);
    memory = &shortOfMemory;
    Start();
    OpenFile(TurnEleven());
    std::vector<bool> progressShown;
    dialogs.onShown = [&](const ScriptedDialogs::Shown& shown) {
        if (shown.kind == ScriptedDialogs::Kind::Error) progressShown.push_back(program->Form2().isVisible());
    };
    CompareWith(TurnEleven());
    // The memory warnings of the earlier report's load came with its progress window up.
    ASSERT_FALSE(progressShown.empty());
    EXPECT_TRUE(progressShown.front());
    EXPECT_FALSE(program->Form2().isVisible());
    EXPECT_GE(ChangesTab(), 0);
}

TEST_F(ChangesTest, ARefusedComparisonShowsItsMessageAndKeepsThePageAsItWas) {
    Start();
    LoadTurnTwelve();
    const struct {
        const char* what;
        QString earlier;
        QString message; // "" for none
    } cases[] = {
        {"another country", Turn("sylvania.txt", "Sylvania", "11", {{.city = City("Home")}}),
         QStringLiteral("error: The two reports are of different countries: Sylvania and Freedonia.")},
        {"not a report", WriteReport("junk.txt", "one line only\r\n"),
         QStringLiteral("error: Sorry, this file is not a Zolmark! result file. Is the file unpacked already ? "
                        "(line 2 has no \"ZOLMARK\")")},
        {"cancelled", QString(), QString()},
    };
    for (bool afterAComparison : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            dialogs.shown.clear();
            CompareWith(c.earlier);
            EXPECT_EQ(dialogs.Messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
            EXPECT_EQ(ChangesTab() >= 0, afterAComparison);
            EXPECT_EQ(Action("Changes1")->isEnabled(), afterAComparison);
            if (afterAComparison) {
                EXPECT_EQ(Grid("CitiesLost"), (GridTexts{{"City"}, {"xLost"}}));
            }
            EXPECT_FALSE(program->Form2().isVisible());
        }
        CompareWith(TurnEleven());
    }
}

class ChangesPrintTest : public ChangesTest {
protected:
    ChangesPrintTest() { printingHandler = &handler; }
    PrintingHandlerQt handler;
};

TEST_F(ChangesPrintTest, TheChangesReportPrintsToAPdfFile) {
    if (handler.Printer().outputFormat() != QPrinter::PdfFormat) GTEST_SKIP() << "a system printer is installed";
    Start();
    LoadTurnTwelve();
    CompareWith(TurnEleven());
    const QString pdf = QString::fromStdString(startupDir + "/changes.pdf");
    dialogs.saveAnswers = {pdf};
    dialogs.shown.clear();
    QAction* changes = Action("Changes1");
    changes->trigger();
    EXPECT_TRUE(changes->isChecked());
    // Said once the file is complete, and where it is.
    EXPECT_EQ(dialogs.Messages(), QStringList{"information: The Changes report is in the PDF file " + pdf + "."});
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
}

} // namespace
} // namespace zm::shell::test
