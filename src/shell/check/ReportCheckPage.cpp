// The "Report check" page and the report line viewer.
#include "shell/check/ReportCheckPage.h"

#include "report/ReportFile.h"
#include "report/TextRules.h"
#include "shell/common/DisplayText.h"
#include "shell/common/PageWidgets.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>

namespace zm::shell {

// The findings as a table. The texts are made when a cell is shown, so that a
// report with a finding on every line costs no more than the findings.
class FindingsModel final : public QAbstractTableModel {
public:
    enum Column { kSeverity, kLine, kColumn, kCity, kMessage, kText, kColumns };
    static constexpr int kSortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    void Reset(std::vector<Finding> findings) {
        beginResetModel();
        findings_ = std::move(findings);
        endResetModel();
    }
    const std::vector<Finding>& Findings() const { return findings_; }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(findings_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kColumns; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const Finding& f = findings_[static_cast<std::size_t>(index.row())];
        if (role == kSortRole) return SortKey(f, index.column());
        if (role == Qt::DecorationRole && index.column() == kSeverity) return SeverityIcon(SeverityOf(f.kind));
        if (role == Qt::ToolTipRole && (index.column() == kMessage || index.column() == kText)) {
            return Text(f, index.column());
        }
        if (role == Qt::DisplayRole) return Text(f, index.column());
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        static const char* const kHeadings[kColumns] = {"Severity", "Line", "Column", "City", "Message", "Report line"};
        return QString::fromLatin1(kHeadings[section]);
    }

private:
    static QString Number(std::size_t n) { return n == 0 ? QString() : QString::number(n); }

    static QString Text(const Finding& f, int column) {
        switch (column) {
        case kSeverity: return QString::fromLatin1(SeverityName(SeverityOf(f.kind)));
        case kLine: return Number(f.line);
        case kColumn: return Number(f.column);
        case kCity: return DisplayText(TrimName(f.city.view()));
        case kMessage: return DisplayText(FindingMessage(f));
        case kText: return DisplayText(f.lineText);
        default: return {};
        }
    }

    static QVariant SortKey(const Finding& f, int column) {
        switch (column) {
        case kSeverity: return static_cast<int>(SeverityOf(f.kind));
        case kLine: return static_cast<qulonglong>(f.line);
        case kColumn: return static_cast<qulonglong>(f.column);
        default: return Text(f, column);
        }
    }

    static QIcon SeverityIcon(Severity severity) {
        static constexpr QStyle::StandardPixmap kIcons[] = {QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxWarning,
                                                            QStyle::SP_MessageBoxInformation};
        return QApplication::style()->standardIcon(kIcons[static_cast<int>(severity)]);
    }

    std::vector<Finding> findings_;
};

namespace {

QString Plural(std::size_t count, const char* one, const char* many) {
    return QString::number(count) + QLatin1Char(' ') + QString::fromLatin1(count == 1 ? one : many);
}

// The lines of the report from `first` to `last`, read as the load reads them
// (numbered alike, cut at 255 characters), and line `heading` above them on
// the way. Empty when the file cannot be read.
struct FileLines {
    std::vector<std::string> lines;
    std::optional<std::string> heading;
};
FileLines ReportLines(const std::string& reportFile, std::size_t first, std::size_t last, std::size_t heading) {
    FileLines read;
    try {
        ReportFile file = ReportFile::Open(reportFile);
        while (!file.AtEnd() && file.LineNumber() < last) {
            const std::string_view text = file.ReadLine();
            if (file.LineNumber() == heading) read.heading.emplace(text);
            if (file.LineNumber() >= first) read.lines.emplace_back(text);
        }
    } catch (const std::exception&) {
        read = {}; // the file is gone or unreadable: the finding's own text stands alone
    }
    return read;
}

// A line as the viewer shows it, numbered as the load numbered it: six places
// and two blanks before the line's own text.
constexpr int kNumberWidth = 8;
QString NumberedLine(std::size_t number, const std::string& text) {
    return QStringLiteral("%1  %2").arg(number, kNumberWidth - 2).arg(DisplayText(text));
}

// The mark of column `column` of a numbered line (none for 0 or past its end).
std::optional<QTextEdit::ExtraSelection> ColumnMark(const QTextBlock& block, std::size_t column, QColor background,
                                                    QColor foreground) {
    if (column == 0 || static_cast<int>(column) >= block.length() - kNumberWidth) return std::nullopt;
    QTextEdit::ExtraSelection mark;
    mark.format.setBackground(background);
    mark.format.setForeground(foreground);
    mark.cursor = QTextCursor(block);
    mark.cursor.setPosition(block.position() + kNumberWidth + static_cast<int>(column) - 1);
    mark.cursor.setPosition(mark.cursor.position() + 1, QTextCursor::KeepAnchor);
    return mark;
}

// The heading line above the report's lines: one line, no scroll bars of its
// own, moved sideways with the lines below it. It keeps room for their
// vertical scroll bar and is as long as their longest, so that both scroll
// alike to the end.
class HeadingView final : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

