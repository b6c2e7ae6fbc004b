// The table model over one page grid.
#include "shell/GridModel.h"

#include "shell/DisplayText.h"

namespace zm::shell {

// Serves a page's grid to Qt views by looking cells up when they are asked for, so the referenced
// grid must outlive the model. Body rows are shifted by one against grid rows, because grid row 0
// answers headerData. Once the grid has new contents Refresh must run, or the views keep working
// with the old row and column counts.
GridModel::GridModel(const Grid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

int GridModel::rowCount(const QModelIndex& parent) const {
    // A grid with no rows would give -1, which is raised to 0; 5 grid rows give 4 body rows.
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

// Compares lengths as views and converts just the winners to QString. On equal lengths the earlier
// row stays, and a grid without rows gives null strings.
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

} // namespace zm::shell
