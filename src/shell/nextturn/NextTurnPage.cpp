// The Next turn page.
#include "shell/nextturn/NextTurnPage.h"

#include "base/AtomicFile.h"
#include "base/Encoding.h"
#include "base/UserError.h"
#include "projection/Messages.h"
#include "projection/PlanFile.h"
#include "projection/ProjectionExplain.h"
#include "report/LoadServices.h"
#include "shell/common/Dialogs.h"
#include "shell/common/DisplayText.h"
#include "shell/common/PageWidgets.h"
#include "shell/nextturn/NextTurnMessages.h"
#include "shell/nextturn/ProjectedModel.h"
#include "shell/nextturn/WhatIfModel.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <filesystem>

namespace zm::shell {
namespace {

// Runs the page around one plan: each change of the plan ends in Recompute, which projects the
// report's facts again and hands the result to the tables, the edit list and the buttons. Show
// borrows the facts and leaves the costly work until the page is visible or a caller asks for the
// projection. The catalogue, which names figures and networks, is likewise made once on first
// need. The table models keep plain pointers into the facts and the projection, so they must be
// given new ones, or null, whenever those change.
QTableView* NewTable(QWidget* parent, const char* objectName, QAbstractItemModel* model) {
    auto* view = new QTableView(parent);
    view->setObjectName(QString::fromLatin1(objectName));
    view->setModel(model);
    view->setFont(FixedFont());
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    // The row height comes from the view's own font metrics, so the font has to be set before this
    // line.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + Scaled(*view, 4));
    // Widths from the first rows: the what-if table has a row a city.
    view->horizontalHeader()->setResizeContentsPrecision(200);
    return view;
}

QString TurnText(const ProjectedTurn& turn) { return QString::fromStdString(ProjectedTurnText(turn)); }

// Show and Recompute both use this, so the line reads the same before and after the figures are
// made. The two values are filled in with one arg call, so a marker inside the first is not
// replaced by the second.
QString FromToText(const ProjectedTurn& from, const ProjectedTurn& to) {
    return Text(kNextTurnFromTo).arg(TurnText(from), TurnText(to));
}

// Titled boxes for the page's parts.
QWidget* Titled(QWidget* parent, const char* objectName, const char* title, QWidget* body, QWidget* beside = nullptr) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QHBoxLayout;
    heading->addWidget(NewLabel(box, objectName, Text(title), Bold | Blue));
    // The optional widget takes the rest of the heading's line, as the network choice does.
    if (beside != nullptr) heading->addWidget(beside, 1);
    layout->addLayout(heading);
    // Adding the body to the layout moves it from the page to this box, which then owns it.
    layout->addWidget(body, 1);
    return box;
}

} // namespace

