// zolmark-report: exit statuses, messages and the JSON contract.
#include "cli/ReportCli.h"

#include "support/CliRun.h"
#include "support/ReportText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace zm {
namespace {

using test::CliRun;
using test::RunCli;
using test::WriteReport;

// Each command line the tool refuses, with the message that names what is wrong.
TEST(ReportCli, UsageErrorsNameTheWords) {
    // A report that can be read, so that a refusal comes from the command line and not from the
    // file.
    const std::string report = WriteReport("zm-cli-usage.txt", test::Report(test::HeadingLines()));
    // Each message stands without the program's name and the usage, which the loop adds. Where two
    // options clash, the message has its own order, not that of the line: --csv d --text gives
    // "--text and --csv". A value may start with a dash if it is no option of the tool: -20 is
    // taken as the number and refused as such, while --pdf does not take --json as its folder.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{}, "a REPORT is needed"},
        {{"a", "b"}, "exactly one REPORT is needed"},
        {{"--bogus", report}, "unknown option --bogus"},
        {{"--pdf", "d", "--json", report}, "--json and --pdf cannot be used together: --pdf writes files"},
        {{"--text", "--trace", "aicmap", report}, "--text and --trace cannot be used together: --trace writes files"},
        {{"--trace", "partisans", "--pdf", "d", report}, "--trace and --pdf cannot be used together: one mode a run"},
        {{"--json", "--text", report}, "--json and --text cannot be used together"},
        {{"--json", "--json", report}, "--json is given twice"},
        {{"--pdf", "a", "--pdf", "b", report}, "--pdf is given twice"},
        {{"--csv", "d", "--text", report}, "--text and --csv cannot be used together: --csv writes files"},
        {{"--csv", "d", "--trace", "aicmap", report}, "--csv and --trace cannot be used together: one mode a run"},
        {{"--csv-bom", report}, "--csv-bom is only for --csv"},
        {{"--page", "10x10", report}, "--page is only for --trace"},
        {{"--pdf", "d", "--page", "10x10", report}, "--page is only for --trace"},
        {{"--trace", "partisans", "--page", "10", report}, "--page needs WIDTHxHEIGHT in device pixels"},
        {{"--trace", "bogus", report}, "--trace needs partisans, aicmap, imdladl, national or networks"},
        {{"--pdf", "--json", report}, "--pdf needs DIR"},
        {{"--trace"}, "--trace needs NAME"},
        {{"--air-factory-production"}, "--air-factory-production needs N"},
        {{"--air-factory-production", "-20", report}, "--air-factory-production takes 10 or 20, not -20"},
        {{"--air-factory-production", "15", report}, "--air-factory-production takes 10 or 20, not 15"},
        {{"--air-factory-production", "x", report}, "--air-factory-production takes 10 or 20, not x"},
        {{"--air-factory-production", "10", "--air-factory-production", "20", report},
         "--air-factory-production is given twice"},
        {{"-"},
         "REPORT - (standard input) is not read: the report is read more than once, so it must be a file "
         "(./- names a file called -)"},
        {{"--json", "--", "-"},
         "REPORT - (standard input) is not read: the report is read more than once, so it "
         "must be a file (./- names a file called -)"},
        // --csv is --team's option where --team is given, otherwise the mode.
        {{"--team", report, "--csv"}, "--csv needs FILE"},
        {{report, "--csv"}, "--csv needs DIR"},
        {{"--team", "--csv", "a", "--csv", "b", report}, "--csv is given twice"},
        {{"--project", "--set", "a", "--set", "--json", report}, "--set needs FIGURE=VALUE"},
        // An option's value is never another option; a switch takes none.
        {{"--explain", "--help", report}, "--explain needs WHAT"},
        {{"--json=yes", report}, "unknown option --json=yes"},
        // A word the tool does not know is named before the others' faults.
        {{"--json", "--text", "--bogus", report}, "unknown option --bogus"},
        {{"-x", report}, "unknown option -x"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.args);
        // Status 2 stands for a wrong command line; a report or an output file that fails gives 1.
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.out, "");
        // The usage has to start on the line right after the message.
        EXPECT_TRUE(run.err.starts_with("zolmark-report: " + c.message + "\nusage: zolmark-report ")) << run.err;
    }
}

