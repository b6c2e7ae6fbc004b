// A page's string grid as the toolkit's table model: row 0 of the grid gives the
// column headings, rows 1 and on the body. The model reads the Pages value the
// main window holds; it keeps no text of its own.
#pragma once

#include "pages/Pages.h"

#include <QAbstractTableModel>

namespace zm::shell {

class GridModel final : public QAbstractTableModel {
public:
    GridModel(const Grid& grid, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The grid was given new contents.
    void Refresh();

    // The longest text of each column, headings included (in a fixed-pitch font
    // the widest).
    QStringList LongestTexts() const;

private:
    const Grid& grid_;
};

} // namespace zm::shell
