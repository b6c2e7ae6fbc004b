// zolmark-report --compare: the JSON contract, a report against itself, the
// text tables, and every refusal with its one line.
#include "cli/CompareMode.h"

#include "cli/ReportCli.h"
#include "national/EconomyReport.h"
#include "support/CliRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zm {
namespace {

using test::CliRun;
using test::RunCli;
using test::WriteReport;

std::string Turn(const char* file, const char* country, const char* turn,
                 const std::vector<test::EconomyCity>& cities) {
    // The path returned goes straight into the command line. Country and turn sit in the heading
    // lines, so two calls with the same country and different turns make a pair that can be
    // compared.
    return WriteReport(file, test::EconomyReportUnder(test::HeadingLines(country, turn), cities));
}

test::CityFields City(const char* name, int aic = 0, const char* link = "") {
    return {.name = name, .aicLevel = aic, .aicLink = link};
}

const std::string kSample = std::string(ZM_SOURCE_DIR) + "/examples/sample-turn.txt";

// Names come in the order they were printed, because ordered_json keeps insertion order. Plain
// nlohmann::json would sort them, and the contract's order could not be checked.
std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

TEST(CompareMode, JsonFollowsTheContract) {
    test::CityFields home = City("K\xf6ln", 1);
    home.population = 4;
    home.imdl = 9, home.adl = 1; // no raise to miss
    // Names are written as Windows-1252 bytes, so "\xf6" here must come out as the UTF-8 pair
    // "\xc3\xb6" in the JSON. Lost is only in this report and Gained only in the later one; Keep
    // is linked to K\xf6ln, the AIC1 city, in both.
    const std::string earlier = Turn("zm-compare-11.txt", "Gr\xfcnland", "11",
                                     {{.city = home, .stock = test::Stocks(1)},
                                      {.city = City("Lost")},
                                      {.city = City("Keep", 2, "K\xf6ln"), .stock = test::Stocks(1)}});
    // The earlier report is already on disk with population 4, so changing home now affects the
    // later one only.
    home.population = 6;
    home.security = 2; // where no security was recommended
    const std::string later = Turn("zm-compare-12.txt", "Gr\xfcnland", "12",
                                   {{.city = home, .stock = test::Stocks(1)},
                                    {.city = City("Keep", 2, "K\xf6ln"), .stock = test::Stocks(2)},
                                    {.city = City("Gained")}});
    // --compare takes the earlier report as its own argument, and the later one is the report
    // named last, so an output option may stand between them.
    const CliRun run = RunCli({"--compare", earlier, "--json", later});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto json = nlohmann::ordered_json::parse(run.out);
    EXPECT_EQ(run.out, json.dump(2) + "\n"); // laid out as the pages' JSON is
    EXPECT_EQ(Keys(json), (std::vector<std::string>{"from", "to", "warnings", "cities", "recommendations", "national",
                                                    "networks", "projection"}));
    EXPECT_EQ(json["from"], nlohmann::ordered_json({{"country", "Gr\xc3\xbcnland"}, {"turn", 11}}));
    EXPECT_EQ(json["to"]["turn"], 12);
    // The two reports end after their stock tables: the comparison says so first.
    const std::string endsEarly =
        " report has 1 error: line 13: the report ends before the factory table and the resource lines: their "
        "figures are missing.";
    EXPECT_EQ(json["warnings"], nlohmann::ordered_json({"The earlier" + endsEarly, "The later" + endsEarly}));
    EXPECT_EQ(json["cities"]["gained"], nlohmann::ordered_json({"xGained"}));
    EXPECT_EQ(json["cities"]["lost"], nlohmann::ordered_json({"xLost"}));
    const auto& changed = json["cities"]["changed"];
    // Gained and Lost appear in their own lists and are not repeated as changed, which leaves
    // K\xf6ln and Keep.
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[0]["name"], "xK\xc3\xb6ln");
    // Only fields that differ are listed: imdl and adl are the same on both sides and stay out.
    EXPECT_EQ(Keys(changed[0]["fields"]), (std::vector<std::string>{"pop", "security"}));
    EXPECT_EQ(changed[0]["fields"]["pop"], nlohmann::ordered_json({{"from", 4}, {"to", 6}}));
    // Keep goes from test::Stocks(1) to test::Stocks(2), which takes its HVY stock from 10 to 20.
    EXPECT_EQ(changed[1]["fields"]["stock.HVY"], nlohmann::ordered_json({{"from", 10}, {"to", 20}}));
    EXPECT_EQ(json["recommendations"], nlohmann::ordered_json::parse(
                                           R"([{"name": "xK\u00f6ln", "kind": "build", "expected": 0, "actual": 2}])"));
    // K\xf6ln and Keep hold 10 each in the earlier report, 20 together; in the later one they hold
    // 10 and 20, so 30. Lost and Gained are given no stock and add nothing.
    EXPECT_EQ(json["national"]["stock.HVY"], nlohmann::ordered_json({{"from", 20}, {"to", 30}}));
    EXPECT_EQ(json["networks"]["gained"], nlohmann::ordered_json::array());
    ASSERT_EQ(json["networks"]["changed"].size(), 1u);
    // A network goes by its city's name without the leading x that city entries keep.
    EXPECT_EQ(json["networks"]["changed"][0]["name"], "K\xc3\xb6ln");
    // Every stock with a result row: the earlier's stock + result against the later's stock.
    const auto& projection = json["projection"];
    ASSERT_EQ(projection.size(), 9u);
    EXPECT_EQ(Keys(projection[1]), (std::vector<std::string>{"figure", "projected", "actual", "difference"}));
    EXPECT_EQ(projection[1]["figure"], "national.stock.HVY");
    EXPECT_EQ(projection[1]["actual"], 30);
    // The sign is actual minus projected, so a positive difference means more stock than the
    // earlier report led one to expect.
    EXPECT_EQ(projection[1]["difference"].get<Figure>(),
              projection[1]["actual"].get<Figure>() - projection[1]["projected"].get<Figure>());
    EXPECT_EQ(projection[5]["figure"], "network.K\xc3\xb6ln.stock.HVY");
}

