// The per-city economic figures, defined once for the national summary and the
// networks: the season factor, city resource production, city factory
// production and city energy use, the factories' consumption, and the sums of
// stocks and factory figures.
//
// Real arithmetic is the Real of base/Real.h, in exactly the order written. The
// formulas of real figures take the real type as a parameter (Real unless
// named), so that the tests work them out with both real types side by side;
// Round and Trunc come with the type.
#pragma once

#include "base/Real.h"
#include "cities/CityRecord.h"
#include "facts/Resources.h"
#include "national/ResourceRecord.h"

#include <string_view>

namespace zm {

// 0.75, 1.0, 2.0 or 0.25 for "Spring", "Summer", "Autumn" or "Winter" (exact,
// case-sensitive); 0 for any other text, so that FOOD production is 0.
template <class R = Real>
R SeasonFactor(std::string_view seasonText) {
    if (seasonText == "Spring") return R(0.75L);
    if (seasonText == "Summer") return R(1.0L);
    if (seasonText == "Autumn") return R(2.0L);
    if (seasonText == "Winter") return R(0.25L);
    return R(0.0L);
}

// Factory figures in the order the pages list them.
struct FactoryFigures {
    Figure AIR = 0, ARM = 0, HVY = 0, SHIP = 0, GEN = 0, MUN = 0, OIL = 0;

    FactoryFigures& operator+=(const FactoryFigures& other);
    bool operator==(const FactoryFigures&) const = default;
};

// The city's factory counts (all 0 without factory data).
FactoryFigures CityFactoryCounts(const CityRecord& city);

// Production per factory of each kind.
FactoryFigures FactoryRates(Figure airFactoryProduction);

// City factory production of every kind: Round((count × rate) × (1.0 − p × 0.02))
// with p the partisans. All 0 without factory data.
FactoryFigures CityFactoryProduction(const CityRecord& city, Figure airFactoryProduction);
// One kind's production before it is rounded: (count × rate) × m2, with m2 =
// FactoryPartisanFactor(p) = 1.0 − p × 0.02.
template <class R = Real>
R FactoryPartisanFactor(Figure partisans) {
    return R(1.0L) - R(partisans) * R(0.02L);
}
template <class R = Real>
R FactoryBeforeRound(Figure count, Figure rate, R m2) {
    return R(count * rate) * m2;
}

// The energy a set of factories uses: AIR + 10·ARM + 2·GEN + 2·HVY + 2·MUN +
// 2·OIL + 16·SHIP. The one ENERGY formula: a city's own use caps its
// alternative energy, and the nation's and a network's is their consumption.
Figure EnergyUse(const FactoryFigures& quantities);
// The energy the city's own factories use. A city without factory data uses
// none, so none of its alternative energy counts.
Figure CityEnergyUse(const CityRecord& city);

// One figure of a city's resource line as the city makes it, before any cap:
// Trunc((IMDL/10 × base) × (1.0 − p × 0.05)); FOOD from the ADL and the season:
// Trunc((season × (ADL/10 × base)) × (1.0 − p × 0.05)).
// The BeforeCut forms are the real figures the cut is taken of, as the
// explanations show them.
template <class R = Real>
R ResourceBeforeCut(Figure imdl, Figure partisans, Figure base) {
    const R d = R(imdl) / R(10.0L);
    const R m5 = R(1.0L) - R(partisans) * R(0.05L);
    return (d * R(base)) * m5;
}
inline Figure ResourceFromBase(Figure imdl, Figure partisans, Figure base) {
    return Trunc(ResourceBeforeCut(imdl, partisans, base));
}
template <class R = Real>
R FoodBeforeCut(R seasonFactor, Figure adl, Figure partisans, Figure base) {
    const R a = R(adl) / R(10.0L);
    const R m5 = R(1.0L) - R(partisans) * R(0.05L);
    return (seasonFactor * (a * R(base))) * m5;
}
inline Figure FoodFromBase(Real seasonFactor, Figure adl, Figure partisans, Figure base) {
    return Trunc(FoodBeforeCut(seasonFactor, adl, partisans, base));
}

// City resource production: Trunc((IMDL/10 × base) × (1.0 − p × 0.05)) for HVY,
// LGT, PET, ENERGY and the alternative energy, which cannot be stocked and is
// therefore capped at the city energy use; FOOD from the ADL and the season.
struct ResourceProduction {
    Figure HVY = 0, LGT = 0, PET = 0, ENERGY = 0, AltEnergy = 0, FOOD = 0;
};
ResourceProduction CityResourceProduction(const CityRecord& city, const ResourceRecord& resources, Real seasonFactor);

// What a set of factories consumes (FOOD: the GEN factories' share only; the
// population's share is added apart).
struct FactoryConsumption {
    Figure HVY = 0, LGT = 0, PET = 0, ENERGY = 0, FoodGen = 0;
};
FactoryConsumption ConsumptionOf(const FactoryFigures& quantities);
// One balance resource of it (HVY, LGT, PET, ENERGY, FOOD), FOOD with the
// people's need added.
Figure ConsumptionOf(const FactoryConsumption& consumption, Figure populationFoodNeed, Resource resource);
// One balance resource of a production; ENERGY takes the alternative energy with it.
Figure ProductionOf(const ResourceProduction& production, Resource resource);

// The population's FOOD need: 5 per head.
Figure PopulationFoodNeed(const CityRecord& city);

// The fourteen stocks, summed.
struct StockTotals {
    Figure AIR = 0, ARM = 0, CP = 0, FUEL = 0, MUN = 0, GEN = 0, SHIP = 0, COAL = 0, FOOD = 0, HVY = 0, LGT = 0,
           PET = 0, AR = 0, IR = 0;

    // Adds the city's stocks when its stock line was found.
    void Add(const StockPart& stock);
};

} // namespace zm
