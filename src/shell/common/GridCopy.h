// The grids and pages as tab-separated text for the clipboard: one line a row,
// the cells trimmed and parted by tabs, so that a spreadsheet pastes a table.
#pragma once

#include <QModelIndex>
#include <QString>

#include <functional>

class QTableView;
class QWidget;

namespace zm::shell {

// A cell's text as copied; the default is the text it shows.
using CellText = std::function<QString(const QModelIndex&)>;

// The selected cells in the order the view shows them, each as `cellText`
// gives it; the headings come first when whole columns are selected. "" when
// nothing is selected.
QString SelectionAsTsv(const QTableView& grid, const CellText& cellText = {});
// Every row the view shows, headings first.
QString GridAsTsv(const QTableView& grid);
// A whole page in the order it shows: each grid and the labels that show a
// text (a grid's title right above it), an empty line between the parts; or
// the map memo's lines under their headings.
QString PageAsText(const QWidget& page);

} // namespace zm::shell
