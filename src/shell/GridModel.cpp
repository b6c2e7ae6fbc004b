// The table model over one page grid.
#include "shell/GridModel.h"

#include "shell/DisplayText.h"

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

QList<int> GridModel::ColumnChars() const {
    QList<int> widths(grid_.ColCount(), 0);
    for (const auto& row : grid_.Rows()) {
        for (int c = 0; c < grid_.ColCount() && c < static_cast<int>(row.size()); ++c) {
            // One Windows-1252 byte is one character.
            widths[c] = std::max(widths[c], static_cast<int>(row[static_cast<std::size_t>(c)].size()));
        }
    }
    return widths;
}

} // namespace zm::shell
