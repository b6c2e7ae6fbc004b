// zolmark-report --project: the JSON contract, the edits it reports, the
// table with the shortfalls first, the report check's errors among the
// warnings, and the refusals of --set with their one line.
#include "cli/ProjectMode.h"

#include "cli/ReportCli.h"
#include "support/CliRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace zm {
namespace {

using test::CliRun;
using test::RunCli;

// The expected values below (turn 7, Abingfield's ADL of 5, Alisfield's 3 partisans, the error at
// 49:1) are read from this one file, so a change to the sample means changing them too. Tests that
// need another report write an altered copy and leave the sample alone.
const std::string kSample = std::string(ZM_TEST_DATA_DIR) + "/golden/sample/report.txt";

// An ordered_json gives its keys in the order of the parsed text, so comparing this list with a
// vector checks the order of the keys as well as their names.
std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// Gives a pointer into the list, not a copy, so the parsed document must outlive it. Null means
// that no entry has the name, which the tests also use to assert that a figure is absent.
const nlohmann::ordered_json* FigureIn(const nlohmann::ordered_json& list, const std::string& name) {
    for (const auto& entry : list)
        if (entry["figure"] == name) return &entry;
    return nullptr;
}

TEST(ProjectMode, JsonFollowsTheContract) {
    const CliRun run = RunCli(
        {"--project", "--set", "city.xAbingfield.adl=9", "--set", "city.xAlisfield.partisans=0", "--json", kSample});
    // An assertion that ends the test here, because the parse below would throw on the empty
    // output of a refused run and hide the message in err.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto json = nlohmann::ordered_json::parse(run.out);
    EXPECT_EQ(Keys(json),
              (std::vector<std::string>{"from", "to", "edits", "figures", "runs_out", "not_modelled", "warnings"}));
    // Objects of ordered_json compare as sequences, so turn has to come before season here.
    EXPECT_EQ(json["from"], nlohmann::ordered_json::parse(R"({"turn": 7, "season": "Spring"})"));
    EXPECT_EQ(json["to"], nlohmann::ordered_json::parse(R"({"turn": 8, "season": "Summer"})"));
    // Arrays compare by position, so the two edits must come in this order. Each from is the
    // report's own value, which the edit must not have overwritten.
    EXPECT_EQ(json["edits"], nlohmann::ordered_json::parse(R"([{"figure": "city.xAbingfield.adl", "from": 5, "to": 9},
        {"figure": "city.xAlisfield.partisans", "from": 3, "to": 0}])"));
    // Every stock with a result row; now and next as the rule gives them.
    const auto* food = FigureIn(json["figures"], "national.stock.FOOD");
    const auto* result = FigureIn(json["figures"], "national.result.FOOD");
    // Both pointers are dereferenced on the next line, so a missing row has to stop the test
    // first.
    ASSERT_TRUE(food && result);
    // The result row is the change over one turn: a stock of 10 with a result of -4 has to give a
    // next of 6.
    EXPECT_EQ((*food)["next"].get<Figure>(), (*food)["now"].get<Figure>() + (*result)["now"].get<Figure>());
    // ENERGY and COAL have no national stock row and MONEY has none in a network. The consumption
    // row shows that ENERGY is left out as a stock only, not as a resource.
    EXPECT_EQ(FigureIn(json["figures"], "national.stock.ENERGY"), nullptr);
    EXPECT_EQ(FigureIn(json["figures"], "national.stock.COAL"), nullptr);
    EXPECT_NE(FigureIn(json["figures"], "national.consumption.ENERGY"), nullptr);
    EXPECT_NE(FigureIn(json["figures"], "network.Faloora.stock.PET"), nullptr);
    EXPECT_EQ(FigureIn(json["figures"], "network.Faloora.stock.MONEY"), nullptr);
    for (const auto& entry : json["figures"])
        EXPECT_EQ(Keys(entry), (std::vector<std::string>{"figure", "now", "next"}));
    // Without this the loop would pass on an empty list and check nothing.
    ASSERT_FALSE(json["runs_out"].empty());
    for (const auto& entry : json["runs_out"]) {
        EXPECT_EQ(Keys(entry), (std::vector<std::string>{"figure", "turns"}));
        EXPECT_NE(FigureIn(json["figures"], entry["figure"]), nullptr);
        // A stock that lasts 40 turns or more has no place in this list.
        EXPECT_LT(entry["turns"].get<int>(), 40);
    }
    EXPECT_EQ(json["not_modelled"].size(), 6u);
    EXPECT_EQ(json["not_modelled"][0], "the cost of building anything");
    // The sample's one error of the report check.
    ASSERT_EQ(json["warnings"].size(), 1u);
    // Only the start is compared: position, severity and the beginning of the message. The rest of
    // the text may change without breaking the test.
    EXPECT_TRUE(json["warnings"][0].get<std::string>().starts_with("49:1: error: AIC1 city without a stock line"));
}

TEST(ProjectMode, TextPutsTheShortfallsFirst) {
    const CliRun run = RunCli({"--project", kSample});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = test::Lines(run.out);
    // Makes the fixed indexes 0 to 3 below valid.
    ASSERT_GT(lines.size(), 10u);
    // The escaped bytes are an em dash in UTF-8.
    EXPECT_EQ(lines[0], "Projection \xE2\x80\x94 not a game result");
    EXPECT_EQ(lines[1], "From turn 7 (Spring) to turn 8 (Summer)");
    EXPECT_EQ(lines[3], "Edits: none");
    // Looks for the table's heading instead of counting lines. If there is no heading, row ends at
    // lines.size() and the assertion after the loop fails, as it does when nothing follows the
    // heading.
    std::size_t row = 0;
    while (row < lines.size() && !lines[row].starts_with("Figure ")) ++row;
    ASSERT_LT(row + 1, lines.size());
    // The stocks that run out, soonest first, then the rest.
    int last = -1;
    // Stays true until the first row without "  after ". A row with it further down then fails:
    // rows of 2 turns, 5 turns, none, 7 turns are refused at the 7.
    bool shortfalls = true;
    // The table ends at the first blank line.
    for (++row; row < lines.size() && !lines[row].empty(); ++row) {
        const std::size_t after = lines[row].find("  after ");
        if (after == std::string::npos) {
            shortfalls = false;
            continue;
        }
        EXPECT_TRUE(shortfalls) << lines[row];
        // The 8 skips the searched text itself: two spaces, "after" and one space. stoi then reads
        // the digits and stops at whatever follows them.
        const int turns = std::stoi(lines[row].substr(after + 8));
        // Equal numbers of turns may follow one another. The start value of -1 lets the first row
        // pass with any count from 0 up.
        EXPECT_GE(turns, last) << lines[row];
        last = turns;
    }
    // Still -1 if no row had a number of turns, in which case the order above was never tested.
    EXPECT_GE(last, 0);
    // The line breaks inside the text tie the heading to the start of a line and fix the order of
    // the first four entries.
    EXPECT_NE(run.out.find("\nNot modelled:\n  the cost of building anything\n  trade\n  combat\n  growth\n"),
              std::string::npos);
}

TEST(ProjectMode, RecommendedSaysThePartisansStay) {
    const CliRun run = RunCli({"--project", "--set", "recommended", "--json", kSample});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::ordered_json::parse(run.out);
    // The word recommended stands in place of FIGURE=VALUE, and the tool has to turn it into edits
    // of its own.
    EXPECT_FALSE(json["edits"].empty());
    // The note is expected as the last entry, after the fixed ones.
    EXPECT_EQ(json["not_modelled"].back(),
              "the partisans after the recommended security troops: left as the report shows them");
}

// A report the check finds errors in is projected, with its errors among the
// warnings (the sample has one already).
TEST(ProjectMode, WarnsOfTheReportChecksErrors) {
    // Binary, so that the CR LF line ends and the bytes of the names reach the copy unchanged.
    std::ifstream in(kSample, std::ios::binary);
    std::ostringstream text;
    // 0x1A is Ctrl-Z, the end-of-file mark of old DOS text files. The text after it is what gives
    // the check its second error.
    text << in.rdbuf() << "\x1a"
         << "left over\r\n";
    const std::string path = test::WriteReport("zm-project-ctrl-z.txt", text.str());
    const CliRun run = RunCli({"--project", "--json", path});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::ordered_json::parse(run.out);
    // One warning is the sample's own and the other comes from the text added above, expected in
    // second place.
    ASSERT_EQ(json["warnings"].size(), 2u) << json["warnings"];
    EXPECT_NE(json["warnings"][1].get<std::string>().find(": error: "), std::string::npos) << json["warnings"][1];
}

TEST(ProjectMode, RefusesABadSetWithOneLine) {
    // A list of sets, since the refusal of a figure set twice needs two of them. The width case
    // follows from two characters: -9 and 99 fit, 100 needs three.
    const struct {
        std::vector<std::string> sets;
        std::string line;
    } cases[] = {
        {{"city.xNowhere.adl=5"},
         "city.xNowhere.adl: the report has no such figure; the closest: city.xCalmore.adl, city.xDoraora.adl, "
         "city.xM\xc3\xbcnomore.adl, city.xNorenby.adl, city.xAbowick.adl"},
        {{"city.xAbingfield.adl=x"}, "city.xAbingfield.adl: \"x\" is no number"},
        {{"city.xAbingfield.adl=100"}, "city.xAbingfield.adl: 100 does not fit the field's width (-9 to 99)"},
        {{"city.xAbingfield.adl=5", "city.xAbingfield.adl=6"}, "city.xAbingfield.adl is set twice"},
        {{"city.xAbingfield.build=1"},
         "city.xAbingfield.build: not an input of the projection (the IMDL, ADL, employment, population, bases, "
         "partisans and security of a city line, and the figures of its stock and factory lines)"},
    };
    for (const auto& refused : cases) {
        std::vector<std::string> args = {"--project"};
        for (const std::string& set : refused.sets) args.insert(args.end(), {"--set", set});
        args.push_back(kSample);
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 2) << refused.line;
        EXPECT_EQ(run.out, "");
        // The whole of standard error is compared, so no usage text may follow the line, unlike
        // the refusals of a wrong command line.
        EXPECT_EQ(run.err, "zolmark-report: --set " + refused.line + "\n");
    }
}

