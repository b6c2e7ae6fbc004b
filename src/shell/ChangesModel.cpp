// The Changes page's tables.
#include "shell/ChangesModel.h"

#include "compare/ChangesText.h"
#include "shell/DisplayText.h"

#include <utility>

namespace zm::shell {

// Serves the table's cells on demand: data() calls the cellOf_ function for one cell and turns the
// answer into display text, a sort value or an alignment. BeginChange must come before the
// compared data changes and EndChange after it, because EndChange brings the new row count and
// cell function and closes the model reset. Until the first EndChange the table has headings but
// no rows.
ChangesModel::ChangesModel(QStringList headings, QObject* parent)
    : QAbstractTableModel(parent), headings_(std::move(headings)) {}

void ChangesModel::EndChange(int rows, CellOf cellOf) {
    rows_ = rows;
    cellOf_ = std::move(cellOf);
    endResetModel();
}

int ChangesModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int ChangesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

QVariant ChangesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !cellOf_) return {};
    if (role != Qt::DisplayRole && role != kSortRole && role != Qt::TextAlignmentRole) return {};
    const ChangeCell cell = cellOf_(index.row(), index.column());
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(cell.figure ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (!cell.figure) return DisplayText(cell.text);
    // Sorting gets the number itself, so 9 comes before 10; as texts "10" would come first.
    if (role == kSortRole) return QVariant::fromValue<qlonglong>(*cell.figure);
    return QString::fromStdString(cell.withSign ? SignedText(*cell.figure) : std::to_string(*cell.figure));
}

QVariant ChangesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= headings_.size()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return headings_[section];
}

} // namespace zm::shell
