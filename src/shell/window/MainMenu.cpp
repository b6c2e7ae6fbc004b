// The main window's menus and page keys.
#include "shell/window/MainMenu.h"

#include "printing/ReportTexts.h"
#include "settings/Messages.h"
#include "shell/common/DisplayText.h"
#include "shell/common/Messages.h"
#include "shell/nextturn/NextTurnMessages.h"
#include "shell/team/TeamMessages.h"
#include "shell/trends/TrendsMessages.h"
#include "shell/window/Form1.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace zm::shell {
namespace {

// The menu owns the action, so the pointer returned here stays good for as long as the menu lives.
// Nothing is connected yet: each caller wires `triggered` itself, and keeps the pointer only where
// the entry is later enabled or disabled.
QAction* NewAction(QMenu* menu, const char* objectName, const char* caption) {
    QAction* action = menu->addAction(Text(caption));
    action->setObjectName(QString::fromLatin1(objectName));
    return action;
}

// The menu and its `menuAction()` get the same object name, because they are two objects. The
// action is the entry in the bar, and it is what the state methods enable or disable.
QMenu* NewMenu(QMenuBar* bar, const char* objectName, const char* caption) {
    QMenu* menu = bar->addMenu(Text(caption));
    menu->setObjectName(QString::fromLatin1(objectName));
    menu->menuAction()->setObjectName(QString::fromLatin1(objectName));
    return menu;
}

// Works like NewMenu, but the entry is appended to `parent` at the moment of the call, so the
// place of the call decides where the submenu stands.
QMenu* NewSubmenu(QMenu* parent, const char* objectName, const char* caption) {
    QMenu* menu = parent->addMenu(Text(caption));
    menu->setObjectName(QString::fromLatin1(objectName));
    menu->menuAction()->setObjectName(QString::fromLatin1(objectName));
    return menu;
}

} // namespace

// The order of the calls is the order of the menus in the bar. Every command ends in a TForm1
// method, so this class holds no document state, only the entries whose availability changes. The
// connections use the form as context and many capture `this`, so the MainMenu must exist for as
// long as its entries can be triggered.
MainMenu::MainMenu(TForm1& form) : form_(form) {
    BuildFileMenu();
    BuildEditMenu();
    // View, before Help: the "Why?" panel adds its entries.
    View1 = NewMenu(form_.menuBar(), "View1", kViewMenu);
    BuildHelpMenu();
    AddPageKeys();
}