TEST(ReportCli, CsvFilesInAFolder) {
    const auto folder = test::ProcessFolder() / "zm-cli-csv";
    // Files left by an earlier run would otherwise satisfy the checks below.
    std::filesystem::remove_all(folder);
    const std::string report = WriteReport("zm-cli-csv.txt", test::Report(test::HeadingLines()));
    // The folder "new" does not exist at this point, so the tool has to create it before it
    // writes.
    const CliRun run = RunCli({"--csv", (folder / "new").string(), "--csv-bom", report});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    for (const char* name : {"cities.csv", "national.csv", "networks.csv", "network-members.csv"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / "new" / name)) << name;
    }
    // The report's own path is given as the folder. The command line is well formed, so this is a
    // failure of the run with status 1, not a usage error.
    const CliRun onFile = RunCli({"--csv", report, report});
    EXPECT_EQ(onFile.status, 1);
    EXPECT_EQ(onFile.err, "zolmark-report: cannot write the CSV files into \"" + report + "\": it is not a folder\n");
}

TEST(ReportCli, HelpAndVersion) {
    // The version is pinned here and again at the end of this test; a new version number has to
    // change both.
    EXPECT_EQ(RunCli({"--version"}).out, "zolmark-report 1.05\n");
    const CliRun help = RunCli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("usage: zolmark-report [--air-factory-production N] [--json | --text] REPORT\n"));
    // The line break and the two spaces find the option's own entry in the list, not a mention of
    // --trace elsewhere in the text.
    EXPECT_NE(help.out.find("\n  --trace NAME "), std::string::npos);
    // Help wins over the faults of the rest of the line, a missing value too.
    for (const auto& args : std::vector<std::vector<std::string>>{{"--json", "--text", "-h"}, {"--help", "--pdf"}}) {
        // Without the help option both lines would be refused with status 2: one for two formats
        // together, the other for --pdf without a folder.
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, help.out);
        EXPECT_EQ(run.err, "");
    }
    EXPECT_EQ(RunCli({"--version", "--pdf"}).out, "zolmark-report 1.05\n");
}

// A file called "-" is read when named so that it is not standard input, and
// "--" ends the options. An option's value may follow it after "=".
TEST(ReportCli, ReportNamedLikeAnOption) {
    const auto folder = test::ProcessFolder() / "zm-cli-dash";
    std::filesystem::create_directories(folder);
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the tool reads it.
    std::ofstream(folder / "-", std::ios::binary) << test::Report(test::HeadingLines());
    std::ofstream(folder / "--json", std::ios::binary) << test::Report(test::HeadingLines());
    // The names only look like options when they are given without a folder, so the test has to
    // run inside the folder. The current folder belongs to the whole process and is put back
    // before the checks, so that later tests find it as it was.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    const CliRun dash = RunCli({"--air-factory-production", "20", "./-"});
    // The first --json is the option, the one after "--" the file. Output that starts with a brace
    // shows that the first was still read as the option.
    const CliRun dashes = RunCli({"--air-factory-production=20", "--json", "--", "--json"});
    std::filesystem::current_path(previous);
    EXPECT_EQ(dash.status, 0) << dash.err;
    EXPECT_EQ(dashes.status, 0) << dashes.err;
    EXPECT_TRUE(dashes.out.starts_with("{")) << dashes.out;
}

