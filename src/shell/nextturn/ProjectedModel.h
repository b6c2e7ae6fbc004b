// One table of the Next turn page: the projected figures of one scope (the
// nation's or one network's) with now, next and when a stock runs out, read
// from the projection the page holds when painted.
#pragma once

#include "facts/FigureCatalogue.h"
#include "projection/Projection.h"

#include <QAbstractTableModel>

#include <functional>
#include <vector>

namespace zm::shell {

class ProjectedModel final : public QAbstractTableModel {
public:
    // `tipOf` gives a figure's tooltip: the short form of why it is what it is.
    ProjectedModel(std::function<QString(const FigureId&)> tipOf, QObject* parent);

    // The figures of `scope` (and of the network `subject`) of the projection,
    // which lives until the next Show; null: none. The same figures again (a
    // recomputed projection) keep their rows and the view's current cell.
    void Show(const Projection* projection, Scope scope, std::size_t subject = 0);
    // The figure of a row.
    const ProjectedFigure& FigureOfRow(int row) const { return *rows_[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::function<QString(const FigureId&)> tipOf_;
    const Projection* projection_ = nullptr;
    std::vector<const ProjectedFigure*> rows_;
    std::vector<FigureId> ids_; // the rows' figures
};

// "runs out in N turns" of a stock, or "" for one that lasts past the turns looked at.
QString RunsOutText(const Projection& projection, const FigureId& figure, int* turns = nullptr);

} // namespace zm::shell
