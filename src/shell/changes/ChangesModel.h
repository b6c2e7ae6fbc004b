// One table of the Changes page over the comparison it shows: the cells are
// read from the comparison when painted, not copied, so that a comparison of
// two 30,000-city turns (hundreds of thousands of changed fields) shows at
// once. The model sorts and narrows its rows itself, as an order of the
// comparison's rows: a figure's column by value, a text's by its bytes, equal
// cells in the report's order.
#pragma once

#include "base/Figure.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace zm::shell {

// What one cell shows: a text (Windows-1252, living as long as the comparison)
// or a figure, with its sign when it is a difference.
struct ChangeCell {
    std::string_view text;
    std::optional<Figure> figure;
    bool withSign = false;
};

class ChangesModel final : public QAbstractTableModel {
public:
    using CellOf = std::function<ChangeCell(int row, int column)>;
    using Keep = std::function<bool(int row)>;

    ChangesModel(QStringList headings, QObject* parent);

    // Around a change of the comparison the cells are read from: `rows` rows
    // of the new one, shown in the sort chosen before.
    void BeginChange() { beginResetModel(); }
    void EndChange(int rows, CellOf cellOf);
    // Shows only the rows `keep` holds to (all when it is empty).
    void Narrow(Keep keep);
    // The row of the cells a shown row reads (its place before sorting and narrowing).
    int SourceRow(int shownRow) const { return shown_[static_cast<std::size_t>(shownRow)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // A column of -1: the report's order.
    void sort(int column, Qt::SortOrder order) override;

private:
    void Order();

    QStringList headings_;
    int rows_ = 0;
    CellOf cellOf_;
    Keep keep_;
    std::vector<int> shown_; // the rows shown, in their order
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

} // namespace zm::shell
