// The Trends window.
#include "shell/trends/TrendsWindow.h"

#include "base/AtomicFile.h"
#include "history/TrendCsv.h"
#include "report/LoadMemory.h"
#include "shell/common/Dialogs.h"
#include "shell/common/DisplayText.h"
#include "shell/common/LoadJob.h"
#include "shell/common/Messages.h"
#include "shell/common/PageWidgets.h"
#include "shell/trends/TrendTableModel.h"
#include "shell/trends/TrendsMessages.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

#include <set>
#include <sstream>

namespace zm::shell {
namespace {

// The list entry of a figure: its name, network figures without their network.
constexpr int kFigureRole = Qt::UserRole;
// True for a figure that exists once per network: its name alone is no column, and ShowFigures
// joins it to the network chosen.
constexpr int kNetworkRole = Qt::UserRole + 1;

QString Utf8Text(const std::string& text) { return QString::fromStdString(text); }

} // namespace

// lastDir_ is read from the member services_, as the parameter has been moved from by then.
// SetLoading comes after BuildControls because it touches the widgets made there.
TrendsWindow::TrendsWindow(TrendsServices services, QWidget* parent)
    : QWidget(parent, Qt::Window), services_(std::move(services)), lastDir_(services_.startDir) {
    setObjectName(QStringLiteral("TrendsWindow"));
    setWindowTitle(Text(kTrendsCaption));
    BuildControls();
    SetLoading(false);
    resize(1100, 720);
}

TrendsWindow::~TrendsWindow() {
    // The job goes before the widgets, as its signals lead to slots that use them.
    job_.reset();
    // The views call back as they go (a chart's hover ends when it is hidden):
    // they go first, while the figures they read are still here.
    const QObjectList children = this->children();
    // The list is a copy because a deleted child takes itself out of the window's own list.
    qDeleteAll(children);
}

// Makes the widgets and connects them first, then arranges them in splitters and layouts. The
// controls that choose what is charted all lead to ShowFigures, which draws again from the table
// in memory without loading anything.
void TrendsWindow::BuildControls() {
    openFolder_ = NewButton(this, "OpenFolder", kOpenFolder);
    openFiles_ = NewButton(this, "OpenFiles", kOpenFiles);
    auto* networkLabel = new QLabel(Text(kNetworkChooser), this);
    networks_ = new QComboBox(this);
    networks_->setObjectName(QStringLiteral("NetworkChooser"));
    networks_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    networkLabel->setBuddy(networks_);
    indexed_ = new QCheckBox(Text(kIndexToFirstTurn), this);
    indexed_->setObjectName(QStringLiteral("IndexToFirstTurn"));
    connect(indexed_, &QCheckBox::toggled, this, [this] { ShowFigures(); });
    savePng_ = NewButton(this, "SaveChartPng", kSaveChartPng);
    saveSvg_ = NewButton(this, "SaveChartSvg", kSaveChartSvg);
    saveCsv_ = NewButton(this, "SaveTableCsv", kSaveTableCsv);
    connect(openFolder_, &QPushButton::clicked, this, &TrendsWindow::ChooseFolder);
    connect(openFiles_, &QPushButton::clicked, this, &TrendsWindow::ChooseFiles);
    // The signal also comes when code changes the entries, so ShowHistory blocks it while
    // refilling the chooser.
    connect(networks_, &QComboBox::currentIndexChanged, this, [this] { ShowFigures(); });
    connect(savePng_, &QPushButton::clicked, this, &TrendsWindow::SaveChartPng);
    connect(saveSvg_, &QPushButton::clicked, this, &TrendsWindow::SaveChartSvg);
    connect(saveCsv_, &QPushButton::clicked, this, &TrendsWindow::SaveTableCsv);

    status_ = new QLabel(Text(kNothingOpen), this);
    status_->setObjectName(QStringLiteral("LoadStatus"));
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("LoadProgress"));
    cancel_ = NewButton(this, "CancelLoad", kCancelLoad);
    connect(cancel_, &QPushButton::clicked, this, &TrendsWindow::CancelLoad);

    figures_ = new QListWidget(this);
    figures_->setObjectName(QStringLiteral("FigureList"));
    // Any change of an item raises this, not just a tick by the user, so FillFigureList blocks it
    // while building the list.
    connect(figures_, &QListWidget::itemChanged, this, [this] { ShowFigures(); });
    auto* figuresBox = new QWidget(this);
    auto* figuresLayout = new QVBoxLayout(figuresBox);
    figuresLayout->setContentsMargins(0, 0, 0, 0);
    figuresLayout->addWidget(new QLabel(Text(kFigures), figuresBox));
    figuresLayout->addWidget(figures_, 1);

