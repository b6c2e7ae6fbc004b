// The formulas of the real figures worked out with the software real and with
// the processor's, over the whole range of every field they read: the real
// figure before its cut or rounding bit for bit, and the figure itself.
#include "base/HardReal.h"
#include "base/SoftReal.h"
#include "national/CityEconomy.h"
#include "national/NationalEconomy.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace zm {
namespace {

// Two-character fields (IMDL, ADL, partisans, factory counts, employment,
// population) hold -9..99; four-character ones (the resource bases) -999..9999.
constexpr Figure kTwoLow = -9, kTwoHigh = 99, kFourLow = -999, kFourHigh = 9999;

// A spread of four-character bases: both ends, the small ones, and random ones.
std::vector<Figure> Bases() {
    std::vector<Figure> bases;
    for (Figure b = kFourLow; b <= kFourLow + 20; ++b) bases.push_back(b);
    for (Figure b = -20; b <= 200; ++b) bases.push_back(b);
    for (Figure b = kFourHigh - 20; b <= kFourHigh; ++b) bases.push_back(b);
    std::mt19937_64 random(11);
    for (int k = 0; k < 150; ++k)
        bases.push_back(kFourLow + static_cast<Figure>(random() % (kFourHigh - kFourLow + 1)));
    return bases;
}

std::string Where(Figure level, Figure partisans, Figure base) {
    return "level " + std::to_string(level) + ", partisans " + std::to_string(partisans) + ", base " +
           std::to_string(base);
}

TEST(RealFormulas, ResourceProductionOverTheFields) {
    const std::vector<Figure> bases = Bases();
    for (Figure imdl = kTwoLow; imdl <= kTwoHigh; ++imdl) {
        for (Figure p = kTwoLow; p <= kTwoHigh; ++p) {
            for (const Figure base : bases) {
                const SoftReal soft = ResourceBeforeCut<SoftReal>(imdl, p, base);
                const HardReal hard = ResourceBeforeCut<HardReal>(imdl, p, base);
                ASSERT_EQ(PartsOf(soft), PartsOf(hard)) << Where(imdl, p, base);
                ASSERT_EQ(Trunc(soft), Trunc(hard)) << Where(imdl, p, base);
            }
        }
    }
}

TEST(RealFormulas, FoodOverTheFieldsAndSeasons) {
    const std::vector<Figure> bases = Bases();
    for (const char* season : {"Spring", "Summer", "Autumn", "Winter", "other"}) {
        const SoftReal softSeason = SeasonFactor<SoftReal>(season);
        const HardReal hardSeason = SeasonFactor<HardReal>(season);
        ASSERT_EQ(PartsOf(softSeason), PartsOf(hardSeason)) << season;
        for (Figure adl = kTwoLow; adl <= kTwoHigh; ++adl) {
            for (Figure p = kTwoLow; p <= kTwoHigh; p += 3) {
                for (const Figure base : bases) {
                    const SoftReal soft = FoodBeforeCut(softSeason, adl, p, base);
                    const HardReal hard = FoodBeforeCut(hardSeason, adl, p, base);
                    ASSERT_EQ(PartsOf(soft), PartsOf(hard)) << season << ", " << Where(adl, p, base);
                    ASSERT_EQ(Trunc(soft), Trunc(hard));
                }
            }
        }
    }
}

TEST(RealFormulas, FactoryProductionOverTheFieldsAndRates) {
    // The fixed rates, and AIR factory points from the settings.
    std::vector<Figure> rates = {25, 10, 200, 50};
    for (Figure r = 0; r <= 1000; ++r) rates.push_back(r);
    rates.insert(rates.end(), {-1, -20, 65535, 1000000, 2147483647});
    for (Figure p = kTwoLow; p <= kTwoHigh; ++p) {
        const SoftReal softFactor = FactoryPartisanFactor<SoftReal>(p);
        const HardReal hardFactor = FactoryPartisanFactor<HardReal>(p);
        ASSERT_EQ(PartsOf(softFactor), PartsOf(hardFactor)) << p << " partisans";
        for (Figure count = kTwoLow; count <= kTwoHigh; ++count) {
            for (const Figure rate : rates) {
                const SoftReal soft = FactoryBeforeRound(count, rate, softFactor);
                const HardReal hard = FactoryBeforeRound(count, rate, hardFactor);
                ASSERT_EQ(PartsOf(soft), PartsOf(hard)) << count << " x " << rate << ", " << p << " partisans";
                ASSERT_EQ(Round(soft), Round(hard)) << count << " x " << rate << ", " << p << " partisans";
            }
        }
    }
}

TEST(RealFormulas, EmploymentShareOverTheTotals) {
    // Every pair of totals of a small country, then large ones at random: up
    // to 30,000 cities of 99 each.
    auto expectSame = [](Figure employment, Figure population) {
        const SoftReal soft = EmploymentShare<SoftReal>(employment, population);
        const HardReal hard = EmploymentShare<HardReal>(employment, population);
        ASSERT_EQ(PartsOf(soft), PartsOf(hard)) << employment << " of " << population;
        ASSERT_EQ(Round(soft), Round(hard)) << employment << " of " << population;
    };
    for (Figure population = -50; population <= 1500; ++population) {
        if (population == 0) continue;
        for (Figure employment = -50; employment <= 1500; ++employment) expectSame(employment, population);
    }
    std::mt19937_64 random(12);
    const Figure most = 30000 * kTwoHigh;
    for (int k = 0; k < 1000000; ++k) {
        const Figure population = 1 + static_cast<Figure>(random() % most);
        expectSame(static_cast<Figure>(random() % (population + 1)), population);
    }
}

} // namespace
} // namespace zm
