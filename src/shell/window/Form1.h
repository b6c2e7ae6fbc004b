// TForm1, the main window: the title label shown until a report is loaded and
// the tabbed notebook with the five pages, the Report check page, the Next
// turn page and the Changes page. It holds the pages of the loaded report as plain data and
// fills the widgets from them; its commands are the menu's. The window is
// composed of parts that each do one job: the menu, the load with its
// progress and the recent files, the print and export commands, the AIC map
// editor, and the city finder with its go-to.
#pragma once

#include "base/AtomicFile.h"
#include "facts/TurnFacts.h"
#include "pages/Pages.h"
#include "printing/ReportTexts.h"
#include "projection/ProjectionReport.h"
#include "report/LoadServices.h"
#include "settings/SettingsSession.h"
#include "shell/pages/CityPlaces.h"
#include "shell/pages/PageBuilders.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QTabWidget;
class QTableView;

namespace zm::shell {

class AicMapEditor;
class ChangesPage;
class Dialogs;
class ExplainPanel;
class ExportAndPrint;
class ReportBanner;
class FindAndGoTo;
class GridModel;
class MainMenu;
class NextTurnPage;
class PrintingHandler;
class ReportCheckPage;
class ReportLoad;
class TAboutBox;
class TConfigureForm;
class TForm2;
class TForm3;
class TeamWindow;
class TrendsWindow;

// Asks the allocator to give the memory freed so far back to the system
// (glibc keeps freed pages for the next allocation otherwise).
void GiveFreedMemoryBack();

// What the desktop program is given from outside.
struct ShellServices {
    Dialogs& dialogs;
    // Null until printing exists: the print entries then do nothing.
    PrintingHandler* printing = nullptr;
    MemoryProbe& memory;
    // The start-up directory; empty: the current working directory, taken when
    // the main window is first shown.
    QString startupDir;
    // How the settings file's bytes are written (tests make it fail like a full disk).
    WriteFunction settingsWrite = WriteAllToDescriptor;
    // Runs once a closed window that held a large load (Trends) is gone.
    std::function<void()> giveFreedMemoryBack = GiveFreedMemoryBack;
};

class TForm1 final : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(ShellServices services);
    ~TForm1() override;

    // The other four windows, created right after this one.
    void SetWindows(TForm2* form2, TAboutBox* aboutBox, TConfigureForm* configureForm, TForm3* form3);

    // The menu commands the design names.
    void Open1Click();
    void Configuration1Click();
    void Printersetup1Click();
    void Exit1Click();
    void ViewREADMEZOL1Click();
    void About1Click();
    // The user chose a network in ComboBox1: fill the network page for it.
    void ComboBox1Change();

    // The program's own commands, named by what they do.
    // exfile1 and exfile2: the recent file `index` (0 or 1) loaded again.
    void OpenRecentFile(int index);
    // File, "Open history…": the Trends window on a folder of reports.
    void OpenHistory();
    // File, "Open team…": the Team window on the allies' reports chosen.
    void OpenTeam();
    // File, "Compare with earlier turn...": the open dialog, then the comparison.
    void ChooseEarlierTurn();
    // File, Export, "Pages as CSV...": the loaded turn's CSV files (cities.csv,
    // national.csv, networks.csv, network-members.csv) into a chosen folder.
    void ExportPagesAsCsv();
    // File, Export, "Projection as CSV...": the Next turn page's projection as a CSV file.
    void ExportProjectionAsCsv();
    // File, "Save plan..." and "Open plan...": the Next turn page's plan.
    void SavePlan();
    void OpenPlan();
    // File, Print report: one report (`item` its menu entry), all of them, or
    // the current page's report in the preview.
    void PrintReport(ReportId report, QAction* item);
    void PrintAllReports();
    void PreviewReport();
    // Edit: the selection as a table, the whole page, and the city finder.
    void CopySelection();
    // Edit, "Copy as numbers": the selection with each figure as its number.
    void CopySelectionAsNumbers();
    void CopyPage();
    void FindCity();
    void FindNext();
    // The next or previous page of the notebook (Ctrl+Tab, Ctrl+Shift+Tab).
    void TurnPage(int step);

