// What the explanations of the cities, the nation and the networks share: the
// texts of figures, the report columns they quote, and a builder that
// collects inputs and steps. The formula functions take the city's records
// made again from its facts (national/RecordsOfFacts).
#pragma once

#include "cities/CityRecord.h"
#include "explain/Explanation.h"
#include "national/CityEconomy.h"
#include "national/RecordsOfFacts.h"
#include "national/ResourceRecord.h"
#include "report/ReportColumns.h"

#include <algorithm>
#include <array>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zm::explain {

// A whole number as the pages write it, without padding.
std::string Num(Figure value);
// "a - b" as the value works it out: "3 + 2" where b is -2.
std::string Minus(Figure a, Figure b);
// A cell's text without its padding on either side.
std::string Unpadded(std::string_view text);
// A real figure with as many decimals as it needs, at most four.
std::string RealText(Real value);

// Where the fields the explanations quote stand in their report lines: the
// first columns of the report's column table (report/ReportColumns.h).
namespace at {
inline constexpr std::size_t kAic = column::kAicLevel.first, kLink = column::kAicLink.first,
                             kImdl = column::kImdl.first, kAdl = column::kAdl.first,
                             kEmployment = column::kEmployment.first, kPopulation = column::kPopulation.first,
                             kAirBase = column::kAirBase.first, kNavalBase = column::kNavalBase.first,
                             kSubBase = column::kSubBase.first, kPartisans = column::kPartisans.first,
                             kSecurity = column::kSecurity.first;
inline constexpr std::size_t kMoneyStock = column::kMoneyStock.first,
                             kMoneyConsumption = column::kMoneyConsumption.first,
                             kMoneyProduction = column::kMoneyProduction.first;
inline constexpr std::size_t kFoodBase = column::kFoodBase.first, kAltEnergyBase = column::kAltEnergyBase.first,
                             kEnergyBase = column::kEnergyBase.first, kHvyBase = column::kHvyBase.first,
                             kLgtBase = column::kLgtBase.first, kPetBase = column::kPetBase.first;
// In the order of kCityStockOrder and kCityFactoryOrder.
inline constexpr std::size_t Stock(std::size_t k) { return column::kStock[k].first; }
inline constexpr std::size_t Factories(std::size_t k) { return column::kFactories[k].first; }
} // namespace at

class Builder {
public:
    Builder(FigureRef figure, std::string title) {
        e_.figure = std::move(figure);
        e_.title = std::move(title);
    }
    Builder& Input(std::string name, Real value, ReportPlace place = {},
                   std::optional<FigureRef> figure = std::nullopt) {
        e_.inputs.push_back({std::move(name), value, place, std::move(figure)});
        return *this;
    }
    Builder& Step(std::string text) {
        e_.steps.push_back(std::move(text));
        return *this;
    }
    Builder& Summary(std::string text) {
        e_.summary = std::move(text);
        return *this;
    }
    // The value, shown as the page shows it, which ends the steps.
    Explanation Done(FigureValue value, std::string shown) {
        e_.steps.push_back("= " + shown);
        e_.value = std::move(value);
        e_.shown = std::move(shown);
        return std::move(e_);
    }
    Explanation Done(Figure value) { return Done(value, Num(value)); }

private:
    Explanation e_;
};

// A figure read from the report as it stands.
Explanation CopiedFigure(FigureRef figure, std::string title, Figure value, ReportPlace place);

// One city's part of a sum.
struct Share {
    std::size_t city = 0;
    Figure value = 0;
};

// The first few shares shown one by one.
inline constexpr std::size_t kSharesShown = 5;

void SortShares(std::vector<Share>& shares);
std::string CountOf(std::size_t count, std::string_view one, std::string_view many);

// The shares as inputs and steps, the largest first; past the first few the
// rest summed in one line. `what` names the figure each city gives ("HVY
// output"); `figureOf` and `placeOf` say where each share comes from.
template <typename FigureOf, typename PlaceOf>
void AddShares(Builder& b, const TurnFacts& facts, std::vector<Share> shares, std::string_view what, FigureOf figureOf,
               PlaceOf placeOf) {
    SortShares(shares);
    const std::size_t shown = std::min(shares.size(), kSharesShown);
    for (std::size_t i = 0; i < shown; ++i) {
        const CityFacts& city = facts.cities[shares[i].city];
        b.Input(city.name + " " + std::string(what), Real(shares[i].value), placeOf(shares[i].city),
                figureOf(shares[i].city));
        b.Step("  " + city.name + ": " + Num(shares[i].value));
    }
    if (shares.size() > shown) {
        Figure rest = 0;
        for (std::size_t i = shown; i < shares.size(); ++i) rest += shares[i].value;
        const std::string others = CountOf(shares.size() - shown, "other city", "other cities");
        b.Input(others + " " + std::string(what), Real(rest));
        b.Step("  " + others + ": " + Num(rest));
    }
}

} // namespace zm::explain
