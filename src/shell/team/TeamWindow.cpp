// The Team window: its controls, the team's load, and the explanation of a
// country's figure.
#include "shell/team/TeamWindow.h"

#include "base/UserError.h"
#include "explain/Explain.h"
#include "shell/common/Dialogs.h"
#include "shell/common/DisplayText.h"
#include "shell/common/GridCopy.h"
#include "shell/common/LoadJob.h"
#include "shell/common/Messages.h"
#include "shell/common/PageWidgets.h"
#include "shell/print/PrintingHandler.h"
#include "shell/team/TeamMessages.h"
#include "shell/team/TeamTableModel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace zm::shell {
namespace {

// Runs the Team window: a dialog gives paths, Open hands them to a background job, and
// LoadFinished puts the job's team into team_ and shows it. A non-null job_ marks a load as
// running, so Open sets it before EnableButtons and LoadFinished empties it first. The model reads
// team_.countries in place, which is why a change to the team ends in ShowTeam. paths_ belongs to
// the team shown, while loadingPaths_ waits until the load succeeds. The table shows the model
// through a sorting proxy, so cells picked in it are mapped back before their row or column is
// used.
QString Html(const std::string& cp1252) { return DisplayText(cp1252).toHtmlEscaped(); }

// The explanation as the "Why?" panel words it, without its links.
QString ExplanationHtml(const Explanation& e, const std::string& country) {
    // The texts filled in are escaped by Html first, as the patterns bring their own markup. Each
    // arg call here fills both places at once, so a %1 or %2 inside a title is left alone.
    QString html = QStringLiteral("<h3>%1</h3><p>%2</p>")
                       .arg(Text(kTeamExplainOf).arg(Html(e.title), Html(country)),
                            Text(kTeamExplainShows).arg(Html(e.shown), Html(e.summary)));
    if (!e.inputs.empty()) {
        html += QStringLiteral("<ul>");
        for (const ExplainedInput& input : e.inputs) {
            html += QStringLiteral("<li>%1").arg(Html(input.name));
            if (input.place.line != 0) html += QStringLiteral(" (line %1)").arg(input.place.line);
            html += QStringLiteral("</li>");
        }
        html += QStringLiteral("</ul>");
    }
    if (!e.steps.empty()) {
        html += QStringLiteral("<ol>");
        for (const std::string& step : e.steps) html += QStringLiteral("<li>%1</li>").arg(Html(step));
        html += QStringLiteral("</ol>");
    }
    return html;
}

std::vector<std::string> FileNames(const QStringList& paths) {
    std::vector<std::string> names;
    for (const QString& path : paths) names.push_back(FileNameBytes(path));
    return names;
}

} // namespace

// lastDir_ reads startDir from the member services_, as the parameter has been moved from by then;
// services_ must therefore stay declared before lastDir_.
TeamWindow::TeamWindow(TeamServices services, QWidget* parent)
    : QWidget(parent, Qt::Window), services_(std::move(services)), lastDir_(services_.startDir) {
    setObjectName(QStringLiteral("TeamWindow"));
    setWindowTitle(Text(kTeamCaption));
    BuildControls();
    resize(900, 640);
}

// The table's views outlive the team (they go with the window's children, after
// its members): they must find no countries by then.
TeamWindow::~TeamWindow() { model_->Clear(); }

