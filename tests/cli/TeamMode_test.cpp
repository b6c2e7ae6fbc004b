// zolmark-report --team: its exit statuses and usage, the JSON in its shape,
// the side-by-side text with a Team column and a country's errors marked, and
// the CSV file written whole or not at all.
#include "cli/ReportCli.h"

#include "support/CliRun.h"
#include "support/CsvRecords.h"
#include "support/TeamFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace zm {
namespace {

using test::CliRun;
using test::Lines;
using test::TeamFolder;

// Puts the option in front, so that a line ending in an option without its value still ends there:
// {"--team"} becomes --air-factory-production 20 --team. The call is qualified because the plain
// name would call this function again.
CliRun RunCli(std::vector<std::string> args) {
    args.insert(args.begin(), {"--air-factory-production", "20"});
    return test::RunCli(args);
}

// Binary, so that CR LF can be told from LF. A file that cannot be opened gives an empty string,
// not an error.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Ostmark and Varlandia of turn 12 (Varlandia's report with an error of the
// check), Tellmark of turn 11, and a file that is no report.
struct Allies {
    // Has to stay the first member: members are initialised in the order of their declaration, and
    // the ones below write their files through it.
    TeamFolder folder{"allies"};
    std::string ostmark = folder.Report("Ostmark-12.txt", "Ostmark", 12, 81);
    std::string varlandia = folder.Report("Varlandia-12.txt", "Varlandia", 12, 82, 0, true);
    std::string tellmark = folder.Report("Tellmark-11.txt", "Tellmark", 11, 83);
    std::string notes = folder.Write("notes.txt", "Orders for next turn: hold the line.\n");
};

TEST(TeamMode, ExitStatusesAndUsage) {
    const Allies allies;
    // Only a path; no file is made here.
    const std::string csv = allies.folder.File("team.csv");
    // An empty err matches any output, so those rows check the status alone. The folder gives 0
    // although two of its files are skipped, since reports are left; the notes alone give 1.
    const struct {
        std::vector<std::string> args;
        int status;
        std::string err; // the start of standard error's first line, where it matters
    } cases[] = {
        {{"--team", allies.folder.Path()}, 0, ""},
        {{"--team", "--json", allies.ostmark}, 0, ""},
        {{"--team", allies.notes}, 1, "zolmark-report: " + allies.notes + ": skipped: Sorry, this file is not"},
        {{"--team", allies.folder.File("missing.txt")}, 1, ""},
        {{"--team"}, 2, "zolmark-report: a PATH is needed"},
        {{"--team", "--csv", csv, "--json", allies.ostmark},
         2,
         "zolmark-report: --json and --csv cannot be used together: --csv writes a file"},
        {{"--team", "--pdf", "dir", allies.ostmark}, 2, "zolmark-report: --team and --pdf cannot be used together"},
        {{"--trends", "--team", allies.ostmark}, 2, "zolmark-report: --trends and --team cannot be used together"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, c.status) << testing::PrintToString(c.args) << "\n" << run.err;
        // Standard output has text exactly when the status is 0, so a failed run may not leave
        // half a result there.
        EXPECT_EQ(run.out.empty(), c.status != 0) << testing::PrintToString(c.args);
        // rfind with position 0 tries only the start of the text, so this is a test for a prefix.
        EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << testing::PrintToString(c.args) << "\n" << run.err;
    }
    // The reason for skipping the file comes first and the failure of the whole run last.
    EXPECT_TRUE(RunCli({"--team", allies.notes}).err.ends_with("zolmark-report: no report is left for the team\n"));
}

TEST(TeamMode, JsonInTheTeamsShape) {
    const Allies allies;
    const CliRun run = RunCli({"--team", "--json", allies.folder.Path()});
    ASSERT_EQ(run.status, 0) << run.err;
    // Unlike ordered_json this type sorts its keys, so the list below checks which keys there are
    // and not the order in which the tool writes them.
    const nlohmann::json team = nlohmann::json::parse(run.out);
    std::vector<std::string> keys;
    for (const auto& [key, value] : team.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"countries", "figures", "skipped", "turn", "warnings"}));
    EXPECT_EQ(team["turn"], 12);

    // Tellmark and the notes are left out, so two of the four files remain. The indexes below
    // depend on it.
    ASSERT_EQ(team["countries"].size(), 2u);
    EXPECT_EQ(team["countries"][0]["country"], "Ostmark");
    EXPECT_EQ(team["countries"][0]["file"], allies.ostmark);
    EXPECT_EQ(team["countries"][0]["season"], "Spring");
    EXPECT_EQ(team["countries"][0]["errors"], 0);
    EXPECT_EQ(team["countries"][1]["country"], "Varlandia");
    EXPECT_EQ(team["countries"][1]["errors"], 1) << "a country's errors stay with it";
    for (const auto& country : team["countries"]) {
        // Guards the index 0 on the next lines, where only the first network of each country is
        // looked at.
        ASSERT_FALSE(country["networks"].empty()) << "each country's networks are listed under it";
        EXPECT_TRUE(country["networks"][0]["figures"].contains("result.FOOD"));
        EXPECT_TRUE(country["networks"][0]["figures"].contains("cities"));
    }

    // In the folder's order of names, each with its reason.
    ASSERT_EQ(team["skipped"].size(), 2u);
    EXPECT_EQ(team["skipped"][0],
              nlohmann::json({{"file", allies.tellmark}, {"reason", "turn 11; the team's turn is 12"}}));
    EXPECT_EQ(team["skipped"][1]["file"], allies.notes);
    EXPECT_EQ(team["skipped"][1]["reason"].get<std::string>().rfind("Sorry, this file is not a Zolmark!", 0), 0u);
    EXPECT_TRUE(team["warnings"].is_array());

    ASSERT_EQ(team["figures"].size(), 53u);
    for (const auto& figure : team["figures"]) {
        // Names the figure in the message of any check that fails in this round.
        SCOPED_TRACE(figure["figure"].get<std::string>());
        ASSERT_EQ(figure["countries"].size(), 2u);
        // Adding up is right for amounts only: employment of 90 and 80 percent is not 170 percent
        // for the team, so that figure must have no team key at all.
        const long long sum =
            figure["countries"]["Ostmark"].get<long long>() + figure["countries"]["Varlandia"].get<long long>();
        if (figure["figure"] == "national.employment_percent")
            EXPECT_FALSE(figure.contains("team")) << "a percentage is not summed";
        else
            EXPECT_EQ(figure["team"], sum);
    }
    EXPECT_EQ(team["figures"][1]["figure"], "national.stock.HVY");
}

