// The Trends window's table of figures.
#include "shell/trends/TrendTableModel.h"

#include "shell/trends/TrendsMessages.h"

namespace zm::shell {

// Feeds a table view from a trend table it points to but does not own, formatting cells when they
// are asked for. Show sets the table and the chosen columns together, and the other model methods
// read that pair, answering with nothing while there is no table. The turn takes view column 0, so
// view column c stands for columns_[c - 1].
QString FigureWithChange(const std::optional<Figure>& value, const std::optional<Figure>& change) {
    if (!value) return {};
    QString text = QString::number(*value);
    if (!change) return text;
    const QString sign = *change > 0 ? QStringLiteral("+") : QString();
    return text + QStringLiteral(" (") + sign + QString::number(*change) + QStringLiteral(")");
}

void TrendTableModel::Show(const TrendTable* table, std::vector<std::size_t> columns) {
    // The reset tells attached views to forget the old shape, even when the same table comes back
    // with new contents.
    beginResetModel();
    table_ = table;
    columns_ = std::move(columns);
    endResetModel();
}

int TrendTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children here.
    return parent.isValid() || table_ == nullptr ? 0 : int(table_->rows.size());
}

int TrendTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || table_ == nullptr ? 0 : int(columns_.size()) + 1;
}

QVariant TrendTableModel::data(const QModelIndex& index, int role) const {
    if (table_ == nullptr || !index.isValid()) return {};
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return {};
    const auto row = std::size_t(index.row());
    if (index.column() == 0) return QString::number(table_->rows[row].turn);
    const std::size_t column = columns_[std::size_t(index.column()) - 1];
    return FigureWithChange(table_->rows[row].values[column], ChangeFromTurnBefore(*table_, row, column));
}

QVariant TrendTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || table_ == nullptr) return {};
    if (section == 0) return QString::fromUtf8(kTurnColumn);
    return QString::fromStdString(table_->columns[columns_[std::size_t(section) - 1]].name);
}

} // namespace zm::shell