// Builds models before the views that read them, connects the signals, lays the widgets out and
// ends with Clear, so the page starts in the same empty state it has between two reports.
NextTurnPage::NextTurnPage(QWidget* parent, Dialogs& dialogs, std::function<void(const Explanation&)> showWhy)
    : QWidget(parent), dialogs_(dialogs), showWhy_(std::move(showWhy)) {
    setObjectName(QStringLiteral("NextTurnPage"));
    title_ = NewLabel(this, "NextTurnTitle", Text(kProjectionTitle), Bold | Blue);
    turns_ = NewLabel(this, "NextTurnTurns", QString(), Bold | Wrapped);
    apply_ = NewButton(this, "ApplyRecommendations", kApplyRecommendations);
    reset_ = NewButton(this, "ResetWhatIf", kResetWhatIf);
    why_ = NewButton(this, "NextTurnWhy", kWhyProjected);
    connect(apply_, &QPushButton::clicked, this, &NextTurnPage::ApplyRecommendations);
    connect(reset_, &QPushButton::clicked, this, &NextTurnPage::Reset);
    connect(why_, &QPushButton::clicked, this, &NextTurnPage::ExplainCurrentFigure);

    // The tooltip of a projected figure: its rule and terms in a line or two.
    const auto tipOf = [this](const FigureId& figure) {
        // This runs when a tooltip is asked for, not when the model is made, so it reads the plan
        // and projection of that moment. A projection implies facts, since Clear drops both.
        if (!projection_) return QString();
        const std::optional<Explanation> e = ExplainProjected(*facts_, plan_, *projection_, figure);
        // Explanations are in the report's code page, as the panel shows them.
        return e ? DisplayText(e->title + ": " + e->shown + "\n" + e->summary) : QString();
    };
    nationalModel_ = new ProjectedModel(tipOf, this);
    networkModel_ = new ProjectedModel(tipOf, this);
    national_ = NewTable(this, "NextTurnNational", nationalModel_);
    network_ = NewTable(this, "NextTurnNetwork", networkModel_);
    for (QTableView* table : {national_, network_}) {
        // With editing off, a double click is free to mean Why? here.
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        connect(table, &QTableView::clicked, this, [this, table] { lastTable_ = table; });
        connect(table, &QTableView::doubleClicked, this, [this, table] {
            // Set before the call because ExplainCurrentFigure picks its table from it.
            lastTable_ = table;
            ExplainCurrentFigure();
        });
    }
    networkChoice_ = new QComboBox(this);
    networkChoice_->setObjectName(QStringLiteral("NextTurnNetworkChoice"));
    connect(networkChoice_, &QComboBox::currentIndexChanged, this, &NextTurnPage::ShowNetwork);

    edits_ = new QListWidget(this);
    edits_->setObjectName(QStringLiteral("NextTurnEdits"));
    // The row of the list is passed on as the position in the projection's edits, which FillEdits
    // puts first.
    connect(edits_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { GoToEdit(edits_->row(item)); });
    // The model doesn't store an edit itself: the typed text goes through SetInput, and the new
    // value comes back with the next projection.
    whatIfModel_ = new WhatIfModel([this](const FigureId& f, const QString& text) { return SetInput(f, text); }, this);
    whatIf_ = NewTable(this, "WhatIf", whatIfModel_);
    whatIf_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    notModelled_ = NewLabel(this, "NextTurnNotModelled", QString(), Wrapped);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(turns_, 1);
    buttons->addWidget(apply_);
    buttons->addWidget(reset_);
    buttons->addWidget(why_);
    // Made without a parent; it gets one when it is added to the outer splitter, and that one when
    // it joins the page's layout.
    auto* tables = new QSplitter(Qt::Horizontal);
    tables->addWidget(Titled(tables, "NextTurnNationalHeading", kNationalHeading, national_));
    tables->addWidget(Titled(tables, "NextTurnNetworkHeading", kNetworkHeading, network_, networkChoice_));
    tables->addWidget(Titled(tables, "NextTurnEditsHeading", kEditsHeading, edits_));
    auto* all = new QSplitter(Qt::Vertical);
    all->addWidget(tables);
    all->addWidget(Titled(all, "WhatIfHeading", kWhatIfHeading, whatIf_));
    // Extra height is shared 2 to 3 between the upper tables and the what-if table.
    all->setStretchFactor(0, 2);
    all->setStretchFactor(1, 3);
    auto* layout = new QVBoxLayout(this);
    const int margin = Scaled(*this, 8);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(title_);
    layout->addLayout(buttons);
    layout->addWidget(all, 1);
    layout->addWidget(notModelled_);
    Clear();
}

NextTurnPage::~NextTurnPage() = default;

// Starts from Clear, so no plan, skipped edit or warning of the previous report carries over. Only
// the pointer to the facts is kept.
void NextTurnPage::Show(const TurnFacts& facts, std::size_t checkErrors) {
    Clear();
    facts_ = &facts;
    if (checkErrors > 0) {
        std::string warning(kCheckFoundErrors);
        // The text must contain %1: without it find gives npos and replace throws
        // std::out_of_range. With 3 errors the marker's two characters become "3". The warning is
        // used by Printout alone.
        warning.replace(warning.find("%1"), 2, std::to_string(checkErrors));
        warnings_.push_back(warning);
    }
    // Which turns it goes from and to is known at once; the figures wait
    // until they are needed.
    bool hasNextTurn = false;
    try {
        turns_->setText(FromToText({facts.heading.turn, facts.heading.season}, NextTurnOf(facts)));
        // Reached only when NextTurnOf did not throw; otherwise the reason stands in place of the
        // turns and the page reports that no projection is available.
        hasNextTurn = true;
    } catch (const UserError& e) {
        turns_->setText(QString::fromUtf8(e.what()));
    }
    // Null edits make the table show the report's own values.
    whatIfModel_->Show(facts_, nullptr);
    // The catalogue is not made yet, which is fine here: an empty list needs no figure names and
    // only gets the "none" line.
    FillEdits({});
    // The what-if table's widths are measured when the page shows: measuring
    // a city's every input is much of what a large report's page costs.
    whatIfWidthsPending_ = true;
    // Sent before a projection is made, so that a failure in Recompute below can still correct it
    // with false.
    emit ProjectionAvailable(hasNextTurn);
    // A page already on screen gets no show event for the new report, so the work of showEvent is
    // done here.
    if (isVisible()) {
        MakeProjection();
        FitWhatIfColumns();
    }
}