TEST(ReportCli, RefusedReportGivesStatusOneAndTheMessage) {
    const CliRun run = RunCli({"--json", WriteReport("zm-cli-refused.txt", "one line only\r\n")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "zolmark-report: Sorry, this file is not a Zolmark! result file. Is the file unpacked already ? (line 2 "
              "has no \"ZOLMARK\")\n");
}

TEST(ReportCli, JsonFollowsTheContract) {
    // The report holds one byte for each accented letter: 0xFC here has to come out as the two
    // bytes C3 BC in the JSON.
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
    // The keys are compared in the order of the output, so moving a key breaks the contract as
    // much as renaming one.
    EXPECT_EQ(keys, (std::vector<std::string>{"caption", "labels", "grids", "memo3", "networks", "warnings", "findings",
                                              "data"}));
    EXPECT_EQ(json["labels"].size(), 8u);
    // Labels carry text, so the zero is a string here and not a number.
    EXPECT_EQ(json["labels"]["Label22"], "0");
    // Each grid with the number of cells that every one of its rows must have. The loop accepts a
    // grid without rows.
    const std::pair<const char*, std::size_t> shapes[] = {{"StringGrid1", 4}, {"StringGrid2", 5}, {"StringGrid3", 3},
                                                          {"StringGrid4", 2}, {"StringGrid5", 4}, {"StringGrid6", 2},
                                                          {"StringGrid7", 5}, {"StringGrid8", 3}};
    for (const auto& [grid, columns] : shapes) {
        for (const auto& row : json["grids"][grid]) EXPECT_EQ(row.size(), columns) << grid;
    }
    // The grid keeps the name padded to its column: 5 characters and 12 spaces make 17, which is
    // 18 bytes since the o umlaut takes two in UTF-8. The typed table further down gives the same
    // name without the padding.
    EXPECT_EQ(json["grids"]["StringGrid1"][1][0], "xK\xc3\xb6ln" + std::string(12, ' '));
    EXPECT_EQ(json["grids"]["StringGrid3"].size(), 8u);
    // The typed tables: the city's figures as numbers, its name as UTF-8 text.
    const auto& cities = json["data"]["cities"];
    // Guards the index 0 used below, and shows that the one city line gives one entry.
    ASSERT_EQ(cities.size(), 1u);
    EXPECT_EQ(cities[0]["name"], "xK\xc3\xb6ln");
    EXPECT_EQ(cities[0]["partisans"], 2);
    EXPECT_EQ(cities[0]["security"], 5);
    EXPECT_EQ(cities[0]["pop"], 4);
    EXPECT_EQ(json["data"]["national"][0]["resource"], "MONEY");
}

TEST(ReportCli, TextShowsThePages) {
    std::vector<std::string> lines = test::HeadingLines();
    // No name is set, so the city keeps the default of the test helper, which the page shows as
    // xAlpha. The country and the turn in the caption are defaults of HeadingLines in the same
    // way.
    test::CityFields city;
    city.partisans = 2;
    city.security = 5;
    lines.push_back(test::CityLine(city));
    // With neither --json nor --text the tool writes the text pages.
    const CliRun run = RunCli({WriteReport("zm-cli-text.txt", test::Report(lines))});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Zolmark! Manager - Freedonia, turn 12"), std::string::npos);
    EXPECT_NE(run.out.find("xAlpha"), std::string::npos);
}

// Output that cannot be written (a full disk) is a failure with a message, not
// a run that went well: in-process and through the tool onto /dev/full.
TEST(ReportCli, OutputThatCannotBeWrittenFails) {
    const std::string report = WriteReport("zm-cli-full.txt", test::Report(test::HeadingLines()));
    for (const char* format : {"--json", "--text"}) {
        // A stream without a buffer is in the bad state from the start, so every write to it
        // fails. RunReportCli is called directly to hand it this stream.
        std::ostream full(nullptr); // a stream that takes nothing
        std::ostringstream err;
        EXPECT_EQ(RunReportCli({format, report}, full, err), 1) << format;
        EXPECT_EQ(err.str(), "zolmark-report: cannot write to standard output\n") << format;
    }
    // /dev/full is a device of Linux and some other systems on which each write fails as on a full
    // disk. Where it is missing, only the in-process half is tested.
    if (!std::filesystem::exists("/dev/full")) return;
    // The single quotes keep a path with spaces in one piece, but not a path that has a single
    // quote in it. Standard error is dropped, so this half checks the status alone.
    const std::string command = std::string(ZM_REPORT_TOOL) + " --json '" + report + "' >/dev/full 2>/dev/null";
    const int status = std::system(command.c_str());
    // std::system gives a wait status and not the exit code: an exit with 1 comes back as 256 on
    // Linux. WEXITSTATUS means something only after WIFEXITED has held, as it does not for a
    // process ended by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

} // namespace
} // namespace zm
