// The per-city economic figures.
#include "national/CityEconomy.h"

namespace zm {

// Member by member, as StockTotals::Add: every city's figures are summed.
FactoryFigures& FactoryFigures::operator+=(const FactoryFigures& o) {
    // Works out what a city's factories and resource bases make and use, and adds such figures up.
    // Factory counts feed both production, through the rates and the partisans' factor, and energy
    // use, which in turn limits the alternative energy in CityResourceProduction. The consumption
    // functions take any set of counts, one city's or a sum.
    AIR += o.AIR, ARM += o.ARM, HVY += o.HVY, SHIP += o.SHIP, GEN += o.GEN, MUN += o.MUN, OIL += o.OIL;
    return *this;
}

FactoryFigures CityFactoryCounts(const CityRecord& city) {
    const FactoryPart& f = city.Factories;
    if (!f.Present) return {};
    return {.AIR = f.AIR, .ARM = f.ARM, .HVY = f.HVY, .SHIP = f.SHIP, .GEN = f.GEN, .MUN = f.MUN, .OIL = f.OIL};
}

// Only the AIR rate is the caller's choice; the others are fixed.
FactoryFigures FactoryRates(Figure airFactoryProduction) {
    return {.AIR = airFactoryProduction, .ARM = 25, .HVY = 10, .SHIP = 200, .GEN = 50, .MUN = 50, .OIL = 50};
}

namespace {

// Rounding happens for each kind in each city, so totals must add the rounded figures. 3 HVY at 10
// with 3 partisans give 30 × 0.94 = 28.2, so 28.
Figure FactoryProduction(Figure count, Figure rate, Real m2) { return Round(FactoryBeforeRound(count, rate, m2)); }

} // namespace

FactoryFigures CityFactoryProduction(const CityRecord& city, Figure airFactoryProduction) {
    if (!city.Factories.Present) return {};
    const FactoryFigures n = CityFactoryCounts(city);
    const FactoryFigures rate = FactoryRates(airFactoryProduction);
    const Real m2 = FactoryPartisanFactor(city.Partisans);
    FactoryFigures made;
    for (const FactoryKind k : kFactoryOrder)
        KindMember(made, k) = FactoryProduction(KindMember(n, k), KindMember(rate, k), m2);
    return made;
}

Figure EnergyUse(const FactoryFigures& q) {
    // 2 ARM and 1 SHIP use 20 + 16 = 36.
    return q.AIR + 10 * q.ARM + 2 * q.GEN + 2 * q.HVY + 2 * q.MUN + 2 * q.OIL + 16 * q.SHIP;
}

// A city without factory data counts no factories, and so uses no energy.
Figure CityEnergyUse(const CityRecord& city) { return EnergyUse(CityFactoryCounts(city)); }

ResourceProduction CityResourceProduction(const CityRecord& city, const ResourceRecord& b, Real seasonFactor) {
    auto fromBase = [&](Figure base) { return ResourceFromBase(city.Imdl, city.Partisans, base); };

    ResourceProduction p;
    p.HVY = fromBase(b.HvyBase);
    p.LGT = fromBase(b.LgtBase);
    p.PET = fromBase(b.PetBase);
    p.ENERGY = fromBase(b.EnergyBase);
    p.AltEnergy = fromBase(b.AltEnergyBase);
    const Figure energyUse = CityEnergyUse(city);
    // The cap is the city's own, so it has to come before any summing. IMDL 50, base 100 and no
    // partisans make 500, but a city using 36 keeps 36. ENERGY is not capped.
    if (p.AltEnergy > energyUse) p.AltEnergy = energyUse;
    p.FOOD = FoodFromBase(seasonFactor, city.Adl, city.Partisans, b.FoodBase);
    return p;
}

// Each term is a count times a constant, so summed counts give the same result as summing city by
// city.
FactoryConsumption ConsumptionOf(const FactoryFigures& q) {
    FactoryConsumption c;
    c.HVY = q.AIR + 30 * q.ARM + 2 * q.GEN + 7 * q.HVY + 5 * q.MUN + 64 * q.SHIP;
    c.LGT = 3 * q.AIR + 20 * q.ARM + 5 * q.GEN + 3 * q.HVY + 5 * q.MUN + 16 * q.SHIP;
    c.PET = 10 * q.OIL;
    c.ENERGY = EnergyUse(q);
    c.FoodGen = 3 * q.GEN;
    return c;
}

Figure ConsumptionOf(const FactoryConsumption& c, Figure populationFoodNeed, Resource resource) {
    switch (resource) {
    case Resource::HVY: return c.HVY;
    case Resource::LGT: return c.LGT;
    case Resource::PET: return c.PET;
    case Resource::ENERGY: return c.ENERGY;
    // Any resource not named above lands here too, so callers should pass only the five balance
    // resources.
    default: return populationFoodNeed + c.FoodGen; // FOOD
    }
}

Figure ProductionOf(const ResourceProduction& p, Resource resource) {
    return resource == Resource::ENERGY ? p.ENERGY + p.AltEnergy : MadeMember(p, resource);
}

Figure PopulationFoodNeed(const CityRecord& city) { return 5 * city.Population; }

// Member by member: a walk over the resources through StockMember takes a
// jump a resource, and every city's stocks are added to its nation and network.
void StockTotals::Add(const StockPart& s) {
    if (!s.Present) return;
    // A stock added to StockPart has to be added here by hand, or its total stays 0.
    AIR += s.AIR, ARM += s.ARM, CP += s.CP, FUEL += s.FUEL, MUN += s.MUN, GEN += s.GEN, SHIP += s.SHIP;
    COAL += s.COAL, FOOD += s.FOOD, HVY += s.HVY, LGT += s.LGT, PET += s.PET, AR += s.AR, IR += s.IR;
}

} // namespace zm