// The models let go of their pointers first, because they point into the projection and the facts
// dropped after them.
void NextTurnPage::Clear() {
    whatIfModel_->Show(nullptr, nullptr);
    nationalModel_->Show(nullptr, Scope::National);
    networkModel_->Show(nullptr, Scope::Network);
    projection_.reset();
    catalogue_.reset();
    facts_ = nullptr;
    projected_ = false;
    plan_ = {};
    skipped_.clear();
    warnings_.clear();
    // Emptying the choice can call ShowNetwork through its signal; the projection is already gone
    // by then, so that call only empties the network table again.
    networkChoice_->clear();
    edits_->clear();
    turns_->clear();
    notModelled_->clear();
    for (QPushButton* button : {apply_, reset_, why_}) button->setEnabled(false);
    emit ProjectionAvailable(false);
}

// Does nothing when the catalogue exists, so callers that need names can call it freely before
// using catalogue_.
void NextTurnPage::MakeCatalogue() {
    if (facts_ == nullptr || catalogue_ != nullptr) return;
    catalogue_ = std::make_unique<FigureCatalogue>(*facts_);
    QStringList names;
    for (const std::string& name : catalogue_->NetworkLabels()) names << DisplayText(name);
    // Adding items to an empty choice makes the first one current and would call ShowNetwork;
    // Recompute does that itself once the projection is in place.
    networkChoice_->blockSignals(true);
    networkChoice_->addItems(names);
    networkChoice_->blockSignals(false);
}

// Tests projected_ rather than projection_, so a projection that failed is not tried again at each
// call; a changed plan still runs Recompute directly.
void NextTurnPage::MakeProjection() {
    if (!projected_) Recompute();
}

// Projects facts and plan from scratch, whether or not a projection exists, and brings every part
// of the page in line with the result.
void NextTurnPage::Recompute() {
    if (facts_ == nullptr) return;
    MakeCatalogue();
    // Set before the run, so that a failure counts as done too.
    projected_ = true;
    CollectingObserver observer;
    PlentyOfMemory memory; // one more run of the passes on figures already in memory
    LoadServices services{observer, memory};
    // The result is built aside: while Project runs, the models still point into the old
    // projection, which must stay whole.
    std::optional<Projection> next;
    try {
        next = Project(*facts_, plan_, services);
    } catch (const UserError& e) {
        // On failure the models are emptied before the projection they point into is destroyed,
        // and the reason takes the place of the turns.
        nationalModel_->Show(nullptr, Scope::National);
        networkModel_->Show(nullptr, Scope::Network);
        whatIfModel_->EditsChanged(nullptr);
        projection_.reset();
        turns_->setText(QString::fromUtf8(e.what()));
        for (QPushButton* button : {apply_, reset_, why_}) button->setEnabled(false);
        emit ProjectionAvailable(false);
        return;
    }
    // The tables are given the new projection before anything is painted;
    // their rows stay where they were, the current cell too.
    projection_ = std::move(next);
    turns_->setText(FromToText(projection_->from, projection_->to));
    // Needed even when the figures are the same ones, because the rows point to elements of the
    // projection just replaced.
    nationalModel_->Show(&*projection_, Scope::National);
    // Passes the current choice again, so a recomputation keeps the chosen network.
    ShowNetwork(networkChoice_->currentIndex());
    whatIfModel_->EditsChanged(&projection_->edits);
    QStringList notModelled;
    for (const std::string& text : projection_->notModelled) notModelled << QString::fromStdString(text);
    notModelled_->setText(Text(kNotModelledHeading) + notModelled.join(QStringLiteral("; ")));
    FillEdits(projection_->edits);
    apply_->setEnabled(!plan_.recommended);
    // Skipped edits count too: a plan whose edits were all skipped leaves nothing in plan_, yet
    // Reset can still clear their lines.
    reset_->setEnabled(plan_.recommended || !plan_.edits.empty() || !skipped_.empty());
    why_->setEnabled(true);
    // The network table is fitted in ShowNetwork; the what-if table is left alone here, since
    // measuring it is slow.
    national_->resizeColumnsToContents();
    emit ProjectionAvailable(true);
}

