// The projected figures of one scope as a table.
#include "shell/nextturn/ProjectedModel.h"

#include "shell/common/DisplayText.h"
#include "shell/nextturn/NextTurnMessages.h"

#include <QBrush>
#include <QColor>

#include <algorithm>

namespace zm::shell {

// Presents the projected figures of one scope as four columns without copying them: Show collects
// pointers into the projection, and data reads through them when a view asks. The projection must
// therefore stay alive until the next Show. Copies of the figures' ids are kept beside the
// pointers, so Show can tell a recomputed projection from a different set of rows. RunsOutText
// supplies the last column and leaves its turns output untouched when the stock does not run out,
// which data relies on.
QString RunsOutText(const Projection& projection, const FigureId& figure, int* turns) {
    const StockRunningOut* at = RunningOut(projection, figure);
    if (at == nullptr) return {};
    if (turns != nullptr) *turns = at->turns;
    return at->turns == 1 ? Text(kRunsOutInOne) : Text(kRunsOutIn).arg(at->turns);
}

ProjectedModel::ProjectedModel(std::function<QString(const FigureId&)> tipOf, QObject* parent)
    : QAbstractTableModel(parent), tipOf_(std::move(tipOf)) {}

void ProjectedModel::Show(const Projection* projection, Scope scope, std::size_t subject) {
    std::vector<const ProjectedFigure*> rows;
    if (projection != nullptr) {
        for (const ProjectedFigure& f : projection->figures) {
            // The subject matters for networks only; for other scopes it is ignored.
            if (f.figure.scope == scope && (scope != Scope::Network || f.figure.subject == subject)) rows.push_back(&f);
        }
    }
    // The same figures recomputed: the rows stay, their cells are read again.
    // (The old rows' figures are their ids: the old projection may be gone.)
    std::vector<FigureId> ids;
    for (const ProjectedFigure* f : rows) ids.push_back(f->figure);
    // The ids must agree in number and order. Choosing another network fails this test and resets
    // the model, which costs the view its current cell.
    const bool same = projection_ != nullptr && projection != nullptr && ids == ids_;
    if (!same) beginResetModel();
    projection_ = projection;
    rows_ = std::move(rows);
    ids_ = std::move(ids);
    if (!same) {
        endResetModel();
    } else if (!rows_.empty()) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
}

int ProjectedModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ProjectedModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 4; }

QVariant ProjectedModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || projection_ == nullptr) return {};
    const ProjectedFigure& f = FigureOfRow(index.row());
    // One past the turns looked at: it stays so for a stock that lasts, which keeps that stock
    // from counting as soon.
    int turns = kProjectionTurns + 1;
    const QString runsOut = index.column() == 3 ? RunsOutText(*projection_, f.figure, &turns) : QString();
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 0: return Text(FieldPart(f.figure));
        case 1: return QString::number(f.now);
        case 2: return QString::number(f.next);
        default: return runsOut;
        }
    }
    if (role == Qt::TextAlignmentRole && (index.column() == 1 || index.column() == 2)) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    // The tooltip belongs to the figure, so it is the same in all four columns.
    if (role == Qt::ToolTipRole && tipOf_) return tipOf_(f.figure);
    // A stock that runs out soon stands out.
    if (role == Qt::ForegroundRole && index.column() == 3 && turns <= kSoonTurns) return QBrush(QColor(Qt::red));
    return {};
}

QVariant ProjectedModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    const char* headings[] = {kFigureColumn, kNowColumn, kNextColumn, kRunsOutColumn};
    return section >= 0 && section < 4 ? Text(headings[section]) : QVariant();
}

} // namespace zm::shell
