// Two turns of small reports side by side: a report against itself, one field
// of one city changed, cities gained, lost and of the same name, a city that
// moves to another network, last turn's recommendations, the national
// figures, two countries and turns out of order.
#include "compare/TurnComparison.h"

#include "base/UserError.h"
#include "national/EconomyReport.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>

namespace zm {
namespace {

using test::CityFields;
using test::EconomyCity;

// The tests fill this by position, as in {missed, "13"}, so the order of the members matters. Turn
// and country can be left out when a test is not about them.
struct Turn {
    std::vector<EconomyCity> cities;
    std::string turn = "12";
    std::string country = "Freedonia";
};

// Writes a whole report as text and loads it again, so the comparisons below work on facts that
// went through the reader. That is also why the city made as "Home" is expected as "xHome".
TurnFacts Facts(const Turn& turn) {
    return test::LoadFacts(test::EconomyReportUnder(test::HeadingLines(turn.country, turn.turn), turn.cities));
}

// The earlier turn comes first. Swapped arguments would exchange gained and lost and turn the sign
// of each difference.
TurnComparison Compare(const Turn& earlier, const Turn& later) { return CompareTurns(Facts(earlier), Facts(later)); }

// A city made with just a name has AIC level 0 and no link; the fields not named here keep the
// defaults of CityFields.
CityFields City(const char* name, int aic = 0, const char* link = "") {
    return {.name = name, .aicLevel = aic, .aicLink = link};
}

// Two networks, stocks, factories and resources: every kind of figure.
std::vector<EconomyCity> Country() {
    // Home at AIC level 1 heads one network and Far, at level 1 too, heads the other. Near at
    // level 2 belongs to Home's network through its link.
    CityFields home = City("Home", 1);
    home.imdl = 2, home.adl = 1, home.employment = 4, home.population = 9, home.airBase = 1;
    CityFields near = City("Near", 2, "Home");
    near.population = 5, near.partisans = 2, near.security = 1;
    CityFields far = City("Far", 1);
    far.navalBase = 2, far.population = 3;
    // The first stock is 1 in Home, 10 in Near and 100 in Far, so the national sum of 111 shows
    // each city's part by its digit. Tests reach the cities by position: 0 is Home, 1 is Near and
    // 2 is Far.
    return {
        {.city = home,
         .stock = test::Stocks(1),
         .factories = std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7},
         .resources = test::ResourceFields{.food = 10, .energy = 20, .hvy = 30, .lgt = 40, .pet = 50}},
        {.city = near, .stock = test::Stocks(10)},
        {.city = far, .stock = test::Stocks(100), .factories = std::vector<std::int64_t>{0, 1, 0, 0, 0, 0, 0}},
    };
}

// Keeps the order of the list, so comparing the result checks the order of the fields as well as
// which ones changed.
std::vector<std::string_view> FieldsOf(const CityChange& city) {
    std::vector<std::string_view> fields;
    for (const FieldChange& change : city.fields) fields.push_back(change.field);
    return fields;
}

// Returns a pointer into the given vector, or null when the field did not change, so callers
// assert on it before they read it. It is valid only as long as the comparison that owns the
// vector.
const FieldChange* Find(const std::vector<FieldChange>& changes, std::string_view field) {
    for (const FieldChange& change : changes) {
        if (change.field == field) return &change;
    }
    return nullptr;
}

TEST(TurnComparison, AReportAgainstItselfHasNoChange) {
    const TurnFacts facts = Facts({Country()});
    // Makes sure there was something to compare: two empty lists of networks would be equal as
    // well.
    ASSERT_EQ(facts.networks.size(), 2u);
    const TurnComparison comparison = CompareTurns(facts, facts);
    EXPECT_TRUE(comparison.Empty());
    EXPECT_TRUE(comparison.warnings.empty());
    EXPECT_EQ(comparison.from.country, "Freedonia");
    EXPECT_EQ(comparison.to.turn, Figure{12});
}

// One edit of the city Home and what has to come of it. All changed fields are listed in order,
// but the two figures belong to the first of them only.
struct OneChange {
    const char* what;
    std::function<void(EconomyCity&)> change;
    std::vector<std::string_view> fields; // of the changed city
    Figure from, to;                      // of the first field
};

// The cases' own words as test names.
template <typename Case>
std::string NameOf(const testing::TestParamInfo<Case>& info) {
    // GoogleTest takes only letters, digits and underscores in these names, so "HVY stock" becomes
    // "HVY_stock". Two cases of one suite must not end up with the same name.
    std::string name = info.param.what;
    for (char& c : name) {
        // Passing a negative char to isalnum is undefined, hence the cast.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

class OneFieldOfOneCity : public testing::TestWithParam<OneChange> {};

TEST_P(OneFieldOfOneCity, IsTheOneChangeListed) {
    std::vector<EconomyCity> later = Country();
    // Country() is built anew for each side, so the edit reaches the later turn only.
    GetParam().change(later[0]);
    const TurnComparison comparison = Compare({Country()}, {later});
    // The test has to stop here unless there is exactly one changed city, as the next line takes
    // the first element.
    ASSERT_EQ(comparison.citiesChanged.size(), 1u);
    const CityChange& city = comparison.citiesChanged[0];
    EXPECT_EQ(city.name, "xHome");
    EXPECT_EQ(FieldsOf(city), GetParam().fields);
    EXPECT_EQ(city.fields[0].from, GetParam().from);
    EXPECT_EQ(city.fields[0].to, GetParam().to);
    // The difference is later minus earlier, so it is negative for a loss: the air base that goes
    // from 1 to 0 gives -1.
    EXPECT_EQ(city.fields[0].Difference(), GetParam().to - GetParam().from);
    EXPECT_TRUE(comparison.citiesGained.empty() && comparison.citiesLost.empty());
}

const OneChange kOneChanges[] = {
    {"imdl", [](EconomyCity& c) { c.city.imdl = 3; }, {"imdl"}, 2, 3},
    {"adl", [](EconomyCity& c) { c.city.adl = 4; }, {"adl"}, 1, 4},
    {"employment", [](EconomyCity& c) { c.city.employment = 6; }, {"emp"}, 4, 6},
    {"air base", [](EconomyCity& c) { c.city.airBase = 0; }, {"air_base"}, 1, 0},
    {"naval base", [](EconomyCity& c) { c.city.navalBase = 3; }, {"naval_base"}, 0, 3},
    {"submarine base", [](EconomyCity& c) { c.city.subsBase = 1; }, {"sub_base"}, 0, 1},
    // The recommended BUILD follows the partisans and the security troops.
    {"partisans", [](EconomyCity& c) { c.city.partisans = 1; }, {"partisans", "build"}, 0, 1},
    {"security", [](EconomyCity& c) { c.city.security = 30; }, {"security", "build"}, 0, 30},
    // National page order: HVY is the first stock; AIR the first factory.
    {"HVY stock", [](EconomyCity& c) { (*c.stock)[9] = 99; }, {"stock.HVY"}, 10, 99},
    {"SHIP factories", [](EconomyCity& c) { (*c.factories)[6] = 0; }, {"factories.SHIP"}, 7, 0},
};
INSTANTIATE_TEST_SUITE_P(Fields, OneFieldOfOneCity, testing::ValuesIn(kOneChanges), NameOf<OneChange>);

TEST(TurnComparison, CitiesGainedLostAndOfTheSameName) {
    CityFields second = City("Dupe");
    second.imdl = 7;
    const Turn earlier{{{.city = City("Alpha")}, {.city = City("Dupe")}, {.city = second}, {.city = City("Beta")}}};
    // The one Dupe left is the first one: unchanged; the second is lost.
    const Turn later{{{.city = City("Gamma")}, {.city = City("Dupe")}, {.city = City("Alpha")}}};
    const TurnComparison comparison = Compare(earlier, later);
    EXPECT_EQ(comparison.citiesGained, std::vector<std::string>{"xGamma"});
    EXPECT_EQ(comparison.citiesLost, (std::vector<std::string>{"xDupe", "xBeta"}));
    EXPECT_TRUE(comparison.citiesChanged.empty());

    // Two of a name on both sides: the first with the first, the second with the second.
    CityFields secondLater = second;
    secondLater.imdl = 8;
    const TurnComparison both =
        Compare({{{.city = City("Dupe")}, {.city = second}}}, {{{.city = City("Dupe")}, {.city = secondLater}}});
    ASSERT_EQ(both.citiesChanged.size(), 1u);
    ASSERT_EQ(FieldsOf(both.citiesChanged[0]), std::vector<std::string_view>{"imdl"});
    EXPECT_EQ(both.citiesChanged[0].fields[0].from, 7);
}

TEST(TurnComparison, ACityMovingToAnotherNetworkSaysFromWhereToWhere) {
    std::vector<EconomyCity> later = Country();
    later[1].city.aicLink = "Far";
    const TurnComparison comparison = Compare({Country()}, {later});
    ASSERT_EQ(comparison.citiesChanged.size(), 1u);
    const CityChange& near = comparison.citiesChanged[0];
    EXPECT_EQ(near.name, "xNear");
    const FieldChange* link = Find(near.fields, "link");
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->IsText());
    EXPECT_EQ(link->text->from, "xHome");
    EXPECT_EQ(link->text->to, "xFar");
    const FieldChange* network = Find(near.fields, "network_name");
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(network->text->from, "Home");
    EXPECT_EQ(network->text->to, "Far");
    // Both networks' figures moved: one city and its stocks less, one more.
    ASSERT_EQ(comparison.networksChanged.size(), 2u);
    EXPECT_EQ(comparison.networksChanged[0].name, "Home");
    const FieldChange* cities = Find(comparison.networksChanged[1].fields, "cities");
    ASSERT_NE(cities, nullptr);
    EXPECT_EQ(cities->from, 1);
    EXPECT_EQ(cities->to, 2);
    const FieldChange* air = Find(comparison.networksChanged[1].fields, "stock.AIR");
    ASSERT_NE(air, nullptr);
    EXPECT_EQ(air->Difference(), 10);
    EXPECT_TRUE(comparison.networksGained.empty() && comparison.networksLost.empty());
    // The nation as a whole did not change.
    EXPECT_TRUE(comparison.national.empty());
}

TEST(TurnComparison, NetworksGainedAndLost) {
    std::vector<EconomyCity> later = Country();
    // Far drops from level 1 to 2 and is linked to Home, so it no longer heads a network and joins
    // Home's. The city itself is still there, so only its network is lost.
    later[2].city.aicLevel = 2;
    later[2].city.aicLink = "Home"; // Far's network goes
    // Newport comes in at level 1 without a link, which opens a network of its own. It is
    // therefore listed twice, once as a network and once as a city.
    later.push_back({.city = City("Newport", 1), .stock = test::Stocks(0)});
    const TurnComparison comparison = Compare({Country()}, {later});
    EXPECT_EQ(comparison.networksGained, std::vector<std::string>{"Newport"});
    EXPECT_EQ(comparison.networksLost, std::vector<std::string>{"Far"});
    EXPECT_EQ(comparison.citiesGained, std::vector<std::string>{"xNewport"});
}

TEST(TurnComparison, NationalFiguresEarlierLaterAndDifference) {
    std::vector<EconomyCity> later = Country();
    (*later[2].stock)[0] = 150; // AIR: 100 in Far last turn
    const TurnComparison comparison = Compare({Country()}, {later});
    ASSERT_EQ(comparison.national.size(), 1u);
    EXPECT_EQ(comparison.national[0].field, "stock.AIR");
    // The AIR stocks add up to 1 + 10 + 100 = 111 in the earlier turn and to 1 + 10 + 150 = 161 in
    // the later one. The other sums are equal and are left out.
    EXPECT_EQ(comparison.national[0].from, 111);
    EXPECT_EQ(comparison.national[0].to, 161);
}

TEST(TurnComparison, TheTreasuryIsListedAsMoney) {
    const auto report = [](const char* money) {
        std::vector<std::string> lines = test::HeadingLines("Freedonia", "12");
        lines.insert(lines.end(), {"National summary", test::Line().At(20, money), "Beginning of turn",
                                   test::Line().At(1, "MONEY").At(70, "    100").At(125, "    200")});
        return test::LoadFacts(test::Report(lines));
    };
    // The treasury is the MONEY stock too: listed once.
    const TurnComparison comparison = CompareTurns(report("  1,000"), report("  1,250"));
    ASSERT_EQ(comparison.national.size(), 1u);
    EXPECT_EQ(comparison.national[0].field, "stock.MONEY");
    EXPECT_EQ(comparison.national[0].from, 1000);
    EXPECT_EQ(comparison.national[0].Difference(), 250);
}

// The two figures describe the first missed recommendation. They stay 0 for a case that expects
// none, where they are not compared.
struct RecommendationCase {
    const char* what;
    CityFields earlier, later;
    std::vector<std::string_view> kinds; // missed, in order
    Figure expected = 0, actual = 0;     // of the first
};

// Five numbers in a row are easy to swap: partisans, security, IMDL, ADL, population. Defence(0,
// 40, 9, 1, 10) is security 40 with no partisans, at IMDL 9, ADL 1 and population 10.
CityFields Defence(int partisans, int security, int imdl, int adl, int population) {
    return {.name = "Keep",
            .imdl = imdl,
            .adl = adl,
            .population = population,
            .partisans = partisans,
            .security = security};
}

class Recommendations : public testing::TestWithParam<RecommendationCase> {};

TEST_P(Recommendations, AreCheckedAgainstTheNextTurn) {
    const RecommendationCase& c = GetParam();
    // The turns have to rise, here from 12 to 13, or no recommendation would be checked. Both
    // sides use the same city name, so the two are paired.
    const TurnComparison comparison = Compare({{{.city = c.earlier}}, "12"}, {{{.city = c.later}}, "13"});
    std::vector<std::string_view> kinds;
    for (const MissedRecommendation& missed : comparison.recommendations) kinds.push_back(missed.kind);
    EXPECT_EQ(kinds, c.kinds);
    // Nothing was missed, so there is no first element to look at.
    if (kinds.empty()) return;
    EXPECT_EQ(comparison.recommendations[0].name, "xKeep");
    EXPECT_EQ(comparison.recommendations[0].expected, c.expected);
    // The actual figure is the change between the turns, not the new level. Security going from 0
    // to 5 gives 5 against a recommended 3, and going from 10 to 12 gives 2 against 0. A raise of
    // ADL from 1 to 1 or of IMDL from 0 to 0 gives 0 against 1.
    EXPECT_EQ(comparison.recommendations[0].actual, c.actual);
}

// With no partisans, security 40 is 3 too many (BUILD -3); with 5 partisans
// and none, BUILD 3. Population 10 at IMDL 0 can raise IMDL; population 4 at
// IMDL 1 only ADL; IMDL 9 and ADL 1 nothing.
const RecommendationCase kRecommendations[] = {
    {"build carried out", Defence(0, 40, 9, 1, 10), Defence(0, 37, 9, 1, 10), {}},
    {"build not carried out", Defence(0, 40, 9, 1, 10), Defence(0, 40, 9, 1, 10), {"build"}, -3, 0},
    {"too much built", Defence(5, 0, 9, 1, 10), Defence(5, 5, 9, 1, 10), {"build"}, 3, 5},
    {"built where none was recommended", Defence(0, 10, 9, 1, 10), Defence(0, 12, 9, 1, 10), {"build"}, 0, 2},
    {"IMDL raised", Defence(0, 10, 0, 0, 10), Defence(0, 10, 1, 0, 10), {}},
    {"ADL raised where IMDL could be", Defence(0, 10, 0, 0, 10), Defence(0, 10, 0, 1, 10), {}},
    {"IMDL not raised", Defence(0, 10, 0, 0, 10), Defence(0, 10, 0, 0, 10), {"can_raise_imdl"}, 1, 0},
    {"ADL not raised", Defence(0, 10, 1, 0, 4), Defence(0, 10, 1, 0, 4), {"can_raise_adl"}, 1, 0},
    {"ADL raised", Defence(0, 10, 1, 0, 4), Defence(0, 10, 1, 1, 4), {}},
    {"both missed", Defence(0, 40, 0, 0, 10), Defence(0, 40, 0, 0, 10), {"build", "can_raise_imdl"}, -3, 0},
};
INSTANTIATE_TEST_SUITE_P(Cases, Recommendations, testing::ValuesIn(kRecommendations), NameOf<RecommendationCase>);

TEST(TurnComparison, TurnOrder) {
    // The same city on both sides means that nothing was carried out: its recommendations for SEC
    // and IMDL are both missed whenever they are checked. An empty list below therefore comes from
    // the order of the turns alone.
    const std::vector<EconomyCity> missed = {{.city = Defence(0, 40, 0, 0, 10)}};
    // Out of order: compared all the same, with a warning, and no advice checked.
    const TurnComparison backwards = Compare({missed, "13"}, {missed, "12"});
    EXPECT_EQ(backwards.warnings,
              std::vector<std::string>{"The earlier report is of turn 13, after the later report's turn 12."});
    EXPECT_TRUE(backwards.recommendations.empty());
    // The same turn twice (a corrected report): no warning and no advice.
    const TurnComparison same = Compare({missed, "12"}, {missed, "12"});
    EXPECT_TRUE(same.warnings.empty());
    // With equal turns the missed advice is not counted, so two identical reports of one turn make
    // an empty comparison.
    EXPECT_TRUE(same.Empty());
    // Advice is checked across a later turn.
    EXPECT_EQ(Compare({missed, "10"}, {missed, "12"}).recommendations.size(), 2u);
}

TEST(TurnComparison, TwoCountriesAreRefused) {
    try {
        Compare({Country(), "12", "Freedonia"}, {Country(), "13", "Sylvania"});
        FAIL() << "compared";
    } catch (const UserError& e) {
        EXPECT_STREQ(e.what(), "The two reports are of different countries: Freedonia and Sylvania.");
    }
}

} // namespace
} // namespace zm

