// The per-city figures in extended precision: results on whole-number
// boundaries, the season factor and the cap of the alternative energy.
#include "national/CityEconomy.h"

#include <gtest/gtest.h>

namespace zm {
namespace {

// Builds city and resource records by hand and compares the production, energy use and consumption
// worked out from them with figures calculated beforehand. City gives a record without factory
// data and WithFactories adds it, so a test chooses whether a city has any. Many cases sit on or
// next to a half or a whole number, where a change of precision, rounding or order of
// multiplication shows at once.
CityRecord City(Figure imdl, Figure adl, Figure partisans) {
    CityRecord city;
    city.Imdl = imdl;
    city.Adl = adl;
    city.Partisans = partisans;
    return city;
}

// Works on its own copy of the city and sets Present itself, so the cases name only the factories
// they need.
CityRecord WithFactories(CityRecord city, FactoryPart factories) {
    factories.Present = true;
    city.Factories = factories;
    return city;
}

// Filled by position in the table below: ARM factories, partisans, expected production.
struct FactoryCase {
    Figure arm, partisans, expected;
};

// One ARM factory makes 25, and each partisan takes off 2 percent: 25 × 0.98 is 24.5, which goes
// to the even 24, while 23.5 goes up to 24. Rounding halves upward would give 25 for the first.
TEST(CityEconomy, FactoryProductionRoundsHalvesToEven) {
    const FactoryCase cases[] = {
        {1, 0, 25},  {1, 1, 24}, // 24.5
        {1, 3, 24},              // 23.5
        {1, 5, 22},              // 22.5
        {3, 1, 74},              // 73.5
        {3, 15, 53},             // 52.5 lands just above in extended precision
    };
    for (const auto& c : cases) {
        const CityRecord city = WithFactories(City(0, 0, c.partisans), {.ARM = c.arm});
        EXPECT_EQ(CityFactoryProduction(city, 20).ARM, c.expected) << c.arm << " ARM, " << c.partisans << " partisans";
    }
}

TEST(CityEconomy, FactoryProductionOfEveryKind) {
    const CityRecord city =
        WithFactories(City(0, 0, 0), {.AIR = 1, .ARM = 2, .GEN = 3, .HVY = 4, .MUN = 5, .OIL = 6, .SHIP = 7});
    // The figures are listed as AIR, ARM, HVY, SHIP, GEN, MUN, OIL, unlike the factories above.
    // Four HVY therefore give the 40 in third place, and seven SHIP the 1400 in fourth.
    EXPECT_EQ(CityFactoryProduction(city, 10), (FactoryFigures{10, 50, 40, 1400, 150, 250, 300}));
    // The second argument sets the output of an AIR factory; an ARM factory makes 25 with 10 as
    // well as with 20.
    EXPECT_EQ(CityFactoryProduction(city, 20).AIR, 20);
    EXPECT_EQ(CityFactoryCounts(city), (FactoryFigures{1, 2, 4, 7, 3, 5, 6}));
    // Without factory data nothing is produced or counted.
    EXPECT_EQ(CityFactoryProduction(City(0, 0, 0), 20), FactoryFigures{});
    EXPECT_EQ(CityFactoryCounts(City(0, 0, 0)), FactoryFigures{});
}

struct ResourceCase {
    Figure imdl, base, partisans, expected;
};

// The product is IMDL / 10 × base, less 5 percent for each partisan, with the fraction dropped:
// 0.5 × 33 is 16.5 and gives 16.
TEST(CityEconomy, ResourceProductionTruncatesTheExtendedProduct) {
    const ResourceCase cases[] = {
        {2, 100, 9, 10}, // (0.2 × 100) × 0.55 lands just below 11
        {7, 90, 0, 63},  // 0.7 × 90: a 64-bit double gives 62
        {10, 55, 0, 55},
        {5, 33, 0, 16},
    };
    for (const auto& c : cases) {
        // One base serves four resources, so each case checks that they share the same formula.
        const ResourceRecord base{.EnergyBase = c.base, .HvyBase = c.base, .LgtBase = c.base, .PetBase = c.base};
        const ResourceProduction p = CityResourceProduction(City(c.imdl, 0, c.partisans), base, Real(1.0L));
        EXPECT_EQ(p.HVY, c.expected) << "IMDL " << c.imdl << ", base " << c.base << ", partisans " << c.partisans;
        EXPECT_EQ(p.LGT, c.expected);
        EXPECT_EQ(p.PET, c.expected);
        EXPECT_EQ(p.ENERGY, c.expected);
    }
}

TEST(CityEconomy, FoodFollowsTheSeasonAndTheAdl) {
    const ResourceRecord base{.FoodBase = 10};
    // Base × ADL / 10 × season: 10 × 0.5 × 2 is 10. Spring's 7.5 becomes 7, so food is truncated
    // and not rounded to even, which would give 8.
    EXPECT_EQ(CityResourceProduction(City(0, 5, 0), base, SeasonFactor("Autumn")).FOOD, 10);
    EXPECT_EQ(CityResourceProduction(City(0, 10, 0), base, SeasonFactor("Winter")).FOOD, 2); // 2.5
    EXPECT_EQ(CityResourceProduction(City(0, 10, 0), base, SeasonFactor("Spring")).FOOD, 7); // 7.5
    EXPECT_EQ(CityResourceProduction(City(0, 10, 10), base, SeasonFactor("Summer")).FOOD, 5);
    EXPECT_EQ(CityResourceProduction(City(0, 10, 0), base, SeasonFactor("Harvest")).FOOD, 0);
}

// The four factors are exact in binary, so they can be compared for equality. A name that is not
// known gives 0, and with it no food, instead of an error.
TEST(CityEconomy, SeasonFactorIsExactAndCaseSensitive) {
    EXPECT_EQ(SeasonFactor("Spring"), Real(0.75L));
    EXPECT_EQ(SeasonFactor("Summer"), Real(1.0L));
    EXPECT_EQ(SeasonFactor("Autumn"), Real(2.0L));
    EXPECT_EQ(SeasonFactor("Winter"), Real(0.25L));
    EXPECT_EQ(SeasonFactor("summer"), Real(0.0L));
    EXPECT_EQ(SeasonFactor("Summe"), Real(0.0L));
    EXPECT_EQ(SeasonFactor(""), Real(0.0L));
}

TEST(CityEconomy, AlternativeEnergyIsCappedAtTheCitysEnergyUse) {
    const ResourceRecord base{.AltEnergyBase = 30};
    // One ARM and one GEN factory use 10 + 2 = 12.
    const CityRecord factories = WithFactories(City(10, 0, 0), {.ARM = 1, .GEN = 1});
    EXPECT_EQ(CityEnergyUse(factories), 12);
    EXPECT_EQ(CityResourceProduction(factories, base, Real(1.0L)).AltEnergy, 12);
    // Two SHIP factories use 32, more than the 30 on offer, so the cap does not bite.
    const CityRecord plenty = WithFactories(City(10, 0, 0), {.SHIP = 2});
    EXPECT_EQ(CityResourceProduction(plenty, base, Real(1.0L)).AltEnergy, 30);
    // Factory data without factories, or no factory data at all: nothing is used.
    const CityRecord idle = WithFactories(City(10, 0, 0), {});
    EXPECT_EQ(CityResourceProduction(idle, base, Real(1.0L)).AltEnergy, 0);
    EXPECT_EQ(CityEnergyUse(City(10, 0, 0)), 0);
    EXPECT_EQ(CityResourceProduction(City(10, 0, 0), base, Real(1.0L)).AltEnergy, 0);
}

TEST(CityEconomy, EnergyUseAndConsumption) {
    const CityRecord city =
        WithFactories(City(0, 0, 0), {.AIR = 1, .ARM = 2, .GEN = 3, .HVY = 4, .MUN = 5, .OIL = 6, .SHIP = 7});
    // Each term is a count times the use of one factory, in the order of the list above: 2 ARM at
    // 10 give 20, 7 SHIP at 16 give 112.
    EXPECT_EQ(CityEnergyUse(city), 1 + 20 + 6 + 8 + 10 + 12 + 112);
    const FactoryConsumption c = ConsumptionOf(CityFactoryCounts(city));
    EXPECT_EQ(c.HVY, 1 + 60 + 6 + 28 + 25 + 448);
    EXPECT_EQ(c.LGT, 3 + 40 + 15 + 12 + 25 + 112);
    EXPECT_EQ(c.PET, 60);
    // Energy is worked out in two places, from the city and from its counts, and both must agree.
    EXPECT_EQ(c.ENERGY, CityEnergyUse(city));
    EXPECT_EQ(c.FoodGen, 9);
}

} // namespace
} // namespace zm
