// zolmark-generate's command line, run as a program: what each option sets,
// and the message and exit status of each line it refuses.
#include "tools/ReportGenerator.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

// A status of -1 means that no exit status was had: the pipe could not be opened, or the program
// ended other than by exiting, as on a signal.
struct Generated {
    int status = -1;
    std::string output; // standard output, then standard error
};

// Runs the program with the words (quoted for the shell by the caller).
Generated Generate(const std::string& words) {
    // popen hands over standard output alone, so the shell joins standard error to it; messages
    // and reports then arrive in the one string.
    const std::string command = std::string(ZM_GENERATOR_TOOL) + " " + words + " 2>&1";
    Generated run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
    // pclose waits for the program and gives a wait status, not the exit code, so it has to be
    // unpacked before a test can compare it with 0 or 2.
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(GeneratorCommandLine, OptionsSetTheReportTheLastOfTwoWinning) {
    zm::tools::GeneratorOptions options;
    options.cities = 4;
    options.seed = 9;
    options.season = zm::tools::Season::Winter;
    options.country = "Ostmark";
    options.occupied = false;
    options.endWithCtrlZ = true;
    const Generated run =
        Generate("--cities 3 --seed 9 --season Winter --country Ostmark --no-occupied --ctrl-z --cities 4");
    EXPECT_EQ(run.status, 0);
    // The comparison is byte for byte, Ctrl-Z included. Options the line leaves out, such as the
    // turn, must have the same defaults in the program as in GeneratorOptions.
    EXPECT_EQ(run.output, zm::tools::GenerateReport(options));
}

TEST(GeneratorCommandLine, RefusedLinesNameTheWord) {
    const struct {
        const char* words;
        const char* message;
    } cases[] = {
        {"--cities x", "bad value 'x' for --cities"},
        {"--season Monsoon", "bad value 'Monsoon' for --season"},
        {"--seed 1 --cities", "missing value after --cities"},
        {"--bogus 3", "unknown option --bogus"},
        {"report.txt", "unknown option report.txt"},
        {"--series 3", "--series and --output-dir go together, without --output"},
        {"--series 3 --output-dir d --output f", "--series and --output-dir go together, without --output"},
    };
    for (const auto& c : cases) {
        const Generated run = Generate(c.words);
        EXPECT_EQ(run.status, 2) << c.words;
        EXPECT_TRUE(
            run.output.starts_with("zolmark-generate: " + std::string(c.message) + "\nusage: zolmark-generate "))
            << c.words << "\n"
            << run.output;
    }
    // --help wins even after a bad value: exit status 0 and the usage text first, with no
    // complaint before it.
    const Generated help = Generate("--cities x --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.output.starts_with("usage: zolmark-generate [--cities N]")) << help.output;
}

} // namespace
