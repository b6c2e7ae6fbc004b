// TForm1, the main window: the menu, the title label shown until a report is
// loaded, and the tabbed notebook with the five pages. It holds the pages of the
// loaded report as plain data and the running program's settings, and carries
// out the menu commands: the load, Configure, the recent files, printing, About,
// the README viewer and Exit.
#pragma once

#include "base/AtomicFile.h"
#include "facts/TurnFacts.h"
#include "load/ReportLoader.h"
#include "pages/Pages.h"
#include "report/LoadServices.h"
#include "settings/SettingsSession.h"
#include "shell/pages/CityPlaces.h"
#include "shell/print/PrintingHandler.h"

#include <QMainWindow>

#include <optional>
#include <string>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QTableView;

namespace zm::shell {

class ChangesPage;
class Dialogs;
class ExplainPanel;
class GridModel;
class ReportCheckPage;
class TAboutBox;
class TConfigureForm;
class TForm2;
class TForm3;
class FindBar;
class TrendsWindow;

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
};

class TForm1 final : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(ShellServices services);
    ~TForm1() override;

    // The other four windows, created right after this one.
    void SetWindows(TForm2* form2, TAboutBox* aboutBox, TConfigureForm* configureForm, TForm3* form3);

    // The menu commands.
    void Open1Click();
    // File, "Open history…": the Trends window on a folder of reports.
    void Openhistory1Click();
    // File, Export, "Pages as CSV...": the loaded turn's CSV files (cities.csv,
    // national.csv, networks.csv, network-members.csv) into a chosen folder.
    void PagesasCSV1Click();
    void exfile1Click();
    void exfile2Click();
    void Configuration1Click();
    void Printersetup1Click();
    void Exit1Click();
    void ViewREADMEZOL1Click();
    void About1Click();
    // Edit: the selection as a table, the whole page, and the city finder.
    void Copy1Click();
    void Copypage1Click();
    void Findcity1Click();
    void Findnext1Click();
    // The next or previous page of the notebook (Ctrl+Tab, Ctrl+Shift+Tab).
    void TurnPage(int step);
    // The user chose a network in ComboBox1: fill the network page for it.
    void ComboBox1Change();

    // The load of one report file (the file name as the file system holds it),
    // as Open1Click and the recent files run it after the open dialog.
    void LoadReportFile(const std::string& fileName);
    // File, "Compare with earlier turn...": the open dialog, then the comparison.
    void Comparewithearlierturn1Click();
    // Loads an earlier turn's report with the progress window and shows the
    // Changes page comparing it with the loaded report; replaces an earlier one.
    void CompareWithEarlierTurn(const std::string& fileName);
    // Whether the settings file did not exist when the window was first shown.
    bool FirstRun() const { return settings_ && settings_->FirstRun(); }
    // OK in the Configure dialog: writes the settings file; false when it cannot.
    bool ConfigureOk(bool tenPerTurn);

    // The pages as shown: the loaded report, the network on the network page,
    // and Memo3 with the user's edits.
    const Pages& ShownPages();
    const std::string& StartupDir() const { return startupDir_; }
    // The running program's settings; empty until the window was first shown.
    const SettingsSession* Settings() const { return settings_ ? &*settings_ : nullptr; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class LoadProgress;
    class DialogMessages;

    // Runs when the window is first shown: centring, the print menu, the
    // start-up directory and ReadSettings.
    void FormShow();
    void BuildMenu();
    void BuildEditMenu();
    void AddPageKeys();
    QTableView* AddGrid(QWidget* page, const char* name, const Grid& grid, QList<int> designWidths, bool showAllRows);

    // A load with the progress window; a failure is shown and gives nothing.
    std::optional<LoadedTurn> LoadWithProgress(const std::string& fileName);
    void PrepareLoad();
    void FileOpened();
    void ShowLoadedPages(Pages loaded);
    void FillPages();
    void FillMemo3();
    void RefreshGrids();
    void ShowNetwork(int index);
    PrintRequest MakePrintRequest(QAction* item);
    void PrintReportClick(ReportId report, QAction* item);
    void PrintAllClick();
    void PrintPreviewClick();
    void LoadFailed(const std::string& fileName);
    void ShowPagesState(bool loaded);
    void FocusPage(int index);
    void FindCity(const QString& name);
    void GoToPlace(const FoundPlace& place);
    // A city on that page, or on the map when the page does not list it; false when on none.
    bool GoToCityOn(std::string_view city, FoundPlace::Page page);
    void UpdateRecentItems();

    ShellServices services_;
    Pages pages_;
    TurnFacts facts_; // of the loaded report, for the CSV export and a comparison
    std::optional<SettingsSession> settings_;
    std::string startupDir_;
    bool shown_ = false;

    TForm2* Form2 = nullptr;
    TAboutBox* AboutBox = nullptr;
    TConfigureForm* ConfigureForm = nullptr;
    TForm3* Form3 = nullptr;
    TrendsWindow* trends_ = nullptr; // made when first asked for

    QAction* Open1 = nullptr;
    QAction* PagesasCSV1 = nullptr;
    QAction* Comparewithearlierturn1 = nullptr;
    QAction* Changes1 = nullptr;
    ChangesPage* changesPage_ = nullptr; // in the notebook once a comparison is shown
    QMenu* Printreport1 = nullptr;
    QAction* Configuration1 = nullptr;
    QMenu* Edit1 = nullptr;
    QAction* Printpreview1 = nullptr;
    QAction* exfile1 = nullptr;
    QAction* exfile2 = nullptr;
    QLabel* Label21 = nullptr;
    QTabWidget* TabbedNotebook1 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;
    // The map lines are put into Memo3 when it is first shown after a load: a
    // document of 30,000 lines takes longer to build than the load itself,
    // and the load shows the first page. Until then pages_.Memo3 is the map.
    bool memo3Stale_ = false;
    QComboBox* ComboBox1 = nullptr;
    ReportCheckPage* CheckPage = nullptr; // the page after the five
    ExplainPanel* Explain1 = nullptr;     // the "Why?" panel beside the pages
    QList<QPair<QTableView*, GridModel*>> grids_;
    FindBar* FindBar1 = nullptr;
    // The places of the city last looked for, and the one shown.
    std::vector<FoundPlace> places_;
    int place_ = -1;
};

} // namespace zm::shell
