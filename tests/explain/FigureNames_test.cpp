// What --explain takes besides a figure's name: cities by name, and the
// closest names to one that is unknown.
#include "explain/FigureNames.h"

#include <gtest/gtest.h>

namespace zm {
namespace {

TurnFacts Facts() {
    TurnFacts facts;
    for (const char* name : {"xAlisfield", "xAshenness", "xAlisfield", "xCalmore", "xEl\xE5s"}) {
        CityFacts city;
        city.name = name;
        city.key = std::string(name).substr(1);
        facts.cities.push_back(city);
    }
    facts.networks.push_back({.name = "Doraora"});
    facts.networks.push_back({.name = "Ederford"});
    facts.networks.push_back({.name = "Doraora"});
    return facts;
}

TEST(FigureNames, CitiesByNameWithOrWithoutMarker) {
    const TurnFacts facts = Facts();
    EXPECT_EQ(CitiesNamed(facts, "xAlisfield"), (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(CitiesNamed(facts, "Calmore"), (std::vector<std::size_t>{3}));
    EXPECT_EQ(CitiesNamed(facts, "calmore"), (std::vector<std::size_t>{3}));
    EXPECT_EQ(CitiesNamed(facts, "xEl\xC3\xA5s"), (std::vector<std::size_t>{4})); // typed in UTF-8
    EXPECT_TRUE(CitiesNamed(facts, "Calmor").empty());
}

TEST(FigureNames, ClosestNamesNearestFirst) {
    const TurnFacts facts = Facts();
    const FigureCatalogue catalogue(facts);
    const struct {
        std::string typed;
        std::vector<std::string> closest;
    } cases[] = {
        {"xCalmor", {"xCalmore"}},
        {"Ashenes", {"xAshenness"}},
        {"national.consumption.HVX", {"national.consumption.HVY"}},
        {"national.employmnet", {"national.employment"}},
        {"network.Ederfort.needed.PET", {"network.Ederford.needed.PET"}},
        {"network.Ederford.neded.PET", {"network.Ederford.needed.PET"}},
        {"city.xCalmore.bulid", {"city.xCalmore.build"}},
        {"city.xCalmroe.build", {"city.xCalmore.build"}},
        // A UTF-8 name the report has, with a field it lacks: its own fields.
        {"city.xEl\xC3\xA5s.secruity", {"city.xEl\xE5s.security"}},
        // In another letter case: under the name as the report spells it.
        {"city.xcalMORE.bulid", {"city.xCalmore.build"}},
        // A name past any real one is compared by its first characters.
        {"network.Ederford.needed.PET" + std::string(100000, 'x'), {"network.Ederford.needed.PET"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClosestNames(catalogue, c.typed, c.closest.size()), c.closest) << c.typed.substr(0, 40);
    }
}

} // namespace
} // namespace zm