    chart_ = new QChart;
    chart_->legend()->setAlignment(Qt::AlignBottom);
    // The view takes ownership of the chart, so chart_ is usable only as long as chartView_ lives.
    chartView_ = new QChartView(chart_, this);
    chartView_->setObjectName(QStringLiteral("TrendChart"));
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setMinimumHeight(260);
    hover_ = new QLabel(this);
    hover_->setObjectName(QStringLiteral("HoverValue"));

    model_ = new TrendTableModel(this);
    tableView_ = new QTableView(this);
    tableView_->setObjectName(QStringLiteral("TrendTable"));
    tableView_->setModel(model_);
    tableView_->verticalHeader()->hide();
    tableView_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    skippedLabel_ = new QLabel(this);
    skipped_ = new QPlainTextEdit(this);
    skipped_->setObjectName(QStringLiteral("SkippedFiles"));
    skipped_->setReadOnly(true);
    skipped_->setLineWrapMode(QPlainTextEdit::NoWrap);
    skipped_->setMaximumHeight(fontMetrics().lineSpacing() * 6);

    auto* chartBox = new QWidget(this);
    auto* chartLayout = new QVBoxLayout(chartBox);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->addWidget(chartView_, 1);
    chartLayout->addWidget(hover_);
    auto* upright = new QSplitter(Qt::Vertical, this);
    upright->addWidget(chartBox);
    upright->addWidget(tableView_);
    upright->setStretchFactor(0, 3);
    upright->setStretchFactor(1, 2);
    auto* across = new QSplitter(Qt::Horizontal, this);
    across->addWidget(figuresBox);
    across->addWidget(upright);
    // Only the right-hand side stretches, so the figure list keeps its width when the window
    // grows.
    across->setStretchFactor(1, 1);
    across->setSizes({220, 880});

    auto* tools = new QHBoxLayout;
    for (QWidget* widget : {static_cast<QWidget*>(openFolder_), static_cast<QWidget*>(openFiles_)})
        tools->addWidget(widget);
    tools->addSpacing(16);
    tools->addWidget(networkLabel);
    tools->addWidget(networks_);
    tools->addSpacing(16);
    tools->addWidget(indexed_);
    tools->addStretch(1);
    for (QWidget* widget : {savePng_, saveSvg_, saveCsv_}) tools->addWidget(widget);
    auto* loading = new QHBoxLayout;
    loading->addWidget(status_, 1);
    loading->addWidget(progress_);
    loading->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addLayout(loading);
    layout->addWidget(across, 1);
    layout->addWidget(skippedLabel_);
    layout->addWidget(skipped_);
    // Both stay hidden until ShowSkipped has a line to show.
    skippedLabel_->hide();
    skipped_->hide();
}

// Puts the buttons in step with the load and with table_. Saving needs rows and no load under way,
// so this has to be called again after table_ changes.
void TrendsWindow::SetLoading(bool loading) {
    progress_->setVisible(loading);
    cancel_->setVisible(loading);
    cancel_->setEnabled(loading);
    openFolder_->setEnabled(!loading);
    openFiles_->setEnabled(!loading);
    const bool shown = !table_.rows.empty();
    for (QPushButton* save : {savePng_, saveSvg_, saveCsv_}) save->setEnabled(shown && !loading);
}

void TrendsWindow::ChooseFolder() {
    const QString folder = services_.dialogs.ExistingFolder(this, Text(kOpenFolderCaption), lastDir_);
    // An empty answer means the dialog was dismissed, and lastDir_ keeps its value.
    if (folder.isEmpty()) return;
    lastDir_ = folder;
    Open({folder});
}

void TrendsWindow::ChooseFiles() {
    const QStringList files =
        services_.dialogs.OpenFileNames(this, Text(kOpenFilesCaption), lastDir_, Text(kReportFilesFilters));
    if (files.isEmpty()) return;
    // The folder of the first file becomes the starting point of the next dialog, the save dialogs
    // included.
    lastDir_ = QFileInfo(files.front()).absolutePath();
    Open(files);
}

