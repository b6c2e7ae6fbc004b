// The Team window's table model.
#include "shell/team/TeamTableModel.h"

#include "base/Encoding.h"
#include "shell/common/DisplayText.h"
#include "shell/team/TeamMessages.h"

#include <QBrush>
#include <QColor>

namespace zm::shell {
namespace {

// Turns the countries' figures into table cells and headings. Show takes the countries and works
// out one figure a row; data then reads the row's figure, while CountryOf turns a column into an
// index into both the figure's values and the country vector, with -1 for the name and team
// columns. The vector stays with the caller, so Show has to be called again after a change to it,
// before a view next asks for cells.
QString ErrorsText(std::size_t errors) { return errors == 1 ? Text(kTeamOneError) : Text(kTeamErrors).arg(errors); }

} // namespace

void TeamTableModel::Show(const std::vector<TeamCountry>& countries) {
    // The reset brackets both changes, so no view asks for cells while countries_ and figures_
    // belong to different teams.
    beginResetModel();
    countries_ = &countries;
    figures_ = TeamFiguresOf(countries);
    endResetModel();
}

int TeamTableModel::rowCount(const QModelIndex& parent) const {
    // No cell has rows below it, and without countries the table is empty whatever figures_ holds.
    if (parent.isValid() || countries_ == nullptr || countries_->empty()) return 0;
    return static_cast<int>(figures_.size());
}

int TeamTableModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || countries_ == nullptr || countries_->empty()) return 0;
    // The two extra columns are the name in front and the team at the end: three countries make
    // five columns, 0 to 4.
    return static_cast<int>(countries_->size()) + 2;
}

int TeamTableModel::CountryOf(int column) const {
    // With three countries, columns 1 to 3 give 0 to 2; column 4 and the -1 of an invalid index
    // give -1.
    if (countries_ == nullptr || column < 1 || column > static_cast<int>(countries_->size())) return -1;
    return column - 1;
}

QVariant TeamTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const TeamFigure& figure = FigureOf(index.row());
    const int country = CountryOf(index.column());
    const bool teamColumn = index.column() == columnCount() - 1;
    if (role == Qt::DisplayRole || role == Qt::UserRole) {
        if (index.column() == 0) return QString::fromStdString(figure.name);
        if (country >= 0) {
            const auto value = static_cast<qlonglong>(figure.countries[static_cast<std::size_t>(country)]);
            // The number itself for sorting, text for display: sorted as text, 10 would come
            // before 9.
            return role == Qt::UserRole ? QVariant(value) : QVariant(QString::number(value));
        }
        if (teamColumn && figure.team) {
            const auto value = static_cast<qlonglong>(*figure.team);
            return role == Qt::UserRole ? QVariant(value) : QVariant(QString::number(value));
        }
        return role == Qt::UserRole ? QVariant() : QVariant(QString());
    }
    if (role == Qt::TextAlignmentRole && index.column() > 0) return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && teamColumn && !figure.team) return Text(kTeamNoSum).arg(Text(figure.whyNoSum));
    if (role == Qt::BackgroundRole && country >= 0 && (*countries_)[static_cast<std::size_t>(country)].errors > 0)
        return QBrush(QColor(255, 228, 225));
    return {};
}

QVariant TeamTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || countries_ == nullptr)
        return QAbstractTableModel::headerData(section, orientation, role);
    const int country = CountryOf(section);
    if (role == Qt::DisplayRole) {
        if (section == 0) return Text(kTeamFigureColumn);
        if (country < 0) return Text(kTeamColumn);
        const TeamCountry& shown = (*countries_)[static_cast<std::size_t>(country)];
        const QString name = DisplayText(shown.Country());
        // Both places are filled in one call, so a percent sign in a country's name is not taken
        // for a place to fill.
        return shown.errors == 0 ? name : Text(kTeamErrorsHeading).arg(name, ErrorsText(shown.errors));
    }
    if (role == Qt::ToolTipRole && country >= 0) {
        const TeamCountry& shown = (*countries_)[static_cast<std::size_t>(country)];
        const QString file = FileNameText(shown.file);
        if (shown.errors == 0) return file;
        return file + QStringLiteral("\n") + DisplayText(ErrorsSummary(shown.findings, shown.Country() + "'s report"));
    }
    if (role == Qt::ForegroundRole && country >= 0 && (*countries_)[static_cast<std::size_t>(country)].errors > 0)
        return QBrush(QColor(160, 0, 0));
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace zm::shell