// Entries appear in the order they are created. The entries that depend on a report, a comparison
// or a projection begin disabled, and ShowPagesState, ComparisonShown and ProjectionShown switch
// them later.
void MainMenu::BuildFileMenu() {
    QMenu* file = NewMenu(form_.menuBar(), "File1", kFileMenu);
    Open1 = NewAction(file, "Open1", kOpenFile);
    QObject::connect(Open1, &QAction::triggered, &form_, &TForm1::Open1Click);
    QObject::connect(NewAction(file, "Openhistory1", kOpenHistory), &QAction::triggered, &form_, &TForm1::OpenHistory);
    QObject::connect(NewAction(file, "Openteam1", kOpenTeam), &QAction::triggered, &form_, &TForm1::OpenTeam);
    Comparewithearlierturn1 = NewAction(file, "Comparewithearlierturn1", kCompareWithEarlier);
    Comparewithearlierturn1->setEnabled(false);
    QObject::connect(Comparewithearlierturn1, &QAction::triggered, &form_, &TForm1::ChooseEarlierTurn);
    // The Next turn page's plan, beside the report.
    Saveplan1 = NewAction(file, "Saveplan1", kSavePlan);
    QObject::connect(Saveplan1, &QAction::triggered, &form_, &TForm1::SavePlan);
    Openplan1 = NewAction(file, "Openplan1", kOpenPlan);
    QObject::connect(Openplan1, &QAction::triggered, &form_, &TForm1::OpenPlan);

    BuildPrintMenu(file);
    QMenu* exportMenu = NewSubmenu(file, "Export1", kExportMenu);
    PagesasCSV1 = NewAction(exportMenu, "PagesasCSV1", kPagesAsCsv);
    PagesasCSV1->setEnabled(false);
    QObject::connect(PagesasCSV1, &QAction::triggered, &form_, &TForm1::ExportPagesAsCsv);
    ProjectionasCSV1 = NewAction(exportMenu, "ProjectionasCSV1", kProjectionAsCsv);
    ProjectionasCSV1->setEnabled(false);
    QObject::connect(ProjectionasCSV1, &QAction::triggered, &form_, &TForm1::ExportProjectionAsCsv);
    // The submenu is available while one of its entries is.
    const auto followEntries = [exportMenu] {
        const QList<QAction*> entries = exportMenu->actions();
        // With both entries off, any_of gives false and Export is greyed. Once
        // ShowPagesState(true) enables PagesasCSV1, it gives true even though ProjectionasCSV1 is
        // still off.
        exportMenu->menuAction()->setEnabled(
            std::any_of(entries.begin(), entries.end(), [](const QAction* entry) { return entry->isEnabled(); }));
    };
    // `changed` is emitted by an entry when it is enabled or disabled, so the methods that do so
    // need not know about the submenu. Only entries already in the menu are followed: create a new
    // export entry above this loop. The handler alters the submenu's own action, not an entry, so
    // it does not trigger itself.
    for (QAction* entry : exportMenu->actions()) QObject::connect(entry, &QAction::changed, exportMenu, followEntries);
    // Both entries were disabled before the connections existed, so the first state has to be
    // worked out by hand.
    followEntries();

    // This touches the plan entries, the projection's print entry and its CSV entry, so it can run
    // only after BuildPrintMenu and the Export block have created them.
    ProjectionShown(false);
    QAction* printerSetup = NewAction(file, "Printersetup1", kPrinterSetup);
    QObject::connect(printerSetup, &QAction::triggered, &form_, &TForm1::Printersetup1Click);
    Configuration1 = NewAction(file, "Configuration1", kConfigure);
    Configuration1->setShortcut(QKeySequence(Text(kConfigureShortcut)));
    QObject::connect(Configuration1, &QAction::triggered, &form_, &TForm1::Configuration1Click);
    file->addSeparator()->setObjectName(QStringLiteral("N1"));
    QAction* exit = NewAction(file, "Exit1", kExit);
    // Ctrl+X as the program always had it, and the desktop's own Ctrl+Q.
    exit->setShortcuts({QKeySequence(Text(kExitShortcut)), QKeySequence(QKeySequence::Quit)});
    QObject::connect(exit, &QAction::triggered, &form_, &TForm1::Exit1Click);
    file->addSeparator()->setObjectName(QStringLiteral("N2"));
    exfile1 = NewAction(file, "exfile1", "");
    exfile2 = NewAction(file, "exfile2", "");
    // Index 0 is exfile1 and 1 is exfile2, the same numbers OpenRecentFile takes. The lambda
    // copies `index`, since the loop variable is gone by the time the entry is chosen.
    for (int index = 0; index < 2; ++index) {
        QAction* item = index == 0 ? exfile1 : exfile2;
        item->setText(Text(zm::kRecentFileDesignCaption));
        item->setEnabled(false);
        QObject::connect(item, &QAction::triggered, &form_, [this, index] { form_.OpenRecentFile(index); });
    }
}

void MainMenu::BuildPrintMenu(QMenu* file) {
    Printreport1 = NewSubmenu(file, "Printreport1", kPrintReport);
    const struct {
        const char* name;
        const char* caption;
        ReportId id;
    } reports[] = {{"PartisansSec1", kPrintPartisansSec, ReportId::PartisansSecurity},
                   {"AICnetworkmap1", kPrintAicNetworkMap, ReportId::AicNetworkMap},
                   {"IMDLADL1", kPrintImdlAdl, ReportId::ImdlAdl},
                   {"Natsummary1", kPrintNatSummary, ReportId::NationalSummary},
                   {"Networksummary1", kPrintNetworkSummary, ReportId::NetworkSummary}};
    for (const auto& report : reports) {
        QAction* item = NewAction(Printreport1, report.name, report.caption);
        // A checkable action flips its mark before `triggered` is emitted, so PrintReport is
        // handed the item with its mark already changed.
        item->setCheckable(true);
        // Copied out of the table because the array is local to this method, while the lambda runs
        // long after it returns.
        const ReportId id = report.id;
        QObject::connect(item, &QAction::triggered, &form_, [this, id, item] { form_.PrintReport(id, item); });
    }
    Changes1 = NewAction(Printreport1, "Changes1", kPrintChanges);
    Changes1->setCheckable(true);
    Changes1->setEnabled(false);
    QObject::connect(Changes1, &QAction::triggered, &form_, [this] { form_.PrintReport(ReportId::Changes, Changes1); });
    Nextturnprojection1 = NewAction(Printreport1, "Nextturnprojection1", kPrintProjection);
    Nextturnprojection1->setCheckable(true);
    Nextturnprojection1->setEnabled(false);
    QObject::connect(Nextturnprojection1, &QAction::triggered, &form_,
                     [this] { form_.PrintReport(ReportId::Projection, Nextturnprojection1); });
    Printreport1->addSeparator();
    QObject::connect(NewAction(Printreport1, "Allreports1", kPrintAllReports), &QAction::triggered, &form_,
                     &TForm1::PrintAllReports);
    Printpreview1 = NewAction(Printreport1, "Printpreview1", kPrintPreview);
    Printpreview1->setShortcut(QKeySequence::Print);
    QObject::connect(Printpreview1, &QAction::triggered, &form_, &TForm1::PreviewReport);
    // The view's order is the player's; the print's is the report's.
    Printreport1->setToolTipsVisible(true);
    // Runs last so that it reaches every entry created above; one added after this loop would keep
    // its default tooltip. Menus hide tooltips unless setToolTipsVisible is on.
    for (QAction* item : Printreport1->actions()) item->setToolTip(Text(kPrintsReportOrder));
}

