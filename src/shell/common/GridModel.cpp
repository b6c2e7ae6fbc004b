// The table model over one page grid, and the view's sorted, filtered order of it.
#include "shell/common/GridModel.h"

#include "shell/common/DisplayText.h"

#include <optional>

namespace zm::shell {

GridModel::GridModel(const Grid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(grid_.RowCount() - 1, 0);
}

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.ColCount(); }

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return DisplayText(grid_.Cell(index.column(), index.row() + 1));
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::DisplayRole) return DisplayText(grid_.Cell(section, 0));
    // Headings keep their leading blanks in place over the number columns.
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

void GridModel::Refresh() {
    beginResetModel();
    endResetModel();
}

QStringList GridModel::LongestTexts() const {
    std::vector<std::string_view> longest(static_cast<std::size_t>(grid_.ColCount()));
    std::vector<bool> found(longest.size(), false);
    for (int r = 0; r < grid_.RowCount(); ++r) {
        for (std::size_t c = 0; c < longest.size(); ++c) {
            const std::string_view cell = grid_.Cell(static_cast<int>(c), r);
            // One Windows-1252 byte is one character.
            if (!found[c] || cell.size() > longest[c].size()) longest[c] = cell;
            found[c] = true;
        }
    }
    QStringList texts;
    for (std::size_t c = 0; c < longest.size(); ++c) texts << (found[c] ? DisplayText(longest[c]) : QString());
    return texts;
}

namespace {

// A cell's number: "=>  2" (a build the player should act on) counts as 2.
std::optional<long long> NumberIn(const QString& cell) {
    QString text = cell.trimmed();
    if (text.startsWith(QLatin1String("=>"))) text = text.mid(2).trimmed();
    bool ok = false;
    const long long value = text.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return value;
}

} // namespace

GridView::GridView(GridModel* source, QObject* parent) : QSortFilterProxyModel(parent), source_(source) {
    setSourceModel(source);
}

void GridView::SetFilter(RowRule rule, const QString& nameText) {
    rule_ = std::move(rule);
    nameText_ = nameText.trimmed();
    invalidateRowsFilter();
}

int GridView::ViewRow(int gridRow) const { return mapFromSource(source_->index(gridRow - 1, 0)).row(); }

namespace {

// How two cells of a column, neither of them empty, compare in the sort.
bool CellLess(const QString& left, const QString& right) {
    // Numbers before names.
    const std::optional<long long> x = NumberIn(left);
    const std::optional<long long> y = NumberIn(right);
    if (x && y) return *x < *y;
    if (x || y) return x.has_value();
    return left.compare(right, Qt::CaseInsensitive) < 0;
}

} // namespace

bool GridView::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const QString a = left.data().toString().trimmed();
    const QString b = right.data().toString().trimmed();
    // Empty cells (the row between the territories, a heading's row) come
    // last in either order, after every city.
    if (a.isEmpty() || b.isEmpty())
        return sortOrder() == Qt::AscendingOrder ? b.isEmpty() && !a.isEmpty() : a.isEmpty() && !b.isEmpty();
    return CellLess(a, b);
}

bool GridView::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    if (rule_ && !rule_(sourceRow + 1)) return false;
    if (nameText_.isEmpty()) return true;
    return source_->index(sourceRow, 0).data().toString().contains(nameText_, Qt::CaseInsensitive);
}

} // namespace zm::shell
