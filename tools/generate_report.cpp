// zolmark-generate: writes a synthetic turn result file to standard output or
// to a file.
#include "tools/ReportGenerator.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view Usage =
    "usage: zolmark-generate [--cities N] [--seed S] [--networks K] [--season WORD]\n"
    "                        [--turn T] [--country NAME] [--tech-level L]\n"
    "                        [--security-level L] [--occupied-percent P] [--no-occupied]\n"
    "                        [--missing-percent P] [--ctrl-z] [--output FILE]\n";

template <typename T>
bool ParseNumber(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// Returns the exit status: 0 written, 1 the output could not be written, 2 bad usage.
int Run(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err) {
    zm::tools::GeneratorOptions options;
    std::string output;
    auto bad = [&err](std::string_view why) {
        err << "zolmark-generate: " << why << '\n' << Usage;
        return 2;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            out << Usage;
            return 0;
        }
        if (arg == "--no-occupied") {
            options.occupied = false;
            continue;
        }
        if (arg == "--ctrl-z") {
            options.endWithCtrlZ = true;
            continue;
        }
        if (i + 1 == args.size()) return bad("missing value after " + std::string(arg));
        const std::string_view value = args[++i];
        bool ok = true;
        if (arg == "--cities")
            ok = ParseNumber(value, options.cities);
        else if (arg == "--seed")
            ok = ParseNumber(value, options.seed);
        else if (arg == "--networks")
            ok = ParseNumber(value, options.networks);
        else if (arg == "--turn")
            ok = ParseNumber(value, options.turn);
        else if (arg == "--tech-level")
            ok = ParseNumber(value, options.techLevel);
        else if (arg == "--security-level")
            ok = ParseNumber(value, options.securityLevel);
        else if (arg == "--occupied-percent")
            ok = ParseNumber(value, options.occupiedPercent);
        else if (arg == "--missing-percent")
            ok = ParseNumber(value, options.missingDetailPercent);
        else if (arg == "--country")
            options.country = std::string(value);
        else if (arg == "--output")
            output = std::string(value);
        else if (arg == "--season") {
            const auto season = zm::tools::SeasonFromWord(value);
            ok = season.has_value();
            if (ok) options.season = *season;
        } else
            return bad("unknown option " + std::string(arg));
        if (!ok) return bad("bad value '" + std::string(value) + "' for " + std::string(arg));
    }

    std::string report;
    try {
        report = zm::tools::GenerateReport(options);
    } catch (const std::invalid_argument& e) {
        return bad(e.what());
    }

    if (output.empty()) {
        out.write(report.data(), static_cast<std::streamsize>(report.size()));
        out.flush();
        return out ? 0 : 1;
    }
    std::ofstream file(output, std::ios::binary | std::ios::trunc);
    file.write(report.data(), static_cast<std::streamsize>(report.size()));
    file.close();
    if (!file) {
        err << "zolmark-generate: cannot write " << output << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return Run(args, std::cout, std::cerr);
}
