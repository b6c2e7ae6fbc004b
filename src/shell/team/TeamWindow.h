// The Team window: allies' reports of one turn side by side (File, "Open
// team…"): a row a figure of the National page, a column a country and one of
// their sum, sortable by any column and copyable as the grids are; the files
// left out and why; a country's check errors on its column; a double-click on
// a country's figure explains it from that country's report. Adding reports
// or taking a country out works every total out again at once.
#pragma once

#include "load/ReportLoader.h"
#include "team/Team.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QModelIndex;
class QPlainTextEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QTextBrowser;

namespace zm::shell {

class Dialogs;
class TeamTableModel;

struct TeamServices {
    Dialogs& dialogs;
    // The load options of the next load (the AIR factory points of the settings).
    std::function<LoadOptions()> loadOptions;
    // Where the first file or folder dialog opens.
    QString startDir;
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
    // The team of these files and folders (the one of before is replaced).
    void Open(const std::vector<std::string>& paths);
    // Takes the country of the table's current column out of the team.
    void RemoveCurrentCountry();
    // The selected cells (or the whole table when none is) to the clipboard.
    void CopyTable();
    // The explanation of the figure at a cell of the table, from its country's report.
    void ExplainCell(const QModelIndex& index);

    const Team& Shown() const { return team_; }

private:
    void BuildControls();
    void ShowTeam();

    TeamServices services_;
    Team team_;
    std::vector<std::string> paths_; // what the team was made of, for adding to it
    QString lastDir_;

    QPushButton* openFiles_ = nullptr;
    QPushButton* openFolder_ = nullptr;
    QPushButton* addFiles_ = nullptr;
    QPushButton* removeCountry_ = nullptr;
    QPushButton* copyTable_ = nullptr;
    QLabel* status_ = nullptr;
    QTableView* table_ = nullptr;
    TeamTableModel* model_ = nullptr;
    QSortFilterProxyModel* sorted_ = nullptr;
    QPlainTextEdit* skipped_ = nullptr;
    QTextBrowser* explanation_ = nullptr;
};

} // namespace zm::shell