TEST(CompareMode, AReportAgainstItselfGivesNoChange) {
    const CliRun json = RunCli({"--compare", kSample, "--json", kSample});
    ASSERT_EQ(json.status, 0) << json.err;
    const auto parsed = nlohmann::ordered_json::parse(json.out);
    // The sample's one error is named for each side.
    const std::string aic1 = " report has 1 error: line 49: AIC1 city without a stock line: it starts no network, and "
                             "the 14 cities linked under it are counted in the network \"Faloora\".";
    // Warnings do not change the status: the comparison still ends with 0. The same file stands on
    // both sides, so its error is reported twice, once for each.
    EXPECT_EQ(parsed["warnings"], nlohmann::ordered_json({"The earlier" + aic1, "The later" + aic1}));
    EXPECT_EQ(parsed["cities"], nlohmann::ordered_json::parse(R"({"gained": [], "lost": [], "changed": []})"));
    EXPECT_EQ(parsed["recommendations"], nlohmann::ordered_json::array());
    // National changes are an object keyed by field, so no change is an empty object, whereas
    // recommendations are an empty array. The keys are present even when there is nothing to list.
    EXPECT_EQ(parsed["national"], nlohmann::ordered_json::object());
    EXPECT_EQ(parsed["networks"], nlohmann::ordered_json::parse(R"({"gained": [], "lost": [], "changed": []})"));

    // With no output option the comparison is printed as text.
    const CliRun text = RunCli({"--compare", kSample, kSample});
    ASSERT_EQ(text.status, 0) << text.err;
    // An empty table keeps its heading and says (none), and the line break in front ties the
    // heading to the start of a line.
    EXPECT_NE(text.out.find("\nChanged cities\n  (none)\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("\nNational changes\n  (none)\n"), std::string::npos) << text.out;
}

TEST(CompareMode, TextTablesUnderTheirHeadings) {
    const std::string earlier = Turn("zm-compare-t1.txt", "Freedonia", "3", {{.city = City("Alpha")}});
    test::CityFields alpha = City("Alpha");
    // The earlier Alpha keeps the default imdl of 0, so this one field differs and its row reads
    // 0, 2 and +2.
    alpha.imdl = 2;
    const std::string later = Turn("zm-compare-t2.txt", "Freedonia", "4", {{.city = alpha}});
    const CliRun run = RunCli({"--compare", earlier, "--text", later});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("Freedonia: turn 4 compared with turn 3\n")) << run.out;
    // Heading, column names and row are matched as one string, so the column widths and the
    // absence of any row in between are held as well.
    EXPECT_NE(run.out.find("Changed cities\n"
                           "  City    Field  Earlier  Later  Difference\n"
                           "  xAlpha  imdl         0      2          +2\n"),
              std::string::npos)
        << run.out;
}

// A turn the report writes as letters is named in the warning as written, in
// UTF-8 once, in the text as in the JSON.
TEST(CompareMode, AWarningNamesTheTurnAsTheReportWroteIt) {
    // The turn is the Windows-1252 byte "\xe9" and a t, so it cannot be read as a number.
    // Converted once it is "\xc3\xa9t", as the warning below expects; a second conversion would
    // give "\xc3\x83\xc2\xa9t".
    const std::string earlier = Turn("zm-compare-w1.txt", "Freedonia", "\xe9t", {{.city = City("Alpha")}});
    const std::string later = Turn("zm-compare-w2.txt", "Freedonia", "4", {{.city = City("Alpha")}});
    const std::string warning =
        "The earlier report's turn \"\xc3\xa9t\" is not a number: the recommendations are not checked.";
    const CliRun text = RunCli({"--compare", earlier, "--text", later});
    // A turn that is no number only drops the check of the recommendations; the rest is compared
    // and the status stays 0.
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("\nWarning: " + warning + "\n"), std::string::npos) << text.out;
    const CliRun json = RunCli({"--compare", earlier, "--json", later});
    ASSERT_EQ(json.status, 0) << json.err;
    const auto warnings = nlohmann::ordered_json::parse(json.out)["warnings"];
    // The warning is searched for rather than compared with the whole list, since other warnings
    // may stand beside it.
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), warning), warnings.end()) << warnings.dump();
}

