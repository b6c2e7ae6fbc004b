// Why a projected figure is what it is: every explanation ends in the value
// the projection shows, a stock's says its terms and when it runs out, a next
// turn's figure is the pages' rule under the next season; and the what-if
// table's edits (SetInput) over the report's values and the recommendations.
#include "projection/ProjectionExplain.h"

#include "base/UserError.h"
#include "projection/CityInputs.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zm {
namespace {

TurnFacts Sample() { return test::LoadFacts(test::GoldenReport("sample")); }

Projection ProjectionOf(const TurnFacts& facts, const ProjectionPlan& plan) {
    CollectingObserver observer;
    PlentyOfMemory memory;
    LoadServices services{observer, memory};
    return Project(facts, plan, services);
}

bool HasStep(const Explanation& e, const std::string& text) {
    return std::any_of(e.steps.begin(), e.steps.end(), [&](const std::string& s) { return s.find(text) != s.npos; });
}

TEST(ProjectionExplain, EndsInTheProjectedValueOfEveryFigure) {
    const TurnFacts facts = Sample();
    const FigureCatalogue catalogue(facts);
    ProjectionPlan plan;
    AddSetting(catalogue, "recommended", plan);
    // A stock edit moves the stock the next turn starts from.
    const std::size_t city = facts.networks[0].members[0];
    ASSERT_TRUE(facts.cities[city].hasStock);
    AddSetting(catalogue, catalogue.Name(CityFigure(city, FigureField::Stock, Resource::HVY)) + "=0", plan);
    const Projection projection = ProjectionOf(facts, plan);
    for (const ProjectedFigure& f : projection.figures) {
        const std::optional<Explanation> e = ExplainProjected(facts, plan, projection, f.figure);
        const std::string name = catalogue.Name(f.figure);
        ASSERT_TRUE(e) << name;
        EXPECT_EQ(std::get<Figure>(e->value), f.next) << name;
        for (const ExplainedInput& input : e->inputs) EXPECT_FALSE(input.figure) << name << ": links to this turn";
        if (f.figure.field == FigureField::Stock) {
            EXPECT_TRUE(HasStep(*e, "stock at the start of the next turn = stock + this turn's result")) << name;
            const bool runsOut = std::any_of(projection.runsOut.begin(), projection.runsOut.end(),
                                             [&](const StockRunningOut& r) { return r.figure == f.figure; });
            EXPECT_EQ(HasStep(*e, "runs out in ") || HasStep(*e, "below 0 at the start"), runsOut) << name;
        } else {
            EXPECT_TRUE(HasStep(*e, "in the season Summer (this turn: Spring)")) << name;
        }
    }
    const FigureId edited = NetworkFigure(facts.cities[city].network, FigureField::Stock, Resource::HVY);
    EXPECT_TRUE(HasStep(*ExplainProjected(facts, plan, projection, edited), "with the stocks edited"));
    EXPECT_FALSE(ExplainProjected(facts, plan, projection, CityFigure(city, FigureField::Adl)));
}

TEST(SetInput, EditsOverTheReportAndTheRecommendations) {
    const TurnFacts facts = Sample();
    const FigureCatalogue catalogue(facts);
    const std::vector<CityEdit> recommended = RecommendedEdits(facts);
    ASSERT_FALSE(recommended.empty());
    const FigureId raised = recommended[0].figure;
    const Figure report = InputOf(facts.cities[raised.subject], raised);

    ProjectionPlan plan;
    SetInput(catalogue, raised, std::to_string(report + 2), plan);
    ASSERT_EQ(plan.edits.size(), 1u);
    EXPECT_EQ(PlannedValue(facts, plan, raised), report + 2);
    SetInput(catalogue, raised, std::to_string(report + 3), plan); // replaces the edit
    ASSERT_EQ(plan.edits.size(), 1u);
    EXPECT_EQ(plan.edits[0].to, report + 3);
    SetInput(catalogue, raised, std::to_string(report), plan); // the report's value: no edit
    EXPECT_TRUE(plan.edits.empty());

    // With the recommendations applied, the report's value is an edit (over
    // the recommendation), the recommendation's is none.
    plan.recommended = true;
    EXPECT_EQ(PlannedValue(facts, plan, raised), recommended[0].to);
    SetInput(catalogue, raised, std::to_string(report), plan);
    ASSERT_EQ(plan.edits.size(), 1u);
    EXPECT_EQ(EditsOfPlan(facts, plan).size(), recommended.size());
    SetInput(catalogue, raised, std::to_string(recommended[0].to), plan);
    EXPECT_TRUE(plan.edits.empty());

    // Refused as --set refuses, the plan left as it was.
    const std::string name = catalogue.Name(raised);
    const struct {
        std::string text, message;
    } refusals[] = {{"x", name + ": \"x\" is no number"},
                    {"", name + ": \"\" is no number"},
                    {"1000", name + ": 1000 does not fit the field's width (-9 to 99)"}};
    for (const auto& refusal : refusals) {
        try {
            SetInput(catalogue, raised, refusal.text, plan);
            ADD_FAILURE() << refusal.text << " taken";
        } catch (const EditError& e) {
            EXPECT_EQ(e.what(), refusal.message);
        }
    }
    EXPECT_TRUE(plan.edits.empty());
}

} // namespace
} // namespace zm
