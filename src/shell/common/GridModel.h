// A page's string grid as the toolkit's table model: row 0 of the grid gives the
// column headings, rows 1 and on the body. The model reads the Pages value the
// main window holds; it keeps no text of its own. The view shows it through a
// sorting and filtering proxy, so that the Pages the reports print from keep
// the report's order.
#pragma once

#include "pages/Pages.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include <functional>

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

// The grid as the view shows it: sorted by a column (numbers as numbers, names
// as text; a stable sort, so equal cells stay in report order) or in report
// order, and filtered by a row rule and a part of the city name.
class GridView final : public QSortFilterProxyModel {
public:
    GridView(GridModel* source, QObject* parent);

    GridModel& Source() const { return *source_; }

    // The rows shown: those `rule` keeps (it decides for each body row, the
    // grid's row from 1; an empty rule keeps every row) whose first column
    // holds `nameText` in any letter case ("" for any name). One pass of the
    // rows, however many of the two change.
    using RowRule = std::function<bool(int gridRow)>;
    void SetFilter(RowRule rule, const QString& nameText);

    // The view row of a grid row (-1: hidden).
    int ViewRow(int gridRow) const;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    GridModel* source_;
    RowRule rule_;
    QString nameText_;
};

} // namespace zm::shell
