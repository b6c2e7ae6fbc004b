// The "Why?" panel, the tooltips of the figures and the pages' legends.
#include "shell/explain/ExplainPanel.h"

#include "base/RealText.h"
#include "explain/Explain.h"
#include "explain/FigureNames.h"
#include "explain/PageCells.h"
#include "shell/check/ReportCheckPage.h"
#include "shell/common/DisplayText.h"
#include "shell/common/MainPages.h"

#include <QAbstractProxyModel>
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QToolTip>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace zm::shell {
namespace {

// Turns a cell, a label or a clicked link into a FigureRef, has it explained from the turn facts,
// and renders the result as a tooltip or as HTML in the dock. Events of the watched grids and
// labels arrive through the event filter and the selection signals, and need Watch to have been
// called first. Two lists carry the state: shown_ is the trail behind the Back link, and links_
// gives the numbered links of the current text their figures. ShowFigure extends the trail, so a
// caller that starts a new one clears shown_ beforehand. Whatever replaces the text also rebuilds
// or empties links_.
QString Html(const std::string& cp1252) { return DisplayText(cp1252).toHtmlEscaped(); }

// A whole number is written without decimals, so 12 gives "12", while 2.5 goes to FixedText with 4
// as its second argument. The size test stands first so that Trunc is not applied to a value of
// 1e15 or more.
QString ValueText(Real value) {
    if (std::fabs(ToDouble(value)) < 1e15 && Real(Trunc(value)) == value) return QString::number(Trunc(value));
    return QString::fromStdString(FixedText(value, 4));
}

// The length is passed along because a string_view need not end in a null character.
QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString Legend(int page) { return FromView(PageLegend(page)); }

// The model index of the page's grid under any sorting or filtering proxy.
QModelIndex SourceIndex(QModelIndex index) {
    // Proxies may be stacked, so each turn of the loop goes one model down. An invalid index has
    // no model, which makes the cast null and ends the loop.
    while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(index.model())) {
        index = proxy->mapToSource(index);
    }
    return index;
}

} // namespace

// The window, the notebook, the pages and the facts are kept by reference and must outlive the
// panel. The free function is written shell::Text because the member Text() hides it inside the
// class.
ExplainPanel::ExplainPanel(QMainWindow& window, QMenu& view, QTabWidget& notebook, const Pages& pages,
                           const TurnFacts& facts, std::function<int()> shownNetwork)
    : QDockWidget(shell::Text(kExplainTitle), &window), window_(window), notebook_(notebook), pages_(pages),
      facts_(facts), shownNetwork_(std::move(shownNetwork)) {
    setObjectName(QStringLiteral("ExplainPanel"));
    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("ExplainText"));
    // With its own link handling on, the browser would try to load "figure:0" as a document;
    // switched off, it still emits anchorClicked, which FollowLink serves.
    text_->setOpenLinks(false);
    // A word is never broken: the steps' names and figures stay readable.
    text_->setWordWrapMode(QTextOption::WordWrap);
    connect(text_, &QTextBrowser::anchorClicked, this, &ExplainPanel::FollowLink);
    setWidget(text_);
    window.addDockWidget(Qt::RightDockWidgetArea, this);
    hide();

    // View: the panel shown or hidden, and F1 on a figure.
    QAction* toggle = toggleViewAction();
    toggle->setObjectName(QStringLiteral("Explain1"));
    toggle->setText(shell::Text(kExplainPanel));
    view.addAction(toggle);
    explainCell_ = view.addAction(shell::Text(kExplainCell));
    explainCell_->setObjectName(QStringLiteral("ExplainCell1"));
    explainCell_->setShortcut(QKeySequence(Qt::Key_F1));
    connect(explainCell_, &QAction::triggered, this, &ExplainPanel::ExplainCurrentCell);
    // Opening the panel by hand shows the legend only if no figure is on the trail; otherwise the
    // last explanation is still in the browser and stays.
    connect(toggle, &QAction::toggled, this, [this](bool shown) {
        if (shown && shown_.empty()) ShowLegend();
    });

    // The five pages come first in the notebook; their legends are the core's.
    for (int page = 0; page < kReportPages && page < notebook_.count(); ++page) {
        notebook_.setTabToolTip(page, Legend(page));
    }
    // The explained figure belongs to the page being left, so a visible panel drops the trail and
    // shows the new page's legend.
    connect(&notebook_, &QTabWidget::currentChanged, this, [this] {
        if (isVisible()) {
            shown_.clear();
            ShowLegend();
        }
    });
}

