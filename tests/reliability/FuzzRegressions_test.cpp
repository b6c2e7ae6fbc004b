// Every input a fuzz target ever failed on, replayed through the same target
// body: each must now pass the target's checks.
#include "FuzzHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace zm::fuzz {
namespace {

class FuzzRegressions : public testing::TestWithParam<const char*> {};

TEST_P(FuzzRegressions, EveryKeptInputPasses) {
    const Target target = TargetNamed(GetParam());
    ASSERT_NE(target, nullptr);
    const std::filesystem::path dir = std::filesystem::path(ZM_FUZZ_REGRESSIONS_DIR) / GetParam();
    ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with(".")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        try {
            target(bytes);
        } catch (const std::exception& e) {
            ADD_FAILURE() << entry.path().filename() << ": " << e.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegressions,
                         testing::Values("load", "export", "compare", "check", "settings", "line_reader", "repair"));

} // namespace
} // namespace zm::fuzz
