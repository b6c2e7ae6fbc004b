// The Trends window's table: one row a turn, the turn number and then one
// column a figure, each cell the figure and its change from the turn before.
#pragma once

#include "history/TrendTable.h"

#include <QAbstractTableModel>

#include <cstddef>
#include <vector>

namespace zm::shell {

class TrendTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Shows `columns` of `table` (which must outlive the model or the next call).
    void Show(const TrendTable* table, std::vector<std::size_t> columns);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const TrendTable* table_ = nullptr;
    std::vector<std::size_t> columns_;
};

// A figure and its change as a cell shows them: "1200 (+15)", "1200 (0)",
// "1200" without a change, "" without a value.
QString FigureWithChange(const std::optional<Figure>& value, const std::optional<Figure>& change);

} // namespace zm::shell