// The width is set once, at the first show while docked: a window 1200 wide gives the panel 400. A
// floating show leaves sized_ false, so the share is still applied at a later docked show, and
// after that the user's own width is kept.
void ExplainPanel::showEvent(QShowEvent* event) {
    QDockWidget::showEvent(event);
    if (sized_ || isFloating()) return;
    sized_ = true;
    window_.resizeDocks({this}, {ShareOf(window_.width())}, Qt::Horizontal);
}

// The grid needs its model before this call: setModel gives a view a new selection model, and the
// connection made here would stay with the old one. The filter sits on the viewport because that
// is the widget that receives an item view's tooltip events.
void ExplainPanel::Watch(QTableView* grid, GridName name) {
    grids_.emplace_back(grid, name);
    grid->viewport()->installEventFilter(this);
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, grid](const QModelIndex& index) { CurrentCellChanged(grid, index); });
}

void ExplainPanel::Watch(QLabel* label, LabelName name) {
    // Only the labels that show a figure are explained.
    if (std::find(kFigureLabels.begin(), kFigureLabels.end(), name) == kFigureLabels.end()) return;
    labels_.emplace_back(label, name);
    label->installEventFilter(this);
}

// Both lists refer to figures of the turn before, so they go first. A hidden panel needs no
// redraw: with the trail empty, its next opening shows the legend.
void ExplainPanel::TurnChanged() {
    shown_.clear();
    links_.clear();
    if (isVisible()) ShowLegend();
}

// Gives nothing for an invalid index or for a grid that was not passed to Watch. The view's index
// is mapped to the source first, so a sorted grid still names the right figure, and shownNetwork_
// is asked at each call, to follow the user's choice of network.
std::optional<FigureRef> ExplainPanel::FigureAt(const QTableView& grid, const QModelIndex& index) {
    const QModelIndex cell = SourceIndex(index);
    const auto watched = std::find_if(grids_.begin(), grids_.end(), [&](const auto& g) { return g.first == &grid; });
    if (!cell.isValid() || watched == grids_.end()) return std::nullopt;
    const GridName name = watched->second;
    // The model's row 0 is the grid's first row under the headings.
    return FigureAtCell(pages_, name, cell.column(), cell.row() + 1, CityOfRows(facts_, name), shownNetwork_());
}

// The explained value is either a Figure, written as a plain number, or a string, given as it is.
// A cell without an explanation falls back to its displayed text.
QString ExplainPanel::NumberAt(const QTableView& grid, const QModelIndex& index) {
    const std::optional<FigureRef> figure = FigureAt(grid, index);
    const std::optional<Explanation> e = figure ? Explain(facts_, *figure) : std::nullopt;
    if (!e) return index.data().toString();
    if (const Figure* number = std::get_if<Figure>(&e->value)) return QString::number(*number);
    return QString::fromStdString(std::get<std::string>(e->value));
}

// An empty result means no explanation; the event filter takes it as having no tip to show.
QString ExplainPanel::ToolTipOf(const FigureRef& figure) const {
    const std::optional<Explanation> e = Explain(facts_, figure);
    if (!e) return {};
    return DisplayText(e->title + ": " + e->shown + "\n" + e->summary);
}

// The figure goes on the trail before show(), since showing a hidden panel fires the toggle
// handler, which would draw the legend for an empty trail, and before ShowExplanation, which
// decides on the Back link by the trail's length. The same figure twice in a row is stored once.
// The argument may refer into links_, which ShowExplanation clears, so it must not be used after
// that call.
void ExplainPanel::ShowFigure(const FigureRef& figure) {
    const std::optional<Explanation> e = Explain(facts_, figure);
    if (!e) return;
    if (shown_.empty() || !(shown_.back() == figure)) shown_.push_back(figure);
    show();
    raise();
    ShowExplanation(*e);
}

// The trail is emptied, so this explanation has no Back link. Showing a hidden panel may then draw
// the legend, which is why the explanation is written last.
void ExplainPanel::ShowWorkedOut(const Explanation& e) {
    shown_.clear();
    show();
    raise();
    ShowExplanation(e);
}