// Starts a load of the given folders or files and returns; the outcome arrives in LoadFinished.
// The figures on show stay as they are until then.
void TrendsWindow::Open(const QStringList& paths) {
    // One load at a time: job_ is set from here until LoadFinished takes it, and a second call in
    // between does nothing.
    if (job_) return;
    show();
    raise();
    std::vector<std::string> files;
    for (const QString& path : paths) files.push_back(FileNameBytes(path));
    HistoryOptions options;
    // The options are asked for at each open, so a change made since the last load takes effect.
    options.load = services_.loadOptions ? services_.loadOptions() : LoadOptions{};
    options.memoryProbe = services_.memoryProbe;
    // As many loads at once as memory holds, as the command line's trends.
    options.memoryLeft = SystemMemoryLeft;
    options.releaseMemory = ReleaseFreeLoadMemory;
    options.threads = services_.threads;
    // The paths and options move into the function given to the job, so it does not depend on
    // locals of this method.
    job_ =
        std::make_unique<HistoryJob>([files = std::move(files), options = std::move(options)](
                                         HistoryProgress& progress) { return LoadHistory(files, options, progress); });
    connect(job_.get(), &LoadJob::FileLoaded, this, &TrendsWindow::FileLoaded);
    connect(job_.get(), &LoadJob::Finished, this, &TrendsWindow::LoadFinished);
    // The window is put into its loading state before Start, so that even the first signal of the
    // job finds it ready.
    ShowLoadStarting(*status_, *progress_);
    SetLoading(true);
    job_->Start();
}

// Only asks for the end: job_ stays set until Finished arrives, so Open goes on refusing until
// then. The button is disabled as one request is enough.
void TrendsWindow::CancelLoad() {
    if (!job_) return;
    job_->Cancel();
    cancel_->setEnabled(false);
}

// Closing the window also asks a load under way to stop.
void TrendsWindow::closeEvent(QCloseEvent* event) {
    CancelLoad();
    QWidget::closeEvent(event);
}

void TrendsWindow::FileLoaded(int done, int total, const QString& file) {
    // Files that finish after the cancel are not reported.
    if (!job_ || job_->CancelAsked()) return;
    ShowFileLoaded(*status_, *progress_, done, total, file);
}

void TrendsWindow::LoadFinished() {
    // Taking the job out of job_ lets Open accept a new load, while the local keeps the result
    // alive until this method returns.
    const std::unique_ptr<HistoryJob> job = std::move(job_);
    SetLoading(false);
    // A cancelled load shows nothing of what it read: the player asked for none of it.
    if (job->CancelAsked()) {
        status_->setText(Text(kLoadCancelled));
    } else if (!job->Failure().isEmpty()) {
        status_->setText(Text(kLoadFailed).arg(job->Failure()));
    } else if (job->Result().turns.empty()) {
        // The files skipped are still listed, as they may tell why nothing was read; history_,
        // table_ and the chart keep the earlier load.
        status_->setText(Text(kNoReportRead));
        ShowSkipped(job->Result());
    } else {
        ShowHistory(std::move(job->Result()));
    }
    // Needed a second time: ShowHistory may just have filled table_, and the save buttons depend
    // on its rows.
    SetLoading(false);
    emit LoadEnded();
}

// Replaces the figures on show. The table must get at least one row, as its first and last rows
// are read without a check; LoadFinished calls this only for a history with turns.
void TrendsWindow::ShowHistory(History history) {
    history_ = std::move(history);
    table_ = TrendsOf(history_.turns);
    // The last row names the country, here as in the chart title and the file names.
    const QString country = Utf8Text(table_.rows.back().country);
    setWindowTitle(Text(kTrendsCaptionOf).arg(country));
    const Figure first = table_.rows.front().turn, last = table_.rows.back().turn;
    status_->setText(table_.rows.size() == 1 ? Text(kLoadedOneTurn).arg(country).arg(first)
                                             : Text(kLoaded).arg(country).arg(table_.rows.size()).arg(first).arg(last));

    // Kept before the chooser is cleared, so that the same network can be chosen again in the new
    // history.
    const QString chosen = networks_->currentText();
    {
        // Clearing and filling would otherwise run ShowFigures against a half-filled chooser and
        // the old figure list. The one call at the end of this method does the work instead.
        const QSignalBlocker quiet(networks_);
        networks_->clear();
        for (const std::string& network : table_.networks) networks_->addItem(Utf8Text(network));
        if (table_.networks.empty()) networks_->addItem(Text(kNoNetwork));
        networks_->setEnabled(!table_.networks.empty());
        // findText gives -1 for a network the new history lacks, and the first entry is taken
        // then.
        const int again = networks_->findText(chosen);
        networks_->setCurrentIndex(again >= 0 ? again : 0);
    }
    FillFigureList();
    ShowSkipped(history_);
    ShowFigures();
}

