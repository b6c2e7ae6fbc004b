// zolmark-report --trends: exit statuses, skipped files on standard error, and
// the CSV, JSON and text forms of the table.
#include "cli/ReportCli.h"

#include "base/Encoding.h"
#include "support/CliRun.h"
#include "support/HistoryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <iterator>
#include <sstream>

namespace zm {
namespace {

using test::CliRun;
using test::HistoryFolder;
using test::Lines;

// Every run with the AIR factory rule of 20.
CliRun RunCli(std::vector<std::string> args) {
    // The options go in front so that each case's own arguments stay last, and "--trends" alone
    // still ends the line with no path after it. The call below needs its test:: prefix: without
    // it this function would call itself.
    args.insert(args.begin(), {"--air-factory-production", "20"});
    return test::RunCli(args);
}

// One readable report is enough for status 0, even beside a file that is skipped. Status 1 means
// no file gave a row, and status 2 that the command line itself was refused, as with --csv or
// --pdf beside --trends.
TEST(TrendsMode, ExitStatuses) {
    const HistoryFolder folder;
    const struct {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{"--trends", folder.Path()}, 0},
        {{"--trends", folder.File("a.txt"), folder.File(HistoryFolder::kNotAReport)}, 0},
        {{"--trends", folder.File(HistoryFolder::kNotAReport)}, 1},
        {{"--trends", folder.File("missing.txt")}, 1},
        {{"--trends"}, 2},
        {{"--trends", "--csv", "dir", folder.Path()}, 2},
        {{"--trends", "--pdf", "dir", folder.Path()}, 2},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, c.status) << testing::PrintToString(c.args) << "\n" << run.err;
        // A run that fails must leave standard output empty, so that a caller who redirects it
        // never takes half a table for a result.
        EXPECT_EQ(run.out.empty(), c.status != 0) << testing::PrintToString(c.args);
    }
}

TEST(TrendsMode, CsvByDefaultSkippedFilesOnStandardError) {
    const HistoryFolder folder;
    const CliRun run = RunCli({"--trends", folder.Path()});
    ASSERT_EQ(run.status, 0);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 6u);
    // rfind with position 0 can match only at the start, which makes it a prefix test. The rest of
    // the heading depends on the folder's networks and is left open.
    EXPECT_EQ(lines[0].rfind("turn,country,season,errors,stock.MONEY,stock.HVY,", 0), 0u);
    EXPECT_EQ(lines[1].rfind("1,Bravonia,Spring,", 0), 0u);
    EXPECT_EQ(lines[5].rfind("5,Bravonia,Spring,", 0), 0u);
    // The whole stream is compared, so the order of the three messages counts as well as their
    // words.
    EXPECT_EQ(run.err, "zolmark-report: " + folder.File(HistoryFolder::kOlderTurn4) +
                           ": skipped: another report of turn 4 is newer: " + folder.File("d.txt") +
                           "\nzolmark-report: " + folder.File(HistoryFolder::kOtherCountry) +
                           ": skipped: a report of Vostrania, not of Bravonia\nzolmark-report: " +
                           folder.File(HistoryFolder::kNotAReport) +
                           ": skipped: Sorry, this file is not a Zolmark! result file. Is the file unpacked already ? "
                           "(line 2 has no \"ZOLMARK\")\n");
}

TEST(TrendsMode, JsonAndTextHoldTheSameTable) {
    const HistoryFolder folder;
    const CliRun json = RunCli({"--trends", "--json", folder.Path()});
    ASSERT_EQ(json.status, 0);
    const auto turns = nlohmann::ordered_json::parse(json.out);
    // ordered_json keeps the keys in the order read. Plain json would sort them, and the dump
    // could not equal the output.
    EXPECT_EQ(json.out, turns.dump(2) + "\n"); // laid out as the pages' JSON is
    ASSERT_EQ(turns.size(), 5u);
    const std::string onlyTurn3 = "network." + Cp1252ToUtf8(folder.turn3Network) + ".result.FOOD";
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(turns[k]["turn"], k + 1);
        EXPECT_EQ(turns[k]["country"], "Bravonia");
        EXPECT_TRUE(turns[k]["stock.MONEY"].is_number_integer());
        // The column exists in each turn's object and is null outside turn 3 (k = 2). The key must
        // be there, since [] on a const object has no defined result for a missing one.
        EXPECT_EQ(turns[k][onlyTurn3].is_null(), k != 2) << k;
    }

    const CliRun csv = RunCli({"--trends", folder.Path()});
    const CliRun text = RunCli({"--trends", "--text", folder.Path()});
    ASSERT_EQ(text.status, 0);
    const std::vector<std::string> csvLines = Lines(csv.out), textLines = Lines(text.out);
    ASSERT_EQ(textLines.size(), 6u);
    // The same fields, aligned: every column starts where its heading starts.
    std::istringstream heading(textLines[0]);
    // Splitting at blanks relies on headings without spaces; one with a space would come back as
    // two words.
    std::vector<std::string> words{std::istream_iterator<std::string>(heading), {}};
    std::string joined;
    for (const std::string& word : words) joined += (joined.empty() ? "" : ",") + word;
    EXPECT_EQ(joined, csvLines[0]);
    // 11 is the length of "stock.MONEY", so moneyEnd is one past the heading's last character,
    // where the right-aligned amounts end too.
    const std::size_t moneyEnd = textLines[0].find("stock.MONEY") + 11;
    for (std::size_t k = 1; k < 6; ++k) {
        std::istringstream fields(csvLines[k]);
        std::string money;
        // Each getline overwrites money, so after turn, country, season and errors the fifth
        // leaves stock.MONEY in it.
        for (int f = 0; f < 5; ++f) std::getline(fields, money, ',');
        // Both sizes are unsigned: an amount wider than moneyEnd would wrap the subtraction below
        // to a huge position.
        ASSERT_GE(moneyEnd, money.size());
        EXPECT_EQ(textLines[k].substr(moneyEnd - money.size(), money.size()), money) << textLines[k];
    }
}

} // namespace
} // namespace zm
