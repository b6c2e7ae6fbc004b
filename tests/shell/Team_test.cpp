// The Team window, driven as the player does: File, "Open team…" on the
// allies' reports, the table with a column a country and Team, a country's
// errors on its column, the files left out, sorting, copying, a country taken
// out and reports added (every total follows), a double-click that explains
// a country's figure from its own report, the load in the background with its
// progress and Cancel, and the Team report printed, previewed and in a PDF.
#include "shell/ShellFixture.h"

#include "shell/common/DisplayText.h"
#include "shell/common/Messages.h"
#include "shell/print/PrintingHandlerQt.h"
#include "shell/team/TeamMessages.h"
#include "shell/team/TeamWindow.h"
#include "support/GatedMemory.h"
#include "support/TeamFolder.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>

namespace zm::shell::test {
namespace {

using zm::test::Gate;
using zm::test::GatedMemory;
using zm::test::TeamFolder;

// Like the fixture's Control(), but for any window and not the main window alone. The type must
// match as well as the name: findChild passes over a child of another class.
template <class T>
T* In(QWidget& window, const char* name) {
    T* control = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// qWaitFor handles events while it waits, which a load in the background needs to hand over its
// results. It gives up after 20 seconds and returns false, so callers check the result.
bool LoadEnds(TeamWindow& window) {
    return QTest::qWaitFor([&] { return !window.Loading(); }, 20000);
}

QString Heading(QTableView& table, int column) {
    return table.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

// The row of a figure, and a cell's text.
int RowOf(QTableView& table, const QString& figure) {
    // Column 0 holds the figures' names. The first match wins, and -1 means that no row has the
    // name.
    for (int row = 0; row < table.model()->rowCount(); ++row)
        if (table.model()->index(row, 0).data().toString() == figure) return row;
    return -1;
}
QString Cell(QTableView& table, const QString& figure, int column) {
    // The row is looked up at each call, so a figure is still found after the table has been
    // sorted.
    return table.model()->index(RowOf(table, figure), column).data().toString();
}

// The reports are written as the members are built, before SetUp() and before the program starts.
// `folder` must stay declared above them, since their initial values use it.
class TeamTest : public ShellTest {
protected:
    // With a settings file in place there is no first-run notice, so the dialogs recorded are the
    // test's own.
    void SetUp() override { WriteConfig("[AIR FACTORIES]\r\n20\r\n[FILES]\r\n(empty)\r\n(empty)\r\n"); }

    // File, "Open team…" answered with the files.
    TeamWindow& OpenTeam(const QStringList& files) {
        Start();
        // One answer for one file dialog, given before the action is triggered. It is used up by
        // this opening, and a later dialog without an answer counts as cancelled.
        dialogs.filesAnswers = {files};
        Action("Openteam1")->trigger();
        auto* window = Form1().findChild<TeamWindow*>(QStringLiteral("TeamWindow"));
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function must
        // return a reference.
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(LoadEnds(*window));
        return *window;
    }

    TeamFolder folder{"team-window"};
    QString ostmark = QString::fromStdString(folder.Report("Ostmark-12.txt", "Ostmark", 12, 91));
    // Within this fixture the only report written with the two further arguments, and the only one
    // whose column is expected to show an error.
    QString varlandia = QString::fromStdString(folder.Report("Varlandia-12.txt", "Varlandia", 12, 92, 0, true));
    QString tellmark = QString::fromStdString(folder.Report("Tellmark-12.txt", "Tellmark", 12, 93));
    // The same country as above but a turn earlier, for the tests that need a file of another
    // turn.
    QString earlier = QString::fromStdString(folder.Report("Tellmark-11.txt", "Tellmark", 11, 94));
};

// Two files are of turn 12 and one is of turn 11, so the team's turn is 12 and `earlier` is left
// out. The four columns are the figures' names, the two countries and Team.
TEST_F(TeamTest, TheAlliesSideBySideWithTheirSumAndTheFilesLeftOut) {
    TeamWindow& window = OpenTeam({ostmark, varlandia, earlier});
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Team - turn 12"));
    QTableView& table = *In<QTableView>(window, "TeamTable");
    ASSERT_EQ(table.model()->columnCount(), 4);
    EXPECT_EQ(Heading(table, 0), QStringLiteral("figure"));
    EXPECT_EQ(Heading(table, 1), QStringLiteral("Ostmark"));
    EXPECT_EQ(Heading(table, 2), QStringLiteral("Varlandia (1 error)")) << "a country's errors on its column";
    EXPECT_EQ(Heading(table, 3), QStringLiteral("Team"));
    EXPECT_TRUE(table.model()
                    ->headerData(2, Qt::Horizontal, Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("Varlandia's report has 1 error")));
    EXPECT_EQ(table.model()->rowCount(), 53);

    const QString money = QStringLiteral("national.stock.MONEY");
    // The total is checked against the two cells beside it and not against fixed numbers, so it
    // holds whatever figures the folder writes.
    EXPECT_EQ(Cell(table, money, 3).toLongLong(),
              Cell(table, money, 1).toLongLong() + Cell(table, money, 2).toLongLong());
    EXPECT_EQ(Cell(table, QStringLiteral("national.employment_percent"), 3), QString()) << "a percentage has no sum";

    const QString skipped = In<QPlainTextEdit>(window, "TeamSkipped")->toPlainText();
    // The whole text is compared, so just one file was left out: its path, then the reason.
    EXPECT_EQ(skipped, earlier + QStringLiteral(": turn 11; the team's turn is 12"));
}

TEST_F(TeamTest, SortingCopyingAndCountriesTakenOutAndAdded) {
    TeamWindow& window = OpenTeam({ostmark, varlandia});
    QTableView& table = *In<QTableView>(window, "TeamTable");
    const QString hvy = QStringLiteral("national.stock.HVY");
    // Kept before the table is sorted and a country is removed, to compare with the totals after
    // each change.
    const qlonglong ostmarkHvy = Cell(table, hvy, 1).toLongLong();

    // Sorted by the team's figures, as numbers.
    table.sortByColumn(3, Qt::DescendingOrder);
    // The largest value there is, so the first row passes whatever its figure.
    qlonglong before = LLONG_MAX;
    for (int row = 0; row < table.model()->rowCount(); ++row) {
        // UserRole gives the figure as a number, while the cell's text would order 9 above 10.
        // Rows without a sum, such as a percentage, have no value and are passed over wherever
        // they stand.
        const QVariant value = table.model()->index(row, 3).data(Qt::UserRole);
        if (!value.isValid()) continue;
        EXPECT_LE(value.toLongLong(), before) << row;
        before = value.toLongLong();
    }

    // Copied as the grids are: tab-separated, the headings first for whole columns.
    table.selectColumn(0);
    In<QPushButton>(window, "TeamCopyTable")->click();
    // A single column has no tab, so its heading is followed at once by the line end.
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("figure\n")));

    // Varlandia taken out: every total is Ostmark's alone.
    table.setCurrentIndex(table.model()->index(0, 2));
    // The column of the current cell picks the country; the row does not matter. Team then moves
    // from column 3 to column 2.
    In<QPushButton>(window, "TeamRemoveCountry")->click();
    ASSERT_EQ(table.model()->columnCount(), 3);
    EXPECT_EQ(Heading(table, 2), QStringLiteral("Team"));
    EXPECT_EQ(Cell(table, hvy, 2).toLongLong(), ostmarkHvy);

    // Tellmark added: its figures join the totals.
    dialogs.filesAnswers = {{tellmark}};
    // Added files go through the file dialog and a background load as well, so the test must wait
    // again. Tellmark then takes column 2 and Team goes back to column 3.
    In<QPushButton>(window, "TeamAddFiles")->click();
    ASSERT_TRUE(LoadEnds(window));
    ASSERT_EQ(table.model()->columnCount(), 4);
    EXPECT_EQ(Heading(table, 2), QStringLiteral("Tellmark"));
    EXPECT_EQ(Cell(table, hvy, 3).toLongLong(), ostmarkHvy + Cell(table, hvy, 2).toLongLong());
}

TEST_F(TeamTest, ADoubleClickExplainsACountrysFigureFromItsReport) {
    TeamWindow& window = OpenTeam({ostmark, varlandia});
    QTableView& table = *In<QTableView>(window, "TeamTable");
    const QModelIndex cell = table.model()->index(RowOf(table, QStringLiteral("national.consumption.HVY")), 2);
    ASSERT_TRUE(cell.isValid());
    // The clicks below are aimed at a point of the viewport, so the cell has to be scrolled into
    // sight first.
    table.scrollTo(cell);
    // A view takes a double-click only on the cell pressed last, so a plain click on the same cell
    // goes first.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(cell).center());
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(cell).center());
    const QString text = In<QTextBrowser>(window, "TeamExplanation")->toPlainText();
    // The name in brackets shows whose report was used: column 2 is Varlandia, and Ostmark has the
    // same figure.
    EXPECT_TRUE(text.contains(QStringLiteral("(Varlandia)"))) << Utf8(text);
    EXPECT_TRUE(text.contains(cell.data().toString())) << "the explanation ends in the figure shown";

