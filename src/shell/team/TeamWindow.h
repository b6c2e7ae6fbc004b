// The Team window: allies' reports of one turn side by side (File, "Open
// team…"): a row a figure of the National page, a column a country and one of
// their sum, sortable by any column and copyable as the grids are; the files
// left out and why; a country's check errors on its column; a double-click on
// a country's figure explains it from that country's report. Adding reports
// or taking a country out works every total out again at once. The reports
// load in the background with their progress and a Cancel button (a
// cancelled load leaves the team shown as it was); the table prints, in the
// print preview too, and goes into a PDF file as the Team report.
#pragma once

#include "load/ReportLoader.h"
#include "shell/print/PrintingHandler.h"
#include "team/Team.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QModelIndex;
class QCloseEvent;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QTextBrowser;

namespace zm::shell {

class Dialogs;
class TeamTableModel;
template <typename Made>
class LoadJobOf;

struct TeamServices {
    Dialogs& dialogs;
    // Null until printing exists: the print buttons then do nothing.
    PrintingHandler* printing = nullptr;
    // The load options of the next load (the AIR factory points of the settings).
    std::function<LoadOptions()> loadOptions;
    // Where the first file or folder dialog opens.
    QString startDir;
    // The memory probe of the loads (on the loading thread).
    std::function<std::unique_ptr<MemoryProbe>()> memoryProbe = [] { return std::make_unique<SystemMemoryProbe>(); };
};

class TeamWindow final : public QWidget {
    Q_OBJECT

public:
    TeamWindow(TeamServices services, QWidget* parent);
    ~TeamWindow() override;

    // The open dialog for several files, then the team of those chosen.
    void ChooseFiles();
    // The folder dialog, then the team of its reports.
    void ChooseFolder();
    // The open dialog, then the team of the reports already open and those chosen.
    void AddFiles();
    // Starts the load of the team of these files and folders (the one of
    // before is replaced once it is done); nothing while a load runs.
    void Open(const std::vector<std::string>& paths);
    // Starts no further report; the team shown stays as it was.
    void CancelLoad();
    bool Loading() const { return job_ != nullptr; }
    // Takes the country of the table's current column out of the team.
    void RemoveCurrentCountry();
    // The selected cells (or the whole table when none is) to the clipboard.
    void CopyTable();
    // The explanation of the figure at a cell of the table, from its country's report.
    void ExplainCell(const QModelIndex& index);
    // The Team report on the printer, in the print preview, or into a PDF file.
    void Print();
    void Preview();
    void SaveAsPdf();

    const Team& Shown() const { return team_; }

signals:
    // A load ended: finished, failed or cancelled.
    void LoadEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void FileLoaded(int done, int total, const QString& file);
    void LoadFinished();
    void ShowTeam();
    // The buttons as a load and the team shown allow.
    void EnableButtons();
    PrintRequest Request();

    TeamServices services_;
    Team team_;
    std::vector<std::string> paths_; // what the team was made of, for adding to it
    std::vector<std::string> loadingPaths_;
    std::unique_ptr<LoadJobOf<Team>> job_;
    QString lastDir_;

    QPushButton* openFiles_ = nullptr;
    QPushButton* openFolder_ = nullptr;
    QPushButton* addFiles_ = nullptr;
    QPushButton* removeCountry_ = nullptr;
    QPushButton* copyTable_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* preview_ = nullptr;
    QPushButton* pdf_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
    QTableView* table_ = nullptr;
    TeamTableModel* model_ = nullptr;
    QSortFilterProxyModel* sorted_ = nullptr;
    QPlainTextEdit* skipped_ = nullptr;
    QTextBrowser* explanation_ = nullptr;
};

} // namespace zm::shell
