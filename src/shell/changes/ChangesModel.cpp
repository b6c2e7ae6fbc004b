// The Changes page's tables.
#include "shell/changes/ChangesModel.h"

#include "compare/ChangesText.h"
#include "shell/common/DisplayText.h"

#include <algorithm>
#include <utility>

namespace zm::shell {
namespace {

// Figures before texts; figures by value, texts by their bytes.
bool Before(const ChangeCell& a, const ChangeCell& b) {
    // When just one cell has a figure, that one comes first, so figures and texts are not compared
    // with each other.
    if (a.figure.has_value() != b.figure.has_value()) return a.figure.has_value();
    if (a.figure) return *a.figure < *b.figure;
    return a.text < b.text;
}

} // namespace

ChangesModel::ChangesModel(QStringList headings, QObject* parent)
    : QAbstractTableModel(parent), headings_(std::move(headings)) {}

// Must follow BeginChange. The old filter is dropped because it judges row numbers of the former
// contents, and the order is rebuilt before endResetModel, when views start reading again.
void ChangesModel::EndChange(int rows, CellOf cellOf) {
    rows_ = rows;
    cellOf_ = std::move(cellOf);
    keep_ = nullptr;
    Order();
    endResetModel();
}

// The sort column stays in force; Order applies it again to the rows that remain.
void ChangesModel::Narrow(Keep keep) {
    beginResetModel();
    keep_ = std::move(keep);
    Order();
    endResetModel();
}

void ChangesModel::sort(int column, Qt::SortOrder order) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // A column outside the headings counts as -1, which gives the unsorted order.
    sortColumn_ = column >= 0 && column < headings_.size() ? column : -1;
    sortOrder_ = order;
    Order();
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// The rows kept, in the report's order, then sorted by the column chosen (the
// cells read once each).
void ChangesModel::Order() {
    shown_.clear();
    for (int row = 0; row < rows_; ++row) {
        if (!keep_ || keep_(row)) shown_.push_back(row);
    }
    if (sortColumn_ < 0 || !cellOf_) return;
    // Indexed by source row, so it has room for hidden rows too, though just the shown ones are
    // read.
    std::vector<ChangeCell> cells(static_cast<std::size_t>(rows_));
    for (int row : shown_) cells[static_cast<std::size_t>(row)] = cellOf_(row, sortColumn_);
    const bool descending = sortOrder_ == Qt::DescendingOrder;
    std::stable_sort(shown_.begin(), shown_.end(), [&](int a, int b) {
        const ChangeCell& first = cells[static_cast<std::size_t>(a)];
        const ChangeCell& second = cells[static_cast<std::size_t>(b)];
        // Descending swaps the arguments instead of reversing the result, so equal cells keep
        // their order. With figures 5, 2, 5 in rows 1, 3, 4, ascending gives 3, 1, 4 and
        // descending 1, 4, 3.
        return descending ? Before(second, first) : Before(first, second);
    });
}

int ChangesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int ChangesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

QVariant ChangesModel::data(const QModelIndex& index, int role) const {
    // After a change to no rows cellOf_ is empty, and calling it would throw.
    if (!index.isValid() || !cellOf_ || index.row() >= static_cast<int>(shown_.size())) return {};
    if (role != Qt::DisplayRole && role != Qt::TextAlignmentRole) return {};
    const ChangeCell cell = cellOf_(shown_[static_cast<std::size_t>(index.row())], index.column());
    if (role == Qt::TextAlignmentRole) {
        // Figures align right so that their digits line up; texts align left.
        return QVariant::fromValue(cell.figure ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (!cell.figure) return DisplayText(cell.text);
    return QString::fromStdString(cell.withSign ? SignedText(*cell.figure) : std::to_string(*cell.figure));
}

QVariant ChangesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= headings_.size()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return headings_[section];
}

} // namespace zm::shell
