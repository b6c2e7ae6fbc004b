// The streaming way of reading a report (one too large to keep in memory, or
// one whose size reads 0), forced on small reports by small limits: every pass
// reads the file afresh through a small buffer, lines run across its refills,
// and the load gives the pages, facts, findings and warnings of the ordinary one.
#include "cli/CheckMode.h"
#include "cli/PagesExport.h"
#include "load/ReportLoader.h"
#include "tools/ReportGenerator.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zm {
namespace {

namespace fs = std::filesystem;

class WarningList final : public LoadObserver {
public:
    void Warning(const std::string& message) override { warnings.push_back(message); }
    std::vector<std::string> warnings;
};

// Everything a load gives, as text: the --json export (pages, the turn's
// tables, the warnings) and the findings.
std::string LoadedAsText(const std::string& path, const ReadLimits& limits) {
    WarningList observer;
    PlentyOfMemory memory;
    LoadServices services{observer, memory};
    LoadOptions options;
    options.read = limits;
    const LoadedTurn turn = LoadTurnFile(path, options, services);
    std::ostringstream text;
    WriteTurnJson(turn, observer.warnings, text);
    JsonWriter findings(text);
    WriteFindingsJson(findings, turn.findings);
    return text.str();
}

struct Limits {
    const char* name;
    ReadLimits read;
};

class StreamedLoad : public testing::TestWithParam<Limits> {};

TEST_P(StreamedLoad, GivesWhatTheOrdinaryLoadGives) {
    // A folder of each case's own: the cases may run at once, and where there
    // are no processes (WebAssembly) every one has the same id.
    const fs::path dir =
        fs::temp_directory_path() / ("zm-streamed-" + std::to_string(::getpid()) + "-" + GetParam().name);
    fs::create_directories(dir);
    // 400 cities, and a last line of 6,000 characters: longer than the
    // buffer, and a finding of its own.
    tools::GeneratorOptions many;
    many.cities = 400;
    many.networks = 40;
    const fs::path longReport = dir / "long.txt";
    std::ofstream(longReport, std::ios::binary) << tools::GenerateReport(many) << std::string(6000, 'L') << "\r\n";
    const std::string sample = std::string(ZM_SOURCE_DIR) + "/examples/sample-turn.txt";

    for (const std::string& report : {sample, longReport.string()}) {
        ASSERT_GT(fs::file_size(report), GetParam().read.keepInMemory) << report << " would be kept";
        EXPECT_EQ(LoadedAsText(report, GetParam().read), LoadedAsText(report, ReadLimits{})) << report;
    }
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Limits, StreamedLoad,
                         testing::Values(Limits{"KeptUpTo1KbRead64BytesAtATime", {1024, 64}},
                                         Limits{"KeptUpTo1KbRead4KbAtATime", {1024, 4096}},
                                         Limits{"NeverKeptReadInTheProgramsBuffer", {0, ReadLimits{}.buffer}}),
                         [](const testing::TestParamInfo<Limits>& limits) { return std::string(limits.param.name); });

} // namespace
} // namespace zm
