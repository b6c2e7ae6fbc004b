// The golden outputs: whole reports under tests/data/golden with their pages as
// --json and --text and the five printed reports as traces, held byte for byte.
// tools/make-golden writes them, and only a change meant to alter the pages may.
#include "cli/ReportCli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zm {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct GoldenOutput {
    std::string file;              // the expected output beside report.txt
    std::vector<std::string> mode; // the CLI words that make it
};

const std::vector<GoldenOutput> kOutputs = {
    {"pages.json", {"--json"}},
    {"pages.txt", {"--text"}},
    {"partisans.trace", {"--trace", "partisans"}},
    {"aicmap.trace", {"--trace", "aicmap"}},
    {"imdladl.trace", {"--trace", "imdladl"}},
    {"national.trace", {"--trace", "national"}},
    {"networks.trace", {"--trace", "networks"}},
};

std::vector<std::string> GoldenReports() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(ZM_TEST_DATA_DIR) / "golden"))
        if (entry.is_directory()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class Golden : public testing::TestWithParam<std::string> {};

TEST_P(Golden, EveryOutputIsByteIdentical) {
    const fs::path dir = fs::path(ZM_TEST_DATA_DIR) / "golden" / GetParam();
    for (const GoldenOutput& output : kOutputs) {
        std::vector<std::string> args = {"--air-factory-production", "20"};
        args.insert(args.end(), output.mode.begin(), output.mode.end());
        args.push_back((dir / "report.txt").string());
        std::ostringstream out, err;
        ASSERT_EQ(RunReportCli(args, out, err), 0) << output.file << ": " << err.str();
        EXPECT_TRUE(out.str() == ReadFile(dir / output.file))
            << GetParam() << "/" << output.file << " differs from the golden output";
    }
}

INSTANTIATE_TEST_SUITE_P(Reports, Golden, testing::ValuesIn(GoldenReports()),
                         [](const testing::TestParamInfo<std::string>& param) {
                             std::string name = param.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
} // namespace zm
