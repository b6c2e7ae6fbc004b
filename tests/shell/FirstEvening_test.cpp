// What a new player meets in the main window on a first evening: the default
// window shows every tab and a readable "Why?" panel, the window's place is
// remembered in Qt's settings store (config.zol keeps its lines), Find takes
// the completion's choice, a part of a name or any case, and the feedback the
// window gives (the check's count kept, the Export submenu, F1 before a load,
// a message box that wraps a "?" with its word).
#include "shell/ShellFixture.h"

#include "report/Messages.h"
#include "shell/dialogs/QtDialogs.h"
#include "shell/explain/ExplainPanel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>

#include <filesystem>

namespace zm::shell::test {
namespace {

constexpr const char* kTwentyNoRecent = "[AIR FACTORIES]\r\n20\r\n[FILES]\r\n(empty)\r\n(empty)\r\n";

class FirstEveningTest : public ShellTest {
protected:
    void SetUp() override { WriteConfig(kTwentyNoRecent); }

    QTabWidget* Notebook() { return Control<QTabWidget>("TabbedNotebook1"); }
    ExplainPanel* Panel() { return Control<ExplainPanel>("ExplainPanel"); }
    // Whether every tab of the notebook lies inside its tab bar (none behind the scroll arrows).
    bool EveryTabShows() {
        QApplication::processEvents();
        const QTabBar* tabs = Notebook()->tabBar();
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->rect().contains(tabs->tabRect(i))) {
                ADD_FAILURE() << "tab " << Utf8(tabs->tabText(i)) << " at " << tabs->tabRect(i).right() << " of "
                              << tabs->width();
                return false;
            }
        }
        return true;
    }
    QString FindResult() { return Control<QLabel>("FindResult1")->text(); }
    void Find(const QString& typed) {
        Action("Findcity1")->trigger();
        auto* text = Control<QLineEdit>("FindText1");
        text->clear();
        QTest::keyClicks(text, typed);
        QTest::keyClick(text, Qt::Key_Return);
    }
};

// The sample compared with itself brings the Changes tab; at the default size
// every tab shows, with the "Why?" panel too, which takes its share of the
// window and wraps its steps at blanks.
TEST_F(FirstEveningTest, TheDefaultWindowShowsEveryTabAndAReadableWhyPanel) {
    Start(SampleReport().toStdString());
    dialogs.openAnswers.push_back(SampleReport());
    Action("Comparewithearlierturn1")->trigger();
    ASSERT_EQ(Notebook()->count(), 8);
    EXPECT_TRUE(EveryTabShows());

    Notebook()->setCurrentIndex(0);
    auto* grid = Control<QTableView>("StringGrid1");
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 3));
    Panel()->ExplainCellAction()->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(Panel()->isVisible());
    EXPECT_GE(Panel()->width(), Form1().width() / 4);
    EXPECT_TRUE(EveryTabShows());
    QTextBrowser* text = Panel()->Text();
    EXPECT_NE(Utf8(text->toPlainText()).find("= 3 - trunc(((2 x 4 + 100) x 31 - 2000) / 1000)"), std::string::npos);
    EXPECT_EQ(text->wordWrapMode(), QTextOption::WordWrap);
    EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0) << "the steps need no horizontal scrolling";
    // Narrowed, the steps wrap at blanks instead of needing a scroll bar.
    Form1().resizeDocks({Panel()}, {Form1().width() / 5}, Qt::Horizontal);
    QApplication::processEvents();
    EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0);
}

TEST_F(FirstEveningTest, TheWindowsSizeAndPlaceComeBackInTheNextRunAndConfigZolKeepsItsLines) {
    Start();
    const QSize chosen(Form1().DefaultSize().width() - 100, Form1().DefaultSize().height() - 80);
    Form1().resize(chosen);
    QApplication::processEvents();
    Action("Exit1")->trigger();
    EXPECT_EQ(Config(), kTwentyNoRecent);

    program.reset();
    Start();
    QApplication::processEvents();
    EXPECT_EQ(Form1().size(), chosen);
    EXPECT_EQ(Config(), kTwentyNoRecent);
    // The store is the test's own, never the user's.
    EXPECT_FALSE(std::filesystem::is_empty(qtSettingsDir));
}

// Enter finds what the completion offers: a name in any case, a part of one
// name, the choice in the list; a part of several names steps through each
// city's places with F3.
TEST_F(FirstEveningTest, FindTakesAnyCaseAPartOrTheCompletionsChoiceAndStepsThroughSeveralCities) {
    Start(SampleReport().toStdString());
    for (const char* typed : {"XISITON", "xisiton", "Isito", "  siton "}) {
        SCOPED_TRACE(typed);
        Find(QString::fromLatin1(typed));
        EXPECT_EQ(Utf8(FindResult()), "1 of 4: Partisans & Sec.");
        EXPECT_EQ(Notebook()->currentIndex(), 0);
    }

    // The choice in the completion's list, taken with Enter.
    Action("Findcity1")->trigger();
    auto* text = Control<QLineEdit>("FindText1");
    text->clear();
    QTest::keyClicks(text, QStringLiteral("isit"));
    QCompleter* completer = text->completer();
    completer->complete();
    QAbstractItemView* list = completer->popup();
    ASSERT_GT(list->model()->rowCount(), 0);
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(text->text().trimmed(), QStringLiteral("xIsiton"));
    EXPECT_EQ(Utf8(FindResult()), "1 of 4: Partisans & Sec.");

    // "xA" is part of several names: each city's places in turn, named.
    Find(QStringLiteral("xA"));
    const QString first = FindResult();
    EXPECT_TRUE(first.startsWith(QStringLiteral("1 of "))) << Utf8(first);
    EXPECT_TRUE(first.endsWith(QStringLiteral(" on Partisans & Sec."))) << Utf8(first);
    const int places = first.section(QLatin1Char(' '), 2, 2).remove(QLatin1Char(':')).toInt();
    EXPECT_GT(places, 4);
    QStringList cities;
    for (int i = 1; i < places; ++i) {
        Action("Findnext1")->trigger();
        cities << FindResult().section(QStringLiteral(": "), 1).section(QStringLiteral(" on "), 0, 0);
    }
    cities.removeDuplicates();
    EXPECT_GT(cities.size(), 1) << Utf8(cities.join(QLatin1Char(',')));
    for (const QString& city : cities) EXPECT_TRUE(city.startsWith(QStringLiteral("xA"))) << Utf8(city);
    Action("Findnext1")->trigger();
    EXPECT_EQ(FindResult(), first) << "round again";

    Find(QStringLiteral("Atlantis"));
    EXPECT_EQ(Utf8(FindResult()), "No city of that name");
}

