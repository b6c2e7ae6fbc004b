// The figures of the pages' cells and labels, and the pages' legends.
#include "explain/PageCells.h"

#include "explain/ExplainSteps.h"
#include "report/TextRules.h"

#include <type_traits>

namespace zm {
namespace {

// The figure of a page's row: the row's resource or factory kind in `field`.
template <typename Id, std::size_t N>
std::optional<FigureRef> Row(Scope scope, std::size_t index, const std::array<Id, N>& items, int row,
                             FigureField field) {
    // Row 0 is the heading, so row 3 shows items[2]. Rows below the last item have no figure.
    if (row < 1 || static_cast<std::size_t>(row) > N) return std::nullopt;
    FigureRef figure{scope, index, field};
    // The element type of the order array decides which member names the row's item, and if
    // constexpr compiles just the assignment that fits it.
    if constexpr (std::is_same_v<Id, Resource>) {
        figure.resource = items[static_cast<std::size_t>(row) - 1];
    } else {
        figure.kind = items[static_cast<std::size_t>(row) - 1];
    }
    return figure;
}

} // namespace

// The result refers to the vector inside `facts`, or to a static empty one for the other grids, so
// `facts` must outlive its use.
const std::vector<int>& CityOfRows(const TurnFacts& facts, GridName grid) {
    static const std::vector<int> kNoRows;
    switch (grid) {
    case GridName::StringGrid1: return facts.rows.partisans;
    case GridName::StringGrid2: return facts.rows.imdlAdl;
    default: return kNoRows;
    }
}

namespace {

// The figure of a city grid's cell: its row's city, its column's field.
std::optional<FigureRef> CityCell(GridName grid, int column, int row, const std::vector<int>& cityOfRows) {
    // FigureAtCell has already refused rows below 1, so the cast cannot wrap. A negative entry
    // marks a row that shows no city.
    if (static_cast<std::size_t>(row) >= cityOfRows.size() || cityOfRows[static_cast<std::size_t>(row)] < 0)
        return std::nullopt;
    const auto city = static_cast<std::size_t>(cityOfRows[static_cast<std::size_t>(row)]);
    // Column 0 holds the name, so column 1 is the first entry of the grid's column array. The
    // array's size is the upper bound, and columns past it have no figure.
    const auto at = static_cast<std::size_t>(column - 1);
    if (grid == GridName::StringGrid1 && at < kPartisansColumns.size()) return CityFigure(city, kPartisansColumns[at]);
    if (grid == GridName::StringGrid2 && at < kDefenceColumns.size()) return CityFigure(city, kDefenceColumns[at]);
    return std::nullopt;
}

// In the column order of the balance grids. StringGrid7 uses all four entries, StringGrid5 the
// first three, so no cell there leads to a national Needed.
constexpr std::array<FigureField, 4> kBalance = {FigureField::Consumption, FigureField::Production, FigureField::Result,
                                                 FigureField::Needed};
constexpr std::array<FigureField, 2> kFactories = {FigureField::Factories, FigureField::FactoryProduction};

} // namespace

std::optional<FigureRef> FigureAtCell(const Pages& pages, GridName grid, int column, int row,
                                      const std::vector<int>& cityOfRows, int network) {
    if (row < 1 || column < 1) return std::nullopt;
    if (grid == GridName::StringGrid1 || grid == GridName::StringGrid2) return CityCell(grid, column, row, cityOfRows);
    // A cell the load left blank shows no figure (no MONEY line, no network).
    if (TrimBlanks(GridOf(pages, grid).Cell(column, row)).empty()) return std::nullopt;
    const bool networkShown = network >= 0 && static_cast<std::size_t>(network) < pages.Networks.size();
    // A negative `network` wraps to a huge index here, so n may be used only where networkShown
    // has been tested.
    const auto n = static_cast<std::size_t>(network);
    switch (grid) {
    case GridName::StringGrid3:
        // The column test also keeps the index into kFactories in range: columns 1 and 2 give
        // entries 0 and 1.
        if (column <= 2) return Row(Scope::National, 0, kFactoryOrder, row, kFactories[column - 1]);
        break;
    case GridName::StringGrid4:
        if (column == 1) return Row(Scope::National, 0, kNationalStockOrder, row, FigureField::Stock);
        break;
    case GridName::StringGrid5:
        if (column <= 3) return Row(Scope::National, 0, kNationalBalanceOrder, row, kBalance[column - 1]);
        break;
    case GridName::StringGrid6:
        if (networkShown && column == 1) return Row(Scope::Network, n, kNetworkStockOrder, row, FigureField::Stock);
        break;
    case GridName::StringGrid7:
        // Column 4 in row 2, for example, is the Needed figure of the second resource in
        // kNetworkBalanceOrder.
        if (networkShown && column <= 4) return Row(Scope::Network, n, kNetworkBalanceOrder, row, kBalance[column - 1]);
        break;
    case GridName::StringGrid8:
        if (networkShown && column <= 2) return Row(Scope::Network, n, kFactoryOrder, row, kFactories[column - 1]);
        break;
    default: break;
    }
    return std::nullopt;
}

std::optional<FigureRef> FigureOfLabel(const Pages& pages, LabelName label) {
    // Keep this table in step with kFigureLabels in the header: a label listed there but not here
    // would get no figure.
    static constexpr struct {
        LabelName label;
        FigureField field;
    } kLabels[] = {{LabelName::Label8, FigureField::Employment}, {LabelName::Label10, FigureField::EmploymentPercent},
                   {LabelName::Label14, FigureField::AirBases},  {LabelName::Label15, FigureField::NavalBases},
                   {LabelName::Label16, FigureField::SubBases},  {LabelName::Label22, FigureField::SecurityLevel}};
    // A default-constructed set of pages, built once, gives the text each label has before a load
    // writes to it. A label still showing that text counts as blank.
    static const Pages design;
    for (const auto& entry : kLabels) {
        if (entry.label != label) continue;
        const std::string& text = LabelOf(pages, label);
        if (TrimBlanks(text).empty() || text == LabelOf(design, label)) return std::nullopt; // never written by a load
        return NationalFigure(entry.field);
    }
    return std::nullopt;
}

std::string_view PageLegend(int page) {
    static constexpr std::string_view kLegends[] = {
        "\"=> n\": build n security troops; \"-n\": n can be disbanded; 0: keep them. A city with neither partisans "
        "nor security troops is not listed.",
        "An AIC1 city starts a network; the AIC2 and AIC3 cities placed under it belong to it.",
        "IMDL or ADL: the level the population allows to raise next turn (IMDL first); blank: neither. A city "
        "without population is not listed.",
        "Result = production - consumption: a negative result is a shortfall. ENERGY production includes the "
        "alternative energy, capped at each city's own use.",
        "Needed = consumption - stock (ENERGY: also PET consumption less the PET and COAL stocks): a negative "
        "figure means the stock covers the turn."};
    // Any page outside the table gives an empty legend. The views returned point at string
    // literals, so they stay valid for the whole run.
    if (page < 0 || page >= static_cast<int>(std::size(kLegends))) return {};
    return kLegends[page];
}

std::string_view FigureNote(const FigureRef& figure) {
    // The numbers are positions in kLegends, so reordering the legends means changing them here
    // too. The legend at 1, about the networks, belongs to no single figure and is not used.
    switch (figure.field) {
    case FigureField::Build: return PageLegend(0);
    case FigureField::Raise: return PageLegend(2);
    case FigureField::Consumption:
    case FigureField::Production:
    case FigureField::Result: return PageLegend(3);
    case FigureField::Needed: return PageLegend(4);
    default: return {};
    }
}

} // namespace zm
