// A city's records made again from its turn facts.
#include "national/RecordsOfFacts.h"

#include "facts/Resources.h"

#include <cstdint>

namespace zm {
namespace {

// The inverse of the load's stock and factory figures (load/TurnFactsOf).
StockPart StockOf(const CityFacts& city) {
    StockPart s;
    // Present stays unset for a city without a stock line.
    if (!city.hasStock) return s;
    s.Present = true;
    s.Line = static_cast<std::uint32_t>(city.stockLine);
    // The facts hold the stock figures in kCityStockOrder, so position k names the member; both
    // sides must keep using the same order.
    for (std::size_t k = 0; k < kCityStockOrder.size(); ++k) StockMember(s, kCityStockOrder[k]) = city.stock[k];
    return s;
}

FactoryPart FactoriesOf(const CityFacts& city) {
    FactoryPart f;
    // The production and employment pass skips a city by this Present flag, so it must stay unset
    // when the facts have no factory line.
    if (!city.hasFactories) return f;
    f.Present = true;
    f.Line = static_cast<std::uint32_t>(city.factoryLine);
    for (std::size_t k = 0; k < kCityFactoryOrder.size(); ++k) KindMember(f, kCityFactoryOrder[k]) = city.factories[k];
    return f;
}

} // namespace

CityRecord CityRecordOf(const CityFacts& c) {
    CityRecord r;
    r.Name = c.name;
    r.AicLevel = c.aic;
    r.AicLink = c.link;
    r.Imdl = c.imdl;
    r.Adl = c.adl;
    r.Employment = c.employment;
    r.Population = c.population;
    r.AirBase = c.airBase;
    r.NavalBase = c.navalBase;
    r.SubsBase = c.subBase;
    r.Partisans = c.partisans;
    r.Security = c.security;
    // The facts' line number is narrowed to the record's 32 bits.
    r.Line = static_cast<std::uint32_t>(c.line);
    r.Occupied = c.occupied;
    r.Stock = StockOf(c);
    r.Factories = FactoriesOf(c);
    return r;
}

ResourceRecord ResourceRecordOf(const CityFacts& c) {
    ResourceRecord r;
    // The name comes from the city's facts, not from the resource line as printed. The line's
    // further figures and texts, Value75 to Text125, keep their defaults.
    r.Name = c.name;
    r.FoodBase = c.bases.food;
    r.AltEnergyBase = c.bases.altEnergy;
    r.EnergyBase = c.bases.energy;
    r.HvyBase = c.bases.hvy;
    r.LgtBase = c.bases.lgt;
    r.PetBase = c.bases.pet;
    r.Line = static_cast<std::uint32_t>(c.resourceLine);
    return r;
}

} // namespace zm