TEST(TeamMode, TextSideBySideWithATeamColumn) {
    const Allies allies;
    const CliRun run = RunCli({"--team", allies.ostmark, allies.varlandia, allies.tellmark});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    EXPECT_EQ(lines.front(), "Team of turn 12");
    // Gives the first line that begins with the text, or an empty string if none does. Comparing
    // with "" below therefore asks whether there is such a line.
    const auto line = [&](const std::string& start) {
        for (const std::string& l : lines)
            if (l.rfind(start, 0) == 0) return l;
        return std::string();
    };
    const std::string heading = line("figure ");
    // The number of errors stands in the heading of the country it belongs to; Ostmark has none
    // and gets no mark.
    EXPECT_NE(heading.find("  Ostmark  Varlandia (1 error)  "), std::string::npos) << heading;
    EXPECT_TRUE(heading.ends_with("  Team")) << heading;
    EXPECT_NE(line("Varlandia's report has 1 error: line "), "");
    EXPECT_NE(line("national.stock.MONEY "), "");
    EXPECT_EQ(line("Team: no sum of national.employment_percent"),
              "Team: no sum of national.employment_percent: a percentage is not summed");
    EXPECT_NE(line("Networks of Ostmark:"), "");
    EXPECT_NE(line("Networks of Varlandia:"), "");
    EXPECT_EQ(line("  " + allies.tellmark), "  " + allies.tellmark + ": turn 11; the team's turn is 12");

    // The figures' columns end where their headings do.
    const std::string hvy = line("national.stock.HVY ");
    // Lengths are in bytes, which equal columns here because the names are plain ASCII. They agree
    // only if the number in the last column ends where "Team" does.
    EXPECT_EQ(hvy.size(), heading.size());
}

TEST(TeamMode, CsvFileOneLineAFigureWrittenWholeOrNotAtAll) {
    const Allies allies;
    const std::string csv = allies.folder.File("team.csv");
    // --csv comes before --team here and still has to take a file, not a folder as it does without
    // --team.
    const CliRun run = RunCli({"--csv", csv, "--team", allies.ostmark, allies.varlandia});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    const std::string text = ReadFile(csv);
    // The first LF must directly follow the first CR. Only the first line end is checked.
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << "lines end in CR LF";
    const std::vector<test::Record> records = test::ParseCsv(text);
    // One heading and the 53 figures that the JSON lists too.
    ASSERT_EQ(records.size(), 54u);
    EXPECT_EQ(records[0], (test::Record{"figure", "Ostmark", "Varlandia", "team"}));
    for (std::size_t r = 1; r < records.size(); ++r) {
        ASSERT_EQ(records[r].size(), 4u);
        // The percentage has an empty team field, on which stoll below would throw, so the round
        // ends here.
        if (records[r][0] == "national.employment_percent") {
            EXPECT_EQ(records[r][3], "");
            continue;
        }
        EXPECT_EQ(std::stoll(records[r][3]), std::stoll(records[r][1]) + std::stoll(records[r][2])) << records[r][0];
    }

    // No report left, a folder that is not there: the file stays as it was.
    std::ofstream(csv, std::ios::binary) << "kept";
    EXPECT_EQ(RunCli({"--team", "--csv", csv, allies.notes}).status, 1);
    EXPECT_EQ(ReadFile(csv), "kept");
    // The folder of the file is missing. With --team the tool must fail and not create it, whereas
    // --csv without --team makes its folder.
    const CliRun missing = RunCli({"--team", "--csv", allies.folder.File("none/team.csv"), allies.ostmark});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("Cannot write file"), std::string::npos) << missing.err;
    EXPECT_FALSE(std::filesystem::exists(allies.folder.File("none")));
}

} // namespace
} // namespace zm
