// The Next turn page in the real main window, on the sample: the tab after
// the Report check page, the national and network tables against the
// projection worked out by the core, a what-if cell edited through its editor
// (every figure recomputed, the cell marked, the edit listed; a refused text
// changes nothing), Apply recommendations and Reset, and Why? on projected figures.
#include "shell/ShellFixture.h"

#include "base/Encoding.h"
#include "projection/Messages.h"
#include "projection/Projection.h"
#include "projection/ProjectionText.h"
#include "shell/explain/ExplainPanel.h"
#include "shell/print/PrintingHandlerQt.h"
#include "support/TestServices.h"
#include "tools/ReportGenerator.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>

namespace zm::shell::test {
namespace {

// The sections' values stand one to a line with CR LF endings; both entries under [FILES] are
// (empty), so the window starts with no report remembered there.
constexpr const char* kTwentyNoRecent = "[AIR FACTORIES]\r\n20\r\n[FILES]\r\n(empty)\r\n(empty)\r\n";

// Each test drives the real window with simulated clicks, keys and menu actions, then compares
// what it shows with a projection made separately from the same report by Expected. An expected
// table is thus worked out by the core and not written down here; only a few figures and messages
// are fixed texts.
class NextTurnTest : public ShellTest {
protected:
    // The order matters: the configuration is on disk before the window starts, and the page is
    // shown last, because the projection is made when it is first needed. A failed ASSERT here
    // ends SetUp, and GoogleTest then does not run the test's body.
    void SetUp() override {
        WriteConfig(kTwentyNoRecent);
        QFile file(SampleReport());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        facts = zm::test::LoadFacts(file.readAll().toStdString());
        Start(SampleReport().toStdString());
        auto* notebook = Control<QTabWidget>("TabbedNotebook1");
        notebook->setCurrentWidget(Control<QWidget>("NextTurnPage"));
    }

    // Builds the projection from the sample's facts and an empty plan, so nothing done in the
    // window can leak into it. Each setting is a figure with its value, such as "city.NAME.adl=9",
    // or the word "recommended"; with no settings the result is the report's own next turn.
    Projection Expected(const std::vector<std::string>& settings = {}) {
        const FigureCatalogue catalogue(facts);
        ProjectionPlan plan;
        for (const std::string& setting : settings) AddSetting(catalogue, setting, plan);
        CollectingObserver observer;
        PlentyOfMemory enough;
        LoadServices services{observer, enough};
        return Project(facts, plan, services);
    }

    // The rows a table of the page should show: the scope's figures of the projection.
    static GridTexts Rows(const Projection& projection, Scope scope, std::size_t network = 0) {
        // Row 0 holds the headings, so a row of these texts is one further on than the same row of
        // the table's model: rows[1] is model row 0.
        GridTexts rows{{"Figure", "Now", "Next", "Runs out"}};
        for (const ProjectedFigure& f : projection.figures) {
            // The network index counts only in the Network scope; for National the argument is
            // ignored and its default of 0 has no effect.
            if (f.figure.scope != scope || (scope == Scope::Network && f.figure.subject != network)) continue;
            std::string runsOut;
            // A figure that is not among the stocks running out keeps an empty last cell. The
            // wording follows the count: 1 gives "runs out in 1 turn", 6 gives "runs out in 6
            // turns".
            for (const StockRunningOut& r : projection.runsOut) {
                if (r.figure == f.figure) {
                    runsOut = r.turns == 1 ? "runs out in 1 turn" : "runs out in " + std::to_string(r.turns) + " turns";
                }
            }
            // The rows keep the order of the projection's figures, so comparing with a whole grid
            // checks the order as well as the numbers.
            rows.push_back({FieldPart(f.figure), std::to_string(f.now), std::to_string(f.next), runsOut});
        }
        return rows;
    }

    // With no edits the list is not empty: it holds the single line "none: every figure is the
    // report's", which the tests compare in full to prove that no edit is left.
    std::vector<std::string> EditLines() {
        std::vector<std::string> lines;
        auto* list = Control<QListWidget>("NextTurnEdits");
        for (int i = 0; i < list->count(); ++i) lines.push_back(Utf8(list->item(i)->text()));
        return lines;
    }