void ExplainPanel::ExplainPageWith(QWidget* page, std::function<void()> explain) {
    pageExplainers_.emplace_back(page, std::move(explain));
}

void ExplainPanel::ExplainCurrentCell() {
    // Before a load F1 has no figure to explain.
    if (pages_.ReportFileName.empty()) return;
    // A page with its own explainer is served before any grid is looked at.
    for (const auto& [page, explain] : pageExplainers_) {
        if (notebook_.currentWidget() == page) {
            explain();
            return;
        }
    }
    QTableView* grid = nullptr;
    for (const auto& [candidate, name] : grids_) {
        if (candidate->hasFocus()) grid = candidate;
    }
    QWidget* page = notebook_.currentWidget();
    // Without a focused grid, the first one in the order of the Watch calls that lies on the
    // current page and has a current cell is taken.
    for (const auto& [candidate, name] : grids_) {
        if (grid == nullptr && page != nullptr && page->isAncestorOf(candidate) && candidate->currentIndex().isValid())
            grid = candidate;
    }
    show();
    raise();
    // F1 starts a new trail, so the figure found below gets no Back link to an earlier one.
    shown_.clear();
    if (grid != nullptr) {
        if (const std::optional<FigureRef> figure = FigureAt(*grid, grid->currentIndex())) {
            ShowFigure(*figure);
            return;
        }
    }
    ShowLegend();
}

void ExplainPanel::FollowLink(const QUrl& link) {
    const QString scheme = link.scheme();
    bool ok = false;
    const int number = link.path().toInt(&ok);
    if (scheme == QStringLiteral("figure") && ok && number >= 0 && static_cast<std::size_t>(number) < links_.size()) {
        ShowFigure(links_[static_cast<std::size_t>(number)]);
    } else if (scheme == QStringLiteral("line") && ok && number > 0) {
        ShowReportLine(static_cast<LineNumber>(number), link.query().toULongLong(), link.fragment());
    } else if (scheme == QStringLiteral("back") && shown_.size() > 1) {
        // With A and B on the trail, B is dropped, then A is copied and dropped too, because
        // ShowFigure puts it back; the trail ends as A alone. The copy is needed since pop_back
        // destroys the element.
        shown_.pop_back();
        const FigureRef previous = shown_.back();
        shown_.pop_back();
        ShowFigure(previous);
    }
}

