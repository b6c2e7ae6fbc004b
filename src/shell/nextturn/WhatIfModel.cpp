// The what-if table's cells.
#include "shell/nextturn/WhatIfModel.h"

#include "projection/CityInputs.h"
#include "shell/common/DisplayText.h"
#include "shell/nextturn/NextTurnMessages.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace zm::shell {
namespace {

// The inputs in the catalogue's order: the city line's, the stocks, the factories.
std::vector<FigureId> InputColumns() {
    // Fixes the order of the table's columns after the city's name. The city 0 in each figure is
    // only a placeholder that FigureOf and IndexOf replace with the real one.
    std::vector<FigureId> columns;
    for (FigureField field :
         {FigureField::Imdl, FigureField::Adl, FigureField::Emp, FigureField::Pop, FigureField::AirBase,
          FigureField::NavalBase, FigureField::SubBase, FigureField::Partisans, FigureField::Security}) {
        columns.push_back(CityFigure(0, field));
    }
    for (Resource r : kCityStockOrder) columns.push_back(CityFigure(0, FigureField::Stock, r));
    for (FactoryKind k : kCityFactoryOrder) columns.push_back(CityFigure(0, FigureField::Factories, k));
    return columns;
}

} // namespace

WhatIfModel::WhatIfModel(std::function<bool(const FigureId&, const QString&)> setInput, QObject* parent)
    : QAbstractTableModel(parent), setInput_(std::move(setInput)), columns_(InputColumns()) {}

// For another report: the rows change with its cities, so the model is reset as a whole.
void WhatIfModel::Show(const TurnFacts* facts, const std::vector<EditMade>* edits) {
    beginResetModel();
    facts_ = facts;
    edits_ = edits;
    IndexEdits();
    endResetModel();
}

// For a new projection of the same report: the cities stay, so no reset is needed and the current
// cell is kept. The signal starts at column 1 because names cannot be edited.
void WhatIfModel::EditsChanged(const std::vector<EditMade>* edits) {
    edits_ = edits;
    IndexEdits();
    if (rowCount() > 0) emit dataChanged(index(0, 1), index(rowCount() - 1, columnCount() - 1));
}

// The entries point into the list of edits, so the index has to be rebuilt whenever that list is
// replaced.
void WhatIfModel::IndexEdits() {
    editsOfCity_.clear();
    if (edits_ == nullptr) return;
    for (const EditMade& edit : *edits_) editsOfCity_.emplace(edit.figure.subject, &edit);
}

const EditMade* WhatIfModel::EditOf(const FigureId& figure) const {
    // Looks only through the edits of this one city, which matters because data asks for each cell
    // separately.
    const auto [first, last] = editsOfCity_.equal_range(figure.subject);
    for (auto at = first; at != last; ++at) {
        if (at->second->figure == figure) return at->second;
    }
    return nullptr;
}

FigureId WhatIfModel::FigureOf(const QModelIndex& index) const {
    // Column 0 holds the name, so inputs are shifted by one: column 3 is columns_[2], the Emp
    // field. The max keeps column 0 from giving a negative position.
    FigureId figure = columns_[static_cast<std::size_t>(std::max(0, index.column() - 1))];
    figure.subject = static_cast<std::size_t>(index.row());
    return figure;
}

// The reverse of FigureOf: the Adl field of city 4 is at row 4, column 2. A figure that is not an
// input of a present city gives an invalid index.
QModelIndex WhatIfModel::IndexOf(const FigureId& figure) const {
    if (facts_ == nullptr || figure.scope != Scope::City || figure.subject >= facts_->cities.size()) return {};
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        FigureId column = columns_[c];
        column.subject = figure.subject;
        if (column == figure) return index(static_cast<int>(figure.subject), static_cast<int>(c) + 1);
    }
    return {};
}

int WhatIfModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || facts_ == nullptr ? 0 : static_cast<int>(facts_->cities.size());
}

int WhatIfModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size()) + 1;
}

QVariant WhatIfModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || facts_ == nullptr) return {};
    const CityFacts& city = facts_->cities[static_cast<std::size_t>(index.row())];
    if (index.column() == 0) return role == Qt::DisplayRole ? DisplayText(city.name) : QVariant();
    const FigureId figure = FigureOf(index);
    // An input the city has no value for stays blank, and flags makes it read-only by the same
    // test.
    if (!HasValue(*facts_, figure)) return {};
    const EditMade* edit = EditOf(figure);
    switch (role) {
    case Qt::DisplayRole:
    // An edit wins over the report: with 40 in the report and an edit to 55, the cell shows 55 and
    // the tooltip names 40. The editor opens with the same number.
    case Qt::EditRole: return QString::number(edit != nullptr ? edit->to : InputOf(city, figure));
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        if (edit != nullptr) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::BackgroundRole: return edit != nullptr ? QBrush(QColor(255, 236, 150)) : QVariant();
    case Qt::ToolTipRole: return edit != nullptr ? Text(kEditedFrom).arg(edit->from) : QVariant();
    default: return {};
    }
}

QVariant WhatIfModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section == 0) return Text(kCityColumn);
    // Columns run from 1 to the number of inputs, so the upper bound is included.
    if (section < 1 || section > static_cast<int>(columns_.size())) return {};
    return Text(FieldPart(columns_[static_cast<std::size_t>(section - 1)]));
}

Qt::ItemFlags WhatIfModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() > 0 && facts_ != nullptr && HasValue(*facts_, FigureOf(index)))
        flags |= Qt::ItemIsEditable;
    return flags;
}

// Emits no change itself: an accepted input makes the page recompute, and EditsChanged then
// signals the cells. A refused one returns false and the old value stays on show.
bool WhatIfModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    // Spaces around the typed text are dropped before it is checked as an input.
    return setInput_(FigureOf(index), value.toString().trimmed());
}

} // namespace zm::shell
