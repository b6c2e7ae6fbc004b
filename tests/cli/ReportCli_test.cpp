// zolmark-report: exit statuses, messages and the JSON contract.
#include "cli/ReportCli.h"

#include "support/ReportText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zm {
namespace {

struct CliRun {
    int status;
    std::string out, err;
};

CliRun RunCli(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = RunReportCli(args, out, err);
    return {status, out.str(), err.str()};
}

std::string WriteReport(const std::string& name, const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

TEST(ReportCli, Usage) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {}, {"--bogus", "r"}, {"a", "b"}, {"--air-factory-production"}, {"--air-factory-production", "x", "r"}}) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("usage: zolmark-report"), std::string::npos);
    }
    EXPECT_EQ(RunCli({"--version"}).out, "zolmark-report 1.05\n");
    EXPECT_EQ(RunCli({"--help"}).status, 0);
}

TEST(ReportCli, RefusedReportGivesStatusOneAndTheMessage) {
    const CliRun run = RunCli({"--json", WriteReport("zm-cli-refused.txt", "one line only\r\n")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "zolmark-report: Sorry, this file is not a Zolmark! result file. Is the file unpacked already ?\n");
}

TEST(ReportCli, JsonFollowsTheContract) {
    std::vector<std::string> lines = test::HeadingLines("Gr\xfcnland", "12", "Summer");
    test::CityFields city;
    city.name = "K\xf6ln";
    city.partisans = 2;
    city.security = 5;
    city.population = 4;
    lines.push_back(test::CityLine(city));
    const CliRun run =
        RunCli({"--json", "--air-factory-production", "10", WriteReport("zm-cli.txt", test::Report(lines))});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::ordered_json::parse(run.out);
    EXPECT_EQ(json["caption"], "Zolmark! Manager - Gr\xc3\xbcnland, turn 12");
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"caption", "labels", "grids", "memo3", "networks", "warnings"}));
    EXPECT_EQ(json["labels"].size(), 8u);
    EXPECT_EQ(json["labels"]["Label22"], "0");
    const std::pair<const char*, std::size_t> shapes[] = {{"StringGrid1", 4}, {"StringGrid2", 5}, {"StringGrid3", 3},
                                                          {"StringGrid4", 2}, {"StringGrid5", 4}, {"StringGrid6", 2},
                                                          {"StringGrid7", 5}, {"StringGrid8", 3}};
    for (const auto& [grid, columns] : shapes) {
        for (const auto& row : json["grids"][grid]) EXPECT_EQ(row.size(), columns) << grid;
    }
    EXPECT_EQ(json["grids"]["StringGrid1"][1][0], "xK\xc3\xb6ln" + std::string(12, ' '));
    EXPECT_EQ(json["grids"]["StringGrid3"].size(), 8u);
}

TEST(ReportCli, TextShowsThePages) {
    std::vector<std::string> lines = test::HeadingLines();
    test::CityFields city;
    city.partisans = 2;
    city.security = 5;
    lines.push_back(test::CityLine(city));
    const CliRun run = RunCli({WriteReport("zm-cli-text.txt", test::Report(lines))});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Zolmark! Manager - Freedonia, turn 12"), std::string::npos);
    EXPECT_NE(run.out.find("xAlpha"), std::string::npos);
}

} // namespace
} // namespace zm
