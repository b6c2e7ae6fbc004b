// The grids and pages as tab-separated text.
#include "shell/common/GridCopy.h"

#include <QComboBox>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTableView>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace zm::shell {
namespace {

QString Headings(const QAbstractItemModel& model, int firstColumn, int lastColumn) {
    QStringList cells;
    for (int c = firstColumn; c <= lastColumn; ++c) {
        cells << model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().trimmed();
    }
    return cells.join(QLatin1Char('\t'));
}

QString Rows(const QAbstractItemModel& model, int firstRow, int lastRow, int firstColumn, int lastColumn,
             const CellText& cellText = {}) {
    QStringList lines;
    for (int r = firstRow; r <= lastRow; ++r) {
        QStringList cells;
        for (int c = firstColumn; c <= lastColumn; ++c) {
            const QModelIndex cell = model.index(r, c);
            cells << (cellText ? cellText(cell) : cell.data().toString()).trimmed();
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

// A piece of a page as copied: a grid, or the lines of labels shown together.
struct PagePart {
    bool grid;
    QString text;
};

// What a label shows, or the choice a box shows.
QString ShownText(const QWidget& widget) {
    if (const auto* box = qobject_cast<const QComboBox*>(&widget)) return box->currentText().trimmed();
    return static_cast<const QLabel&>(widget).text().trimmed();
}

// The lines of a list, one an entry.
QString ListLines(const QListView& list) {
    const QAbstractItemModel& model = *list.model();
    QString text;
    for (int r = 0; r < model.rowCount(); ++r) text += model.index(r, list.modelColumn()).data().toString() + '\n';
    return text;
}

// Whether two widgets stand side by side: their heights overlap.
bool Beside(const QWidget& a, const QWidget& b) {
    return std::max(a.y(), b.y()) <= std::min(a.geometry().bottom(), b.geometry().bottom());
}

// The labels (and choices) of one frame as lines: a line each, side by side
// in a row of a grid or side by side in the frame.
QString LabelLines(const QWidget& frame, const std::vector<const QWidget*>& labels) {
    std::map<int, QStringList> rows;
    const auto* grid = qobject_cast<const QGridLayout*>(frame.layout());
    int next = -1;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const QWidget* label = labels[i];
        if (i == 0 || !Beside(*label, *labels[i - 1])) ++next;
        int row = next;
        if (grid != nullptr) {
            int column = 0, rowSpan = 0, columnSpan = 0;
            const int at = grid->indexOf(label);
            if (at >= 0) grid->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
        }
        rows[row] << ShownText(*label);
    }
    QString text;
    for (const auto& [row, cells] : rows) text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return text;
}

// The widgets shown inside `parent` in reading order: row by row from the
// top, each row left to right (in the order they were made where they share
// a place). A row is the widgets beside its first one: a label centred
// beside a taller box reads before the box.
std::vector<const QWidget*> InReadingOrder(const QWidget& page, const QWidget& parent) {
    std::vector<const QWidget*> shown;
    for (const QObject* child : parent.children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget != nullptr && widget->isVisibleTo(&page)) shown.push_back(widget);
    }
    std::stable_sort(shown.begin(), shown.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    for (auto row = shown.begin(); row != shown.end();) {
        const auto end = std::find_if(row, shown.end(), [&](const QWidget* w) { return !Beside(*w, **row); });
        std::stable_sort(row, end, [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        row = end;
    }
    return shown;
}

// Whether a label names `widget` as its caption: a field of a form (a filter's
// choice), not what the page shows.
bool HasCaption(const QWidget& widget) {
    for (const QLabel* label : widget.parentWidget()->findChildren<const QLabel*>()) {
        if (label->buddy() == &widget) return true;
    }
    return false;
}

// What the page shows inside `parent`, in reading order: each grid and list,
// each frame's labels that show a text of their own (not the caption of a
// control beside them) and the choice of a box that has no caption (the
// network a page shows).
void AddParts(const QWidget& page, const QWidget& parent, std::vector<PagePart>& parts) {
    std::vector<const QWidget*> labels;
    const auto flushLabels = [&] {
        if (!labels.empty()) parts.push_back({false, LabelLines(parent, labels)});
        labels.clear();
    };
    for (const QWidget* widget : InReadingOrder(page, parent)) {
        if (const auto* grid = qobject_cast<const QTableView*>(widget)) {
            flushLabels();
            parts.push_back({true, GridAsTsv(*grid)});
        } else if (const auto* list = qobject_cast<const QListView*>(widget)) {
            flushLabels();
            parts.push_back({true, ListLines(*list)});
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (label->buddy() == nullptr && !label->text().trimmed().isEmpty()) labels.push_back(label);
        } else if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
            if (!HasCaption(*box) && !box->currentText().trimmed().isEmpty()) labels.push_back(box);
        } else {
            flushLabels();
            AddParts(page, *widget, parts);
        }
    }
    flushLabels();
}

} // namespace

QString SelectionAsTsv(const QTableView& grid, const CellText& cellText) {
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
    const QString rows = Rows(model, top, bottom, left, right, cellText);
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
    std::vector<PagePart> parts;
    AddParts(page, page, parts);
    QString text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // An empty line before each titled part and between two grids: a title stays over its grid.
        if (i > 0 && (!parts[i].grid || parts[i - 1].grid)) text += QLatin1Char('\n');
        text += parts[i].text;
    }
    return text;
}

} // namespace zm::shell
