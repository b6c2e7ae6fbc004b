// zolmark-generate: writes a synthetic turn result file to standard output or
// to a file, or a series of turns of one country into a folder.
#include "tools/ReportGenerator.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Turns command-line words into generator options, has the whole report or series built in memory,
// and only then writes the bytes out. Run does the parsing and picks one of three targets:
// standard output, a single file, or a folder with one file per turn. The parser checks only the
// form of numbers; their ranges are left to the generator, whose std::invalid_argument ends in the
// same usage message as a parsing error. Run gets its streams as parameters and hands back the
// exit status, which main returns unchanged.
constexpr std::string_view Usage =
    "usage: zolmark-generate [--cities N] [--seed S] [--networks K] [--season WORD]\n"
    "                        [--turn T] [--country NAME] [--tech-level L]\n"
    "                        [--security-level L] [--occupied-percent P] [--no-occupied]\n"
    "                        [--missing-percent P] [--ctrl-z] [--output FILE]\n"
    "       zolmark-generate [the options above] --series N [--city-change-percent P]\n"
    "                        --output-dir DIR      (turn-TT.txt for each of N turns)\n";

// Accepts the text only if the whole of it is one number that fits T. "12x" fails because parsing
// stops before the end, and " 7" or "+7" because from_chars skips neither blanks nor a plus sign.
// "-1" is read for an int option but refused for the unsigned seed. On failure the value keeps its
// default.
template <typename T>
bool ParseNumber(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

bool WriteFile(const std::string& path, const std::string& bytes, std::ostream& err) {
    // Binary mode keeps the report's CRLF line ends as they are on every platform.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the test below also catches errors that show up only then,
    // such as a full disk.
    file.close();
    if (!file) err << "zolmark-generate: cannot write " << path << '\n';
    return static_cast<bool>(file);
}

// turn-01.txt, turn-02.txt, ... in the folder, made if it is missing.
int WriteSeries(const zm::tools::GeneratorOptions& first, const zm::tools::SeriesOptions& series,
                const std::string& directory, std::ostream& err) {
    const std::vector<std::string> reports = zm::tools::GenerateSeries(first, series);
    std::error_code ec;
    // The error code is not looked at: if the folder can't be made, the first WriteFile fails and
    // reports the path.
    std::filesystem::create_directories(directory, ec);
    for (std::size_t k = 0; k < reports.size(); ++k) {
        char name[16];
        // Numbered by the game turn, not from 1: a first turn of 9 gives turn-09.txt, then
        // turn-10.txt. The leading zero keeps order by name the same as order by turn.
        std::snprintf(name, sizeof name, "turn-%02d.txt", first.turn + static_cast<int>(k));
        if (!WriteFile((std::filesystem::path(directory) / name).string(), reports[k], err)) return 1;
    }
    return 0;
}

// Returns the exit status: 0 written, 1 the output could not be written, 2 bad usage.
int Run(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err) {
    zm::tools::GeneratorOptions options;
    zm::tools::SeriesOptions series;
    bool isSeries = false;
    std::string output, outputDir;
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
        // Steps past the value, so the loop doesn't read it as an option, even if it starts with
        // dashes.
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
        else if (arg == "--series") {
            ok = ParseNumber(value, series.turns);
            isSeries = true;
        } else if (arg == "--city-change-percent")
            ok = ParseNumber(value, series.cityChangePercent);
        else if (arg == "--output-dir")
            outputDir = std::string(value);
        else if (arg == "--season") {
            const auto season = zm::tools::SeasonFromWord(value);
            ok = season.has_value();
            if (ok) options.season = *season;
        } else
            return bad("unknown option " + std::string(arg));
        if (!ok) return bad("bad value '" + std::string(value) + "' for " + std::string(arg));
    }

    // The first test is true when just one of the two is given. An empty folder name counts as not
    // given.
    if (isSeries != !outputDir.empty() || (isSeries && !output.empty()))
        return bad("--series and --output-dir go together, without --output");
    std::string report;
    try {
        // Inside the try because GenerateSeries also throws on options out of range; it does so
        // before any file is written.
        if (isSeries) return WriteSeries(options, series, outputDir, err);
        report = zm::tools::GenerateReport(options);
    } catch (const std::invalid_argument& e) {
        return bad(e.what());
    }

    if (output.empty()) {
        out.write(report.data(), static_cast<std::streamsize>(report.size()));
        // Flushed before the stream is tested, so that a failed write still gives status 1.
        out.flush();
        return out ? 0 : 1;
    }
    return WriteFile(output, report, err) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // The views point into argv, which lasts as long as the program, so no text is copied here.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return Run(args, std::cout, std::cerr);
}
