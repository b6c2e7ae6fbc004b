// The Next turn page, after the Report check page: the turn the report leads
// to, computed by the projection from the pages' own figures. The national
// table and the chosen network's table with now, next and when each stock
// runs out (red when within a few turns), the list of the edits made, the
// what-if table where every city's inputs can be edited (every figure
// recomputed at once), Reset and "Apply recommendations", Why? on every
// projected figure, and once what the projection does not model. It holds
// the plan and the projection shown; the turn facts are the window's. The
// projection is one more run of the passes: it is made when first needed
// (the page shown, printed or exported, an input or a plan), never at a
// load, which shows the first page.
#pragma once

#include "explain/Explanation.h"
#include "facts/FigureCatalogue.h"
#include "projection/Projection.h"
#include "projection/ProjectionPlan.h"
#include "projection/ProjectionReport.h"

#include <QWidget>

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QShowEvent;
class QTableView;

namespace zm::shell {

class Dialogs;
class ProjectedModel;
class WhatIfModel;

class NextTurnPage final : public QWidget {
    Q_OBJECT

public:
    // `showWhy` shows an explanation in the "Why?" panel.
    NextTurnPage(QWidget* parent, Dialogs& dialogs, std::function<void(const Explanation&)> showWhy);
    ~NextTurnPage() override;

    // A report was loaded: its next turn without edits. `facts` lives until
    // the next Show or Clear; `checkErrors` the report check's errors in it.
    void Show(const TurnFacts& facts, std::size_t checkErrors = 0);
    // Before another load: nothing shown.
    void Clear();

    // The buttons' commands.
    void ApplyRecommendations();
    void Reset();
    // Why? on the current figure of the national or the network table.
    void ExplainCurrentFigure();
    // The plan made the page's (a plan opened), with the edits of it that
    // could not be made listed as skipped.
    void UsePlan(ProjectionPlan plan, std::vector<std::string> skipped);

    // File, "Save plan...": the plan into a file chosen beside the report
    // (written whole or not at all; never over the report). File, "Open
    // plan...": a plan file made the page's, its edits of cities the report
    // lacks listed as skipped. `reportFileName` is the loaded report's.
    void SavePlan(const std::string& reportFileName);
    void OpenPlan(const std::string& reportFileName);

    // One input edited (as the what-if table does it); false with the reason
    // shown when the text does not fit the input.
    bool SetInput(const FigureId& figure, const QString& text);

    // What is shown, made on first need: null before a report (or when it
    // has no next turn).
    const Projection* Shown();
    const ProjectionPlan& Plan() const { return plan_; }
    const std::vector<std::string>& Skipped() const { return skipped_; }
    // What the printed Projection report shows; none when nothing is shown.
    std::optional<ProjectionPrintout> Printout();
    // The projection shown as CSV (nothing is shown: nothing written).
    void WriteCsv(std::ostream& out);

signals:
    // Whether the projection can be printed, exported and planned: at each
    // Show (from the report's season, before the projection is made) and
    // Clear, and whenever it is made again.
    void ProjectionAvailable(bool available);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The what-if table's column widths, once after each Show, when shown.
    void FitWhatIfColumns();
    // The catalogue with the network choice's names, and the projection of
    // the plan: each made on first need after a Show.
    void MakeCatalogue();
    void MakeProjection();
    void Recompute();
    void ShowNetwork(int network);
    void FillEdits(const std::vector<EditMade>& edits);
    void GoToEdit(int row);

    Dialogs& dialogs_;
    std::function<void(const Explanation&)> showWhy_;
    const TurnFacts* facts_ = nullptr;
    std::unique_ptr<FigureCatalogue> catalogue_;
    ProjectionPlan plan_;
    std::vector<std::string> skipped_; // the plan's edits not made, each with its reason
    std::vector<std::string> warnings_;
    std::optional<Projection> projection_;
    bool projected_ = false; // Recompute ran since the Show (projection_ is none when it failed)

    QLabel* title_ = nullptr;
    QLabel* turns_ = nullptr;
    QLabel* notModelled_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* reset_ = nullptr;
    QPushButton* why_ = nullptr;
    ProjectedModel* nationalModel_ = nullptr;
    ProjectedModel* networkModel_ = nullptr;
    QTableView* national_ = nullptr;
    QTableView* network_ = nullptr;
    QTableView* lastTable_ = nullptr; // the projected table last clicked, for Why?
    QComboBox* networkChoice_ = nullptr;
    QListWidget* edits_ = nullptr;
    WhatIfModel* whatIfModel_ = nullptr;
    QTableView* whatIf_ = nullptr;
    bool whatIfWidthsPending_ = false;
};

} // namespace zm::shell