// Repeated shows are cheap: both calls return at once when their work has been done since the last
// Show.
void NextTurnPage::showEvent(QShowEvent* event) {
    MakeProjection();
    FitWhatIfColumns();
    QWidget::showEvent(event);
}

// Runs once for each report, so widths dragged by hand outlast later edits.
void NextTurnPage::FitWhatIfColumns() {
    if (!whatIfWidthsPending_) return;
    whatIfWidthsPending_ = false;
    whatIf_->resizeColumnsToContents();
}

// The position in the choice is used as the network's subject number, so the names must stay in
// the catalogue's order. An empty choice has the index -1, which empties the table.
void NextTurnPage::ShowNetwork(int network) {
    if (!projection_ || network < 0) {
        networkModel_->Show(nullptr, Scope::Network);
        return;
    }
    networkModel_->Show(&*projection_, Scope::Network, static_cast<std::size_t>(network));
    network_->resizeColumnsToContents();
}

// Edits made come first and skipped ones after them; GoToEdit depends on that order. A list with
// edits needs the catalogue for their names.
void NextTurnPage::FillEdits(const std::vector<EditMade>& edits) {
    edits_->clear();
    for (const EditMade& edit : edits) {
        edits_->addItem(Text(kEditLine).arg(DisplayText(catalogue_->Name(edit.figure))).arg(edit.from).arg(edit.to));
    }
    for (const std::string& skipped : skipped_)
        edits_->addItem(Text(kSkippedEdit).arg(QString::fromStdString(skipped)));
    if (edits_->count() == 0) edits_->addItem(Text(kNoEdits));
}

void NextTurnPage::GoToEdit(int row) {
    // Rows past the edits are skipped lines or the "none" text and lead nowhere: with 2 edits and
    // 1 skipped, rows 0 and 1 jump to a cell and row 2 does nothing.
    if (!projection_ || row < 0 || row >= static_cast<int>(projection_->edits.size())) return;
    const QModelIndex cell = whatIfModel_->IndexOf(projection_->edits[static_cast<std::size_t>(row)].figure);
    // A figure without a cell in the what-if table gives an invalid index.
    if (!cell.isValid()) return;
    whatIf_->setCurrentIndex(cell);
    whatIf_->scrollTo(cell);
    whatIf_->setFocus();
}

void NextTurnPage::ApplyRecommendations() {
    if (facts_ == nullptr) return;
    // Only the flag changes, so edits already in the plan stay.
    plan_.recommended = true;
    Recompute();
}

void NextTurnPage::Reset() {
    if (facts_ == nullptr) return;
    // An empty plan drops the recommendations along with the edits.
    plan_ = {};
    skipped_.clear();
    Recompute();
}

// Replaces the plan and the skipped list as a whole; nothing of the former plan is merged in.
void NextTurnPage::UsePlan(ProjectionPlan plan, std::vector<std::string> skipped) {
    if (facts_ == nullptr) return;
    plan_ = std::move(plan);
    skipped_ = std::move(skipped);
    Recompute();
}

// True means that the input was accepted, not that the projection succeeded: Recompute shows its
// own failure in the turns line.
bool NextTurnPage::SetInput(const FigureId& figure, const QString& text) {
    if (facts_ == nullptr) return false;
    // An input can be set before the page was ever shown, when there is no catalogue yet.
    MakeCatalogue();
    try {
        // The qualifier is needed: the plain name would find this member function instead of the
        // free one.
        zm::SetInput(*catalogue_, figure, text.toStdString(), plan_);
    } catch (const EditError& e) {
        dialogs_.Error(this, QString::fromUtf8(e.what()));
        return false;
    }
    Recompute();
    return true;
}

// The pointer leads into projection_, so it must not be kept across a Show, a Clear or a change of
// the plan.
const Projection* NextTurnPage::Shown() {
    MakeProjection();
    return projection_ ? &*projection_ : nullptr;
}

std::optional<ProjectionPrintout> NextTurnPage::Printout() {
    // A projection being there means that Recompute got through, so the facts and the catalogue
    // used below exist too.
    if (Shown() == nullptr) return std::nullopt;
    return ProjectionPrintoutOf(*facts_, *projection_, *catalogue_, warnings_, skipped_);
}