void MainMenu::BuildEditMenu() {
    Edit1 = NewMenu(form_.menuBar(), "Edit1", kEditMenu);
    QAction* copy = NewAction(Edit1, "Copy1", kCopy);
    copy->setShortcut(QKeySequence::Copy);
    QObject::connect(copy, &QAction::triggered, &form_, &TForm1::CopySelection);
    // The figures as numbers, for a spreadsheet; Copy keeps what the page shows.
    QAction* numbers = NewAction(Edit1, "Copyasnumbers1", kCopyAsNumbers);
    numbers->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QObject::connect(numbers, &QAction::triggered, &form_, &TForm1::CopySelectionAsNumbers);
    QObject::connect(NewAction(Edit1, "Copypage1", kCopyPage), &QAction::triggered, &form_, &TForm1::CopyPage);
    Edit1->addSeparator();
    QAction* find = NewAction(Edit1, "Findcity1", kFindCity);
    find->setShortcut(QKeySequence::Find);
    QObject::connect(find, &QAction::triggered, &form_, &TForm1::FindCity);
    QAction* next = NewAction(Edit1, "Findnext1", kFindNext);
    next->setShortcut(QKeySequence(Qt::Key_F3));
    QObject::connect(next, &QAction::triggered, &form_, &TForm1::FindNext);
    // Nothing to copy or find before a report is loaded.
    Edit1->menuAction()->setEnabled(false);
}

void MainMenu::BuildHelpMenu() {
    QMenu* help = NewMenu(form_.menuBar(), "Help1", kHelpMenu);
    QObject::connect(NewAction(help, "ViewREADMEZOL1", kViewReadme), &QAction::triggered, &form_,
                     &TForm1::ViewREADMEZOL1Click);
    QObject::connect(NewAction(help, "About1", kAbout), &QAction::triggered, &form_, &TForm1::About1Click);
}

// A step of 1 goes to the next page and -1 to the previous one. Shift+Tab usually arrives as
// Key_Backtab, so the backward turn lists both spellings besides Ctrl+PageUp.
void MainMenu::AddPageKeys() {
    const struct {
        const char* name;
        const char* caption;
        int step;
        QList<QKeySequence> keys;
    } turns[] = {
        {"Nextpage1", kNextPage, 1, {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}},
        {"Previouspage1",
         kPreviousPage,
         -1,
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
          QKeySequence(Qt::CTRL | Qt::Key_PageUp)}}};
    for (const auto& turn : turns) {
        // On the window, not in a menu: the keys work from every control, a grid included.
        auto* action = new QAction(Text(turn.caption), &form_);
        action->setObjectName(QString::fromLatin1(turn.name));
        action->setShortcuts(turn.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        const int step = turn.step;
        QObject::connect(action, &QAction::triggered, &form_, [this, step] { form_.TurnPage(step); });
        // Having the form as parent only settles ownership; the shortcuts take effect once the
        // action is added to a widget.
        form_.addAction(action);
    }
}

// BuildPrintMenu leaves the submenu itself enabled, and this closes it until FileOpened or
// ShowPagesState(true) opens it.
void MainMenu::FormShow() { Printreport1->menuAction()->setEnabled(false); }

// Passing false does not reset the comparison, projection, plan or preview entries; those have
// their own methods below.
void MainMenu::ShowPagesState(bool loaded) {
    Printreport1->menuAction()->setEnabled(loaded);
    // The rule applies to the next load, whether or not a report is shown.
    Configuration1->setEnabled(true);
    Edit1->menuAction()->setEnabled(loaded);
    PagesasCSV1->setEnabled(loaded);
    Comparewithearlierturn1->setEnabled(loaded);
}

// Configure stays disabled from here until ShowPagesState is called, with either value, so a load
// that fails must reach that call too.
void MainMenu::FileOpened() {
    Printreport1->menuAction()->setEnabled(true);
    Configuration1->setEnabled(false);
}

// Switches the entry alone; it can be reached only while the print submenu is enabled as well.
void MainMenu::ComparisonShown(bool shown) { Changes1->setEnabled(shown); }

// The four entries move together because they all work on the Next turn page. Changing
// ProjectionasCSV1 also makes the Export submenu reconsider its own state.
void MainMenu::ProjectionShown(bool shown) {
    Nextturnprojection1->setEnabled(shown);
    ProjectionasCSV1->setEnabled(shown);
    Saveplan1->setEnabled(shown);
    Openplan1->setEnabled(shown);
}

void MainMenu::PreviewPossible(bool possible) { Printpreview1->setEnabled(possible); }

} // namespace zm::shell
