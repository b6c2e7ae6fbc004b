// zolmark-report --explain: one figure or a city's figures, as text or JSON,
// and the closest names for one the report does not have.
#include "support/CliRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace zm {
namespace {

using test::CliRun;
using test::RunCli;

// The golden report, whose contents fix the figures, line numbers and names expected below. A
// change to it changes those as well.
const std::string kSample = (std::filesystem::path(ZM_TEST_DATA_DIR) / "golden" / "sample" / "report.txt").string();

TEST(ExplainMode, OneFigureAsJsonFollowsTheContract) {
    const CliRun run = RunCli({"--explain", "national.consumption.HVY", "--json", kSample});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::ordered_json::parse(run.out);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"figure", "value", "shown", "inputs", "steps"}));
    EXPECT_EQ(json["figure"], "national.consumption.HVY");
    EXPECT_EQ(json["value"], 6186);
    EXPECT_EQ(json["shown"], "6186");
    EXPECT_EQ(json["steps"].back(), "= 6186");
    ASSERT_FALSE(json["inputs"].empty());
    for (const auto& input : json["inputs"]) {
        EXPECT_TRUE(input["name"].is_string());
        EXPECT_TRUE(input["value"].is_number());
        EXPECT_TRUE(input["line"].is_number());
    }
}

// The season factor is the one input that is no whole figure.
TEST(ExplainMode, TheSeasonFactorIsAFraction) {
    const CliRun json = RunCli({"--explain", "network.Doraora.production.FOOD", "--json", kSample});
    ASSERT_EQ(json.status, 0) << json.err;
    const auto parsed = nlohmann::ordered_json::parse(json.out);
    EXPECT_EQ(json.out, parsed.dump(2) + "\n"); // laid out as the pages' JSON is
    EXPECT_EQ(parsed["inputs"][0],
              nlohmann::ordered_json::parse(R"({"name": "season factor", "value": 0.75, "line": 6})"));

    const CliRun text = RunCli({"--explain", "network.Doraora.production.FOOD", kSample});
    EXPECT_NE(text.out.find("\n    season factor 0.75 (line 6)\n"), std::string::npos) << text.out;
}

// The value is the figure as the exports print it; the page's text is "shown".
TEST(ExplainMode, TheValueIsTheFigureTheShownTextThePages) {
    const CliRun run = RunCli({"--explain", "city.xAlisfield.build", "--json", kSample});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::ordered_json::parse(run.out);
    EXPECT_EQ(json["value"], 2);
    EXPECT_EQ(json["shown"], "=>  2");
    // A text figure's value is its text.
    const CliRun typed = RunCli({"--explain", "city.xAlisfield.link", "--json", kSample});
    ASSERT_EQ(typed.status, 0) << typed.err;
    EXPECT_EQ(nlohmann::ordered_json::parse(typed.out)["value"], "xMarenburg");
}

TEST(ExplainMode, ACityGivesEveryFigureItShows) {
    const CliRun json = RunCli({"--explain", "xHavenmouth", "--json", kSample});
    ASSERT_EQ(json.status, 0) << json.err;
    const auto list = nlohmann::ordered_json::parse(json.out);
    ASSERT_TRUE(list.is_array());
    std::vector<std::string> figures;
    for (const auto& e : list) figures.push_back(e["figure"]);
    EXPECT_EQ(figures, (std::vector<std::string>{"city.xHavenmouth.pop", "city.xHavenmouth.imdl",
                                                 "city.xHavenmouth.adl", "city.xHavenmouth.raise"}));

    // As text, the name without its marker does too, with its line and why it has no partisans row.
    const CliRun text = RunCli({"--explain", "Havenmouth", kSample});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("xHavenmouth population 10 (line 43, column 62)"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("    raise ADL\n    = ADL\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("is not on the Partisans page"), std::string::npos) << text.out;
}

TEST(ExplainMode, UnknownNamesListTheClosest) {
    const struct {
        std::string what, closest;
    } cases[] = {
        {"natonal.consumption.HVY", "national.consumption.HVY"},
        {"xHavenmuth", "xHavenmouth"},
        {"network.Ederford.needed.ENERG", "network.Ederford.needed.ENERGY"},
        // The names of the last version, the item before its column, find their new names.
        {"national.HVY.consumption", "national.consumption.HVY"},
        {"network.Ederford.ENERGY.neede", "network.Ederford.needed.ENERGY"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli({"--explain", c.what, kSample});
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("zolmark-report: no city or figure \"" + c.what + "\"")) << run.err;
        EXPECT_NE(run.err.find("the closest: " + c.closest), std::string::npos) << run.err;
    }
}

TEST(ExplainMode, IsAModeOfItsOwn) {
    const CliRun run = RunCli({"--explain", "xHavenmouth", "--pdf", "dir", kSample});
    // Two modes at once are misuse and give status 2, whereas a name the report does not have
    // gives 1.
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.starts_with("zolmark-report: --explain and --pdf cannot be used together")) << run.err;
    EXPECT_EQ(RunCli({"--explain", kSample}).status, 2); // WHAT is missing
}

} // namespace
} // namespace zm