void TeamWindow::BuildControls() {
    openFiles_ = NewButton(this, "TeamOpenFiles", kTeamOpenFiles);
    openFolder_ = NewButton(this, "TeamOpenFolder", kTeamOpenFolder);
    addFiles_ = NewButton(this, "TeamAddFiles", kTeamAddFiles);
    removeCountry_ = NewButton(this, "TeamRemoveCountry", kTeamRemoveCountry);
    copyTable_ = NewButton(this, "TeamCopyTable", kTeamCopyTable);
    print_ = NewButton(this, "TeamPrint", kTeamPrint);
    preview_ = NewButton(this, "TeamPreview", kTeamPreview);
    pdf_ = NewButton(this, "TeamPdf", kTeamPdf);
    cancel_ = NewButton(this, "TeamCancelLoad", kCancelLoad);
    connect(openFiles_, &QPushButton::clicked, this, &TeamWindow::ChooseFiles);
    connect(openFolder_, &QPushButton::clicked, this, &TeamWindow::ChooseFolder);
    connect(addFiles_, &QPushButton::clicked, this, &TeamWindow::AddFiles);
    connect(removeCountry_, &QPushButton::clicked, this, &TeamWindow::RemoveCurrentCountry);
    connect(copyTable_, &QPushButton::clicked, this, &TeamWindow::CopyTable);
    connect(print_, &QPushButton::clicked, this, &TeamWindow::Print);
    connect(preview_, &QPushButton::clicked, this, &TeamWindow::Preview);
    connect(pdf_, &QPushButton::clicked, this, &TeamWindow::SaveAsPdf);
    connect(cancel_, &QPushButton::clicked, this, &TeamWindow::CancelLoad);

    status_ = new QLabel(Text(kTeamNothingOpen), this);
    status_->setObjectName(QStringLiteral("TeamStatus"));
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("TeamLoadProgress"));

    model_ = new TeamTableModel(this);
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    sorted_->setSortRole(Qt::UserRole);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("TeamTable"));
    table_->setModel(sorted_);
    // Switching sorting on sorts at once by the header's current column, so the call that goes
    // back to no column has to come after it.
    table_->setSortingEnabled(true);
    table_->sortByColumn(-1, Qt::AscendingOrder); // the page's order until a heading is clicked
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(table_, &QTableView::doubleClicked, this, &TeamWindow::ExplainCell);
    auto* copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    // Confines the copy key to the table and its children, so the explanation and the list of
    // skipped files keep their own.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, &TeamWindow::CopyTable);
    table_->addAction(copy);

    explanation_ = new QTextBrowser(this);
    explanation_->setObjectName(QStringLiteral("TeamExplanation"));
    skipped_ = new QPlainTextEdit(this);
    skipped_->setObjectName(QStringLiteral("TeamSkipped"));
    skipped_->setReadOnly(true);
    skipped_->setLineWrapMode(QPlainTextEdit::NoWrap);
    skipped_->setMaximumHeight(fontMetrics().lineSpacing() * 6);

    auto* across = new QSplitter(Qt::Horizontal, this);
    across->addWidget(table_);
    across->addWidget(explanation_);
    across->setStretchFactor(0, 3);
    across->setStretchFactor(1, 1);

    auto* tools = new QHBoxLayout;
    for (QPushButton* button : {openFiles_, openFolder_, addFiles_, removeCountry_}) tools->addWidget(button);
    tools->addStretch(1);
    for (QPushButton* button : {copyTable_, print_, preview_, pdf_}) tools->addWidget(button);
    auto* loading = new QHBoxLayout;
    loading->addWidget(status_, 1);
    loading->addWidget(progress_);
    loading->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addLayout(loading);
    layout->addWidget(across, 1);
    layout->addWidget(new QLabel(Text(kTeamSkippedHeading), this));
    layout->addWidget(skipped_);
    // Comes last: ShowTeam and EnableButtons use the model, the table, the labels and the buttons
    // without a null check.
    ShowTeam();
}

void TeamWindow::ChooseFiles() {
    const QStringList files =
        services_.dialogs.OpenFileNames(this, Text(kTeamOpenFilesCaption), lastDir_, Text(kReportFilesFilters));
    if (files.isEmpty()) return;
    lastDir_ = QFileInfo(files.front()).absolutePath();
    Open(FileNames(files));
}

void TeamWindow::ChooseFolder() {
    const QString folder = services_.dialogs.ExistingFolder(this, Text(kTeamOpenFolderCaption), lastDir_);
    if (folder.isEmpty()) return;
    lastDir_ = folder;
    Open({FileNameBytes(folder)});
}

void TeamWindow::AddFiles() {
    const QStringList files =
        services_.dialogs.OpenFileNames(this, Text(kTeamOpenFilesCaption), lastDir_, Text(kReportFilesFilters));
    if (files.isEmpty()) return;
    lastDir_ = QFileInfo(files.front()).absolutePath();
    // The whole team is loaded again: with a and b open, choosing c loads a, b and c. Working on a
    // copy leaves paths_ as it was if the load fails or is cancelled.
    std::vector<std::string> paths = paths_;
    for (std::string& file : FileNames(files)) paths.push_back(std::move(file));
    Open(paths);
}

void TeamWindow::Open(const std::vector<std::string>& paths) {
    // One load at a time; going on would replace job_ and destroy a job still running.
    if (job_) return;
    show();
    raise();
    loadingPaths_ = paths;
    // The probe is made here and used on the loading thread alone.
    const std::shared_ptr<MemoryProbe> memory = services_.memoryProbe();
    // The lambda keeps its own copies of the paths, the options and the pointer to the probe. The
    // options are fetched here, before the job starts, so a later change of settings does not
    // reach a running load.
    job_ = std::make_unique<LoadJobOf<Team>>(
        [paths, options = services_.loadOptions(), memory](HistoryProgress& progress) {
            return LoadTeam(paths, options, *memory, progress);
        });
    // Connected before Start, so that no signal of a quick load is missed.
    connect(job_.get(), &LoadJob::FileLoaded, this, &TeamWindow::FileLoaded);
    connect(job_.get(), &LoadJob::Finished, this, &TeamWindow::LoadFinished);
    ShowLoadStarting(*status_, *progress_);
    job_->Start();
    EnableButtons();
}

void TeamWindow::CancelLoad() {
    if (!job_) return;
    // This only asks: job_ stays, and Loading stays true, until LoadFinished runs.
    job_->Cancel();
    cancel_->setEnabled(false);
}

void TeamWindow::closeEvent(QCloseEvent* event) {
    CancelLoad();
    QWidget::closeEvent(event);
}

void TeamWindow::FileLoaded(int done, int total, const QString& file) {
    // Files still reported after a cancel was asked do not move the progress on.
    if (!job_ || job_->CancelAsked()) return;
    ShowFileLoaded(*status_, *progress_, done, total, file);
}