    void Show(const QString& text, std::size_t column, QPlainTextEdit& lines, qsizetype longest) {
        setPlainText(text.leftJustified(longest));
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFixedHeight(fontMetrics().lineSpacing() + 2 * frameWidth() +
                       2 * static_cast<int>(document()->documentMargin()));
        lines.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setViewportMargins(0, 0, lines.verticalScrollBar()->sizeHint().width(), 0);
        if (const auto mark = ColumnMark(document()->firstBlock(), column, QColor(255, 210, 170), Qt::black))
            setExtraSelections({*mark});
        connect(lines.horizontalScrollBar(), &QScrollBar::valueChanged, horizontalScrollBar(), &QScrollBar::setValue);
    }
};

// A read-only view of report lines in the fixed font, so that the report's
// columns line up as the game wrote them.
template <typename View = QPlainTextEdit>
View* ReportLinesView(const char* name, QWidget* parent) {
    auto* view = new View(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setFont(FixedFont());
    return view;
}

} // namespace

QString FindingsSummary(const std::vector<Finding>& findings) {
    if (findings.empty()) return QStringLiteral("No findings: the report was read in full.");
    const FindingCounts counts = CountFindings(findings);
    return QStringLiteral("Report check: ") + Plural(counts.errors, "error", "errors") + QStringLiteral(", ") +
           Plural(counts.warnings, "warning", "warnings") + QStringLiteral(", ") +
           Plural(counts.notes, "note", "notes") + QLatin1Char('.');
}

std::optional<FoundPlace::Page> CityPageOf(const Finding& finding) {
    if (finding.city.empty()) return std::nullopt;
    switch (finding.kind) {
    // These name a line of a city the city table lacks.
    case FindingKind::StockLineUnmatched:
    case FindingKind::FactoryLineUnmatched:
    case FindingKind::ResourceLineUnmatched: return std::nullopt;
    case FindingKind::PopulationBelowLevels: return FoundPlace::Page::ImdlAdl;
    case FindingKind::NetworkWithoutPeople: return FoundPlace::Page::Network;
    // The map lists every city of the city table, in a network or outside.
    default: return FoundPlace::Page::Map;
    }
}

ReportCheckPage::ReportCheckPage(QTabWidget& tabs, GoToCityOnPage goToCity, QWidget* parent)
    : QWidget(parent), tabs_(tabs), goToCity_(std::move(goToCity)) {
    setObjectName(QStringLiteral("ReportCheckPage"));
    auto* layout = new QVBoxLayout(this);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("ReportCheckSummary"));
    layout->addWidget(summary_);