// Lists the skipped files and then the warnings, replacing the earlier text. The label counts
// skipped files only: two of them and one warning show as (2) above three lines.
void TrendsWindow::ShowSkipped(const History& history) {
    QStringList lines;
    for (const SkippedFile& file : history.skipped)
        lines << Text(kSkippedFile).arg(FileNameText(file.file), QString::fromUtf8(file.reason.c_str()));
    for (const std::string& warning : history.warnings) lines << FileNameText(warning);
    skippedLabel_->setText(Text(kSkippedFiles).arg(history.skipped.size()));
    skipped_->setPlainText(lines.join(QLatin1Char('\n')));
    skippedLabel_->setVisible(!lines.isEmpty());
    skipped_->setVisible(!lines.isEmpty());
}

// The national figures, then the network figures of the network chosen, each
// ticked as it was before (money the first time).
void TrendsWindow::FillFigureList() {
    // Ticks are carried over by the text shown. They are read from the present list alone, so a
    // figure missing from one history comes back unticked in the next.
    std::set<QString> ticked;
    for (int i = 0; i < figures_->count(); ++i)
        if (figures_->item(i)->checkState() == Qt::Checked) ticked.insert(figures_->item(i)->text());
    // An empty list means nothing was filled in yet. A list in which the user unticked everything
    // is not empty, so it stays without ticks.
    if (figures_->count() == 0) ticked.insert(QStringLiteral("stock.MONEY"));

    // Setting flags, ticks and data raises itemChanged, which would redraw the chart for each item
    // added.
    const QSignalBlocker quiet(figures_);
    figures_->clear();
    std::set<std::string> networkFigures;
    const auto add = [&](const QString& text, const std::string& figure, bool network) {
        auto* item = new QListWidgetItem(text, figures_);
        // The item can be ticked but not selected, as a selection would have no effect.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(ticked.contains(text) ? Qt::Checked : Qt::Unchecked);
        item->setData(kFigureRole, Utf8Text(figure));
        item->setData(kNetworkRole, network);
    };
    for (const TrendColumn& column : table_.columns) {
        if (column.network.empty()) {
            add(Utf8Text(column.name), column.name, false);
        } else if (networkFigures.insert(column.figure).second) {
            add(Text(kNetworkFigure).arg(Utf8Text(column.figure)), column.figure, true);
        }
    }
}

// Rebuilds the chart and the table from table_ and the state of the controls. charted_ is filled
// first, because the title, the chart and the hover handlers all go by it.
void TrendsWindow::ShowFigures() {
    // Without networks the chooser shows a placeholder text, which must not be taken for a name.
    const std::string network = table_.networks.empty() ? std::string() : networks_->currentText().toStdString();
    charted_.clear();
    for (int i = 0; i < figures_->count(); ++i) {
        const QListWidgetItem* item = figures_->item(i);
        if (item->checkState() != Qt::Checked) continue;
        const std::string figure = item->data(kFigureRole).toString().toStdString();
        const bool ofNetwork = item->data(kNetworkRole).toBool();
        if (ofNetwork && network.empty()) continue;
        // For network "North" and figure "x" this looks up "network.North.x"; a national figure is
        // looked up by its own name.
        const std::size_t column = table_.Column(ofNetwork ? "network." + network + "." + figure : figure);
        // A ticked figure without a column in this table, such as one the chosen network lacks, is
        // left out of the chart.
        if (column == std::string::npos) continue;
        charted_.push_back({column, Utf8Text(table_.columns[column].name)});
    }
    chart_->setTitle(ChartTitle());
    for (const ChartLine& line : FillTrendChart(*chart_, table_, charted_, indexed_->isChecked())) {
        // The handler keeps the index, not the ChartLine, which is gone after the loop. The index
        // stays right until the next call, which deletes these series and their connections with
        // them.
        const std::size_t figure = line.figure;
        connect(line.series, &QLineSeries::hovered, this,
                [this, figure](const QPointF& point, bool entered) { Hovered(figure, point, entered); });
    }
    // The ticks play no part in the table's columns. The model holds the address of table_, which
    // ShowHistory overwrites in place, so this call is also what tells the view of new rows.
    model_->Show(&table_, FiguresWithNetwork(table_, network));
    tableView_->resizeColumnsToContents();
    // The text may speak of a figure or network no longer charted.
    hover_->clear();
}