TEST(CompareMode, RefusalsGiveStatusOneAndOneLine) {
    const std::string freedonia = Turn("zm-compare-f.txt", "Freedonia", "3", {{.city = City("Alpha")}});
    const std::string sylvania = Turn("zm-compare-s.txt", "Sylvania", "4", {{.city = City("Alpha")}});
    const std::string refused = WriteReport("zm-compare-refused.txt", "one line only\r\n");
    // No file is written under this name, so opening it has to fail.
    const std::string missing = (test::ProcessFolder() / "zm-compare-none.txt").string();
    const std::string notResult =
        "Sorry, this file is not a Zolmark! result file. Is the file unpacked already ? (line 2 has no \"ZOLMARK\")";
    // Each message is the text after the program's name. The two refused cases swap the sides, to
    // show that the line names the right report.
    const struct {
        std::string earlier, later, message;
    } cases[] = {
        {freedonia, sylvania, "The two reports are of different countries: Freedonia and Sylvania."},
        {refused, freedonia, "the earlier report " + refused + ": " + notResult},
        {freedonia, refused, "the later report " + refused + ": " + notResult},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli({"--compare", c.earlier, "--json", c.later});
        EXPECT_EQ(run.status, 1);
        // Nothing may reach standard output on a refusal, so a program reading the JSON never gets
        // half a document.
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "zolmark-report: " + c.message + "\n");
    }
    const CliRun gone = RunCli({"--compare", missing, freedonia});
    EXPECT_EQ(gone.status, 1);
    // The reason after the path is left open, so only the start of the line and the single line
    // break are checked.
    EXPECT_TRUE(gone.err.starts_with("zolmark-report: the earlier report " + missing + ": ")) << gone.err;
    EXPECT_EQ(std::count(gone.err.begin(), gone.err.end(), '\n'), 1);
}

TEST(CompareMode, Usage) {
    // Both reports missing, the later one missing, and a second mode are wrong command lines, so
    // they give 2 and the usage text instead of the 1 of a refused report.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--compare"}, {"--compare", kSample}, {"--compare", kSample, "--pdf", "dir", kSample}}) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("usage: zolmark-report"), std::string::npos);
    }
}

} // namespace
} // namespace zm
