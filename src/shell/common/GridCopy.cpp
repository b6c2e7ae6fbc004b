// The grids and pages as tab-separated text.
#include "shell/common/GridCopy.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTableView>

#include <algorithm>

namespace zm::shell {
namespace {

QString Headings(const QAbstractItemModel& model, int firstColumn, int lastColumn) {
    QStringList cells;
    for (int c = firstColumn; c <= lastColumn; ++c) {
        cells << model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().trimmed();
    }
    return cells.join(QLatin1Char('\t'));
}

QString Rows(const QAbstractItemModel& model, int firstRow, int lastRow, int firstColumn, int lastColumn) {
    QStringList lines;
    for (int r = firstRow; r <= lastRow; ++r) {
        QStringList cells;
        for (int c = firstColumn; c <= lastColumn; ++c) cells << model.index(r, c).data().toString().trimmed();
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString SelectionAsTsv(const QTableView& grid) {
    const QModelIndexList selected = grid.selectionModel()->selectedIndexes();
    if (selected.isEmpty()) return {};
    int top = selected.front().row(), bottom = top, left = selected.front().column(), right = left;
    for (const QModelIndex& index : selected) {
        top = std::min(top, index.row());
        bottom = std::max(bottom, index.row());
        left = std::min(left, index.column());
        right = std::max(right, index.column());
    }
    const QAbstractItemModel& model = *grid.model();
    const QString rows = Rows(model, top, bottom, left, right);
    const bool wholeColumns = top == 0 && bottom == model.rowCount() - 1;
    return (wholeColumns ? Headings(model, left, right) + QLatin1Char('\n') : QString()) + rows + QLatin1Char('\n');
}

QString GridAsTsv(const QTableView& grid) {
    const QAbstractItemModel& model = *grid.model();
    const int last = model.columnCount() - 1;
    QString text = Headings(model, 0, last) + QLatin1Char('\n');
    if (model.rowCount() > 0) text += Rows(model, 0, model.rowCount() - 1, 0, last) + QLatin1Char('\n');
    return text;
}

QString PageAsText(const QWidget& page) {
    if (const auto* memo = page.findChild<QPlainTextEdit*>()) {
        const auto* headings = page.findChild<QLabel*>(QStringLiteral("Label1"));
        const QString text = memo->toPlainText();
        return (headings ? headings->text() + QLatin1Char('\n') : QString()) + text +
               (text.isEmpty() ? QString() : QStringLiteral("\n"));
    }
    QStringList grids;
    for (const QTableView* grid : page.findChildren<QTableView*>()) grids << GridAsTsv(*grid);
    return grids.join(QLatin1Char('\n'));
}

} // namespace zm::shell
