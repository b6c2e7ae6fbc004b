// The next turn: the analysis run again on the load's facts gives the load's
// own figures; the stock rule; the season step; each kind of edit against the
// pages of a copy of the report edited the same way, with the next season's
// word; when a stock runs out; the refusals of a setting.
#include "projection/Projection.h"

#include "base/UserError.h"
#include "load/Reanalysis.h"
#include "projection/CityInputs.h"
#include "projection/Messages.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zm {
namespace {

namespace fs = std::filesystem;

std::string GoldenText(const std::string& name) { return test::GoldenReport(name); }

// Members are built in declaration order, and `services` is initialised from `observer` and
// `memory`, so both have to stay above it. The shift starts from a 64-bit one because 2^40 does
// not fit a 32-bit int.
struct Services {
    test::RecordingObserver observer;
    test::FixedMemory memory{std::uint64_t{1} << 40};
    LoadServices services{observer, memory};
};

// The report with `width` columns from `column` of line `line` replaced by
// `value`, right-aligned.
std::string WithField(const std::string& text, std::size_t line, std::size_t column, std::size_t width,
                      const std::string& value) {
    std::size_t start = 0;
    for (std::size_t l = 1; l < line; ++l) start = text.find('\n', start) + 1;
    std::string edited = text;
    // The `min` keeps the unsigned subtraction from wrapping when the value is wider than the
    // field. The value "9" in a width of 2 becomes " 9"; a value of the full width gets no
    // padding. Callers pass values that fit, because a longer one would push the later columns of
    // the line to the right.
    const std::string field = std::string(width - std::min(width, value.size()), ' ') + value;
    edited.replace(start + column - 1, width, field);
    return edited;
}

// The season word fills columns 1 to 6, and all four season names have six letters, so the rest of
// the line stays where it was. The season in `facts` must be one of the four, as the optional is
// dereferenced unchecked. `facts` may come from the text before a field edit, since such an edit
// moves no line.
std::string WithNextSeason(const std::string& text, const TurnFacts& facts) {
    return WithField(text, facts.heading.seasonLine, 1, 6, *NextSeason(facts.heading.season));
}

// A stock or balance figure of the nation or a network.
Figure ValueOf(const TurnFacts& facts, const FigureId& figure) {
    // The nation and the networks keep their stocks and balances in different resource orders, so
    // the place must be looked up in the order of the figure's own scope. A resource missing from
    // that order has no place to dereference. `subject` is read for a network only, as the index
    // into `networks`.
    const bool national = figure.scope == Scope::National;
    if (figure.field == FigureField::Stock) {
        return national ? facts.national.stock[*PlaceIn(kNationalStockOrder, figure.resource)]
                        : facts.networks[figure.subject].stock[*PlaceIn(kNetworkStockOrder, figure.resource)];
    }
    const Balance& b = national
                           ? facts.national.balance[*PlaceIn(kNationalBalanceOrder, figure.resource)]
                           : facts.networks[figure.subject].balance[*PlaceIn(kNetworkBalanceOrder, figure.resource)];
    if (figure.field == FigureField::Consumption) return b.consumption;
    if (figure.field == FigureField::Production) return b.production;
    // Any field other than stock, consumption and production ends up here, so callers must pass
    // only stock and balance figures.
    return b.result;
}

// The result row of a stock figure.
FigureId ResultOf(FigureId stock) {
    // The parameter is a copy, so the caller's figure keeps its field. Scope, subject and resource
    // carry over, which makes the returned id name the balance result that belongs to the same
    // stock.
    stock.field = FigureField::Result;
    return stock;
}

class Reanalysis : public testing::TestWithParam<std::string> {};

// The records rebuilt from the facts give every figure the load gave.
TEST_P(Reanalysis, GivesTheLoadsOwnFigures) {
    const TurnFacts facts = test::LoadFacts(GoldenText(GetParam()));
    Services s;
    const TurnRecords records(facts);
    // The report's own season is passed in, so any difference from the loaded figures comes from
    // rebuilding the records and not from a season step.
    const AnalysedFigures run = records.Analyse(facts.heading.season, s.services);
    EXPECT_EQ(run.national.stock, facts.national.stock);
    for (std::size_t r = 0; r < kNationalBalanceOrder.size(); ++r) {
        EXPECT_EQ(run.national.balance[r].consumption, facts.national.balance[r].consumption);
        EXPECT_EQ(run.national.balance[r].production, facts.national.balance[r].production);
        EXPECT_EQ(run.national.balance[r].result, facts.national.balance[r].result);
    }
    EXPECT_EQ(run.national.factories, facts.national.factories);
    EXPECT_EQ(run.national.factoryProduction, facts.national.factoryProduction);
    // This has to stop the test on a mismatch, because the loop below indexes `run.networks` by
    // the size of the loaded list.
    ASSERT_EQ(run.networks.size(), facts.networks.size());
    for (std::size_t n = 0; n < facts.networks.size(); ++n) {
        const NetworkFacts& a = run.networks[n];
        const NetworkFacts& b = facts.networks[n];
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.stock, b.stock);
        EXPECT_EQ(a.needed, b.needed);
        EXPECT_EQ(a.factoryProduction, b.factoryProduction);
        for (std::size_t r = 0; r < kNetworkBalanceOrder.size(); ++r) {
            EXPECT_EQ(a.balance[r].consumption, b.balance[r].consumption) << b.name;
            EXPECT_EQ(a.balance[r].production, b.balance[r].production) << b.name;
            EXPECT_EQ(a.balance[r].result, b.balance[r].result) << b.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Golden, Reanalysis, testing::Values("sample", "duplicates", "many-networks", "occupied-lf"));

// Winter wraps round to Spring. The match is exact: a lower-case name or an empty word gives no
// next season instead of a default one.
TEST(Season, StepsRoundTheYear) {
    EXPECT_EQ(NextSeason("Spring"), "Summer");
    EXPECT_EQ(NextSeason("Summer"), "Autumn");
    EXPECT_EQ(NextSeason("Autumn"), "Winter");
    EXPECT_EQ(NextSeason("Winter"), "Spring");
    EXPECT_EQ(NextSeason("spring"), std::nullopt);
    EXPECT_EQ(NextSeason(""), std::nullopt);
}

// Each season's step, against the report with the next season's word: the
// stocks move by the report's result, the balance is the edited copy's.
class SeasonStep : public testing::TestWithParam<std::string> {};

// The expected values come from loading edited text, not from the projection code. `now` is the
// sample with the parameter as its season, and `next` is that same text with the following
// season's word. For "Winter", the balance of `next` is therefore that of a report which says
// "Spring".
TEST_P(SeasonStep, IsTheReportWithTheNextSeasonsWord) {
    const std::string sample = GoldenText("sample");
    const TurnFacts spring = test::LoadFacts(sample);
    const std::string text = WithField(sample, spring.heading.seasonLine, 1, 6, GetParam());
    const TurnFacts now = test::LoadFacts(text);
    const TurnFacts next = test::LoadFacts(WithNextSeason(text, now));
    Services s;
    const Projection projection = Project(now, {}, s.services);
    EXPECT_EQ(projection.from.season, GetParam());
    EXPECT_EQ(projection.to.season, next.heading.season);
    EXPECT_EQ(projection.from.turn, 7);
    EXPECT_EQ(projection.to.turn, 8);
    EXPECT_TRUE(projection.edits.empty());
    // 5 national stocks and 18 balance figures, 4 and 15 a network.
    EXPECT_EQ(projection.figures.size(), 23 + 19 * now.networks.size());
    for (const ProjectedFigure& f : projection.figures) {
        const std::string name = FigureName(now, f.figure);
        EXPECT_EQ(f.now, ValueOf(now, f.figure)) << name;
        if (f.figure.field == FigureField::Stock) {
            // The expected stock is built from this turn's stock and this turn's result. The
            // result in `next` belongs to the turn after and must not be used here; only the
            // balance figures are compared with `next`.
            EXPECT_EQ(f.next, NextStock(f.now, ValueOf(now, ResultOf(f.figure)))) << name;
        } else {
            EXPECT_EQ(f.next, ValueOf(next, f.figure)) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seasons, SeasonStep, testing::Values("Spring", "Summer", "Autumn", "Winter"));

// "Monsun" has six letters like the real names, so it fills the season field exactly and the
// report still loads. The refusal comes from the projection, which has no following season to work
// with.
TEST(Season, NoneOfTheFourIsRefused) {
    const std::string sample = GoldenText("sample");
    const TurnFacts spring = test::LoadFacts(sample);
    const TurnFacts now = test::LoadFacts(WithField(sample, spring.heading.seasonLine, 1, 6, "Monsun"));
    Services s;
    try {
        Project(now, {}, s.services);
        FAIL() << "projected";
    } catch (const UserError& e) {
        EXPECT_STREQ(e.what(), "the report's season \"Monsun\" is none of Spring, Summer, Autumn and Winter: the next "
                               "turn's season is not known");
    }
}

// One kind of edit: the figure's field in the report, and the value set.
struct EditCase {
    const char* field; // the figure's name after the city's
    // Selects which of the city's lines in the report holds the field: its main line, its stock
    // line or its factory line.
    enum Line { City, Stock, Factory } line;
    // Counted from 1, as WithField expects. They must match the layout of the sample report; the
    // test checks this by reading the edited value back from the copy.
    std::size_t column, width;
    Figure value;
    bool moves = true; // moves a national or network figure
};

// A city with every part, in a network, populated.
std::size_t FullCity(const TurnFacts& facts) {
    // Takes the first city that qualifies, so every edit case works on the same one. With no match
    // the result is the number of cities, which is no valid index; a caller has to compare it with
    // the size before using it.
    for (std::size_t c = 0; c < facts.cities.size(); ++c) {
        const CityFacts& city = facts.cities[c];
        if (city.hasStock && city.hasFactories && city.hasResources && city.network >= 0 && city.population > 0 &&
            city.imdl > 0 && city.adl > 0)
            return c;
    }
    return facts.cities.size();
}

class EditKind : public testing::TestWithParam<EditCase> {};

// The same change is made in two ways: as a setting given to the projection, and as text written
// into a copy of the report that also carries the next season's word. The two must then agree
// figure by figure. A third projection without edits shows whether the change had an effect at
// all.
TEST_P(EditKind, MovesTheFiguresAsTheEditedReportDoes) {
    const EditCase& edit = GetParam();
    const std::string sample = GoldenText("sample");
    const TurnFacts now = test::LoadFacts(sample);
    const std::size_t c = FullCity(now);
    ASSERT_LT(c, now.cities.size());
    const CityFacts& city = now.cities[c];
    const std::string figure = "city." + city.name + "." + edit.field;

    ProjectionPlan plan;
    // The setting goes in as text, for example "city.NAME.imdl=9", so parsing and the lookup of
    // the figure's name are tested along with the projection.
    AddSetting(FigureCatalogue(now), figure + "=" + std::to_string(edit.value), plan);
    Services s;
    const Projection projection = Project(now, plan, s.services);
    ASSERT_EQ(projection.edits.size(), 1u);
    EXPECT_EQ(FigureName(now, projection.edits[0].figure), figure);
    EXPECT_EQ(projection.edits[0].from, InputOf(city, projection.edits[0].figure));
    EXPECT_EQ(projection.edits[0].to, edit.value);

    const std::size_t line = edit.line == EditCase::City    ? city.line
                             : edit.line == EditCase::Stock ? city.stockLine
                                                            : city.factoryLine;
    const std::string edited = WithField(sample, line, edit.column, edit.width, std::to_string(edit.value));
    const TurnFacts copy = test::LoadFacts(WithNextSeason(edited, now));
    // If the column or the line were wrong, the copy would hold some other change and the
    // comparisons below would mean nothing, so the test stops here.
    ASSERT_EQ(InputOf(copy.cities[c], projection.edits[0].figure), edit.value) << "the copy holds the edit";
    const Projection unedited = Project(now, {}, s.services);
    ASSERT_EQ(unedited.figures.size(), projection.figures.size());
    bool moved = false;
    for (std::size_t i = 0; i < projection.figures.size(); ++i) {
        const ProjectedFigure& f = projection.figures[i];
        // Comparing by index relies on both projections listing their figures in the same order.
        // One differing figure is enough to set the flag, and it stays set for the rest of the
        // loop.
        moved = moved || f.next != unedited.figures[i].next;
        const std::string name = FigureName(now, f.figure);
        // The present value still comes from the unedited report: an edit changes what is
        // projected, not what the report shows for this turn.
        EXPECT_EQ(f.now, ValueOf(now, f.figure)) << name;
        if (f.figure.field == FigureField::Stock) {
            // The edited stock, moved by this turn's result.
            EXPECT_EQ(f.next, NextStock(ValueOf(copy, f.figure), ValueOf(now, ResultOf(f.figure)))) << name;
        } else {
            EXPECT_EQ(f.next, ValueOf(copy, f.figure)) << name;
        }
    }
    // Checked in both directions: an edit marked as moving nothing fails if any figure changes,
    // and the others fail if none does.
    EXPECT_EQ(moved, edit.moves);
}

// Each value fits its field's width: 250 takes all three columns from 121, and 99999 all five from
// 91. Employment and security are the two cases expected to leave the national and network figures
// alone.
INSTANTIATE_TEST_SUITE_P(Kinds, EditKind,
                         testing::Values(EditCase{"imdl", EditCase::City, 50, 2, 9},
                                         EditCase{"adl", EditCase::City, 55, 2, 9},
                                         EditCase{"pop", EditCase::City, 62, 2, 60},
                                         EditCase{"emp", EditCase::City, 59, 2, 1, false},
                                         EditCase{"partisans", EditCase::City, 116, 2, 7},
                                         EditCase{"security", EditCase::City, 121, 3, 250, false},
                                         EditCase{"stock.HVY", EditCase::Stock, 91, 5, 99999},
                                         EditCase{"stock.FOOD", EditCase::Stock, 84, 5, 3},
                                         EditCase{"factories.HVY", EditCase::Factory, 51, 2, 40},
                                         EditCase{"factories.SHIP", EditCase::Factory, 75, 2, 3}));

TEST(Recommended, RaisesTheLevelsAndBuildsTheTroopsThePagesSay) {
    const TurnFacts now = test::LoadFacts(GoldenText("sample"));
    const std::vector<CityEdit> edits = RecommendedEdits(now);
    std::size_t raises = 0, builds = 0;
    for (const CityFacts& city : now.cities) {
        // A city that may raise both levels counts once, so the total below allows it a single
        // raise. The security build is counted separately, and one city can therefore contribute
        // two edits.
        raises += (city.canRaiseImdl || city.canRaiseAdl) ? 1 : 0;
        builds += city.onPartisansPage && city.build != 0 ? 1 : 0;
    }
    // Without at least one raise and one build in the sample, the checks below could pass without
    // testing either kind.
    ASSERT_GT(raises, 0u);
    ASSERT_GT(builds, 0u);
    ASSERT_EQ(edits.size(), raises + builds);
    for (const CityEdit& edit : edits) {
        const CityFacts& city = now.cities[edit.figure.subject];
        // An edit holds the new value, not the change: a security of 10 with a build of 5 must
        // give 15. A raise goes up by exactly one level. Any other field among the recommendations
        // is a failure.
        switch (edit.figure.field) {
        case FigureField::Imdl: EXPECT_TRUE(city.canRaiseImdl && edit.to == city.imdl + 1) << city.name; break;
        case FigureField::Adl: EXPECT_TRUE(city.canRaiseAdl && edit.to == city.adl + 1) << city.name; break;
        case FigureField::Security: EXPECT_EQ(edit.to, city.security + city.build) << city.name; break;
        default: ADD_FAILURE() << city.name;
        }
    }

    // An edit of its own replaces the recommendation of that figure; the
    // partisans stay and the output says so.
    ProjectionPlan plan;
    const std::string own = FigureName(now, edits.front().figure) + "=0";
    AddSetting(FigureCatalogue(now), "recommended", plan);
    AddSetting(FigureCatalogue(now), own, plan);
    Services s;
    const Projection projection = Project(now, plan, s.services);
    // The number of edits stays the same because the own edit takes the place of the recommended
    // one. It is found at the end of the list, and its value of 0 wins.
    ASSERT_EQ(projection.edits.size(), edits.size());
    EXPECT_EQ(projection.edits.back().figure, edits.front().figure);
    EXPECT_EQ(projection.edits.back().to, 0);
    EXPECT_EQ(projection.notModelled.back(),
              "the partisans after the recommended security troops: left as the report shows them");
    // The note about the partisans belongs to the recommendation alone, so a projection with an
    // empty plan has exactly one entry fewer.
    EXPECT_EQ(Project(now, {}, s.services).notModelled.size(), projection.notModelled.size() - 1);
}

TEST(RunsOut, CountsTheTurnsWhoseStartTheStockReaches) {
    // `start` is the stock at the start of the next turn, and the four results are then added in
    // turn. For 15 with {10, -30, 10, 10} the stock starts the turns at 15, 25 and -5, so two
    // turns are counted. With -1 every turn, 39 is just down to 0 at the 40th start and gives no
    // value, while 38 is at -1 there and gives 39.
    const struct {
        Figure start;
        SeasonResults results;
        std::optional<int> turns;
    } cases[] = {
        {-1, {5, 5, 5, 5}, 0},                // below 0 at the start of the next turn
        {0, {-1, 0, 0, 0}, 1},                // 0 still counts; the turn after falls below
        {5, {-6, 100, 100, 100}, 1},          //
        {15, {10, -30, 10, 10}, 2},           // the seasons come round in order
        {39, {-1, -1, -1, -1}, std::nullopt}, // 0 at the start of the 40th turn
        {38, {-1, -1, -1, -1}, 39},           // below 0 at the start of the 40th
        {0, {0, 0, 0, 0}, std::nullopt},      // lasts past 40 turns
        {1000, {-1, -1, -1, -1}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TurnsBeforeRunningOut(c.start, c.results), c.turns) << c.start;
    }
}

TEST(RunsOut, ListsTheStocksThatFallBelowZero) {
    const TurnFacts now = test::LoadFacts(GoldenText("sample"));
    Services s;
    const Projection projection = Project(now, {}, s.services);
    std::size_t listed = 0;
    for (const ProjectedFigure& f : projection.figures) {
        if (f.figure.field != FigureField::Stock) continue;
        const auto out = std::find_if(projection.runsOut.begin(), projection.runsOut.end(),
                                      [&](const StockRunningOut& r) { return r.figure == f.figure; });
        // A stock that falls by this turn's result every turn runs out as it says.
        const Figure result = ValueOf(now, ResultOf(f.figure));
        // This closed form needs the same result every turn, and FOOD is left out of it. The 40th
        // start lies 39 steps after the next one, hence the factor: the stock must be below 0 by
        // then to be listed.
        if (f.figure.resource != Resource::FOOD && result < 0 && f.next + 39 * result < 0) {
            ASSERT_NE(out, projection.runsOut.end()) << FigureName(now, f.figure);
            // Integer division counts the full steps that keep the stock at 0 or above, and the
            // one added is the next turn itself. With 10 and a result of -3 the starts are 10, 7,
            // 4, 1 and -2, so 10 / 3 + 1 = 4. With 9 they are 9, 6, 3, 0 and -3, which also gives
            // 4, as a stock of 0 still counts.
            EXPECT_EQ(out->turns, f.next < 0 ? 0 : f.next / -result + 1) << FigureName(now, f.figure);
        }
        if (f.figure.resource != Resource::FOOD && result >= 0 && f.next >= 0) {
            EXPECT_EQ(out, projection.runsOut.end()) << FigureName(now, f.figure);
        }
        listed += out != projection.runsOut.end() ? 1 : 0;
    }
    // The loop counts the stocks that have an entry. A longer list would hold an entry for
    // something other than a projected stock, or two for the same one.
    EXPECT_EQ(listed, projection.runsOut.size());
    EXPECT_GT(listed, 0u);
}

TEST(Settings, AreRefusedWithTheReason) {
    const TurnFacts now = test::LoadFacts(GoldenText("sample"));
    const std::size_t c = FullCity(now);
    const std::string city = "city." + now.cities[c].name;
    const FigureCatalogue catalogue(now);
    // The cases keep three refusals apart: a name the report does not have, a figure it has but
    // which is no input, and a value that cannot be used. The minus sign takes up a column, so a
    // width of 2 allows -9 to 99 and a width of 3 allows -99 to 999. A number of twenty digits is
    // refused as no number, before any width is considered.
    const struct {
        std::string setting;
        std::string message;
    } cases[] = {
        {"city.xNowhere.adl=5", "city.xNowhere.adl: the report has no such figure"},
        {city + ".adl.FOOD=5", city + ".adl.FOOD: the report has no such figure"},
        {"national.stock.HVY=5",
         "national.stock.HVY: not an input of the projection (the IMDL, ADL, employment, population, bases, partisans "
         "and security of a city line, and the figures of its stock and factory lines)"},
        {city + ".build=1", city + ".build: not an input of the projection (the IMDL, ADL, employment, population, "
                                   "bases, partisans and security of a city line, and the figures of its stock and "
                                   "factory lines)"},
        {city + ".aic=1", city + ".aic: not an input of the projection (the IMDL, ADL, employment, population, bases, "
                                 "partisans and security of a city line, and the figures of its stock and factory "
                                 "lines)"},
        {city + ".adl", city + ".adl: FIGURE=VALUE is needed"},
        {city + ".adl=", city + ".adl: \"\" is no number"},
        {city + ".adl=five", city + ".adl: \"five\" is no number"},
        {city + ".adl=5.5", city + ".adl: \"5.5\" is no number"},
        {city + ".adl=+5", city + ".adl: \"+5\" is no number"},
        {city + ".adl=100", city + ".adl: 100 does not fit the field's width (-9 to 99)"},
        {city + ".adl=-10", city + ".adl: -10 does not fit the field's width (-9 to 99)"},
        {city + ".security=1000", city + ".security: 1000 does not fit the field's width (-99 to 999)"},
        {city + ".stock.HVY=100000", city + ".stock.HVY: 100000 does not fit the field's width (-9999 to 99999)"},
        {city + ".adl=99999999999999999999", city + ".adl: \"99999999999999999999\" is no number"},
    };
    for (const auto& refused : cases) {
        ProjectionPlan plan;
        try {
            AddSetting(catalogue, refused.setting, plan);
            ADD_FAILURE() << refused.setting << " taken";
        } catch (const EditError& e) {
            // The closest inputs after a name of no figure: the command line's tests.
            const std::string what = e.what();
            // When the message has no list of closest names, `find` returns npos and `substr`
            // keeps the whole text, so one comparison serves both forms.
            EXPECT_EQ(what.substr(0, what.find(kClosest)), refused.message);
        }
        // A refused setting must leave the plan as it was, with no half-made edit in it.
        EXPECT_TRUE(plan.edits.empty());
    }
    // Twice for one figure, even with the same value; "recommended" twice.
    for (const std::string& setting : {city + ".adl=5", std::string("recommended")}) {
        // Each setting gets its own plan, so the second refusal can only come from the repetition.
        ProjectionPlan plan;
        AddSetting(catalogue, setting, plan);
        try {
            AddSetting(catalogue, setting, plan);
            ADD_FAILURE() << setting << " taken twice";
        } catch (const EditError& e) {
            // The message names what stands before the equals sign. "recommended" has none, so the
            // whole word is used.
            EXPECT_EQ(e.what(), setting.substr(0, setting.find('=')) + " is set twice");
        }
    }
    // Both ends of the allowed range are accepted: the lowest value of a two-column field and the
    // highest of a five-column one. Two different figures of the same city do not count as set
    // twice.
    ProjectionPlan plan;
    AddSetting(catalogue, city + ".adl=-9", plan);
    AddSetting(catalogue, city + ".stock.HVY=99999", plan);
    EXPECT_EQ(plan.edits.size(), 2u);
}

// A city without a stock line has no stock to edit.
TEST(Settings, FindOnlyWhatTheCityHas) {
    const TurnFacts now = test::LoadFacts(GoldenText("sample"));
    for (const CityFacts& city : now.cities) {
        // The first city without a stock line decides the test, which then returns. HVY is a stock
        // that other cities can have edited, so the refusal is due to this city and not to the
        // resource.
        if (city.hasStock) continue;
        ProjectionPlan plan;
        const std::string figure = "city." + city.name + ".stock.HVY";
        EXPECT_THROW(AddSetting(FigureCatalogue(now), figure + "=1", plan), EditError) << figure;
        return;
    }
    // Reached only when no city qualifies. The test then shows up as skipped instead of passing
    // without having checked anything.
    GTEST_SKIP() << "every city of the sample has a stock line";
}

} // namespace
} // namespace zm
