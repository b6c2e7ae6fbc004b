// The what-if table of the Next turn page: a row a city of the report, a
// column each input the projection can change (its table fields, its stocks
// and its factories), each cell the value the plan gives it. A cell the city
// has is editable; an edited one is marked and says what the report has.
// The cells are read from the turn facts and the edits when painted.
#pragma once

#include "facts/FigureCatalogue.h"
#include "facts/TurnFacts.h"
#include "projection/Projection.h"

#include <QAbstractTableModel>

#include <functional>
#include <unordered_map>
#include <vector>

namespace zm::shell {

class WhatIfModel final : public QAbstractTableModel {
public:
    // `setInput` makes an edit of a cell, the text as typed; it says whether it was taken.
    WhatIfModel(std::function<bool(const FigureId&, const QString&)> setInput, QObject* parent);

    // The cities of `facts` (null: none) with the edits made; both live until the next Show.
    void Show(const TurnFacts* facts, const std::vector<EditMade>* edits);
    // The edits changed: the cells are read afresh.
    void EditsChanged(const std::vector<EditMade>* edits);

    // The input of a cell, and the cell of an input (invalid when it has none).
    FigureId FigureOf(const QModelIndex& index) const;
    QModelIndex IndexOf(const FigureId& figure) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    void IndexEdits();
    const EditMade* EditOf(const FigureId& figure) const;

    std::function<bool(const FigureId&, const QString&)> setInput_;
    const TurnFacts* facts_ = nullptr;
    const std::vector<EditMade>* edits_ = nullptr;
    std::unordered_multimap<std::size_t, const EditMade*> editsOfCity_;
    std::vector<FigureId> columns_; // the inputs, of city 0
};

} // namespace zm::shell