void TeamWindow::LoadFinished() {
    // Taking the job out makes job_ null before any branch runs, so EnableButtons sees no load and
    // a slot of LoadEnded can call Open again. The local pointer keeps the job alive while its
    // failure and result are read.
    const std::unique_ptr<LoadJobOf<Team>> job = std::move(job_);
    // A cancelled load shows nothing of what it read: the team shown stays.
    if (job->CancelAsked()) {
        EnableButtons();
        status_->setText(Text(kTeamLoadCancelled));
    } else if (!job->Failure().isEmpty()) {
        // Puts the team's own status line back in place of the progress before the error dialog
        // comes up; team_ and paths_ have not been touched.
        ShowTeam();
        services_.dialogs.Error(this, job->Failure());
    } else {
        team_ = std::move(job->Result());
        paths_ = std::move(loadingPaths_);
        explanation_->clear();
        ShowTeam();
    }
    emit LoadEnded();
}

void TeamWindow::RemoveCurrentCountry() {
    const QModelIndex current = sorted_->mapToSource(table_->currentIndex());
    const int country = model_->CountryOf(current.column());
    // Also the way out when no cell is current: the invalid index has column -1, for which
    // CountryOf gives -1.
    if (country < 0) return;
    const auto at = team_.countries.begin() + country;
    // A country's file taken out is not given again when reports are added.
    std::erase(paths_, at->file);
    // Has to follow the removal of the path, which still reads the file name through at; this
    // erase makes at invalid.
    team_.countries.erase(at);
    explanation_->clear();
    ShowTeam();
}

void TeamWindow::CopyTable() {
    QString text = SelectionAsTsv(*table_);
    if (text.isEmpty()) text = GridAsTsv(*table_);
    QApplication::clipboard()->setText(text);
}

void TeamWindow::ExplainCell(const QModelIndex& index) {
    // After sorting, the first row on the screen may be the sixth of the model, and FigureOf
    // counts the model's rows.
    const QModelIndex cell = sorted_->mapToSource(index);
    const int country = model_->CountryOf(cell.column());
    if (country < 0) return;
    const TeamCountry& shown = team_.countries[static_cast<std::size_t>(country)];
    const std::optional<Explanation> e = Explain(shown.facts, model_->FigureOf(cell.row()).figure);
    if (e) explanation_->setHtml(ExplanationHtml(*e, shown.Country()));
}

void TeamWindow::Print() {
    if (services_.printing != nullptr) services_.printing->PrintReport(ReportId::Team, Request());
}

void TeamWindow::Preview() {
    if (services_.printing != nullptr) services_.printing->PreviewReport(ReportId::Team, Request());
}

void TeamWindow::SaveAsPdf() {
    if (services_.printing != nullptr) services_.printing->SaveReportAsPdf(ReportId::Team, Request());
}

PrintRequest TeamWindow::Request() {
    PrintRequest request;
    request.parent = this;
    request.dialogs = &services_.dialogs;
    // A pointer to the live team, not a copy: the request is good only while this window lives,
    // and is made anew for each print, preview or PDF file.
    request.team = &team_;
    return request;
}

void TeamWindow::ShowTeam() {
    model_->Show(team_.countries);
    table_->resizeColumnsToContents();
    const bool any = !team_.countries.empty();
    setWindowTitle(any ? Text(kTeamCaptionOf).arg(team_.turn) : Text(kTeamCaption));
    // There are two ways to be empty: without paths nothing is open, while paths without a
    // country, as when every file was skipped, give the other text.
    if (any)
        status_->setText(team_.countries.size() == 1 ? Text(kTeamShownOne).arg(team_.turn)
                                                     : Text(kTeamShown).arg(team_.turn).arg(team_.countries.size()));
    else
        status_->setText(Text(paths_.empty() ? kTeamNothingOpen : kTeamNoReportLeft));
    QStringList lines;
    for (const SkippedFile& file : team_.skipped)
        lines << FileNameText(file.file) + QStringLiteral(": ") + QString::fromStdString(file.reason);
    skipped_->setPlainText(lines.isEmpty() ? Text(kTeamNothingSkipped) : lines.join(QLatin1Char('\n')));
    EnableButtons();
}

void TeamWindow::EnableButtons() {
    const bool loading = job_ != nullptr;
    progress_->setVisible(loading);
    cancel_->setVisible(loading);
    cancel_->setEnabled(loading);
    for (QPushButton* open : {openFiles_, openFolder_}) open->setEnabled(!loading);
    // Goes by the paths, not the countries: when every file was left out, more can still be added.
    addFiles_->setEnabled(!loading && !paths_.empty());
    const bool any = !team_.countries.empty();
    removeCountry_->setEnabled(!loading && any);
    // Copying only reads the table, so it stays possible during a load; printing and removing
    // wait, since LoadFinished may replace team_.
    copyTable_->setEnabled(any);
    for (QPushButton* button : {print_, preview_, pdf_}) button->setEnabled(!loading && any);
}

} // namespace zm::shell
