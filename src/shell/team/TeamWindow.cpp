// The Team window: its controls, the team's load, and the explanation of a
// country's figure.
#include "shell/team/TeamWindow.h"

#include "base/UserError.h"
#include "explain/Explain.h"
#include "shell/common/Dialogs.h"
#include "shell/common/DisplayText.h"
#include "shell/common/GridCopy.h"
#include "shell/common/Messages.h"
#include "shell/common/PageWidgets.h"
#include "shell/team/TeamMessages.h"
#include "shell/team/TeamTableModel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace zm::shell {
namespace {

QString Html(const std::string& cp1252) { return DisplayText(cp1252).toHtmlEscaped(); }

// The explanation as the "Why?" panel words it, without its links.
QString ExplanationHtml(const Explanation& e, const std::string& country) {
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

TeamWindow::TeamWindow(TeamServices services, QWidget* parent)
    : QWidget(parent, Qt::Window), services_(std::move(services)), lastDir_(services_.startDir) {
    setObjectName(QStringLiteral("TeamWindow"));
    setWindowTitle(Text(kTeamCaption));
    BuildControls();
    resize(900, 640);
}

TeamWindow::~TeamWindow() = default;

void TeamWindow::BuildControls() {
    openFiles_ = NewButton(this, "TeamOpenFiles", kTeamOpenFiles);
    openFolder_ = NewButton(this, "TeamOpenFolder", kTeamOpenFolder);
    addFiles_ = NewButton(this, "TeamAddFiles", kTeamAddFiles);
    removeCountry_ = NewButton(this, "TeamRemoveCountry", kTeamRemoveCountry);
    copyTable_ = NewButton(this, "TeamCopyTable", kTeamCopyTable);
    connect(openFiles_, &QPushButton::clicked, this, &TeamWindow::ChooseFiles);
    connect(openFolder_, &QPushButton::clicked, this, &TeamWindow::ChooseFolder);
    connect(addFiles_, &QPushButton::clicked, this, &TeamWindow::AddFiles);
    connect(removeCountry_, &QPushButton::clicked, this, &TeamWindow::RemoveCurrentCountry);
    connect(copyTable_, &QPushButton::clicked, this, &TeamWindow::CopyTable);

    status_ = new QLabel(Text(kTeamNothingOpen), this);
    status_->setObjectName(QStringLiteral("TeamStatus"));

    model_ = new TeamTableModel(this);
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    sorted_->setSortRole(Qt::UserRole);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("TeamTable"));
    table_->setModel(sorted_);
    table_->setSortingEnabled(true);
    table_->sortByColumn(-1, Qt::AscendingOrder); // the page's order until a heading is clicked
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(table_, &QTableView::doubleClicked, this, &TeamWindow::ExplainCell);
    auto* copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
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
    tools->addWidget(copyTable_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(status_);
    layout->addWidget(across, 1);
    layout->addWidget(new QLabel(Text(kTeamSkippedHeading), this));
    layout->addWidget(skipped_);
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
    std::vector<std::string> paths = paths_;
    for (std::string& file : FileNames(files)) paths.push_back(std::move(file));
    Open(paths);
}

void TeamWindow::Open(const std::vector<std::string>& paths) {
    show();
    raise();
    setCursor(Qt::WaitCursor);
    try {
        SystemMemoryProbe memory;
        HistoryProgress quiet;
        Team team = LoadTeam(paths, services_.loadOptions(), memory, quiet);
        team_ = std::move(team);
        paths_ = paths;
    } catch (const UserError& e) {
        unsetCursor();
        services_.dialogs.Error(this, Text(e.what()));
        return;
    }
    unsetCursor();
    explanation_->clear();
    ShowTeam();
}

void TeamWindow::RemoveCurrentCountry() {
    const QModelIndex current = sorted_->mapToSource(table_->currentIndex());
    const int country = model_->CountryOf(current.column());
    if (country < 0) return;
    const auto at = team_.countries.begin() + country;
    // A country's file taken out is not given again when reports are added.
    std::erase(paths_, at->file);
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
    const QModelIndex cell = sorted_->mapToSource(index);
    const int country = model_->CountryOf(cell.column());
    if (country < 0) return;
    const TeamCountry& shown = team_.countries[static_cast<std::size_t>(country)];
    const std::optional<Explanation> e = Explain(shown.facts, model_->FigureOf(cell.row()).figure);
    if (e) explanation_->setHtml(ExplanationHtml(*e, shown.Country()));
}

void TeamWindow::ShowTeam() {
    model_->Show(team_.countries);
    table_->resizeColumnsToContents();
    const bool any = !team_.countries.empty();
    setWindowTitle(any ? Text(kTeamCaptionOf).arg(team_.turn) : Text(kTeamCaption));
    if (any)
        status_->setText(Text(kTeamShown).arg(team_.turn).arg(team_.countries.size()));
    else
        status_->setText(Text(paths_.empty() ? kTeamNothingOpen : kTeamNoReportLeft));
    QStringList lines;
    for (const SkippedFile& file : team_.skipped)
        lines << FileNameText(file.file) + QStringLiteral(": ") + QString::fromStdString(file.reason);
    skipped_->setPlainText(lines.isEmpty() ? Text(kTeamNothingSkipped) : lines.join(QLatin1Char('\n')));
    addFiles_->setEnabled(!paths_.empty());
    removeCountry_->setEnabled(any);
    copyTable_->setEnabled(any);
}

} // namespace zm::shell
