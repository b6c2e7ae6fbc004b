// Figures by name: the forms the command line takes, names that several
// cities or networks share, and the closest names to one that is unknown.
#include "explain/FigureNames.h"

#include <gtest/gtest.h>

namespace zm {
namespace {

// Builds facts in which two cities and two networks share a name, then turns names into figures
// and back. The same facts serve the search for cities and the suggestions for a misspelt name.
TurnFacts Facts() {
    TurnFacts facts;
    for (const char* name : {"xAlisfield", "xAshenness", "xAlisfield", "xCalmore"}) {
        CityFacts city;
        city.name = name;
        // The key is the name without its first character, the marker.
        city.key = std::string(name).substr(1);
        facts.cities.push_back(city);
    }
    facts.networks.push_back({.name = "Doraora"});
    facts.networks.push_back({.name = "Ederford"});
    facts.networks.push_back({.name = "Doraora"});
    return facts;
}

TEST(FigureNames, NamesAndTheirFigures) {
    const TurnFacts facts = Facts();
    using Scope = FigureRef::Scope;
    // The first holder of a shared name is written plainly and the second takes "#2". xAlisfield
    // is at indexes 0 and 2, so "xAlisfield#2" means index 2.
    const struct {
        const char* name;
        FigureRef figure;
    } cases[] = {
        {"national.HVY.consumption", {Scope::National, 0, "HVY", "consumption"}},
        {"national.employment-percent", {Scope::National, 0, "employment-percent", ""}},
        {"national.ARM.factory-production", {Scope::National, 0, "ARM", "factory-production"}},
        {"network.Ederford.ENERGY.needed", {Scope::Network, 1, "ENERGY", "needed"}},
        {"network.Doraora#2.FOOD.stock", {Scope::Network, 2, "FOOD", "stock"}},
        {"city.xAlisfield.build", {Scope::City, 0, "build", ""}},
        {"city.xAlisfield#2.raise", {Scope::City, 2, "raise", ""}},
        {"city.xCalmore.HVY.stock", {Scope::City, 3, "HVY", "stock"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FigureNamed(facts, c.name), c.figure) << c.name;
        // The way back must give the very same text, so each name above is the one form FigureName
        // writes.
        EXPECT_EQ(FigureName(facts, c.figure), c.name);
    }
    // "HVY" has no scope, and "#3" asks for a third Doraora when there are two.
    for (const char* unknown :
         {"network.Nowhere.HVY.stock", "city.xNowhere.build", "HVY", "network.Doraora#3.HVY.stock"})
        EXPECT_FALSE(FigureNamed(facts, unknown)) << unknown;
}

TEST(FigureNames, CitiesByNameWithOrWithoutMarker) {
    const TurnFacts facts = Facts();
    // The result holds every index with that name, in city order.
    EXPECT_EQ(CitiesNamed(facts, "xAlisfield"), (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(CitiesNamed(facts, "Calmore"), (std::vector<std::size_t>{3}));
    // Case is ignored too, but a name cut short by a letter, as below, finds nothing.
    EXPECT_EQ(CitiesNamed(facts, "calmore"), (std::vector<std::size_t>{3}));
    EXPECT_TRUE(CitiesNamed(facts, "Calmor").empty());
}

TEST(FigureNames, ClosestNamesNearestFirst) {
    const TurnFacts facts = Facts();
    // The last argument limits the number of names. "xCalmor" lacks a single letter of xCalmore,
    // which therefore comes first.
    EXPECT_EQ(ClosestNames(facts, "xCalmor", 2), (std::vector<std::string>{"xCalmore", "xAlisfield"}));
    EXPECT_EQ(ClosestNames(facts, "national.HVY.consumtion", 1),
              (std::vector<std::string>{"national.HVY.consumption"}));
    // Only the misspelt part changes. The resource and column are kept in the suggestion.
    EXPECT_EQ(ClosestNames(facts, "network.Ederfort.PET.needed", 1),
              (std::vector<std::string>{"network.Ederford.PET.needed"}));
}

} // namespace
} // namespace zm