void TrendsWindow::Hovered(std::size_t figure, const QPointF& point, bool entered) {
    // Leaving a line hides the tooltip, while the label under the chart keeps its last text.
    if (!entered || table_.rows.empty() || figure >= charted_.size()) {
        QToolTip::hideText();
        return;
    }
    // The point may lie between two turns, so the nearest row is used. The figure comes from the
    // table, so an indexed chart still shows the real value here, not the percentage.
    const TrendRow& row = table_.rows[NearestTurnRow(table_, point.x())];
    const std::optional<Figure>& value = row.values[charted_[figure].column];
    const QString& label = charted_[figure].label;
    const QString text =
        value ? Text(kHoverValue).arg(label).arg(row.turn).arg(*value) : Text(kHoverNoValue).arg(label).arg(row.turn);
    hover_->setText(text);
    QToolTip::showText(QCursor::pos(), text, chartView_);
}

// Describes the chart from charted_ as it stands, so ShowFigures has to fill that first. Without
// rows there is no title, as the first and last turns are read from them.
QString TrendsWindow::ChartTitle() const {
    if (table_.rows.empty()) return {};
    QStringList labels;
    for (const ChartedFigure& figure : charted_) labels << figure.label;
    const QString title = Text(kChartTitle)
                              .arg(Utf8Text(table_.rows.back().country))
                              .arg(table_.rows.front().turn)
                              .arg(table_.rows.back().turn)
                              .arg(labels.join(QStringLiteral(", ")));
    return indexed_->isChecked() ? title + Text(kIndexedTitle) : title;
}

// Suggests a name from the country and the turns on show; without rows just the two parts given,
// as in "trends.png".
QString TrendsWindow::FileName(const char* what, const char* extension) const {
    if (table_.rows.empty()) return QString::fromLatin1(what) + QString::fromLatin1(extension);
    QString country = Utf8Text(table_.rows.back().country).trimmed();
    // Nothing of the name may leave the chosen folder or upset the file system.
    for (QChar& c : country) {
        // A country called "New Land/East" becomes "New-Land-East".
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.isSpace() || c.category() == QChar::Other_Control)
            c = QLatin1Char('-');
    }
    return Text(kSavedFileName)
        .arg(country)
        .arg(table_.rows.front().turn)
        .arg(table_.rows.back().turn)
        .arg(QString::fromLatin1(what), QString::fromLatin1(extension));
}

QString TrendsWindow::SuggestedPath(const QString& name) const {
    // Saving elsewhere does not change lastDir_; only opening does.
    return QDir(lastDir_.isEmpty() ? QDir::currentPath() : lastDir_).filePath(name);
}

// Shared by the three saves. The bytes are made before the dialog opens, so the file holds what
// was on show when the button was pressed.
void TrendsWindow::SaveFile(const QString& caption, const QString& name, const char* filter, const QByteArray& bytes) {
    const QString path = services_.dialogs.SaveFileName(this, caption, SuggestedPath(name), Text(filter));
    if (path.isEmpty()) return;
    // Written whole or not at all: an earlier file of the name stays until the
    // new one is complete, and a link at the name is replaced, not written through.
    try {
        // The length is passed along because PNG data contains zero bytes, at which a plain C
        // string would end.
        WriteFileAtomically(FileNameBytes(path), std::string_view(bytes.constData(), std::size_t(bytes.size())),
                            kCannotWriteFile, {}, services_.write);
    } catch (const FileWriteError& e) {
        // Only a failed write is turned into a message here; other exceptions pass on to the
        // caller.
        services_.dialogs.Error(this, Text(kNotSaved).arg(path, QString::fromStdString(e.Reason())));
        return;
    }
    services_.dialogs.Information(this, Text(kSaved).arg(QDir::toNativeSeparators(path)));
}

void TrendsWindow::SaveChartPng() {
    // The button's text serves as the caption, less the ampersand, which would mean nothing in a
    // title bar.
    SaveFile(QString(Text(kSaveChartPng)).remove(QLatin1Char('&')), FileName("trends", ".png"), kPngFilter,
             ChartPng(*chartView_));
}

void TrendsWindow::SaveChartSvg() {
    // The title goes into the file's own title as well as being drawn with the chart.
    SaveFile(QString(Text(kSaveChartSvg)).remove(QLatin1Char('&')), FileName("trends", ".svg"), kSvgFilter,
             ChartSvg(*chartView_, ChartTitle()));
}

void TrendsWindow::SaveTableCsv() {
    std::ostringstream csv;
    // The whole of table_ is handed over, whatever is ticked or chosen in the window.
    WriteTrendsCsv(table_, csv);
    const std::string text = csv.str();
    SaveFile(QString(Text(kSaveTableCsv)).remove(QLatin1Char('&')), FileName("trends", ".csv"), kCsvFilter,
             QByteArray(text.data(), qsizetype(text.size())));
}

} // namespace zm::shell
