// The "Report check" page after the five pages: the load's findings in a table
// sortable by severity, line and city, a line that sums them up, and where a
// finding leads: the city on its page, or the report line in a read-only viewer.
#pragma once

#include "facts/TurnFacts.h"
#include "findings/Finding.h"
#include "shell/pages/CityPlaces.h"

#include <QDialog>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;

namespace zm::shell {

class FindingsModel;

inline constexpr const char* kReportCheckPage = "Report &check";
inline constexpr const char* kGoToCity = "&Go to the city";
inline constexpr const char* kShowReportLine = "Show the report &line";

// "Report check: 2 errors, 5 warnings, 1 note." or the line of a load without findings.
QString FindingsSummary(const std::vector<Finding>& findings);

// The page that shows what a finding says of its city, if any.
std::optional<FoundPlace::Page> CityPageOf(const Finding& finding);

// Brings the city (its name as printed, and the finding's line, which tells
// namesakes apart) up on that page, or on the map when the page does not list
// it; false when no page shows it.
using GoToCityOnPage = std::function<bool(std::string_view city, std::size_t line, FoundPlace::Page page)>;

class ReportCheckPage final : public QWidget {
    Q_OBJECT

public:
    // `tabs`: the notebook the page sits in, which marks its tab;
    // `goToCity` shows a finding's city where the window shows cities.
    ReportCheckPage(QTabWidget& tabs, GoToCityOnPage goToCity, QWidget* parent = nullptr);

    // Shows the findings of the load of `reportFile` (the name as the file system
    // holds it), whose tables stand where `tables` says; marks the page's tab
    // when there is an error or a warning.
    void Show(std::vector<Finding> findings, std::string reportFile, std::vector<ReportTable> tables);
    // No report loaded: no findings, no summary, no mark.
    void Clear();

    // The rows below are those of the table as shown, in the heading's order.
    // What a double-click or Enter on a row does: the city on its page, else the line.
    void OpenFinding(int row);
    // Brings the finding's city up on its page; false when the city is on none.
    bool GoToCity(int row);
    // The finding's line among its neighbours, highlighted (a modal viewer).
    void ShowReportLine(int row);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SortWhenShown();
    void SortAsTheHeadingSays();
    const Finding* FindingAt(int row);
    void SelectionChanged();

    QTabWidget& tabs_;
    GoToCityOnPage goToCity_;
    QLabel* summary_;
    QTableView* table_;
    FindingsModel* model_;
    QSortFilterProxyModel* sorted_;
    bool sortPending_ = false; // the findings held in the load's order until the page is shown
    QPushButton* goToCityButton_;
    QPushButton* showLine_;
    std::string reportFile_;
    std::vector<ReportTable> tables_;
};

// What the report line viewer shows: a line, why, and where it stands.
struct CitedLine {
    std::size_t line = 0;
    QString message;
    std::string lineText;   // stands alone when the file no longer holds the line
    std::size_t column = 0; // marked; none for 0
    // The table the line stands in (none for nullptr): its heading is shown
    // above the lines, so that the player sees what the columns are.
    const ReportTable* table = nullptr;
};

// A finding's line, in the table of `tables` it stands in.
CitedLine CitedLineOf(const Finding& finding, const std::vector<ReportTable>& tables);

// A report line (a finding's, or an explanation's input's) among its neighbours,
// highlighted, read-only.
class ReportLineViewer final : public QDialog {
    Q_OBJECT

public:
    // The cited line under its message, with its table's heading above the
    // lines (kept in view while they scroll); nothing is kept of `cited`.
    ReportLineViewer(const std::string& reportFile, const CitedLine& cited, QWidget* parent);
    QPlainTextEdit* Text() const { return text_; }
    // The heading line of the cited line's table; hidden when it is in none.
    QPlainTextEdit* Heading() const { return heading_; }

private:
    QPlainTextEdit* heading_;
    QPlainTextEdit* text_;
};

} // namespace zm::shell