// Once a report is loaded, every file dialog starts in its folder.
TEST_F(FirstEveningTest, TheFileDialogsStartInTheLoadedReportsFolder) {
    Start();
    ASSERT_TRUE(std::filesystem::create_directory(startupDir + "/reports"));
    const std::string report = startupDir + "/reports/turn7";
    std::filesystem::copy_file(SampleReport().toStdString(), report);
    OpenFile(QString::fromStdString(report));
    ASSERT_TRUE(PagesVisible());
    dialogs.shown.clear();
    for (const char* item : {"Open1", "Comparewithearlierturn1", "Openhistory1", "Openteam1", "PagesasCSV1"})
        Action(item)->trigger();
    ASSERT_EQ(dialogs.shown.size(), 5u);
    for (const ScriptedDialogs::Shown& shown : dialogs.shown) {
        EXPECT_EQ(Utf8(shown.place), startupDir + "/reports") << Utf8(shown.text);
        if (shown.kind == ScriptedDialogs::Kind::OpenFile || shown.kind == ScriptedDialogs::Kind::OpenFiles) {
            EXPECT_EQ(shown.filter, QStringLiteral("Zolmark! reports (*. *.txt);;All files (*)"));
        }
    }
}

TEST_F(FirstEveningTest, TheChecksCountStaysInTheStatusBarAfterAComparisonAndAMenusTips) {
    Start(SampleReport().toStdString());
    auto* count = Control<QLabel>("CheckSummary1");
    const QString summary = count->text();
    EXPECT_TRUE(summary.startsWith(QStringLiteral("Report check: "))) << Utf8(summary);
    dialogs.openAnswers.push_back(SampleReport());
    Action("Comparewithearlierturn1")->trigger();
    // Hovering a menu entry shows its (empty) tip in the status bar.
    QStatusTipEvent tip{QString()};
    QApplication::sendEvent(&Form1(), &tip);
    EXPECT_EQ(count->text(), summary);
    EXPECT_TRUE(count->isVisible());
}

TEST_F(FirstEveningTest, TheExportSubmenuIsAvailableWhileOneOfItsEntriesIs) {
    Start();
    QAction* exportMenu = Action("Export1");
    EXPECT_FALSE(Action("PagesasCSV1")->isEnabled());
    EXPECT_FALSE(Action("ProjectionasCSV1")->isEnabled());
    EXPECT_FALSE(exportMenu->isEnabled());
    OpenFile(SampleReport());
    EXPECT_TRUE(Action("PagesasCSV1")->isEnabled());
    EXPECT_TRUE(exportMenu->isEnabled());
    // Any one entry keeps it available.
    Action("PagesasCSV1")->setEnabled(false);
    Action("ProjectionasCSV1")->setEnabled(true);
    EXPECT_TRUE(exportMenu->isEnabled());
    Action("ProjectionasCSV1")->setEnabled(false);
    EXPECT_FALSE(exportMenu->isEnabled());
}

// Before a load there is no figure and no page's marks to explain.
TEST_F(FirstEveningTest, WhyBeforeAnyLoadShowsNoPagesText) {
    Start();
    Panel()->ExplainCellAction()->trigger();
    EXPECT_FALSE(Panel()->isVisible()) << "F1 opens nothing before a load";
    Action("Explain1")->trigger();
    ASSERT_TRUE(Panel()->isVisible());
    EXPECT_EQ(Utf8(Panel()->Text()->toPlainText()), kExplainNoReport);
}

// The load's refusal keeps its words ("already ?"); the box keeps the "?"
// with the word before it when the line wraps.
TEST_F(FirstEveningTest, AMessageBoxKeepsAQuestionMarkWithItsWord) {
    QString shown;
    WhenModal([&](QWidget& window) {
        auto* box = qobject_cast<QMessageBox*>(&window);
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->accept();
    });
    QtDialogs real;
    const QString refusal = QString::fromUtf8(kNotAResultFile.data(), static_cast<qsizetype>(kNotAResultFile.size()));
    real.Error(nullptr, refusal);
    EXPECT_TRUE(shown.endsWith(QStringLiteral("already\u00a0?"))) << Utf8(shown);
    EXPECT_EQ(QString(shown).replace(QChar(0xa0), QLatin1Char(' ')), refusal);
}

} // namespace
} // namespace zm::shell::test