    // The load of one report file (the file name as the file system holds it),
    // as Open1Click and the recent files run it after the open dialog.
    void LoadReportFile(const std::string& fileName);
    // Loads an earlier turn's report with the progress window and shows the
    // Changes page comparing it with the loaded report; replaces an earlier one.
    void CompareWithEarlierTurn(const std::string& fileName);
    // Whether the settings file did not exist when the window was first shown.
    bool FirstRun() const;
    // OK in the Configure dialog: writes the settings file; false when it cannot.
    bool ConfigureOk(bool tenPerTurn);

    // The pages as shown: the loaded report, the network on the network page,
    // and Memo3 with the user's edits.
    Pages& ShownPages();
    // The running program's settings; null until the window was first shown.
    const SettingsSession* Settings() const;

    // The window's size when no earlier run left one: every tab shows beside
    // the "Why?" panel at its share.
    QSize DefaultSize() const;

protected:
    void showEvent(QShowEvent* event) override;
    // Remembers the window's size and place for the next run.
    void closeEvent(QCloseEvent* event) override;

private:
    // Runs when the window is first shown: centring, the print menu, the
    // start-up directory and ReadSettings.
    void FormShow();
    void BuildPages(QWidget* client);
    QTableView* AddGrid(QWidget* page, GridName grid, QList<int> designWidths, bool showAllRows);
    // The labels a load writes, each with its name.
    std::vector<std::pair<QLabel*, LabelName>> PageLabels() const;

    void PrepareLoad();
    void FileOpened();
    void ShowLoadedPages(Pages loaded);
    void FillPages();
    void FillLabels();
    void RefreshGrids();
    void ShowNetwork(int index);
    void LoadFailed(const std::string& fileName);
    // What the Projection report prints, the projection made if it was not;
    // none (its page shown, saying why) when it cannot be made.
    std::optional<ProjectionPrintout> PrintedProjection();
    void FocusPage(int index);
    // The grid the keyboard is in, as Copy reads it; null when none.
    QTableView* FocusedGrid() const;

    ShellServices services_;
    Pages pages_;
    TurnFacts facts_; // of the loaded report, for the CSV export and a comparison
    bool shown_ = false;

    TForm2* Form2 = nullptr;
    TAboutBox* AboutBox = nullptr;
    TConfigureForm* ConfigureForm = nullptr;
    TForm3* Form3 = nullptr;
    QPointer<TrendsWindow> trends_; // made when asked for, gone when closed
    QPointer<TeamWindow> team_;     // made when asked for, gone when closed

    std::unique_ptr<MainMenu> menu_;
    std::unique_ptr<ReportLoad> load_;
    std::unique_ptr<ExportAndPrint> print_;
    std::unique_ptr<AicMapEditor> map_;
    std::unique_ptr<FindAndGoTo> find_;

    QLabel* Label21 = nullptr;
    QLabel* CheckSummary1 = nullptr; // the report check's count, in the status bar
    ReportBanner* banner_ = nullptr; // above the pages: an error or a repair of the report
    std::string errorsSummary_;      // the loaded report's errors, for a comparison's warnings
    QTabWidget* TabbedNotebook1 = nullptr;
    PartisansPage partisans_{};
    AicMapPage aicMap_{};
    ImdlAdlPage imdlAdl_{};
    NationalPage national_{};
    NetworkPage network_{};
    ChangesPage* changesPage_ = nullptr;  // in the notebook once a comparison is shown
    ReportCheckPage* CheckPage = nullptr; // the page after the five
    NextTurnPage* nextTurn_ = nullptr;    // after the Report check page
    ExplainPanel* Explain1 = nullptr;     // the "Why?" panel beside the pages
    // The pages' grids: each view, its model and the grid it shows.
    struct PageGrid {
        QTableView* view;
        GridModel* model;
        GridName name;
    };
    QList<PageGrid> grids_;
};

} // namespace zm::shell
