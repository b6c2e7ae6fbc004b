// One table of the Changes page over the comparison it shows: the cells are
// read from the comparison when painted, not copied, so that a comparison of
// two 30,000-city turns (hundreds of thousands of changed fields) shows at
// once. A figure's cell sorts by its value, a text's by the text.
#pragma once

#include "base/Figure.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>
#include <optional>
#include <string_view>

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
    // The value the sorting proxy compares.
    static constexpr int kSortRole = Qt::UserRole;

    using CellOf = std::function<ChangeCell(int row, int column)>;

    ChangesModel(QStringList headings, QObject* parent);

    // Around a change of the comparison the cells are read from.
    void BeginChange() { beginResetModel(); }
    void EndChange(int rows, CellOf cellOf);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList headings_;
    int rows_ = 0;
    CellOf cellOf_;
};

} // namespace zm::shell