// --set takes a name as a UTF-8 terminal types it ("xEl\xc3\xa5s") or in the
// report's own bytes, and every refusal gives the names in UTF-8. The sample's
// network Ederford is renamed Ederf\xc3\xb6rd (one byte in the report, as the
// game writes it).
TEST(ProjectMode, SetMatchesNamesTypedInUtf8AndAnswersInUtf8) {
    std::ifstream in(kSample, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string report = text.str();
    // The new name has 8 bytes like the old one, so the columns after it keep their places. The
    // search may resume at the same position because the replaced text no longer matches.
    for (std::size_t at = report.find("Ederford"); at != std::string::npos; at = report.find("Ederford", at))
        report.replace(at, 8, "Ederf\xf6rd");
    const std::string path = test::WriteReport("zm-project-utf8-names.txt", report);
    const std::string notAnInput = ": not an input of the projection (the IMDL, ADL, employment, population, bases, "
                                   "partisans and security of a city line, and the figures of its stock and factory "
                                   "lines)";
    // A row with an empty refusal must be accepted and names the figure expected in the edits; the
    // others must be refused. Names match by exact case: xM\xc3\xbcnomore is found,
    // xm\xc3\xbcnomore only gets it as a suggestion.
    const struct {
        std::string set, figure, refusal;
    } cases[] = {
        {"city.xEl\xc3\xa5s.imdl=5", "city.xEl\xc3\xa5s.imdl", ""},
        {"city.xEl\xe5s.imdl=5", "city.xEl\xc3\xa5s.imdl", ""},
        {"city.xM\xc3\xbcnomore.stock.HVY=7", "city.xM\xc3\xbcnomore.stock.HVY", ""},
        {"city.xm\xc3\xbcnomore.stock.HVY=7", "",
         "city.xm\xc3\xbcnomore.stock.HVY: the report has no such figure; the closest: "
         "city.xM\xc3\xbcnomore.stock.HVY"},
        {"city.xEl\xc3\xa5s.idml=5", "",
         "city.xEl\xc3\xa5s.idml: the report has no such figure; the closest: city.xEl\xc3\xa5s.adl, "
         "city.xEl\xc3\xa5s.imdl, city.xEl\xc3\xa5s.emp, city.xEl\xc3\xa5s.pop, city.xEl\xc3\xa5s.air_base"},
        {"city.xEl\xe5s.idml=5", "",
         "city.xEl\xc3\xa5s.idml: the report has no such figure; the closest: city.xEl\xc3\xa5s.adl, "
         "city.xEl\xc3\xa5s.imdl, city.xEl\xc3\xa5s.emp, city.xEl\xc3\xa5s.pop, city.xEl\xc3\xa5s.air_base"},
        {"city.xElas.imdl=5", "",
         "city.xElas.imdl: the report has no such figure; the closest: city.xEl\xc3\xa5s.imdl"},
        {"city.xEl\xe5s.imdl=f\xfcnf", "", "city.xEl\xc3\xa5s.imdl: \"f\xc3\xbcnf\" is no number"},
        // Found, in UTF-8 or in the report's bytes; a network's figures are not inputs.
        {"network.Ederf\xc3\xb6rd.stock.HVY=5", "", "network.Ederf\xc3\xb6rd.stock.HVY" + notAnInput},
        {"network.Ederf\xf6rd.stock.HVY=5", "", "network.Ederf\xc3\xb6rd.stock.HVY" + notAnInput},
        {"network.Ederford.stock.HVY=5", "", "network.Ederford.stock.HVY: the report has no such figure"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli({"--project", "--set", c.set, "--json", path});
        if (c.refusal.empty()) {
            ASSERT_EQ(run.status, 0) << c.set << ": " << run.err;
            // The parser throws on bytes that are not valid UTF-8, so a name passed through in the
            // report's own bytes would fail here already.
            const auto json = nlohmann::ordered_json::parse(run.out);
            ASSERT_EQ(json["edits"].size(), 1u) << c.set;
            EXPECT_EQ(json["edits"][0]["figure"], c.figure) << c.set;
        } else {
            EXPECT_EQ(run.status, 2) << c.set;
            EXPECT_EQ(run.out, "");
            // The line as given, or with more of the closest names after those given.
            const std::string line = "zolmark-report: --set " + c.refusal;
            // The comma makes sure that any extra text starts a further name, not a longer form of
            // the last one given.
            EXPECT_TRUE(run.err == line + "\n" || run.err.starts_with(line + ", ")) << c.set << ": " << run.err;
        }
    }
}

TEST(ProjectMode, SetBelongsToProject) {
    const CliRun run = RunCli({"--set", "city.xAbingfield.adl=5", kSample});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.starts_with("zolmark-report: --set is only for --project\n")) << run.err;
    // Here --set is the last word, so there is nothing left to take as its value.
    const CliRun noValue = RunCli({"--project", kSample, "--set"});
    EXPECT_EQ(noValue.status, 2);
    EXPECT_TRUE(noValue.err.starts_with("zolmark-report: --set needs FIGURE=VALUE\n")) << noValue.err;
}

} // namespace
} // namespace zm
