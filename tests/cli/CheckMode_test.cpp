// zolmark-report --check: the lines and the JSON of the findings, and the exit statuses.
#include "cli/CheckMode.h"

#include "cli/ReportCli.h"
#include "support/CliRun.h"
#include "support/ReportText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zm {
namespace {

using test::CliRun;
using test::RunCli;
using test::WriteReport;

// A report whose only defect is a city without a stock line (line 7).
std::string OneWarningReport() {
    std::vector<std::string> lines = test::HeadingLines();
    lines.push_back(test::SecurityLevelLine('1'));
    lines.push_back(test::CityLine({.name = "Solo", .aicLevel = 2, .aicLink = "Other", .population = 3}));
    lines.push_back(test::CityLine({.name = "Other", .aicLevel = 1, .population = 3}));
    lines.push_back(test::StockLine("Other", {}));
    // Solo gets factory and resource lines just as Other does, so the stock line is the one entry
    // it lacks. A further gap would add findings and break the exact output compared below.
    lines.push_back(test::FactoryLine("Solo", {}));
    lines.push_back(test::FactoryLine("Other", {}));
    lines.push_back(test::ResourceLine({.name = "Solo"}));
    lines.push_back(test::ResourceLine({.name = "Other"}));
    return test::Report(lines);
}

TEST(CheckMode, ListsFindingsAsCompilersDo) {
    const std::string report = WriteReport("zm-check-warning.txt", OneWarningReport());
    const CliRun run = RunCli({"--check", report});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out, "7:1: warning: The city has no stock line: those figures of the city count as 0. [xSolo]\n");
    EXPECT_EQ(run.err, "");
}

TEST(CheckMode, JsonArrayOfFindings) {
    const std::string report = WriteReport("zm-check-json.txt", OneWarningReport());
    const CliRun run = RunCli({"--check", "--json", report});
    EXPECT_EQ(run.status, 3);
    const nlohmann::json json = nlohmann::json::parse(run.out);
    ASSERT_EQ(json.size(), 1u);
    EXPECT_EQ(json[0]["severity"], "warning");
    EXPECT_EQ(json[0]["line"], 7);
    EXPECT_EQ(json[0]["column"], 1);
    EXPECT_EQ(json[0]["city"], "xSolo");
    EXPECT_EQ(json[0]["message"], "The city has no stock line: those figures of the city count as 0.");
    // The finding carries the whole city line, not only the name.
    EXPECT_EQ(json[0]["text"], test::CityLine({.name = "Solo", .aicLevel = 2, .aicLink = "Other", .population = 3}));
    // The pages' JSON carries the same array last.
    const nlohmann::json pages = nlohmann::json::parse(RunCli({"--json", report}).out);
    EXPECT_EQ(pages["findings"], json);
}

TEST(CheckMode, ExitStatuses) {
    // The refusal is placed at 2:1 because the second line, "marker", lacks the word ZOLMARK.
    const std::string refused = WriteReport("zm-check-refused.txt", "no\r\nmarker\r\n");
    const std::string sample = std::string(ZM_SOURCE_DIR) + "/examples/sample-turn.txt";
    EXPECT_EQ(RunCli({"--check", sample}).status, 3);
    const CliRun refusedRun = RunCli({"--check", refused});
    EXPECT_EQ(refusedRun.status, 1);
    // A refusal is the check's error line, at the place it names.
    EXPECT_EQ(refusedRun.out, "2:1: error: Sorry, this file is not a Zolmark! result file. Is the file unpacked "
                              "already ? (line 2 has no \"ZOLMARK\")\n");
    // Under --check a refusal is a result on standard output, while --compare writes its refusals
    // to standard error.
    EXPECT_EQ(refusedRun.err, "");
    // No report, two reports, a second mode and an unknown option each give status 2 and the usage
    // line.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--check"}, {"--check", "a", "b"}, {"--check", "--pdf", "dir", sample}, {"--check", "--bogus", sample}}) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 2) << args.size();
        EXPECT_NE(run.err.find("zolmark-report [--air-factory-production N] --check [--json | --text] REPORT"),
                  std::string::npos);
    }
}

TEST(CheckMode, AReportWithoutFindingsSaysSo) {
    std::string text = OneWarningReport();
    const std::string stock = test::StockLine("Solo", {}) + "\r\n";
    // Solo's stock line goes in just before Other's, with a line end of its own so that the two
    // stay separate. If the search found nothing, insert would throw std::out_of_range, so the
    // test cannot go on with an unchanged text.
    text.insert(text.find(test::StockLine("Other", {})), stock);
    const CliRun run = RunCli({"--check", WriteReport("zm-check-clean.txt", text)});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "No findings: the report was read in full.\n");
}

} // namespace
} // namespace zm