    // The column is found by its heading and the row is the city's place in facts.cities, so the
    // table has to list the cities in the report's order. The index returned reads through to the
    // model: data() called after an edit gives the cell's new text, which the tests holding on to
    // an index depend on. An unknown field records a failure and gives an invalid index.
    QModelIndex WhatIfCell(std::size_t city, const std::string& field) {
        auto* view = Control<QTableView>("WhatIf");
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            if (Utf8(view->model()->headerData(column, Qt::Horizontal).toString()) == field)
                return view->model()->index(static_cast<int>(city), column);
        }
        ADD_FAILURE() << "no column " << field;
        return {};
    }

    // The cell edited as the player does it: F2, the text typed over, Return.
    void TypeInto(const QModelIndex& cell, const QString& text) {
        auto* view = Control<QTableView>("WhatIf");
        // The focus comes first: the view has to receive F2, and the editor it opens is then found
        // as the application's focus widget.
        view->setFocus();
        view->setCurrentIndex(cell);
        QTest::keyClick(view, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        // An ASSERT in a helper leaves only the helper; the test that called it is marked as
        // failed but goes on.
        ASSERT_NE(editor, nullptr) << "no editor opened";
        // With the old text selected the first key typed replaces it; otherwise the new digits
        // could be added to the old ones.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // Lets events still waiting after Return run before the caller reads the tables, the list
        // or the messages.
        QApplication::processEvents();
    }

    // Gives the position in facts.networks, which the tests use both as the entry of the page's
    // network choice and as the subject in Rows. The name is compared as the report stores it,
    // without the Cp1252 conversion that city names get. A missing name records a failure and
    // gives 0.
    int NetworkNamed(const std::string& name) {
        for (std::size_t n = 0; n < facts.networks.size(); ++n) {
            if (facts.networks[n].name == name) return static_cast<int>(n);
        }
        ADD_FAILURE() << "no network " << name;
        return 0;
    }

    // Read once from the sample in SetUp. It does not follow a later OpenFile, so after another
    // report is opened it still describes the sample.
    TurnFacts facts;
};

TEST_F(NextTurnTest, ShowsTheNextTurnOfTheLoadedReport) {
    auto* notebook = Control<QTabWidget>("TabbedNotebook1");
    const int tab = notebook->indexOf(Control<QWidget>("NextTurnPage"));
    // The position is checked relative to the Report check page, so tabs added before both do not
    // break the test.
    EXPECT_EQ(tab, notebook->indexOf(Control<QWidget>("ReportCheckPage")) + 1);
    EXPECT_EQ(Utf8(notebook->tabText(tab)), "&Next turn");
    // The three escapes are the UTF-8 bytes of the dash. A hexadecimal escape runs on as long as
    // hex digits follow, so the space after the last one is what ends it.
    EXPECT_EQ(Utf8(LabelText("NextTurnTitle")), "Projection \xE2\x80\x94 not a game result");
    EXPECT_EQ(Utf8(LabelText("NextTurnTurns")), "From turn 7 (Spring) to turn 8 (Summer)");

    const Projection expected = Expected();
    EXPECT_EQ(Grid("NextTurnNational"), Rows(expected, Scope::National));
    // The chosen network's table.
    const int ederford = NetworkNamed("Ederford");
    // The choice has to list the networks in the order of facts.networks, as the index found by
    // name is used unchanged.
    Control<QComboBox>("NextTurnNetworkChoice")->setCurrentIndex(ederford);
    const GridTexts network = Grid("NextTurnNetwork");
    EXPECT_EQ(network, Rows(expected, Scope::Network, static_cast<std::size_t>(ederford)));
    // Row 1 is the first one under the headings. The same row is number 0 in the model, where its
    // colour is looked up below.
    EXPECT_EQ(network[1][0], "stock.HVY");
    EXPECT_EQ(network[1][3], "runs out in 6 turns");
    // Six turns is not soon: not red.
    EXPECT_NE(Control<QTableView>("NextTurnNetwork")->model()->index(0, 3).data(Qt::ForegroundRole),
              QVariant(QBrush(QColor(Qt::red))));

    EXPECT_EQ(EditLines(), std::vector<std::string>{"none: every figure is the report's"});
    const std::string notModelled = Utf8(LabelText("NextTurnNotModelled"));
    // Each text is looked for on its own, so the label may put them in any order and have other
    // words between them.
    for (std::string_view text : kNotModelled) EXPECT_NE(notModelled.find(text), std::string::npos) << text;
    EXPECT_FALSE(Control<QPushButton>("ResetWhatIf")->isEnabled()) << "nothing to reset";
    // A city's cells: the report's inputs, a city without a stock line has no stock cells.
    auto* whatIf = Control<QTableView>("WhatIf");
    // An ASSERT, because the checks below read the first city's row and would mean nothing in a
    // table of the wrong size.
    ASSERT_EQ(whatIf->model()->rowCount(), static_cast<int>(facts.cities.size()));
    // The facts keep names in the report's Cp1252 bytes while the window shows Unicode, so the
    // name is converted before the comparison.
    EXPECT_EQ(Utf8(whatIf->model()->index(0, 0).data().toString()), Cp1252ToUtf8(facts.cities[0].name));
    EXPECT_EQ(WhatIfCell(0, "adl").data().toString().toLongLong(), facts.cities[0].adl);
}

// Another report replaces the page's turn and its edits; one that cannot be
// read leaves the page empty, and nothing of the report before stays behind.
TEST_F(NextTurnTest, AnotherReportReplacesTheNextTurnAndItsEdits) {
    // Made first so that the new report has an edit to drop.
    TypeInto(WhatIfCell(0, "adl"), QStringLiteral("9"));
    ASSERT_EQ(EditLines().size(), 1u);
    tools::GeneratorOptions options;
    options.turn = 12;
    options.season = tools::Season::Autumn;
    options.cities = 20;
    OpenFile(WriteReport("turn12.txt", tools::GenerateReport(options)));
    // Shows that the generated report was read without complaint, so the single message counted
    // further down belongs to the unreadable file alone.
    ASSERT_TRUE(dialogs.Messages().isEmpty()) << Utf8(dialogs.Messages().join(QLatin1Char('\n')));
    EXPECT_EQ(Utf8(LabelText("NextTurnTurns")), "From turn 12 (Autumn) to turn 13 (Winter)");
    EXPECT_EQ(EditLines(), std::vector<std::string>{"none: every figure is the report's"});
    EXPECT_EQ(Control<QTableView>("WhatIf")->model()->rowCount(), 20);

    // This text is no report. The 20 cities of the report opened just before must go from the
    // what-if table and from the finder's completer, not only the title of the turn.
    OpenFile(WriteReport("notes", "Dear player,\r\n"));
    EXPECT_EQ(dialogs.Messages().size(), 1);
    EXPECT_FALSE(PagesVisible());
    EXPECT_EQ(LabelText("NextTurnTurns"), QString());
    EXPECT_EQ(Control<QTableView>("WhatIf")->model()->rowCount(), 0);
    EXPECT_EQ(Control<QLineEdit>("FindText1")->completer()->model()->rowCount(), 0)
        << "the finder offers none of the cities of before";
}

// Copy page gives the page as it reads: each table under its title, the
// network chosen beside its table's title, the edits, and what is not modelled.
TEST_F(NextTurnTest, CopyPageGivesEveryPartWithTheNetworkChosenAndTheEdits) {
    const int ederford = NetworkNamed("Ederford");
    Control<QComboBox>("NextTurnNetworkChoice")->setCurrentIndex(ederford);
    TypeInto(WhatIfCell(0, "adl"), QStringLiteral("9"));
    Action("Copypage1")->trigger();
    const QString page = QApplication::clipboard()->text();
    // Cells are parted by tabs and rows by line ends. Several parts start with a line end so that
    // they match only at the start of a line: a title or city name found in the middle of other
    // text does not count.
    const QStringList parts = {"Projection \u2014 not a game result\nFrom turn 7 (Spring) to turn 8 (Summer)\n",
                               "\nNational\nFigure\tNow\tNext\tRuns out\nstock.MONEY\t",
                               "\nNetwork\tEderford\nFigure\tNow\tNext\tRuns out\nstock.HVY\t",
                               "\nEdits\n" + QString::fromStdString(EditLines().at(0)) + "\n",
                               "\nWhat if: ",
                               "\nxAbingfield\t4\t9\t",
                               "\nNot modelled: "};
    // Each search starts where the last part was found, so the parts must come in the order
    // listed. A missing part gives -1, which fails the check but leaves the position alone, and
    // the parts after it are still looked for.
    qsizetype at = 0;
    for (const QString& part : parts) {
        const qsizetype next = page.indexOf(part, at);
        EXPECT_GE(next, at) << Utf8(part) << " in\n" << Utf8(page.left(2000));
        if (next >= 0) at = next;
    }
}

TEST_F(NextTurnTest, AnEditedCellRecomputesEveryFigureAndIsMarkedAndListed) {
    const int ederford = NetworkNamed("Ederford");
    Control<QComboBox>("NextTurnNetworkChoice")->setCurrentIndex(ederford);
    // The member of Ederford with the largest HVY stock: without it the stock runs out soon.
    std::size_t city = 0;
    // Starting at -1 lets a member whose stock is 0 be chosen; cities without a stock line are
    // passed over because they have no cell to edit. Of equal stocks the first is kept. Position 9
    // in the stock array is the one the field "stock.HVY" names.
    Figure largest = -1;
    for (const std::size_t c : facts.networks[static_cast<std::size_t>(ederford)].members) {
        if (facts.cities[c].hasStock && facts.cities[c].stock[9] > largest)
            largest = facts.cities[c].stock[9], city = c;
    }
    // The same name serves twice: with "=0" added it is a setting for Expected, and with the old
    // and new values it is the line in the page's edit list.
    const std::string name = "city." + Cp1252ToUtf8(facts.cities[city].name) + ".stock.HVY";
    const QModelIndex cell = WhatIfCell(city, "stock.HVY");
    // An edit to one city must reach both the national table and its network's table, so both are
    // compared with the projection below.
    TypeInto(cell, QStringLiteral("0"));

    const Projection expected = Expected({name + "=0"});
    EXPECT_EQ(Grid("NextTurnNational"), Rows(expected, Scope::National));
    EXPECT_EQ(Grid("NextTurnNetwork"), Rows(expected, Scope::Network, static_cast<std::size_t>(ederford)));
    EXPECT_EQ(EditLines(), std::vector<std::string>{name + ": " + std::to_string(largest) + " -> 0"});
    EXPECT_EQ(cell.data().toString(), QStringLiteral("0"));
    EXPECT_TRUE(cell.data(Qt::FontRole).value<QFont>().bold()) << "an edited cell is marked";
    EXPECT_EQ(Utf8(cell.data(Qt::ToolTipRole).toString()), "edited: the report has " + std::to_string(largest));
    // A stock that runs out within three turns is red.
    auto* network = Control<QTableView>("NextTurnNetwork");
    for (int row = 0; row < network->model()->rowCount(); ++row) {
        // "runs out in 2 turns" splits into five words with the number at place 3. An empty cell
        // splits into one empty word and is skipped, since it has no number to judge.
        const QString runsOut = network->model()->index(row, 3).data().toString();
        const QStringList words = runsOut.split(QLatin1Char(' '));
        if (words.size() < 4) continue;
        // The limit is inclusive: 3 turns must be red and 4 must not. The equality below checks
        // both directions, so a red cell for a later turn fails too.
        const bool soon = words[3].toInt() <= 3;
        EXPECT_EQ(network->model()->index(row, 3).data(Qt::ForegroundRole) == QVariant(QBrush(QColor(Qt::red))), soon)
            << Utf8(runsOut);
    }
    // Makes sure the edit really moved the HVY stock's end; the comparison with the core alone
    // would also hold if neither side had changed.
    EXPECT_NE(Grid("NextTurnNetwork")[1][3], "runs out in 6 turns");

    // A text that is no number, or too wide for the field, is refused with
    // the reason and changes nothing.
    const QModelIndex adl = WhatIfCell(city, "adl");
    TypeInto(adl, QStringLiteral("abc"));
    TypeInto(adl, QStringLiteral("100"));
    const std::string adlName = "city." + Cp1252ToUtf8(facts.cities[city].name) + ".adl";
    // The whole list of messages is compared, so this also shows that the accepted edit to 0 above
    // raised none. The range -9 to 99 is what fits in two characters, the minus sign taking one of
    // them.
    EXPECT_EQ(Utf8(dialogs.Messages().join(QLatin1Char('\n'))), "error: " + adlName +
                                                                    ": \"abc\" is no number\nerror: " + adlName +
                                                                    ": 100 does not fit the field's width (-9 to 99)");
    // The one edit still listed is the stock set to 0; neither refused text was added.
    EXPECT_EQ(EditLines().size(), 1u);
    EXPECT_FALSE(adl.data(Qt::FontRole).value<QFont>().bold());

    // The report's own value again: no edit is left, nothing is marked.
    TypeInto(cell, QString::number(largest));
    EXPECT_EQ(EditLines(), std::vector<std::string>{"none: every figure is the report's"});
    EXPECT_FALSE(cell.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(Grid("NextTurnNational"), Rows(Expected(), Scope::National));
}

TEST_F(NextTurnTest, RecommendationsAreAppliedAndResetUndoesEveryEdit) {
    auto* apply = Control<QPushButton>("ApplyRecommendations");
    QTest::mouseClick(apply, Qt::LeftButton);
    // The core works out its own recommendations from the word "recommended", so the page's edits
    // are checked against a separate run.
    const Projection expected = Expected({"recommended"});
    // An ASSERT, because the first edit is read below and an empty list would have none.
    ASSERT_FALSE(expected.edits.empty());
    EXPECT_EQ(EditLines().size(), expected.edits.size());
    EXPECT_EQ(Grid("NextTurnNational"), Rows(expected, Scope::National));
    EXPECT_FALSE(apply->isEnabled()) << "applied once";
    EXPECT_NE(Utf8(LabelText("NextTurnNotModelled")).find(kPartisansLeft), std::string::npos);
    const FigureId first = expected.edits[0].figure;
    // The figure's subject is used as the row, which holds only while the first recommended edit
    // is to a city's figure.
    const QModelIndex cell = WhatIfCell(first.subject, FieldPart(first));
    EXPECT_TRUE(cell.data(Qt::FontRole).value<QFont>().bold());

    // After the reset the page must be as it was at the start: no edits, the report's own
    // projection, no cell marked, and the recommendations ready to be applied again.
    QTest::mouseClick(Control<QPushButton>("ResetWhatIf"), Qt::LeftButton);
    EXPECT_EQ(EditLines(), std::vector<std::string>{"none: every figure is the report's"});
    EXPECT_EQ(Grid("NextTurnNational"), Rows(Expected(), Scope::National));
    EXPECT_TRUE(apply->isEnabled());
    EXPECT_FALSE(cell.data(Qt::FontRole).value<QFont>().bold());
}

TEST_F(NextTurnTest, WhyExplainsAProjectedStockAndANextTurnFigure) {
    auto* national = Control<QTableView>("NextTurnNational");
    const GridTexts rows = Grid("NextTurnNational");
    // Turns a field name into a model row by taking off the heading row. The texts are read once,
    // which is enough because this test makes no edits. A missing field gives -1, and so an
    // invalid index.
    auto rowOf = [&](const std::string& field) {
        for (std::size_t r = 1; r < rows.size(); ++r) {
            if (rows[r][0] == field) return static_cast<int>(r) - 1;
        }
        return -1;
    };
    // Column 2 is "Next", so the explanation asked for is that of the projected figure and not of
    // the present one.
    national->setCurrentIndex(national->model()->index(rowOf("stock.HVY"), 2));
    QTest::mouseClick(Control<QPushButton>("NextTurnWhy"), Qt::LeftButton);
    auto* panel = Control<ExplainPanel>("ExplainPanel");
    EXPECT_TRUE(panel->isVisible());
    std::string text = Utf8(Control<QTextBrowser>("ExplainText")->toPlainText());
    EXPECT_NE(text.find("National HVY stock at the start of turn 8 (Summer)"), std::string::npos) << text;
    // A loss is written as a negative number added to the stock: 72528 + -5309 = 67219, the same
    // total the tooltip must give below.
    EXPECT_NE(text.find("= 72528 + -5309 = 67219"), std::string::npos) << text;
    EXPECT_NE(text.find("runs out in 13 turns"), std::string::npos) << text;
    // F1 on the page explains its current figure too.
    national->setCurrentIndex(national->model()->index(rowOf("stock.LGT"), 2));
    panel->ExplainCellAction()->trigger();
    EXPECT_NE(Utf8(Control<QTextBrowser>("ExplainText")->toPlainText()).find("National LGT stock at the start"),
              std::string::npos);
    // The short form is the figure's tooltip.
    EXPECT_EQ(Utf8(national->model()->index(rowOf("stock.HVY"), 2).data(Qt::ToolTipRole).toString()),
              "National HVY stock at the start of turn 8 (Summer): 67219\nstock + this turn's result: 72528 + -5309");

    // A next turn's figure: the pages' rule in the next season.
    national->setCurrentIndex(national->model()->index(rowOf("production.FOOD"), 2));
    QTest::mouseClick(Control<QPushButton>("NextTurnWhy"), Qt::LeftButton);
    text = Utf8(Control<QTextBrowser>("ExplainText")->toPlainText());
    EXPECT_NE(text.find("turn 8 (Summer)"), std::string::npos) << text;
    EXPECT_NE(text.find("season Summer"), std::string::npos) << text;
    EXPECT_NE(text.find("2674"), std::string::npos) << text;
}

// File, Print report, "Next turn (projection)" and the preview on the page
// print the projection shown (the edits with it); File, Export, "Projection as
// CSV..." writes it under the same title.
TEST_F(NextTurnTest, TheProjectionPrintsPreviewsAndExportsAsCsv) {
    // The value typed must differ from the report's, or no edit would be made: a report with 5
    // gets 6, any other gets 5.
    const Figure adl = facts.cities[0].adl == 5 ? 6 : 5;
    TypeInto(WhatIfCell(0, "adl"), QString::number(adl));
    std::vector<std::string> printed;
    // Runs while the window is printing and copies the lines out, so they can be checked after the
    // print is over. The ASSERT leaves only this function; the count checked below then stops the
    // test.
    printing.during = [&](const PrintRequest& request) {
        ASSERT_NE(request.projection, nullptr);
        for (const ProjectionLine& line : request.projection->lines) printed.push_back(line.text);
    };
    QAction* print = Action("Nextturnprojection1");
    ASSERT_TRUE(print->isEnabled());
    print->trigger();
    ASSERT_FALSE(printing.calls.empty());
    EXPECT_EQ(printing.calls.back().report, ReportId::Projection);
    ASSERT_GE(printed.size(), 5u);
    EXPECT_EQ(printed[0], "Projection \xE2\x80\x94 not a game result");
    EXPECT_EQ(printed[4], "  city." + Cp1252ToUtf8(facts.cities[0].name) +
                              ".adl: " + std::to_string(facts.cities[0].adl) + " -> " + std::to_string(adl));
    QAction* preview = Action("Printpreview1");
    ASSERT_TRUE(preview->isEnabled()) << "the page has its report";
    preview->trigger();
    // Exactly one preview, and of the projection: the general preview command has to pick the
    // report of the page that is showing.
    EXPECT_EQ(printing.previews, std::vector<ReportId>{ReportId::Projection});

    const QString csv = QString::fromStdString(startupDir + "/next.csv");
    // The answer is laid ready before the action runs, because the save dialog is answered from
    // this list.
    dialogs.saveAnswers = {csv};
    Action("ProjectionasCSV1")->trigger();
    EXPECT_EQ(dialogs.Messages(), QStringList{"information: The projection is in the CSV file " + csv + "."});
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is opened without text translation and readLine keeps the line's end, so the CR LF
    // is checked as well.
    EXPECT_EQ(file.readLine().toStdString(), "Projection \xE2\x80\x94 not a game result\r\n");
}

// The projection is made when it is first needed, not at the load: printed
// or exported before its page was ever shown, it is what it is after, byte
// for byte, and its menu items are enabled from the load on.
TEST_F(NextTurnTest, TheProjectionPrintedOrExportedBeforeItsPageIsShownIsTheSameAfter) {
    // The compiler-made comparison goes through all the members, so two outputs are equal only if
    // the headings, every line with its kind, and the bytes of the CSV file agree.
    struct Output {
        std::string country, turnText;
        std::vector<std::pair<ProjectionLine::Kind, std::string>> lines;
        QByteArray csv;
        bool operator==(const Output&) const = default;
    };
    // The print callback writes into this call's own output, so it has to be set anew at each call
    // before the print starts; one left from an earlier call would refer to an object that is
    // gone.
    const auto printAndExport = [&](const std::string& csvName) {
        Output output;
        printing.during = [&](const PrintRequest& request) {
            ASSERT_NE(request.projection, nullptr);
            output.country = request.projection->country;
            output.turnText = request.projection->turnText;
            for (const ProjectionLine& line : request.projection->lines)
                output.lines.emplace_back(line.kind, line.text);
        };
        Action("Nextturnprojection1")->trigger();
        const QString csv = QString::fromStdString(startupDir + "/" + csvName);
        dialogs.saveAnswers = {csv};
        Action("ProjectionasCSV1")->trigger();
        QFile file(csv);
        // An EXPECT, since an ASSERT can only be used in a function that returns nothing.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << Utf8(csv);
        output.csv = file.readAll();
        return output;
    };
    const auto expectItemsEnabled = [&](const char* when) {
        for (const char* item : {"Nextturnprojection1", "ProjectionasCSV1", "Saveplan1", "Openplan1"})
            EXPECT_TRUE(Action(item)->isEnabled()) << item << " " << when;
    };
    auto* notebook = Control<QTabWidget>("TabbedNotebook1");
    auto* page = Control<QWidget>("NextTurnPage");

    // SetUp has already shown the page and so had its projection made. Only a new load brings back
    // the state this test is about.
    OpenFile(SampleReport()); // the load shows the first page
    ASSERT_NE(notebook->currentWidget(), page);
    // The empty table is the evidence that nothing has been worked out yet, so it has to be
    // checked before the first print or export.
    EXPECT_EQ(Control<QTableView>("NextTurnNational")->model()->rowCount(), 0) << "nothing made at the load";
    expectItemsEnabled("before the page is shown");
    // The two runs write to different files, so the second cannot pass by reading what the first
    // one left.
    const Output before = printAndExport("before.csv");
    EXPECT_NE(notebook->currentWidget(), page) << "printing and exporting do not show the page";
    ASSERT_GE(before.lines.size(), 5u);
    EXPECT_EQ(before.lines[0].second, "Projection \xE2\x80\x94 not a game result");
    EXPECT_TRUE(before.csv.startsWith("Projection \xE2\x80\x94 not a game result\r\n"));

    notebook->setCurrentWidget(page);
    EXPECT_EQ(Grid("NextTurnNational"), Rows(Expected(), Scope::National));
    expectItemsEnabled("once the page is shown");
    // Compared as a whole with the output from before the page was shown.
    EXPECT_EQ(printAndExport("after.csv"), before);
}

// File, "Save plan..." writes the page's plan beside the report (never over
// it); "Open plan..." brings it back on a fresh load, an edit of a city the
// report lacks listed as skipped.
TEST_F(NextTurnTest, APlanIsSavedBesideTheReportAndOpenedAgain) {
    QFile sample(SampleReport());
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    // The test works on a copy of the sample in a file of its own, and keeps the bytes to prove
    // later that saving a plan left that copy alone.
    const QByteArray reportBytes = sample.readAll();
    const QString report = WriteReport("turn-7.txt", reportBytes.toStdString());
    OpenFile(report);
    // Loading a report shows the first page, so the page has to be chosen again before its cells
    // can be typed into.
    Control<QTabWidget>("TabbedNotebook1")->setCurrentWidget(Control<QWidget>("NextTurnPage"));
    const Figure adl = facts.cities[0].adl == 5 ? 6 : 5;
    TypeInto(WhatIfCell(0, "adl"), QString::number(adl));
    // The plan now holds an edit made by hand as well as the recommendations, and both have to
    // come back when it is opened.
    QTest::mouseClick(Control<QPushButton>("ApplyRecommendations"), Qt::LeftButton);
    const std::vector<std::string> edits = EditLines();

    // Over the report itself: refused, the report as it was.
    dialogs.saveAnswers = {report};
    Action("Saveplan1")->trigger();
    EXPECT_EQ(dialogs.Messages(),
              QStringList{"error: The plan is not saved over the report it is made on: choose another file name."});
    const QString plan = QString::fromStdString(startupDir + "/turn-7.plan.json");
    // Clears the messages collected so far, so that the next comparison sees only those of the
    // following action.
    dialogs.shown.clear();
    dialogs.saveAnswers = {plan};
    Action("Saveplan1")->trigger();
    EXPECT_EQ(dialogs.Messages(), QStringList{"information: The plan is in the file " + plan + "."});
    QFile written(report);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Compared inside EXPECT_TRUE so that a failure does not print two whole reports.
    EXPECT_TRUE(written.readAll() == reportBytes) << "the report file is never changed";

    // A city the report lacks, written into the plan by hand.
    QFile file(plan);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    // Puts the extra edit in front of the others. It depends on the exact spacing the plan is
    // written with, and on at least one edit following, as the inserted text ends in a comma; the
    // edit typed above provides that.
    text.replace("\"edits\": [", "\"edits\": [{\"figure\": \"city.xNowhere.adl\", \"to\": 4}, ");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();

    OpenFile(report); // a fresh load: no edits
    EXPECT_EQ(EditLines(), std::vector<std::string>{"none: every figure is the report's"});
    dialogs.shown.clear();
    dialogs.openAnswers.push_back(plan);
    Action("Openplan1")->trigger();
    EXPECT_EQ(Control<QTabWidget>("TabbedNotebook1")->currentWidget(), Control<QWidget>("NextTurnPage"));
    std::vector<std::string> expected = edits;
    // The skipped edit was put first in the file but is listed after all the edits that could be
    // made.
    expected.push_back("skipped: city.xNowhere.adl=4: the report has no such city");
    EXPECT_EQ(EditLines(), expected);
    EXPECT_EQ(dialogs.Messages(), QStringList{"information: The plan " + plan +
                                              " is open; 1 of its edits could not be made on this report and "
                                              "are listed as skipped."});
    EXPECT_FALSE(Control<QPushButton>("ApplyRecommendations")->isEnabled()) << "the plan's recommendations are on";

    // A file that is no plan changes nothing and says where.
    const QString broken = WriteReport("broken.plan.json", "{\"edits\": [\n  x]}");
    dialogs.shown.clear();
    dialogs.openAnswers.push_back(broken);
    Action("Openplan1")->trigger();
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(
        dialogs.Messages()[0].startsWith("error: The file " + broken + " is no plan: line 2, column 3: not JSON"))
        << Utf8(dialogs.Messages()[0]);
    // The plan opened before is still in force, its skipped line included: a file that cannot be
    // read does not clear the edits.
    EXPECT_EQ(EditLines(), expected);
}

// A report whose season is none of the four: the page says why it has no
// next turn, and nothing of it can be edited, printed or saved.
TEST_F(NextTurnTest, AReportOfNoKnownSeasonHasNoNextTurn) {
    QFile sample(SampleReport());
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    QByteArray text = sample.readAll();
    // Only the season's word is changed, to one of the same length, so the rest of the line keeps
    // its columns and the report is otherwise the sample.
    text.replace("Spring of year", "Monsun of year");
    OpenFile(WriteReport("monsun.txt", text.toStdString()));
    EXPECT_EQ(Utf8(LabelText("NextTurnTurns")),
              "the report's season \"Monsun\" is none of Spring, Summer, Autumn and Winter: the next turn's season is "
              "not known");
    EXPECT_EQ(Control<QTableView>("NextTurnNational")->model()->rowCount(), 0);
    // Opening a plan is disabled along with printing, exporting and saving, since there is no
    // projection for its edits to change.
    for (const char* button : {"ApplyRecommendations", "ResetWhatIf", "NextTurnWhy"})
        EXPECT_FALSE(Control<QPushButton>(button)->isEnabled()) << button;
    for (const char* item : {"Nextturnprojection1", "ProjectionasCSV1", "Saveplan1", "Openplan1"})
        EXPECT_FALSE(Action(item)->isEnabled()) << item;
    // The next report has its next turn again.
    OpenFile(SampleReport());
    // Shows that the disabled state belongs to that report and does not outlast it.
    EXPECT_EQ(Utf8(LabelText("NextTurnTurns")), "From turn 7 (Spring) to turn 8 (Summer)");
    EXPECT_TRUE(Action("Saveplan1")->isEnabled());
}

// Runs the same page with the Qt printing handler in place of the fixture's recorder, so a real
// file is produced.
class NextTurnPrintTest : public NextTurnTest {
protected:
    // Set in the constructor because GoogleTest runs that before SetUp, so the pointer is already
    // there when SetUp starts the window.
    NextTurnPrintTest() { printingHandler = &handler; }
    PrintingHandlerQt handler;
};

TEST_F(NextTurnPrintTest, TheProjectionPrintsToAPdfFile) {
    // QPrinter falls back to PDF output when the system has no printer. With one installed the
    // test is skipped, as it would print there and write no file.
    if (handler.Printer().outputFormat() != QPrinter::PdfFormat) GTEST_SKIP() << "a system printer is installed";
    const QString pdf = QString::fromStdString(startupDir + "/projection.pdf");
    dialogs.saveAnswers = {pdf};
    QAction* print = Action("Nextturnprojection1");
    print->trigger();
    EXPECT_TRUE(print->isChecked());
    EXPECT_EQ(dialogs.Messages(), QStringList{"information: The Projection is in the PDF file " + pdf + "."});
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF file starts with these five characters, so this shows that a document was written and
    // not just an empty file.
    EXPECT_TRUE(file.read(5) == "%PDF-");
}

} // namespace
} // namespace zm::shell::test