namespace zm {
namespace {

// Every stock with a result row, as the earlier turn leads to it and as the
// later report shows it; networks of both turns only, in the later's order.
TEST(TurnComparison, ProjectedAgainstActual) {
    const Turn earlier{Country(), "11"};
    std::vector<EconomyCity> cities = Country();
    cities[0].stock = test::Stocks(7); // Home: every stock 7 where it was 1
    cities[2].city.name = "Farther";   // the network Far is lost, Farther gained
    const TurnFacts from = Facts(earlier);
    const TurnFacts to = Facts({cities, "12"});
    const TurnComparison comparison = CompareTurns(from, to);

    std::vector<std::string> names;
    for (const ProjectedStock& stock : comparison.projection) names.push_back(stock.figure);
    EXPECT_EQ(names, (std::vector<std::string>{"national.stock.MONEY", "national.stock.HVY", "national.stock.LGT",
                                               "national.stock.PET", "national.stock.FOOD", "network.Home.stock.HVY",
                                               "network.Home.stock.LGT", "network.Home.stock.PET",
                                               "network.Home.stock.FOOD"}));
    const ProjectedStock& hvy = comparison.projection[1];
    EXPECT_EQ(hvy.projected, from.national.stock[1] + from.national.balance[1].result);
    EXPECT_EQ(hvy.actual, to.national.stock[1]);
    EXPECT_EQ(hvy.Difference(), hvy.actual - hvy.projected);
    const ProjectedStock& money = comparison.projection[0];
    EXPECT_EQ(money.projected, from.heading.money + from.national.balance[0].result);
    const ProjectedStock& homeFood = comparison.projection[8];
    EXPECT_EQ(homeFood.projected, from.networks[0].stock[11] + from.networks[0].balance[4].result);
    EXPECT_EQ(homeFood.actual, to.networks[0].stock[11]);
    EXPECT_NE(homeFood.Difference(), 0);
}

} // namespace
} // namespace zm