    model_ = new FindingsModel(this);
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    sorted_->setSortRole(FindingsModel::kSortRole);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("ReportCheckTable"));
    table_->setFont(FixedFont());
    table_->setModel(sorted_);
    table_->setSortingEnabled(true);
    // Errors first, then warnings and notes, each in line order (the sort is stable).
    table_->sortByColumn(FindingsModel::kSeverity, Qt::AscendingOrder);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->horizontalHeader()->resizeSection(FindingsModel::kSeverity, 90);
    table_->horizontalHeader()->resizeSection(FindingsModel::kLine, 55);
    table_->horizontalHeader()->resizeSection(FindingsModel::kColumn, 60);
    table_->horizontalHeader()->resizeSection(FindingsModel::kCity, 125);
    table_->horizontalHeader()->resizeSection(FindingsModel::kMessage, 520);
    layout->addWidget(table_);
    // A double-click, or Enter on the current row.
    connect(table_, &QTableView::activated, this, [this](const QModelIndex& index) { OpenFinding(index.row()); });
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ReportCheckPage::SelectionChanged);

    auto* buttons = new QHBoxLayout;
    goToCityButton_ = new QPushButton(QString::fromLatin1(kGoToCity), this);
    goToCityButton_->setObjectName(QStringLiteral("GoToCityButton"));
    showLine_ = new QPushButton(QString::fromLatin1(kShowReportLine), this);
    showLine_->setObjectName(QStringLiteral("ShowReportLineButton"));
    buttons->addWidget(goToCityButton_);
    buttons->addWidget(showLine_);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(goToCityButton_, &QPushButton::clicked, this, [this] { GoToCity(table_->currentIndex().row()); });
    connect(showLine_, &QPushButton::clicked, this, [this] { ShowReportLine(table_->currentIndex().row()); });
    Clear();
}

void ReportCheckPage::Show(std::vector<Finding> findings, std::string reportFile, std::vector<ReportTable> tables) {
    reportFile_ = std::move(reportFile);
    tables_ = std::move(tables);
    summary_->setText(FindingsSummary(findings));
    const FindingCounts counts = CountFindings(findings);
    SortWhenShown();
    model_->Reset(std::move(findings));
    table_->scrollToTop();
    SelectionChanged();
    const QStyle::StandardPixmap mark =
        counts.errors > 0 ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxWarning;
    const bool marked = counts.errors + counts.warnings > 0;
    tabs_.setTabIcon(tabs_.indexOf(this), marked ? style()->standardIcon(mark) : QIcon());
}

void ReportCheckPage::Clear() {
    reportFile_.clear();
    tables_.clear();
    summary_->clear();
    model_->Reset({});
    SelectionChanged();
    tabs_.setTabIcon(tabs_.indexOf(this), QIcon());
}

// A large report's thousands of findings are sorted when the player first
// looks at them, not at every load: until then the table keeps them in the
// load's order, unsorted, and the heading keeps the order chosen.
void ReportCheckPage::SortWhenShown() {
    if (isVisible()) return;
    sortPending_ = true;
    sorted_->sort(-1);
}

void ReportCheckPage::SortAsTheHeadingSays() {
    if (!sortPending_) return;
    sortPending_ = false;
    const QHeaderView* heading = table_->horizontalHeader();
    sorted_->sort(heading->sortIndicatorSection(), heading->sortIndicatorOrder());
}

void ReportCheckPage::showEvent(QShowEvent* event) {
    SortAsTheHeadingSays();
    QWidget::showEvent(event);
}

const Finding* ReportCheckPage::FindingAt(int row) {
    if (row < 0) return nullptr;
    SortAsTheHeadingSays();
    const QModelIndex index = sorted_->mapToSource(sorted_->index(row, 0));
    if (!index.isValid()) return nullptr;
    return &model_->Findings()[static_cast<std::size_t>(index.row())];
}

void ReportCheckPage::SelectionChanged() {
    const Finding* finding = FindingAt(table_->currentIndex().row());
    goToCityButton_->setEnabled(finding != nullptr && CityPageOf(*finding).has_value());
    showLine_->setEnabled(finding != nullptr && finding->line != 0);
}

