// The plan file: written and read back to the same plan; an edit of a city
// the report lacks, or one the report cannot take, skipped with why; a file
// that is no JSON or no plan refused with where and why.
#include "projection/PlanFile.h"

#include "support/TestServices.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zm {
namespace {

// Writes plans as JSON and reads them back against the catalogue of one sample report, which gives
// the figures their names and decides which values fit. ReadPlan has two ways to object: an edit
// that the report cannot take is left out and listed in skipped, while text that is not a plan at
// all throws PlanError. The tests cover the round trip first, then each of these outcomes.
TurnFacts Sample() { return test::LoadFacts(test::GoldenReport("sample")); }

TEST(PlanFile, ReadsBackThePlanItWrote) {
    const TurnFacts facts = Sample();
    const FigureCatalogue catalogue(facts);
    ProjectionPlan plan;
    const std::string adl = catalogue.Name(CityFigure(0, FigureField::Adl));
    const std::string food = catalogue.Name(CityFigure(1, FigureField::Stock, Resource::FOOD));
    AddSetting(catalogue, "recommended", plan);
    // Settings take the form name=value. The two edits differ in city, kind of figure and sign, so
    // a mix-up of any of these would show after reading back.
    AddSetting(catalogue, adl + "=7", plan);
    AddSetting(catalogue, food + "=-5", plan);
    const std::string text = PlanJson(catalogue, plan, "sample.txt");
    const nlohmann::json json = nlohmann::json::parse(text);
    EXPECT_EQ(json["report"], "sample.txt");
    EXPECT_EQ(json["country"], facts.heading.country);
    EXPECT_EQ(json["turn"], 7);
    EXPECT_EQ(json["recommended"], true);
    // The edits stand in the order they were added, which the indexes here and after reading back
    // rely on. "from" is the report's own value, not one taken from the setting.
    ASSERT_EQ(json["edits"].size(), 2u);
    EXPECT_EQ(json["edits"][0]["figure"], adl);
    EXPECT_EQ(json["edits"][0]["from"], facts.cities[0].adl);
    EXPECT_EQ(json["edits"][0]["to"], 7);

    const OpenedPlan opened = ReadPlan(text, catalogue);
    EXPECT_TRUE(opened.skipped.empty());
    EXPECT_TRUE(opened.plan.recommended);
    ASSERT_EQ(opened.plan.edits.size(), 2u);
    EXPECT_EQ(opened.plan.edits[0].figure, CityFigure(0, FigureField::Adl));
    EXPECT_EQ(opened.plan.edits[0].to, 7);
    EXPECT_EQ(opened.plan.edits[1].figure, CityFigure(1, FigureField::Stock, Resource::FOOD));
    EXPECT_EQ(opened.plan.edits[1].to, -5);
}

TEST(PlanFile, EditsTheReportCannotTakeAreSkippedWithWhy) {
    const TurnFacts facts = Sample();
    const FigureCatalogue catalogue(facts);
    const std::string adl = catalogue.Name(CityFigure(0, FigureField::Adl));
    // These edits carry no "from", and the object has neither "recommended" nor a report name: a
    // plan can be read without them, and recommended is then false.
    const std::string text = R"({"edits": [)"
                             R"({"figure": "city.xNowhere.adl", "to": 5},)"
                             R"({"figure": ")" +
                             adl +
                             R"(", "to": 100},)"
                             R"({"figure": ")" +
                             adl +
                             R"(", "to": 6},)"
                             R"({"figure": ")" +
                             adl + R"(", "to": 4}]})";
    const OpenedPlan opened = ReadPlan(text, catalogue);
    EXPECT_FALSE(opened.plan.recommended);
    // The refused 100 does not count as setting the figure, so the 6 after it is taken. Once 6 is
    // in the plan, the 4 is a duplicate and is skipped: the first edit that fits wins, not the
    // last.
    ASSERT_EQ(opened.plan.edits.size(), 1u);
    EXPECT_EQ(opened.plan.edits[0].to, 6);
    EXPECT_EQ(opened.skipped,
              (std::vector<std::string>{"city.xNowhere.adl=5: the report has no such city",
                                        adl + "=100: " + adl + ": 100 does not fit the field's width (-9 to 99)",
                                        adl + "=4: " + adl + " is set twice"}));
}

TEST(PlanFile, AFileThatIsNoPlanIsRefusedWithWhereAndWhy) {
    const TurnFacts facts = Sample();
    const FigureCatalogue catalogue(facts);
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"{\n  \"edits\": [\n    {\"figure\": x}\n  ]\n}", "line 3, column 16: not JSON"},
        {"", "line 1, column 1: not JSON"},
        {"[1, 2]", "not a plan: the file holds no object"},
        {R"({"recommended": true})", "not a plan: it has no list \"edits\""},
        {R"({"recommended": 1, "edits": []})", "not a plan: \"recommended\" is neither true nor false"},
        {R"({"edits": [3]})", "not a plan: edit 1 is not an object"},
        {R"({"edits": [{"to": 3}]})", "not a plan: edit 1 has no \"figure\" text"},
        {R"({"edits": [{"figure": "city.x.adl", "to": 2.5}]})", "not a plan: edit 1 has no whole number \"to\""},
    };
    for (const auto& c : cases) {
        try {
            ReadPlan(c.text, catalogue);
            ADD_FAILURE() << c.text << ": read";
        } catch (const PlanError& e) {
            // Only the start is compared, so a message may go on with further detail after the
            // expected words.
            EXPECT_TRUE(std::string(e.what()).starts_with(c.message)) << c.text << ": " << e.what();
        }
    }
}

} // namespace
} // namespace zm
