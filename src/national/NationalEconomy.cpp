// The season and stock pass and the production and employment pass.
#include "national/NationalEconomy.h"

#include "national/CityEconomy.h"
#include "report/TextRules.h"

#include <algorithm>
#include <cstddef>

namespace zm {
namespace {

// These widths match the ones the MONEY row is written with, so a column lines up from row 1 down.
// The printed summary cuts fixed character ranges out of the same cells, such as characters 5 to
// 11 of an 11-wide consumption cell, so a changed width needs the same change there.
constexpr std::size_t kStockWidth = 8;
constexpr std::size_t kConsumptionWidth = 11;
constexpr std::size_t kProductionWidth = 11;
constexpr std::size_t kResultWidth = 10;
constexpr std::size_t kFactoryWidth = 9;

// The rows after MONEY, which the header scan gives.
constexpr auto kStockRows = WithoutFirst(kNationalStockOrder);
// Index 0 here is row 1 of kNationalBalanceOrder, hence the [row - 1] wherever figures made from
// this list go into facts.balance.
constexpr auto kBalanceRows = WithoutFirst(kNationalBalanceOrder);

} // namespace

NationalProduction SeasonAndStockPass(const CityIndex& index, const CityOutputList& outputs, Pages& pages,
                                      NationalFacts& facts) {
    NationalProduction p;
    StockTotals stocks;
    Figure altEnergy = 0, airBases = 0, navalBases = 0, subsBases = 0;

    // Going by city rather than through `entries` passes over resource lines without a city, so
    // City can be used without a null test.
    for (std::size_t c = 0; c < index.entryOfCity.size(); ++c) {
        const CityIndexEntry& entry = index.EntryOfCity(c);
        const CityRecord* city = entry.City;
        stocks.Add(city->Stock);
        if (entry.Resources != nullptr) {
            const ResourceProduction& r = outputs[c].Resources;
            for (const Resource made : kBalanceRows) MadeMember(p, made) += MadeMember(r, made);
            // Kept apart from ENERGY while the cities are added up, because the loop above copies
            // only the balance resources.
            altEnergy += r.AltEnergy;
        }
        airBases += city->AirBase;
        navalBases += city->NavalBase;
        subsBases += city->SubsBase;
    }

    pages.Label14 = NumberText(airBases);
    pages.Label15 = NumberText(navalBases);
    pages.Label16 = NumberText(subsBases);
    // Has to come before the figures are taken below: the grid, the facts and the returned
    // production, from which the second pass works out its results, all need the full ENERGY.
    p.ENERGY += altEnergy;

    const auto stockFigures = InOrder(kStockRows, [&](Resource r) { return StockMember(stocks, r); });
    const auto productionFigures = InOrder(kBalanceRows, [&](Resource r) { return MadeMember(p, r); });
    // Column 1 from row 2 down; row 1 is the MONEY row, which NationalMoney writes.
    pages.StringGrid4.WriteNumbers(1, 2, stockFigures, kStockWidth);
    pages.StringGrid5.WriteNumbers(2, 2, productionFigures, kProductionWidth);

    // Slot 0 holds the money stock set by NationalMoney, so the copy starts at slot 1.
    std::copy(stockFigures.begin(), stockFigures.end(), facts.stock.begin() + 1);
    for (std::size_t row = 1; row < kNationalBalanceOrder.size(); ++row)
        facts.balance[row].production = productionFigures[row - 1];
    facts.airBases = airBases;
    facts.navalBases = navalBases;
    facts.subBases = subsBases;
    return p;
}

std::string EmploymentPercentText(Figure totalEmployment, Figure totalPopulation) {
    Figure percent = 0;
    // Guards the division in EmploymentShare. With 570 employed of 1000 the share is 57 and the
    // text "(57%)"; the printed summary drops the first and last character to get 57%.
    if (totalPopulation != 0) {
        percent = Round(EmploymentShare(totalEmployment, totalPopulation));
    }
    std::string text = "(";
    text.append(NumberText(percent)).append("%)");
    return text;
}

void ProductionAndEmploymentPass(const CityIndex& index, const CityOutputList& outputs, const NationalProduction& p,
                                 const CityList& cities, Pages& pages, NationalFacts& facts) {
    FactoryFigures quantities, production;
    Figure populationFoodNeed = 0;
    for (std::size_t c = 0; c < index.entryOfCity.size(); ++c) {
        const CityRecord* city = index.EntryOfCity(c).City;
        // A city without factory data is left out of the food need as well, so its population
        // consumes no FOOD here.
        if (!city->Factories.Present) continue;
        quantities += CityFactoryCounts(*city);
        production += outputs[c].Factories;
        populationFoodNeed += PopulationFoodNeed(*city);
    }

    // Worked out once from the summed factory counts, not city by city.
    const FactoryConsumption c = ConsumptionOf(quantities);

    // The printed summary splits this caption at the slash, employment before it and population
    // after it.
    pages.Label8 = NumberText(cities.TotalEmployment) + "/" + NumberText(cities.TotalPopulation);
    pages.Label10 = EmploymentPercentText(cities.TotalEmployment, cities.TotalPopulation);

    const auto consumed = [&](Resource r) { return ConsumptionOf(c, populationFoodNeed, r); };
    const auto quantityFigures = InOrder(kFactoryOrder, [&](FactoryKind k) { return KindMember(quantities, k); });
    const auto factoryFigures = InOrder(kFactoryOrder, [&](FactoryKind k) { return KindMember(production, k); });
    const auto consumption = InOrder(kBalanceRows, consumed);
    // Production less consumption: 150 made and 120 consumed gives 30. `p` must come from
    // SeasonAndStockPass over the same index and outputs.
    const auto results = InOrder(kBalanceRows, [&](Resource r) { return MadeMember(p, r) - consumed(r); });
    pages.StringGrid3.WriteNumbers(1, 1, quantityFigures, kFactoryWidth);
    pages.StringGrid3.WriteNumbers(2, 1, factoryFigures, kFactoryWidth);
    pages.StringGrid5.WriteNumbers(1, 2, consumption, kConsumptionWidth);
    pages.StringGrid5.WriteNumbers(3, 2, results, kResultWidth);

    facts.factories = quantityFigures;
    facts.factoryProduction = factoryFigures;
    // Sets only these two members, so the production that the first pass stored in the same rows
    // stays.
    for (std::size_t row = 1; row < kNationalBalanceOrder.size(); ++row) {
        facts.balance[row].consumption = consumption[row - 1];
        facts.balance[row].result = results[row - 1];
    }
    facts.employment = cities.TotalEmployment;
    facts.population = cities.TotalPopulation;
}

} // namespace zm