void ReportCheckPage::OpenFinding(int row) {
    const Finding* finding = FindingAt(row);
    if (finding == nullptr) return;
    if (!GoToCity(row) && finding->line != 0) ShowReportLine(row);
}

bool ReportCheckPage::GoToCity(int row) {
    const Finding* finding = FindingAt(row);
    if (finding == nullptr) return false;
    const std::optional<FoundPlace::Page> page = CityPageOf(*finding);
    return page && goToCity_(finding->city.view(), finding->line, *page);
}

void ReportCheckPage::ShowReportLine(int row) {
    const Finding* finding = FindingAt(row);
    if (finding == nullptr || finding->line == 0) return;
    ReportLineViewer viewer(reportFile_, CitedLineOf(*finding, tables_), this);
    viewer.exec();
}

CitedLine CitedLineOf(const Finding& finding, const std::vector<ReportTable>& tables) {
    return {finding.line, DisplayText(FindingMessage(finding)), finding.lineText, finding.column,
            TableOfLine(tables, finding.line)};
}

ReportLineViewer::ReportLineViewer(const std::string& reportFile, const CitedLine& cited, QWidget* parent)
    : QDialog(parent) {
    const std::size_t line = cited.line;
    setObjectName(QStringLiteral("ReportLineViewer"));
    setWindowTitle(QStringLiteral("Report line %1").arg(line));
    auto* layout = new QVBoxLayout(this);
    auto* message = new QLabel(cited.message, this);
    message->setObjectName(QStringLiteral("ReportLineMessage"));
    message->setWordWrap(true);
    layout->addWidget(message);
    auto* heading = ReportLinesView<HeadingView>("ReportLineHeading", this);
    heading_ = heading;
    layout->addWidget(heading_);
    text_ = ReportLinesView("ReportLineText", this);
    layout->addWidget(text_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Twenty lines either side, and the heading of the line's table (a line
    // of no table, or the heading itself, has none).
    const ReportTable* table = cited.table;
    const bool headed = table != nullptr && table->heading != 0 && table->heading != line;
    constexpr std::size_t kAround = 20;
    std::size_t first = line > kAround ? line - kAround : 1;
    FileLines read = ReportLines(reportFile, first, line + kAround, headed ? table->heading : 0);
    std::vector<std::string>& lines = read.lines;
    if (first + lines.size() <= line) {
        lines = {cited.lineText}; // the file no longer holds the line
        first = line;
    }
    QStringList shown;
    qsizetype longest = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        shown << NumberedLine(first + i, lines[i]);
        longest = std::max(longest, shown.back().size());
    }
    text_->setPlainText(shown.join(QLatin1Char('\n')));

    const QTextBlock block = text_->document()->findBlockByNumber(static_cast<int>(line - first));
    QTextEdit::ExtraSelection highlight;
    highlight.format.setBackground(QColor(255, 230, 150));
    highlight.format.setProperty(QTextFormat::FullWidthSelection, true);
    highlight.cursor = QTextCursor(block);
    QList<QTextEdit::ExtraSelection> marks{highlight};
    // The cited column, after the line's number.
    if (const auto mark = ColumnMark(block, cited.column, QColor(230, 120, 40), Qt::white)) marks << *mark;
    text_->setExtraSelections(marks);
    text_->setTextCursor(QTextCursor(block));
    text_->centerCursor();

    // The table's heading stays above the lines, the cited column marked in
    // it too: as the file holds it, like the lines below (the load's text
    // when the file no longer holds it).
    if (headed) {
        heading->Show(NumberedLine(table->heading, read.heading.value_or(table->headingText)), cited.column, *text_,
                      longest);
    } else {
        heading->hide();
    }
    resize(900, 480);
}

} // namespace zm::shell
