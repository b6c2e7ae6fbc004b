// The "Why?" panel: a dock beside the pages that shows the whole explanation of
// the current cell (each input that is a figure a link to its own explanation,
// each report line a link to that line in a read-only viewer), the short form
// of a figure as the tooltip of its cell or label, and each page's legend.
#pragma once

#include "explain/Explanation.h"
#include "facts/TurnFacts.h"
#include "pages/Pages.h"

#include <QDockWidget>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QModelIndex;
class QTabWidget;
class QTableView;
class QTextBrowser;
class QUrl;

namespace zm::shell {

inline constexpr const char* kExplainPanel = "&Explain";
inline constexpr const char* kExplainCell = "&Why this figure?";
inline constexpr const char* kExplainTitle = "Why?";
inline constexpr const char* kExplainNoReport = "Open a report to see how its figures were worked out.";

class ExplainPanel final : public QDockWidget {
    Q_OBJECT

public:
    // Reads the pages and the turn facts the main window holds; `shownNetwork`
    // gives the position of the network on the network page (-1 for none).
    // Adds "Explain" and "Why this figure?" (F1) to the window's View menu.
    ExplainPanel(QMainWindow& window, QMenu& view, QTabWidget& notebook, const Pages& pages, const TurnFacts& facts,
                 std::function<int()> shownNetwork);

    // A page's grid, the view of `name`: its cells get tooltips, and its
    // current cell is explained while the panel is shown.
    void Watch(QTableView* grid, GridName name);
    // A page's label, the control of `name`: when it shows a figure, hovering
    // over it shows its tooltip, and a click explains it.
    void Watch(QLabel* label, LabelName name);
    // A new load (or none): the rows and the labels are looked at afresh.
    void TurnChanged();

    // The figure of a grid's cell (a model index of its view), if it shows one.
    std::optional<FigureRef> FigureAt(const QTableView& grid, const QModelIndex& index);
    // A cell as a number for a spreadsheet: the figure's value as the CSV
    // files give it ("=>  3" is 3), the text shown for a cell of no figure.
    QString NumberAt(const QTableView& grid, const QModelIndex& index);
    // The short form: the figure, its value, and the rule with its inputs.
    QString ToolTipOf(const FigureRef& figure) const;
    // Shows the panel with the explanation of the figure (a link followed
    // later is added to the way back).
    void ShowFigure(const FigureRef& figure);
    // F1 on `page` (a page whose figures the panel does not know, as the Next
    // turn page's) runs `explain`, which shows its current figure.
    void ExplainPageWith(QWidget* page, std::function<void()> explain);
    // Shows the panel with an explanation worked out elsewhere (a projected
    // figure's), in place of the way back.
    void ShowWorkedOut(const Explanation& e);
    // F1: the current cell of the grid that has the focus (else the current page's first grid).
    void ExplainCurrentCell();
    // Follows a link of the explanation: "figure:N", "line:N?COLUMN#WHAT" or "back:".
    void FollowLink(const QUrl& link);

    QTextBrowser* Text() const { return text_; }
    // The width the panel takes when first shown: its share of the window.
    static int ShareOf(int windowWidth) { return windowWidth / 3; }
    QAction* ExplainCellAction() const { return explainCell_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CurrentCellChanged(QTableView* grid, const QModelIndex& index);
    void ShowExplanation(const Explanation& e);
    void ShowLegend();
    // The line in the viewer, its column marked (none for 0), in its table.
    void ShowReportLine(LineNumber line, std::size_t column, const QString& what);

    QMainWindow& window_;
    QTabWidget& notebook_;
    bool sized_ = false; // given its share of the window when first shown
    const Pages& pages_;
    const TurnFacts& facts_;
    std::function<int()> shownNetwork_;
    QTextBrowser* text_;
    QAction* explainCell_;
    std::vector<std::pair<QTableView*, GridName>> grids_;
    std::vector<std::pair<QLabel*, LabelName>> labels_;
    std::vector<FigureRef> shown_; // the figure shown last, and the way back to the first
    std::vector<FigureRef> links_; // the figures the shown explanation links to, by their number
    std::vector<std::pair<QWidget*, std::function<void()>>> pageExplainers_;
};

} // namespace zm::shell
