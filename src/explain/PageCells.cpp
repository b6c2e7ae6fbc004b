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
    if (row < 1 || static_cast<std::size_t>(row) > N) return std::nullopt;
    FigureRef figure{scope, index, field};
    if constexpr (std::is_same_v<Id, Resource>) {
        figure.resource = items[static_cast<std::size_t>(row) - 1];
    } else {
        figure.kind = items[static_cast<std::size_t>(row) - 1];
    }
    return figure;
}

} // namespace

const std::vector<int>& CityOfRows(const TurnFacts& facts, std::string_view grid) {
    return grid == "StringGrid1" ? facts.rows.partisans : facts.rows.imdlAdl;
}

std::optional<FigureRef> FigureAtCell(const Pages& pages, std::string_view grid, int column, int row,
                                      const std::vector<int>& cityOfRows, int network) {
    if (row < 1 || column < 1) return std::nullopt;
    if (grid == "StringGrid1" || grid == "StringGrid2") {
        if (static_cast<std::size_t>(row) >= cityOfRows.size() || cityOfRows[static_cast<std::size_t>(row)] < 0)
            return std::nullopt;
        const auto city = static_cast<std::size_t>(cityOfRows[static_cast<std::size_t>(row)]);
        const auto at = static_cast<std::size_t>(column - 1);
        if (grid == "StringGrid1" && at < kPartisansColumns.size()) return CityFigure(city, kPartisansColumns[at]);
        if (grid == "StringGrid2" && at < kDefenceColumns.size()) return CityFigure(city, kDefenceColumns[at]);
        return std::nullopt;
    }
    // A cell the load left blank shows no figure (no MONEY line, no network).
    const Grid* g = grid == "StringGrid3"   ? &pages.StringGrid3
                    : grid == "StringGrid4" ? &pages.StringGrid4
                    : grid == "StringGrid5" ? &pages.StringGrid5
                    : grid == "StringGrid6" ? &pages.StringGrid6
                    : grid == "StringGrid7" ? &pages.StringGrid7
                    : grid == "StringGrid8" ? &pages.StringGrid8
                                            : nullptr;
    if (g == nullptr || TrimBlanks(g->Cell(column, row)).empty()) return std::nullopt;
    static constexpr std::array<FigureField, 4> kBalance = {FigureField::Consumption, FigureField::Production,
                                                            FigureField::Result, FigureField::Needed};
    static constexpr std::array<FigureField, 2> kFactories = {FigureField::Factories, FigureField::FactoryProduction};
    if (grid == "StringGrid3" && column <= 2)
        return Row(Scope::National, 0, kFactoryOrder, row, kFactories[column - 1]);
    if (grid == "StringGrid4" && column == 1)
        return Row(Scope::National, 0, kNationalStockOrder, row, FigureField::Stock);
    if (grid == "StringGrid5" && column <= 3)
        return Row(Scope::National, 0, kNationalBalanceOrder, row, kBalance[column - 1]);
    if (network < 0 || static_cast<std::size_t>(network) >= pages.Networks.size()) return std::nullopt;
    const auto n = static_cast<std::size_t>(network);
    if (grid == "StringGrid6" && column == 1)
        return Row(Scope::Network, n, kNetworkStockOrder, row, FigureField::Stock);
    if (grid == "StringGrid7" && column <= 4)
        return Row(Scope::Network, n, kNetworkBalanceOrder, row, kBalance[column - 1]);
    if (grid == "StringGrid8" && column <= 2) return Row(Scope::Network, n, kFactoryOrder, row, kFactories[column - 1]);
    return std::nullopt;
}

std::optional<FigureRef> FigureOfLabel(const Pages& pages, std::string_view label) {
    static const struct {
        std::string_view label;
        std::string Pages::*text;
        FigureField field;
    } kLabels[] = {{"Label8", &Pages::Label8, FigureField::Employment},
                   {"Label10", &Pages::Label10, FigureField::EmploymentPercent},
                   {"Label14", &Pages::Label14, FigureField::AirBases},
                   {"Label15", &Pages::Label15, FigureField::NavalBases},
                   {"Label16", &Pages::Label16, FigureField::SubBases},
                   {"Label22", &Pages::Label22, FigureField::SecurityLevel}};
    static const Pages design;
    for (const auto& entry : kLabels) {
        if (entry.label != label) continue;
        const std::string& text = pages.*entry.text;
        if (TrimBlanks(text).empty() || text == design.*entry.text) return std::nullopt; // never written by a load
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
    if (page < 0 || page >= static_cast<int>(std::size(kLegends))) return {};
    return kLegends[page];
}

std::string_view FigureNote(const FigureRef& figure) {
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
