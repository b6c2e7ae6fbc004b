// The per-city economic figures, defined once for the national summary and the
// networks: the season factor, city resource production, city factory
// production and city energy use, the factories' consumption, and the sums of
// stocks and factory figures.
//
// Real arithmetic is 80-bit extended precision, in exactly the order written:
// several figures land on whole-number boundaries (an ARM factory with one
// partisan makes 24.5, IMDL 2 with HVY 100 and 9 partisans lands just below 11),
// and a shorter format or a reordered expression would change them.
#pragma once

#include "cities/CityRecord.h"
#include "national/ResourceRecord.h"

#include <cmath>
#include <limits>
#include <string_view>

namespace zm {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the economic figures need the 80-bit extended format (64-bit significand)");

// Nearest integer, an exact half to the even neighbour: llrintl in the default
// rounding mode gives what nearbyintl gives, without saving and restoring the
// floating-point environment. Figures stay far below 2^63.
inline Figure Round(long double value) { return std::llrintl(value); }
// Cut toward zero.
inline Figure Trunc(long double value) { return static_cast<Figure>(value); }

// 0.75, 1.0, 2.0 or 0.25 for "Spring", "Summer", "Autumn" or "Winter" (exact,
// case-sensitive); 0 for any other text, so that FOOD production is 0.
long double SeasonFactor(std::string_view seasonText);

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
inline long double FactoryPartisanFactor(Figure partisans) {
    return 1.0L - static_cast<long double>(partisans) * 0.02L;
}
inline long double FactoryBeforeRound(Figure count, Figure rate, long double m2) {
    return static_cast<long double>(count * rate) * m2;
}

// The energy the city's own factories use: AIR + 10·ARM + 2·GEN + 2·HVY + 2·MUN +
// 2·OIL + 16·SHIP. A city without factory data uses none, so none of its
// alternative energy counts.
Figure CityEnergyUse(const CityRecord& city);

// One figure of a city's resource line as the city makes it, before any cap:
// Trunc((IMDL/10 × base) × (1.0 − p × 0.05)); FOOD from the ADL and the season:
// Trunc((season × (ADL/10 × base)) × (1.0 − p × 0.05)).
// The BeforeCut forms are the real figures the cut is taken of, as the
// explanations show them.
inline long double ResourceBeforeCut(Figure imdl, Figure partisans, Figure base) {
    const long double d = static_cast<long double>(imdl) / 10.0L;
    const long double m5 = 1.0L - static_cast<long double>(partisans) * 0.05L;
    return (d * static_cast<long double>(base)) * m5;
}
inline Figure ResourceFromBase(Figure imdl, Figure partisans, Figure base) {
    return Trunc(ResourceBeforeCut(imdl, partisans, base));
}
inline long double FoodBeforeCut(long double seasonFactor, Figure adl, Figure partisans, Figure base) {
    const long double a = static_cast<long double>(adl) / 10.0L;
    const long double m5 = 1.0L - static_cast<long double>(partisans) * 0.05L;
    return (seasonFactor * (a * static_cast<long double>(base))) * m5;
}
inline Figure FoodFromBase(long double seasonFactor, Figure adl, Figure partisans, Figure base) {
    return Trunc(FoodBeforeCut(seasonFactor, adl, partisans, base));
}

// City resource production: Trunc((IMDL/10 × base) × (1.0 − p × 0.05)) for HVY,
// LGT, PET, ENERGY and the alternative energy, which cannot be stocked and is
// therefore capped at the city energy use; FOOD from the ADL and the season.
struct ResourceProduction {
    Figure HVY = 0, LGT = 0, PET = 0, ENERGY = 0, AltEnergy = 0, FOOD = 0;
};
ResourceProduction CityResourceProduction(const CityRecord& city, const ResourceRecord& resources,
                                          long double seasonFactor);

// What a set of factories consumes (FOOD: the GEN factories' share only; the
// population's share is added apart).
struct FactoryConsumption {
    Figure HVY = 0, LGT = 0, PET = 0, ENERGY = 0, FoodGen = 0;
};
FactoryConsumption ConsumptionOf(const FactoryFigures& quantities);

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
