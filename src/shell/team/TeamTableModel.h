// The Team window's table: a row a figure of the National page, a column the
// figure's name, one a country and one for the team's sum. A country whose
// report has check errors has them in its heading, its tooltip and the colour
// of its cells. Sorting goes by the numbers (Qt::UserRole).
#pragma once

#include "team/TeamFigures.h"

#include <QAbstractTableModel>

#include <vector>

namespace zm::shell {

class TeamTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // The countries' figures worked out afresh: every total follows the countries.
    void Show(const std::vector<TeamCountry>& countries);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The country of a column; -1 for the name and the team's column.
    int CountryOf(int column) const;
    const TeamFigure& FigureOf(int row) const { return figures_[static_cast<std::size_t>(row)]; }

private:
    const std::vector<TeamCountry>* countries_ = nullptr;
    std::vector<TeamFigure> figures_;
};

} // namespace zm::shell
