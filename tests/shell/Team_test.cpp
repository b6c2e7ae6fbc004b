// The Team window, driven as the player does: File, "Open team…" on the
// allies' reports, the table with a column a country and Team, a country's
// errors on its column, the files left out, sorting, copying, a country taken
// out and reports added (every total follows), and a double-click that
// explains a country's figure from its own report.
#include "shell/ShellFixture.h"

#include "shell/team/TeamMessages.h"
#include "shell/team/TeamWindow.h"
#include "support/TeamFolder.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>

namespace zm::shell::test {
namespace {

using zm::test::TeamFolder;

template <class T>
T* In(QWidget& window, const char* name) {
    T* control = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

QString Heading(QTableView& table, int column) {
    return table.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

// The row of a figure, and a cell's text.
int RowOf(QTableView& table, const QString& figure) {
    for (int row = 0; row < table.model()->rowCount(); ++row)
        if (table.model()->index(row, 0).data().toString() == figure) return row;
    return -1;
}
QString Cell(QTableView& table, const QString& figure, int column) {
    return table.model()->index(RowOf(table, figure), column).data().toString();
}

class TeamTest : public ShellTest {
protected:
    void SetUp() override { WriteConfig("[AIR FACTORIES]\r\n20\r\n[FILES]\r\n(empty)\r\n(empty)\r\n"); }

    // File, "Open team…" answered with the files.
    TeamWindow& OpenTeam(const QStringList& files) {
        Start();
        dialogs.filesAnswers = {files};
        Action("Openteam1")->trigger();
        auto* window = Form1().findChild<TeamWindow*>(QStringLiteral("TeamWindow"));
        EXPECT_NE(window, nullptr);
        return *window;
    }

    TeamFolder folder{"team-window"};
    QString ostmark = QString::fromStdString(folder.Report("Ostmark-12.txt", "Ostmark", 12, 91));
    QString varlandia = QString::fromStdString(folder.Report("Varlandia-12.txt", "Varlandia", 12, 92, 0, true));
    QString tellmark = QString::fromStdString(folder.Report("Tellmark-12.txt", "Tellmark", 12, 93));
    QString earlier = QString::fromStdString(folder.Report("Tellmark-11.txt", "Tellmark", 11, 94));
};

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
    EXPECT_EQ(Cell(table, money, 3).toLongLong(),
              Cell(table, money, 1).toLongLong() + Cell(table, money, 2).toLongLong());
    EXPECT_EQ(Cell(table, QStringLiteral("national.employment_percent"), 3), QString()) << "a percentage has no sum";

    const QString skipped = In<QPlainTextEdit>(window, "TeamSkipped")->toPlainText();
    EXPECT_EQ(skipped, earlier + QStringLiteral(": turn 11; the team's turn is 12"));
}

TEST_F(TeamTest, SortingCopyingAndCountriesTakenOutAndAdded) {
    TeamWindow& window = OpenTeam({ostmark, varlandia});
    QTableView& table = *In<QTableView>(window, "TeamTable");
    const QString hvy = QStringLiteral("national.stock.HVY");
    const qlonglong ostmarkHvy = Cell(table, hvy, 1).toLongLong();

    // Sorted by the team's figures, as numbers.
    table.sortByColumn(3, Qt::DescendingOrder);
    qlonglong before = LLONG_MAX;
    for (int row = 0; row < table.model()->rowCount(); ++row) {
        const QVariant value = table.model()->index(row, 3).data(Qt::UserRole);
        if (!value.isValid()) continue;
        EXPECT_LE(value.toLongLong(), before) << row;
        before = value.toLongLong();
    }

    // Copied as the grids are: tab-separated, the headings first for whole columns.
    table.selectColumn(0);
    In<QPushButton>(window, "TeamCopyTable")->click();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("figure\n")));

    // Varlandia taken out: every total is Ostmark's alone.
    table.setCurrentIndex(table.model()->index(0, 2));
    In<QPushButton>(window, "TeamRemoveCountry")->click();
    ASSERT_EQ(table.model()->columnCount(), 3);
    EXPECT_EQ(Heading(table, 2), QStringLiteral("Team"));
    EXPECT_EQ(Cell(table, hvy, 2).toLongLong(), ostmarkHvy);

    // Tellmark added: its figures join the totals.
    dialogs.filesAnswers = {{tellmark}};
    In<QPushButton>(window, "TeamAddFiles")->click();
    ASSERT_EQ(table.model()->columnCount(), 4);
    EXPECT_EQ(Heading(table, 2), QStringLiteral("Tellmark"));
    EXPECT_EQ(Cell(table, hvy, 3).toLongLong(), ostmarkHvy + Cell(table, hvy, 2).toLongLong());
}

TEST_F(TeamTest, ADoubleClickExplainsACountrysFigureFromItsReport) {
    TeamWindow& window = OpenTeam({ostmark, varlandia});
    QTableView& table = *In<QTableView>(window, "TeamTable");
    const QModelIndex cell = table.model()->index(RowOf(table, QStringLiteral("national.consumption.HVY")), 2);
    ASSERT_TRUE(cell.isValid());
    table.scrollTo(cell);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(cell).center());
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(cell).center());
    const QString text = In<QTextBrowser>(window, "TeamExplanation")->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("(Varlandia)"))) << Utf8(text);
    EXPECT_TRUE(text.contains(cell.data().toString())) << "the explanation ends in the figure shown";

    // The team's column has no report to explain.
    window.ExplainCell(table.model()->index(0, 0));
    EXPECT_EQ(In<QTextBrowser>(window, "TeamExplanation")->toPlainText(), text);
}

// Closing the window frees the countries' facts and asks the allocator to
// give the memory back; the next opening builds the window afresh.
TEST_F(TeamTest, ClosingTheWindowGivesItsMemoryBack) {
    QPointer<TeamWindow> window = &OpenTeam({ostmark, varlandia});
    EXPECT_EQ(memoryGivenBack, 0);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "the window and its countries are gone";
    EXPECT_EQ(memoryGivenBack, 1);

    dialogs.filesAnswers = {{tellmark}};
    Action("Openteam1")->trigger();
    window = Form1().findChild<TeamWindow*>(QStringLiteral("TeamWindow"));
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(window->Shown().countries.size(), 1u);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(memoryGivenBack, 2);
}

TEST_F(TeamTest, NoReportLeftAndCancelledDialogs) {
    const QString notes = QString::fromStdString(folder.Write("notes.txt", "Orders for next turn.\n"));
    TeamWindow& window = OpenTeam({notes});
    EXPECT_EQ(In<QTableView>(window, "TeamTable")->model()->columnCount(), 0);
    EXPECT_EQ(In<QLabel>(window, "TeamStatus")->text(), QStringLiteral("No report is left for the team."));
    EXPECT_TRUE(In<QPlainTextEdit>(window, "TeamSkipped")->toPlainText().startsWith(notes + QStringLiteral(": Sorry")));
    EXPECT_FALSE(In<QPushButton>(window, "TeamRemoveCountry")->isEnabled());

    dialogs.folderAnswers = {QString::fromStdString(folder.Path())};
    In<QPushButton>(window, "TeamOpenFolder")->click();
    EXPECT_EQ(window.Shown().countries.size(), 3u) << "a folder's reports of the turn most have";
    In<QPushButton>(window, "TeamOpenFiles")->click(); // cancelled: the team stays
    EXPECT_EQ(window.Shown().countries.size(), 3u);
}

} // namespace
} // namespace zm::shell::test