bool ExplainPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        for (const auto& [grid, name] : grids_) {
            if (grid->viewport() != watched) continue;
            // The event's position is relative to the viewport, which is what indexAt expects.
            const std::optional<FigureRef> figure = FigureAt(*grid, grid->indexAt(help->pos()));
            const QString tip = figure ? ToolTipOf(*figure) : QString();
            if (tip.isEmpty()) {
                QToolTip::hideText();
            } else {
                QToolTip::showText(help->globalPos(), tip, grid->viewport());
            }
            // The event is consumed even without a tip, so the view shows no tooltip of its own
            // over a watched grid.
            return true;
        }
        // A label's tip is worked out when it is hovered over, as a cell's: a
        // national figure walks every city. A label of no figure leaves the
        // event to its frame, which has a hint of its own.
        for (const auto& [label, name] : labels_) {
            if (label != watched) continue;
            const std::optional<FigureRef> figure = FigureOfLabel(pages_, name);
            const QString tip = figure ? ToolTipOf(*figure) : QString();
            if (tip.isEmpty()) return false;
            QToolTip::showText(help->globalPos(), tip, label);
            return true;
        }
    }
    // A press on a figure's label starts a new trail and opens the panel if it is hidden. The
    // event is not consumed, so the label still receives it.
    if (event->type() == QEvent::MouseButtonPress) {
        for (const auto& [label, name] : labels_) {
            if (label != watched) continue;
            if (const auto figure = FigureOfLabel(pages_, name)) {
                shown_.clear();
                ShowFigure(*figure);
            }
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

// Moving through a grid replaces the trail at each cell, so Back leads only through links followed
// from the current cell. A hidden panel is not opened by the move.
void ExplainPanel::CurrentCellChanged(QTableView* grid, const QModelIndex& index) {
    if (!isVisible()) return;
    shown_.clear();
    if (const std::optional<FigureRef> figure = FigureAt(*grid, index)) {
        ShowFigure(*figure);
    } else {
        ShowLegend();
    }
}

// Each piece is filled in by arg before it is appended, so percent signs in the text built so far
// are not read as place markers. Names, summaries and steps are escaped by Html, since they are
// data and may contain "<" or "&".
void ExplainPanel::ShowExplanation(const Explanation& e) {
    links_.clear();
    QString html = QStringLiteral("<h3>%1</h3><p>Shows <b>%2</b>: %3</p>")
                       .arg(Html(e.title), Html(e.shown), Html(e.summary).replace(QLatin1Char('\n'), "<br>"));
    if (!e.inputs.empty()) {
        html += QStringLiteral("<p><b>Inputs</b></p><ul>");
        for (const ExplainedInput& input : e.inputs) {
            html += QStringLiteral("<li>%1: %2").arg(Html(input.name), ValueText(input.value));
            if (input.place.line != 0) {
                QString where = QStringLiteral("line %1").arg(input.place.line);
                if (input.place.column != 0) where += QStringLiteral(", column %1").arg(input.place.column);
                // The encoding keeps blanks, quotes and "#" out of the link. The encoded name and
                // the link's text must go into one arg call: a comma becomes "%2C", which a
                // further call would take for marker %2 and replace instead of %4.
                html += QStringLiteral(" (<a href=\"line:%1?%2#%3\">%4</a>)")
                            .arg(input.place.line)
                            .arg(input.place.column)
                            .arg(QString::fromLatin1(QUrl::toPercentEncoding(DisplayText(input.name))), where);
            }
            // The link is offered only when its figure can be explained, so it does not lead
            // nowhere. Its number is the size of links_ before the push, hence the index of the
            // new entry: the first link is "figure:0".
            if (input.figure && Explain(facts_, *input.figure)) {
                html += QStringLiteral(" <a href=\"figure:%1\">why?</a>").arg(links_.size());
                links_.push_back(*input.figure);
            }
            html += QStringLiteral("</li>");
        }
        html += QStringLiteral("</ul>");
    }
    // Each step on its lines, in the fixed font, wrapped at blanks where the panel is narrower.
    html += QStringLiteral("<p><b>Steps</b></p><p style=\"white-space: pre-wrap; font-family: monospace\">");
    // The steps are joined by plain line breaks, which the paragraph's pre-wrap style keeps.
    QStringList steps;
    for (const std::string& step : e.steps) steps << Html(step);
    html += steps.join(QLatin1Char('\n')) + QStringLiteral("</p>");
    // The shown figure is itself the last on the trail, so there is something to go back to only
    // from two entries on.
    if (shown_.size() > 1) html += QStringLiteral("<p><a href=\"back:\">Back</a></p>");
    if (const std::string_view note = FigureNote(e.figure); !note.empty())
        html += QStringLiteral("<p><i>%1</i></p>").arg(FromView(note).toHtmlEscaped());
    text_->setHtml(html);
}

// Empties links_ but leaves the trail alone; callers that want a new start clear shown_
// themselves.
void ExplainPanel::ShowLegend() {
    links_.clear();
    if (pages_.ReportFileName.empty()) {
        // No report yet: no page's marks to explain.
        text_->setHtml(QStringLiteral("<p>%1</p>").arg(shell::Text(kExplainNoReport).toHtmlEscaped()));
        return;
    }
    const int page = notebook_.currentIndex();
    QString html;
    // A tab after the report pages, or no tab at all (-1), has no legend here and gets just the
    // hint below.
    if (page >= 0 && page < kReportPages) html = QStringLiteral("<p>%1</p>").arg(Legend(page).toHtmlEscaped());
    html += QStringLiteral("<p>Choose a figure (a cell or a label of the page) to see how it was worked out.</p>");
    text_->setHtml(html);
}

void ExplainPanel::ShowReportLine(LineNumber line, std::size_t column, const QString& what) {
    if (pages_.ReportFileName.empty()) return;
    const QString message = what.isEmpty() ? QStringLiteral("Line %1 of the report.").arg(line)
                                           : QStringLiteral("Line %1 of the report: %2.").arg(line).arg(what);
    const CitedLine cited{line, message, {}, column, TableOfLine(facts_.tables, line)};
    auto* viewer = new ReportLineViewer(pages_.ReportFileName, cited, this);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->show();
}

} // namespace zm::shell