void NextTurnPage::WriteCsv(std::ostream& out) {
    if (Shown() != nullptr) WriteProjectionCsv(*projection_, *catalogue_, out);
}

namespace {

// Where a plan is first suggested: beside the report, under its name.
QString SuggestedPlanPath(const std::string& reportFileName) {
    const QFileInfo report(FileNameText(reportFileName));
    // completeBaseName drops only the last extension: "t12.a.rep" suggests "t12.a.plan.json" in
    // the same folder.
    return report.dir().filePath(report.completeBaseName() + Text(kPlanSuffix));
}

// Compares the files on disk, not the spelling of their paths, so a relative path or a link to the
// same file is recognised. A file that does not exist yet counts as different.
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}

// A plan is a few kilobytes; a file far larger is none.
constexpr qint64 kLargestPlan = 16 * 1024 * 1024;

} // namespace

void NextTurnPage::SavePlan(const std::string& reportFileName) {
    if (facts_ == nullptr) return;
    // Saving needs names but no projection, so none is made for it.
    MakeCatalogue();
    const QString file =
        dialogs_.SaveFileName(this, Text(kSavePlanCaption), SuggestedPlanPath(reportFileName), Text(kPlanFilter));
    if (file.isEmpty()) return;
    const std::string path = FileNameBytes(file);
    // Has to come before the write, which would replace the report.
    if (SameFile(path, reportFileName)) {
        dialogs_.Error(this, Text(kPlanOverReport));
        return;
    }
    // The name without its folder is what goes to PlanJson.
    const std::string reportName = FileNameBytes(QFileInfo(FileNameText(reportFileName)).fileName());
    try {
        WriteFileAtomically(path, PlanJson(*catalogue_, plan_, reportName));
    } catch (const UserError& e) {
        dialogs_.Error(this, QString::fromUtf8(e.what()));
        return;
    }
    dialogs_.Information(this, Text(kPlanSaved).arg(QDir::toNativeSeparators(file)));
}

void NextTurnPage::OpenPlan(const std::string& reportFileName) {
    if (facts_ == nullptr) return;
    MakeCatalogue();
    const QString file = dialogs_.OpenFileName(
        this, Text(kOpenPlanCaption), QFileInfo(FileNameText(reportFileName)).absolutePath(), Text(kPlanFilter));
    if (file.isEmpty()) return;
    const QString shown = QDir::toNativeSeparators(file);
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        dialogs_.Error(this, Text(kCannotReadPlan).arg(shown, in.errorString()));
        return;
    }
    // Checked before reading, so an oversized file is not loaded into memory. Exactly 16777216
    // bytes still pass.
    if (in.size() > kLargestPlan) {
        dialogs_.Error(this, Text(kNotAPlan).arg(shown, Text(kPlanTooLarge)));
        return;
    }
    const QByteArray bytes = in.readAll();
    OpenedPlan opened;
    try {
        opened = ReadPlan(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), *catalogue_);
    } catch (const PlanError& e) {
        // The page keeps its present plan, since UsePlan has not been reached.
        dialogs_.Error(this, Text(kNotAPlan).arg(shown, QString::fromUtf8(e.what())));
        return;
    }
    // Counted now because the list is moved away on the next line.
    const std::size_t skipped = opened.skipped.size();
    UsePlan(std::move(opened.plan), std::move(opened.skipped));
    // Shown after UsePlan, so the skipped edits are already in the list the message speaks of.
    if (skipped > 0) dialogs_.Information(this, Text(kPlanEditsSkipped).arg(shown).arg(skipped));
}

void NextTurnPage::ExplainCurrentFigure() {
    if (Shown() == nullptr || !showWhy_) return;
    // Before any click in either table, the national one is meant.
    QTableView* table = lastTable_ != nullptr ? lastTable_ : national_;
    const QModelIndex current = table->currentIndex();
    if (!current.isValid()) return;
    // The cast holds because lastTable_ is only ever set to the national or the network table, and
    // both have a ProjectedModel.
    const auto* model = static_cast<const ProjectedModel*>(table->model());
    const FigureId figure = model->FigureOfRow(current.row()).figure;
    if (const std::optional<Explanation> e = ExplainProjected(*facts_, plan_, *projection_, figure)) showWhy_(*e);
}

} // namespace zm::shell