    // The team's column has no report to explain.
    window.ExplainCell(table.model()->index(0, 0));
    // The call names column 0, the figures' names, which belongs to no country, so the explanation
    // shown before stays.
    EXPECT_EQ(In<QTextBrowser>(window, "TeamExplanation")->toPlainText(), text);
}

// Closing the window frees the countries' facts and asks the allocator to
// give the memory back; the next opening builds the window afresh.
TEST_F(TeamTest, ClosingTheWindowGivesItsMemoryBack) {
    // A QPointer becomes null when the window is destroyed, which is how the test sees that it is
    // gone.
    QPointer<TeamWindow> window = &OpenTeam({ostmark, varlandia});
    EXPECT_EQ(memoryGivenBack, 0);
    window->close();
    // The closed window is deleted by a posted event, and such events are not handled while a test
    // runs straight on. Without this line the window would still exist at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "the window and its countries are gone";
    EXPECT_EQ(memoryGivenBack, 1);

    dialogs.filesAnswers = {{tellmark}};
    // The program is still running, so the action is triggered directly; OpenTeam() would start it
    // a second time.
    Action("Openteam1")->trigger();
    window = Form1().findChild<TeamWindow*>(QStringLiteral("TeamWindow"));
    ASSERT_FALSE(window.isNull());
    ASSERT_TRUE(LoadEnds(*window));
    // Only Tellmark: nothing of the two countries from the closed window comes back.
    EXPECT_EQ(window->Shown().countries.size(), 1u);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Once for each closing, so two in all.
    EXPECT_EQ(memoryGivenBack, 2);
}

TEST_F(TeamTest, NoReportLeftAndCancelledDialogs) {
    const QString notes = QString::fromStdString(folder.Write("notes.txt", "Orders for next turn.\n"));
    TeamWindow& window = OpenTeam({notes});
    // Without a country there are no columns at all, not even the figures' names or Team.
    EXPECT_EQ(In<QTableView>(window, "TeamTable")->model()->columnCount(), 0);
    EXPECT_EQ(In<QLabel>(window, "TeamStatus")->text(), QStringLiteral("No report is left for the team."));
    // Only the start of the reason is compared, after the file's path.
    EXPECT_TRUE(In<QPlainTextEdit>(window, "TeamSkipped")->toPlainText().startsWith(notes + QStringLiteral(": Sorry")));
    EXPECT_FALSE(In<QPushButton>(window, "TeamRemoveCountry")->isEnabled());
    for (const char* button : {"TeamPrint", "TeamPreview", "TeamPdf"})
        EXPECT_FALSE(In<QPushButton>(window, button)->isEnabled()) << "nothing to print: " << button;

    dialogs.folderAnswers = {QString::fromStdString(folder.Path())};
    // The folder now holds five files: three reports of turn 12, one of turn 11 and the notes. The
    // turn most have is 12, so three countries are shown.
    In<QPushButton>(window, "TeamOpenFolder")->click();
    ASSERT_TRUE(LoadEnds(window));
    EXPECT_EQ(window.Shown().countries.size(), 3u) << "a folder's reports of the turn most have";
    In<QPushButton>(window, "TeamOpenFiles")->click(); // cancelled: the team stays
    EXPECT_EQ(window.Shown().countries.size(), 3u);
}

// Does not use OpenTeam(), which returns only after the load has ended, too late to watch its
// steps.
TEST_F(TeamTest, TheLoadSaysHowFarItIs) {
    Start();
    dialogs.filesAnswers = {{ostmark, varlandia}};
    Action("Openteam1")->trigger();
    auto* window = Form1().findChild<TeamWindow*>(QStringLiteral("TeamWindow"));
    ASSERT_NE(window, nullptr);
    QStringList told; // the status as each file is counted
    // Connected right after the trigger, before events are handled again, so the first file's step
    // is not missed. The label is read at the moment the bar moves, so its text must be set before
    // the bar's value.
    QObject::connect(In<QProgressBar>(*window, "TeamLoadProgress"), &QProgressBar::valueChanged, window,
                     [&] { told << In<QLabel>(*window, "TeamStatus")->text(); });
    ASSERT_TRUE(LoadEnds(*window));
    // Just two entries, in the order of the files: the status names a file once it has been
    // counted.
    EXPECT_EQ(told, (QStringList{QStringLiteral("Loaded 1 of 2: Ostmark-12.txt"),
                                 QStringLiteral("Loaded 2 of 2: Varlandia-12.txt")}));
    EXPECT_FALSE(In<QProgressBar>(*window, "TeamLoadProgress")->isVisible());
    EXPECT_FALSE(In<QPushButton>(*window, "TeamCancelLoad")->isVisible());
}

// Builds a TeamWindow without the main window, so the test can supply the memory probe and hold a
// load at a chosen point.
TEST(TeamWindowLoad, CancelledWhileTheWindowAnswersTheTeamShownStays) {
    const TeamFolder folder("team-window-cancel");
    const std::string ostmark = folder.Report("Ostmark-12.txt", "Ostmark", 12, 51);
    const std::string varlandia = folder.Report("Varlandia-12.txt", "Varlandia", 12, 52);
    const std::string tellmark = folder.Report("Tellmark-12.txt", "Tellmark", 12, 53);
    ScriptedDialogs dialogs;
    Gate gate;
    // Captured by reference and read whenever a load asks for its probe, so changing it affects
    // the loads that follow. The flag, the gate and the dialogs are declared before the window
    // because it uses them until it is destroyed.
    bool gated = false;
    TeamServices services{dialogs, nullptr, [] { return LoadOptions{20}; }, {}};
    services.memoryProbe = [&]() -> std::unique_ptr<MemoryProbe> {
        if (gated) return std::make_unique<GatedMemory>(gate);
        return std::make_unique<PlentyOfMemory>();
    };
    auto window = std::make_unique<TeamWindow>(std::move(services), nullptr);
    window->Open({ostmark, varlandia});
    ASSERT_TRUE(LoadEnds(*window));
    ASSERT_EQ(window->Shown().countries.size(), 2u);

    // The next team is held in its first report's load; the window goes on
    // answering, with the team it had.
    gated = true;
    window->Open({ostmark, varlandia, tellmark});
    // Goes on only when the load has reached the gate, so what follows is checked in the middle of
    // a load and not before it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.Entered(); }, 20000));
    // Handles events for a moment longer; the window must still be loading after it.
    QTest::qWait(50);
    EXPECT_TRUE(window->Loading());
    // No file has been counted while the gate holds the first one, so the status is still the
    // starting text.
    EXPECT_EQ(In<QLabel>(*window, "TeamStatus")->text(), Text(kLoadStarting));
    EXPECT_TRUE(In<QProgressBar>(*window, "TeamLoadProgress")->isVisible());
    for (const char* button : {"TeamOpenFiles", "TeamOpenFolder", "TeamAddFiles", "TeamRemoveCountry", "TeamPrint"})
        EXPECT_FALSE(In<QPushButton>(*window, button)->isEnabled()) << button;
    QTableView& table = *In<QTableView>(*window, "TeamTable");
    // Sorting the old table shows that it still works during the load. Its four columns are the
    // figures' names, two countries and Team.
    table.sortByColumn(1, Qt::DescendingOrder);
    EXPECT_EQ(table.model()->columnCount(), 4) << "the team shown stays while the next one loads";
    In<QPushButton>(*window, "TeamCancelLoad")->click();
    // Cancel only asks the load to stop, and the button goes off at once. The load itself cannot
    // end until the gate opens, so gate.Open() must come before the wait.
    EXPECT_FALSE(In<QPushButton>(*window, "TeamCancelLoad")->isEnabled());
    gate.Open();
    ASSERT_TRUE(LoadEnds(*window));

    EXPECT_EQ(In<QLabel>(*window, "TeamStatus")->text(), Text(kTeamLoadCancelled));
    ASSERT_EQ(window->Shown().countries.size(), 2u) << "nothing of a cancelled load is shown";
    EXPECT_EQ(Heading(table, 2), QStringLiteral("Varlandia"));
    EXPECT_FALSE(In<QProgressBar>(*window, "TeamLoadProgress")->isVisible());
    EXPECT_TRUE(In<QPushButton>(*window, "TeamAddFiles")->isEnabled());
    // A load the user cancelled is no error, so no message is shown.
    EXPECT_TRUE(dialogs.Messages().isEmpty());

    // A window closed in the middle of a load waits for its thread.
    gated = false;
    // The gate is no longer used, and nothing waits between opening, closing and destroying the
    // window.
    window->Open({ostmark, varlandia, tellmark});
    window->close();
    // Must not return before the load's thread has ended: the thread uses the probe function,
    // which refers to locals of this test.
    window.reset();
}

// Memory that runs out in the middle of a load: no file's fault.
class ExhaustedMemory final : public MemoryProbe {
public:
    // Throws where the load asks how much memory is free, so the failure comes from inside the
    // load and not from reading a file.
    std::uint64_t AvailableBytes() override { throw std::bad_alloc(); }
};

// A first load gives the window a team to keep. The second asks for two countries and fails, so a
// count of one afterwards proves that the old team stayed.
TEST(TeamWindowLoad, ALoadThatFailsAsAWholeSaysWhyAndTheTeamShownStays) {
    const TeamFolder folder("team-window-failure");
    const std::string ostmark = folder.Report("Ostmark-12.txt", "Ostmark", 12, 54);
    const std::string varlandia = folder.Report("Varlandia-12.txt", "Varlandia", 12, 55);
    ScriptedDialogs dialogs;
    bool exhausted = false;
    TeamServices services{dialogs, nullptr, [] { return LoadOptions{20}; }, {}};
    services.memoryProbe = [&]() -> std::unique_ptr<MemoryProbe> {
        if (exhausted) return std::make_unique<ExhaustedMemory>();
        return std::make_unique<PlentyOfMemory>();
    };
    TeamWindow window(std::move(services), nullptr);
    window.Open({ostmark});
    ASSERT_TRUE(LoadEnds(window));
    exhausted = true;
    window.Open({ostmark, varlandia});
    ASSERT_TRUE(LoadEnds(window));
    // One message for the whole load, although two files were asked for.
    EXPECT_EQ(dialogs.Messages(), QStringList{QStringLiteral("error: Out of memory.")});
    ASSERT_EQ(window.Shown().countries.size(), 1u);
    // The status goes back to the line of the team still shown, with "country" in the singular for
    // one.
    EXPECT_EQ(In<QLabel>(window, "TeamStatus")->text(),
              QStringLiteral("Turn 12: 1 country. Double-click a country's figure to see why it is what it is."));
    EXPECT_TRUE(In<QPushButton>(window, "TeamOpenFiles")->isEnabled());
}

class TeamPrintTest : public TeamTest {
protected:
    // Made in the constructor because the program starts later, in OpenTeam(). Reports then go
    // through Qt's printing and are not just recorded.
    TeamPrintTest() { printingHandler = &handler; }
    PrintingHandlerQt handler;
};

TEST_F(TeamPrintTest, TheTeamReportGoesIntoAPdfFileAndThePreview) {
    TeamWindow& window = OpenTeam({ostmark, varlandia, earlier});

    // Save as PDF, whatever the printer: the file is suggested beside the first report.
    const QString pdf = QString::fromStdString(folder.File("allies.pdf"));
    dialogs.saveAnswers = {pdf};
    // Cleared so that the front entry below is the save dialog and not one from opening the team.
    dialogs.shown.clear();
    In<QPushButton>(window, "TeamPdf")->click();
    ASSERT_FALSE(dialogs.shown.empty());
    // The suggestion is the first report's folder with the turn in the name. The answer is another
    // name, allies.pdf, so the message below proves that the chosen file was used.
    EXPECT_EQ(dialogs.shown.front().place, QString::fromStdString(folder.File("team-turn-12.pdf")));
    EXPECT_EQ(dialogs.Messages(), QStringList{"information: The Team report is in the PDF file " + pdf + "."});
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF file begins with these five characters, so the file holds a real document.
    EXPECT_TRUE(file.read(5) == "%PDF-");

    // The preview shows the report's two pages.
    int pages = -1;
    QString title;
    // Set before the click, because the preview is modal and the click returns only after the
    // script has closed it.
    WhenModal([&](QWidget& modal) {
        EXPECT_EQ(modal.objectName(), QStringLiteral("PrintPreview1"));
        title = modal.windowTitle();
        if (auto* preview = modal.findChild<QPrintPreviewWidget*>()) pages = preview->pageCount();
        modal.close();
    });
    dialogs.shown.clear();
    In<QPushButton>(window, "TeamPreview")->click();
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(title, QStringLiteral("Zolmark! Manager:  Team"));
    EXPECT_TRUE(dialogs.Messages().isEmpty());

    // Print goes into a PDF file too on a system without a printer.
    if (handler.Printer().outputFormat() != QPrinter::PdfFormat) GTEST_SKIP() << "a system printer is installed";
    const QString printed = QString::fromStdString(folder.File("printed.pdf"));
    dialogs.saveAnswers = {printed};
    dialogs.shown.clear();
    In<QPushButton>(window, "TeamPrint")->click();
    EXPECT_EQ(dialogs.Messages(), QStringList{"information: The Team report is in the PDF file " + printed + "."});
    // The message alone does not prove a file, so its size is checked too.
    EXPECT_TRUE(QFileInfo(printed).size() > 0);
}

} // namespace
} // namespace zm::shell::test
