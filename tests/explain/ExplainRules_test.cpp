// The rules' explanations, branch by branch: the security build, the defence
// level to raise, and national figures that the cutting of each city's share
// or the alternative energy cap decide.
#include "explain/Explain.h"

#include <gtest/gtest.h>

namespace zm {
namespace {

// Builds small turns by hand, asks Explain for one figure at a time and compares the shown value
// and the steps with worked cases. Most tests are tables whose rows hold the facts, the value and
// fragments that must occur somewhere in the steps, in whatever order. The test of the largest
// shares compares the whole list instead, because there the order is the point. No report is
// loaded, so the line numbers and names that explanations cite are those set here.
bool HasStep(const Explanation& e, std::string_view text) {
    for (const std::string& step : e.steps)
        if (step.find(text) != std::string::npos) return true;
    return false;
}

// Joins the steps for the failure messages, so that a missing fragment can be compared with what
// was really said.
std::string Steps(const Explanation& e) {
    std::string all;
    for (const std::string& step : e.steps) all += step + "\n";
    return all;
}

TurnFacts OneCity(CityFacts city) {
    TurnFacts facts;
    facts.heading.securityLevel = 4;
    facts.heading.securityLine = 12;
    city.name = "xAlisfield";
    city.line = 57;
    facts.cities.push_back(city);
    return facts;
}

struct BuildCase {
    Figure partisans, security, level;
    std::string value;
    std::vector<std::string> steps;
};

// The result is limited to -3 to 3, and "=>" stands before positive values only. With 9 partisans
// and no security at level 4, 9 - trunc(-2000 / 1000) = 11 is cut to 3. With no partisans and 80
// security, -trunc(70 / 10) = -7 becomes -3.
TEST(ExplainRules, SecurityBuildEveryBranch) {
    const BuildCase cases[] = {
        {3,
         31,
         4,
         "=>  2",
         {"with partisans", "= 3 - trunc(((2 x 4 + 100) x 31 - 2000) / 1000) = 3 - trunc(1348 / 1000) = 3 - 1 = 2",
          "\"=>\" marks a build: raise 2 security troops"}},
        {0,
         38,
         4,
         "-2",
         {"without partisans", "= -trunc((38 - 10) / 10) = -trunc(28 / 10) = -2",
          "2 security troops can be disbanded"}},
        {0, 10, 0, "0", {"0: keep the security troops as they are"}},
        {9, 0, 4, "=>  3", {"limited to 3, was 11", "raise 3 security troops"}},
        {0, 80, 4, "-3", {"limited to -3, was -7"}},
        {1, 28, 4, "0", {"= 1 - trunc(((2 x 4 + 100) x 28 - 2000) / 1000) = 1 - trunc(1024 / 1000) = 1 - 1 = 0"}},
        // Less than 2000 of strength subtracts a negative: it reads as the addition it is.
        {3, 0, 4, "=>  3", {"= 3 - trunc(((2 x 4 + 100) x 0 - 2000) / 1000) = 3 - trunc(-2000 / 1000) = 3 + 2 = 5"}},
    };
    for (const BuildCase& c : cases) {
        CityFacts city;
        city.partisans = c.partisans;
        city.security = c.security;
        // Without this flag the city would count as having no row on the page, the case tested
        // after the loop.
        city.onPartisansPage = true;
        TurnFacts facts = OneCity(city);
        // OneCity has already set level 4, so the case's own level has to be put in afterwards.
        facts.heading.securityLevel = c.level;
        const auto why = Explain(facts, CityFigure(0, FigureField::Build));
        ASSERT_TRUE(why);
        EXPECT_EQ(why->shown, c.value) << c.partisans << "/" << c.security;
        for (const std::string& step : c.steps) EXPECT_TRUE(HasStep(*why, step)) << step << "\n" << Steps(*why);
        // The inputs name their report lines; the level is one only where the rule uses it.
        ASSERT_EQ(why->inputs.size(), c.partisans != 0 ? 3u : 2u);
        EXPECT_EQ(why->inputs[0].place.line, 57u);
        EXPECT_EQ(why->inputs[0].place.column, 116u);
        // Without partisans there are two inputs, and index 2 would be past the end.
        if (c.partisans != 0) {
            EXPECT_EQ(why->inputs[2].place.line, 12u);
        }
    }
    // A city without a row on the Partisans page has no build recommended: 0, as cities.csv has it.
    const auto none = Explain(OneCity({}), CityFigure(0, FigureField::Build));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->value, FigureValue(Figure{0}));
    EXPECT_TRUE(HasStep(*none, "xAlisfield has neither partisans nor security troops")) << Steps(*none);
    // The temporary facts live until the whole expression ends, so the reference to their first
    // city stays valid during the call.
    EXPECT_NE(WhyNotListed(OneCity({}).cities[0]).find("neither partisans nor security troops"), std::string::npos);
}

struct RaiseCase {
    Figure population, imdl, adl;
    std::string value;
    std::vector<std::string> steps;
};

// IMDL is tried first and ADL gets its turn when the surplus is short. With 9 people and levels 3
// and 0, which need 7, the surplus is 2: too few for the 3 of the next IMDL level, enough for the
// 1 of ADL. The last two cases stop before that choice, one at the limit of 10 levels, one with
// fewer people than the present levels need.
TEST(ExplainRules, DefenceLevelEveryBranch) {
    const RaiseCase cases[] = {
        {26,
         0,
         8,
         "IMDL",
         {"the levels need 6 in all", "surplus = population - requirement = 26 - 6 = 20",
          "IMDL 0 -> 1 needs 3 more: the surplus is enough", "IMDL is preferred"}},
        {9,
         3,
         0,
         "ADL",
         {"IMDL 3 -> 4 needs 3 more: the surplus is short", "ADL 0 -> 1 needs 1 more: the surplus is enough",
          "raise ADL"}},
        {6, 1, 3, "ADL", {"ADL 3 -> 4 needs 0 more (a free level): the surplus is enough"}},
        {6, 1, 4, "", {"ADL 4 -> 5 needs 1 more: the surplus is short", "neither can be raised"}},
        {37, 2, 8, "", {"IMDL + ADL = 10: the levels are at their limit of 10"}},
        {5, 3, 0, "", {"the population of 5 is below the 7 the levels need"}},
    };
    for (const RaiseCase& c : cases) {
        CityFacts city;
        city.population = c.population;
        city.imdl = c.imdl;
        city.adl = c.adl;
        const auto why = Explain(OneCity(city), CityFigure(0, FigureField::Raise));
        ASSERT_TRUE(why);
        EXPECT_EQ(why->shown, c.value) << c.population << "/" << c.imdl << "/" << c.adl;
        for (const std::string& step : c.steps) EXPECT_TRUE(HasStep(*why, step)) << step << "\n" << Steps(*why);
        // The flags of cities.csv follow the same rule.
        const auto imdl = Explain(OneCity(city), CityFigure(0, FigureField::CanRaiseImdl));
        const auto adl = Explain(OneCity(city), CityFigure(0, FigureField::CanRaiseAdl));
        ASSERT_TRUE(imdl && adl);
        // The expected flags are derived from the shown text, so at most one of them is 1, and
        // both are 0 where neither level can be raised.
        EXPECT_EQ(imdl->value, FigureValue(Figure{c.value == "IMDL" ? 1 : 0}));
        EXPECT_EQ(adl->value, FigureValue(Figure{c.value == "ADL" ? 1 : 0}));
    }
    EXPECT_FALSE(Explain(OneCity({}), CityFigure(0, FigureField::Raise))); // no population, no row
    // Unlike Raise, which has no explanation here, the flag is still explained, with the value 0.
    EXPECT_EQ(Explain(OneCity({}), CityFigure(0, FigureField::CanRaiseImdl))->value, FigureValue(Figure{0}));
}

// Both levels get the same value, which sets the output factor in the cases below: 4 gives 0.4, 5
// gives 0.5 and 10 gives 1.
CityFacts Producer(Figure imdl, Figure partisans, ResourceBases bases, bool factories) {
    CityFacts city;
    city.imdl = imdl;
    city.adl = imdl;
    city.partisans = partisans;
    city.hasResources = true;
    city.bases = bases;
    city.hasFactories = factories;
    if (factories) city.factories[0] = 5; // 5 AIR factories use 5 ENERGY
    return city;
}

struct NationalCase {
    const char* what;
    std::vector<CityFacts> cities;
    Resource resource;
    std::string value;
    std::vector<std::string> steps;
};

// In the cutting case 0.4 x 99 = 39.6 is cut to 39 without the partisan and 37.62 to 37 with it,
// which is where the partisans' cost of 2 comes from. In the cap case the two cities' alternative
// energy counts as 5 + 0, not 140, so the total is 20 + 5 = 25.
TEST(ExplainRules, NationalFiguresDecidedByCuttingAndTheCap) {
    const NationalCase cases[] = {
        // (0.4 x 99) x 0.95 = 37.62, cut to 37; without the partisan 39.
        {"cutting",
         {Producer(4, 1, {.hvy = 99}, false)},
         Resource::HVY,
         "37",
         {"(each city's figure is cut toward zero: 0.62 in all is left out)",
          "(partisans cost 2, already left out of each city's figure)", "xAlisfield: 37"}},
        // 100 alternative energy, but the city's factories use only 5; a city
        // without a factory line uses none, so its 40 count nothing.
        {"cap",
         {Producer(10, 0, {.altEnergy = 100, .energy = 20}, true), Producer(10, 0, {.altEnergy = 40}, false)},
         Resource::ENERGY,
         "25",
         {"made from the cities' ENERGY bases: 20",
          "their alternative energy: 5 (140 before each city's is capped at the energy its own factories use: it "
          "cannot be stocked)",
          "ENERGY base output + alternative energy = 20 + 5"}},
        // Autumn doubles the FOOD: (2 x (0.5 x 10)) x 1 = 10.
        {"season", {Producer(5, 0, {.food = 10}, false)}, Resource::FOOD, "10", {"season Autumn: factor 2"}},
    };
    for (const NationalCase& c : cases) {
        TurnFacts facts;
        // The factor is set for all three cases, yet the HVY and ENERGY results above are not
        // doubled: it acts on the FOOD alone.
        facts.seasonFactor = Real(2.0L);
        facts.heading.season = "Autumn";
        // Each city is copied because the cases are const and the name has to be filled in.
        for (CityFacts city : c.cities) {
            city.name = "xAlisfield";
            facts.cities.push_back(city);
        }
        const auto why = Explain(facts, NationalFigure(FigureField::Production, c.resource));
        ASSERT_TRUE(why) << c.what;
        EXPECT_EQ(why->shown, c.value) << c.what;
        for (const std::string& step : c.steps)
            EXPECT_TRUE(HasStep(*why, step)) << c.what << ": " << step << "\n" << Steps(*why);
    }
}

TEST(ExplainRules, SharesLargestFirstTheRestInOneLine) {
    TurnFacts facts;
    // The stocks add up to 97. The five largest get a line of their own, and 1 and 2 are gathered
    // as "2 other cities: 3". The city with 0 is among the 8 counted in the heading but not among
    // the others.
    for (Figure stock : {5, 40, 0, 7, 12, 30, 1, 2}) {
        CityFacts city;
        city.name = "x" + std::to_string(stock);
        city.hasStock = true;
        city.stock[9] = stock; // HVY
        // The line number is 100 plus the stock, so a place tells which city it came from: the 140
        // expected below is x40, the largest share.
        city.stockLine = 100 + static_cast<LineNumber>(stock);
        facts.cities.push_back(city);
    }
    CityFacts none; // no stock line: not counted
    none.name = "xNone";
    facts.cities.push_back(none);
    const auto why = Explain(facts, NationalFigure(FigureField::Stock, Resource::HVY));
    ASSERT_TRUE(why);
    EXPECT_EQ(why->value, FigureValue(Figure{97}));
    const std::vector<std::string> expected = {"sum of the HVY stock of the 8 cities with a stock line:",
                                               "  x40: 40",
                                               "  x30: 30",
                                               "  x12: 12",
                                               "  x7: 7",
                                               "  x5: 5",
                                               "  2 other cities: 3",
                                               "= 97"};
    EXPECT_EQ(why->steps, expected);
    EXPECT_EQ(why->inputs[0].place.line, 140u);
    EXPECT_EQ(why->inputs[0].place.column, 91u);
}

// The factories use 8 ENERGY and 40 PET, against stocks of 10 PET and 50 COAL: 8 + 40 - 10 - 50 =
// -12. The need of PET by itself takes off the PET stock alone, 40 - 10 = 30, and leaves the COAL
// out.
TEST(ExplainRules, NeedCountsPetAndCoalAgainstEnergy) {
    TurnFacts facts;
    CityFacts city;
    city.name = "xDoraora";
    city.hasStock = city.hasFactories = true;
    city.factories[5] = 4; // OIL: 40 PET, 8 ENERGY
    city.stock[11] = 10;   // PET
    city.stock[7] = 50;    // COAL
    facts.cities.push_back(city);
    // Members are indices into the facts' cities, so 0 is the city just added.
    facts.networks.push_back({.name = "Doraora", .members = {0}});
    const auto energy = Explain(facts, NetworkFigure(0, FigureField::Needed, Resource::ENERGY));
    ASSERT_TRUE(energy);
    EXPECT_EQ(energy->shown, "-12");
    EXPECT_TRUE(HasStep(*energy, "= 8 + 40 - 10 - 50")) << Steps(*energy);
    EXPECT_TRUE(HasStep(*energy, "negative: the stock covers the turn's use with 12 to spare"));
    const auto pet = Explain(facts, NetworkFigure(0, FigureField::Needed, Resource::PET));
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->shown, "30");
}

} // namespace
} // namespace zm
