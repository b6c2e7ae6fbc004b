// The figure catalogue: every name reads back as its figure, namesakes are
// numbered in one place, subjects may hold dots, and a name typed in UTF-8
// finds the report's Windows-1252 name.
#include "facts/FigureCatalogue.h"

#include <gtest/gtest.h>

#include <set>

namespace zm {
namespace {

// Builds a small turn by hand: five cities and three networks. The tests below name cities and
// networks by their position here, so adding or moving one changes the ids they expect: city 2 is
// the second xAlisfield and network 2 the second Doraora.
TurnFacts Facts() {
    TurnFacts facts;
    for (const char* name : {"xAlisfield", "xAshenness", "xAlisfield", "xSt.Calmore", "xEl\xE5s"}) {
        CityFacts city;
        city.name = name;
        // The key is the name without its first character: "xAlisfield" gives "Alisfield".
        city.key = std::string(name).substr(1);
        city.hasStock = city.hasFactories = city.hasResources = true;
        city.population = 3;
        facts.cities.push_back(city);
    }
    // City 1, xAshenness, loses its stock but keeps its factories. The listing test depends on
    // this difference.
    facts.cities[1].hasStock = false;
    facts.networks.push_back({.name = "Doraora"});
    facts.networks.push_back({.name = "Ederford"});
    facts.networks.push_back({.name = "Doraora"});
    facts.heading.securityLevel = 4;
    return facts;
}

TEST(FigureCatalogue, NamesAndTheirFigures) {
    const TurnFacts facts = Facts();
    const FigureCatalogue catalogue(facts);
    using F = FigureField;
    // The first namesake goes without a number and the second gets "#2", whatever stands between
    // them: "city.xAlisfield#2" is city 2, not city 1. In "city.xSt.Calmore.stock.HVY" the name
    // itself holds a dot, so the first dot after "city." does not end it.
    const struct {
        const char* name;
        FigureId figure;
    } cases[] = {
        {"national.consumption.HVY", NationalFigure(F::Consumption, Resource::HVY)},
        {"national.stock.MONEY", NationalFigure(F::Stock, Resource::MONEY)},
        {"national.result.MONEY", NationalFigure(F::Result, Resource::MONEY)},
        {"national.employment", NationalFigure(F::Employment)},
        {"national.air_bases", NationalFigure(F::AirBases)},
        {"national.factories.AIR", NationalFigure(F::Factories, FactoryKind::AIR)},
        {"national.factory_production.ARM", NationalFigure(F::FactoryProduction, FactoryKind::ARM)},
        {"network.Ederford.needed.ENERGY", NetworkFigure(1, F::Needed, Resource::ENERGY)},
        {"network.Doraora#2.stock.FOOD", NetworkFigure(2, F::Stock, Resource::FOOD)},
        {"network.Doraora.cities", NetworkFigure(0, F::Cities)},
        {"city.xAlisfield.build", CityFigure(0, F::Build)},
        {"city.xAlisfield#2.air_base", CityFigure(2, F::AirBase)},
        {"city.xSt.Calmore.stock.HVY", CityFigure(3, F::Stock, Resource::HVY)},
        {"city.xSt.Calmore.factories.OIL", CityFigure(3, F::Factories, FactoryKind::OIL)},
        {"city.xAlisfield.production.ENERGY", CityFigure(0, F::Production, Resource::ENERGY)},
        {"city.xEl\xE5s.emp", CityFigure(4, F::Emp)},
    };
    for (const auto& c : cases) {
        // The lookup by name, the name of an id and the free function that works from the facts
        // alone must all agree on the same pair.
        EXPECT_EQ(catalogue.Find(c.name), c.figure) << c.name;
        EXPECT_EQ(catalogue.Name(c.figure), c.name);
        EXPECT_EQ(FigureNamed(facts, c.name), c.figure) << c.name;
    }
    // Each name fails in its own way: a city or network that is not there, a bare resource, a
    // third Doraora where there are two, a resource left out, a field or resource its subject does
    // not have, a part too many, and nothing at all.
    for (const char* unknown :
         {"network.Nowhere.stock.HVY", "city.xNowhere.build", "HVY", "network.Doraora#3.stock.HVY", "national.stock",
          "national.needed.HVY", "city.xAlisfield.consumption.HVY", "network.Ederford.stock.MONEY",
          "city.xAlisfield.stock.ENERGY", "national.build", "city.xAlisfield.factories.HVY.stock", ""})
        EXPECT_FALSE(catalogue.Find(unknown)) << unknown;
}

// What a UTF-8 terminal sends for "xElås" finds the report's byte 0xE5.
TEST(FigureCatalogue, UnicodeNamesFindTheReportsNames) {
    const TurnFacts facts = Facts();
    const FigureCatalogue catalogue(facts);
    EXPECT_EQ(catalogue.Find("city.xEl\xC3\xA5s.emp"), CityFigure(4, FigureField::Emp));
    // The byte C3 announces a two-byte sequence, but the "s" after it cannot continue one.
    EXPECT_FALSE(catalogue.Find("city.xEl\xC3s.emp")); // broken UTF-8 is no name
}

TEST(FigureCatalogue, NamesakesNumberedInOneWalk) {
    const std::vector<std::string> names = {"A", "B", "A", "A", "B"};
    // The names are fetched by index through the function. A stands at 0, 2 and 3 and becomes A,
    // A#2 and A#3, while B at 4 becomes B#2: each name has its own count.
    EXPECT_EQ(NumberedNames(names.size(), [&](std::size_t i) -> const std::string& { return names[i]; }),
              (std::vector<std::string>{"A", "B", "A#2", "A#3", "B#2"}));
}

// Every figure listed has a name of its own that reads back to it, and a
// figure the turn has no value for (no stock line) is not listed.
TEST(FigureCatalogue, EveryFigureListedReadsBack) {
    const TurnFacts facts = Facts();
    const FigureCatalogue catalogue(facts);
    std::set<std::string> seen;
    std::size_t listed = 0;
    ForEachFigure(facts, [&](const FigureId& figure) {
        ++listed;
        const std::string name = catalogue.Name(figure);
        // The insert reports false when the name was there already, so two figures sharing a name
        // fail here.
        EXPECT_TRUE(seen.insert(name).second) << name;
        EXPECT_EQ(catalogue.Find(name), figure) << name;
        EXPECT_TRUE(HasValue(facts, figure)) << name;
    });
    EXPECT_FALSE(seen.contains("city.xAshenness.stock.HVY"));
    EXPECT_TRUE(seen.contains("city.xAshenness.factories.HVY"));
    EXPECT_TRUE(seen.contains("national.security_level"));
    EXPECT_TRUE(seen.contains("network.Doraora#2.needed.FOOD"));
    // The checks inside the walk would also pass if it visited nothing, so a lower bound on the
    // count is needed.
    EXPECT_GT(listed, 300u);
}

} // namespace
} // namespace zm
