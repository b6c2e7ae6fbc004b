// The season and stock pass and the production and employment pass.
#include "national/NationalEconomy.h"

#include "national/CityEconomy.h"
#include "report/TextRules.h"

#include <initializer_list>

#include <algorithm>
#include <initializer_list>

namespace zm {
namespace {

constexpr std::size_t kStockWidth = 8;
constexpr std::size_t kConsumptionWidth = 11;
constexpr std::size_t kProductionWidth = 11;
constexpr std::size_t kResultWidth = 10;
constexpr std::size_t kFactoryWidth = 9;

} // namespace

NationalProduction SeasonAndStockPass(const CityIndex& index, const CityOutputList& outputs, Pages& pages,
                                      NationalFacts& facts) {
    NationalProduction p;
    StockTotals stocks;
    Figure altEnergy = 0, airBases = 0, navalBases = 0, subsBases = 0;

    for (std::size_t c = 0; c < index.entryOfCity.size(); ++c) {
        const CityIndexEntry& entry = index.EntryOfCity(c);
        const CityRecord* city = entry.City;
        stocks.Add(city->Stock);
        if (entry.Resources != nullptr) {
            const ResourceProduction& r = outputs[c].Resources;
            p.HVY += r.HVY;
            p.LGT += r.LGT;
            p.PET += r.PET;
            p.ENERGY += r.ENERGY;
            p.FOOD += r.FOOD;
            altEnergy += r.AltEnergy;
        }
        airBases += city->AirBase;
        navalBases += city->NavalBase;
        subsBases += city->SubsBase;
    }

    pages.Label14 = NumberText(airBases);
    pages.Label15 = NumberText(navalBases);
    pages.Label16 = NumberText(subsBases);
    p.ENERGY += altEnergy;

    const std::initializer_list<Figure> stockFigures = {stocks.HVY, stocks.LGT,  stocks.PET, stocks.COAL, stocks.FUEL,
                                                        stocks.MUN, stocks.GEN,  stocks.AIR, stocks.ARM,  stocks.SHIP,
                                                        stocks.CP,  stocks.FOOD, stocks.AR,  stocks.IR};
    const std::initializer_list<Figure> productionFigures = {p.HVY, p.LGT, p.PET, p.ENERGY, p.FOOD};
    pages.StringGrid4.WriteNumbers(1, 2, stockFigures, kStockWidth);
    pages.StringGrid5.WriteNumbers(2, 2, productionFigures, kProductionWidth);

    // The rows after MONEY, which the header scan gives.
    std::copy(stockFigures.begin(), stockFigures.end(), facts.stock.begin() + 1);
    std::size_t row = 1;
    for (const Figure value : productionFigures) facts.balance[row++].production = value;
    facts.airBases = airBases;
    facts.navalBases = navalBases;
    facts.subBases = subsBases;
    return p;
}

std::string EmploymentPercentText(Figure totalEmployment, Figure totalPopulation) {
    Figure percent = 0;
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
        if (!city->Factories.Present) continue;
        quantities += CityFactoryCounts(*city);
        production += outputs[c].Factories;
        populationFoodNeed += PopulationFoodNeed(*city);
    }

    const FactoryConsumption c = ConsumptionOf(quantities);
    const Figure foodConsumption = populationFoodNeed + c.FoodGen;

    pages.Label8 = NumberText(cities.TotalEmployment) + "/" + NumberText(cities.TotalPopulation);
    pages.Label10 = EmploymentPercentText(cities.TotalEmployment, cities.TotalPopulation);

    const FactoryFigures& q = quantities;
    const FactoryFigures& f = production;
    const std::initializer_list<Figure> quantityFigures = {q.AIR, q.ARM, q.HVY, q.SHIP, q.GEN, q.MUN, q.OIL};
    const std::initializer_list<Figure> factoryFigures = {f.AIR, f.ARM, f.HVY, f.SHIP, f.GEN, f.MUN, f.OIL};
    const std::initializer_list<Figure> consumption = {c.HVY, c.LGT, c.PET, c.ENERGY, foodConsumption};
    const std::initializer_list<Figure> results = {p.HVY - c.HVY, p.LGT - c.LGT, p.PET - c.PET, p.ENERGY - c.ENERGY,
                                                   p.FOOD - foodConsumption};
    pages.StringGrid3.WriteNumbers(1, 1, quantityFigures, kFactoryWidth);
    pages.StringGrid3.WriteNumbers(2, 1, factoryFigures, kFactoryWidth);
    pages.StringGrid5.WriteNumbers(1, 2, consumption, kConsumptionWidth);
    pages.StringGrid5.WriteNumbers(3, 2, results, kResultWidth);

    std::copy(quantityFigures.begin(), quantityFigures.end(), facts.factories.begin());
    std::copy(factoryFigures.begin(), factoryFigures.end(), facts.factoryProduction.begin());
    // The rows after MONEY, which the header scan gives.
    std::size_t row = 1;
    for (const Figure value : consumption) facts.balance[row++].consumption = value;
    row = 1;
    for (const Figure value : results) facts.balance[row++].result = value;
    facts.employment = cities.TotalEmployment;
    facts.population = cities.TotalPopulation;
}

} // namespace zm
