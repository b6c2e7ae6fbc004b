// zolmark-generate: writes a synthetic turn result file to standard output or
// to a file, or a series of turns of one country into a folder.
#include "tools/ReportGenerator.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Turns command-line words into generator settings, has the report library build the text, and
// writes the bytes out. main hands the words to Run, which lets CLI11 split them into options and
// values, then applies the values itself through a table of setters that fill the shared settings.
// Only after that does it check which options fit together and choose between a numbered series in
// a folder, one file and standard output. Complaints go to the error stream, so they don't mix
// with a report on standard output.
constexpr std::string_view Usage =
    "usage: zolmark-generate [--cities N] [--seed S] [--networks K] [--season WORD]\n"
    "                        [--turn T] [--country NAME] [--tech-level L]\n"
    "                        [--security-level L] [--occupied-percent P] [--no-occupied]\n"
    "                        [--missing-percent P] [--ctrl-z] [--output FILE]\n"
    "       zolmark-generate [the options above] --series N [--city-change-percent P]\n"
    "                        --output-dir DIR      (turn-TT.txt for each of N turns)\n";

template <typename T>
bool ParseNumber(std::string_view text, T& value) {
    // from_chars stops at the first character it can't use, so the end pointer is compared too:
    // "12x" stops after 12 and is refused. A number too large for T is refused through ec. A
    // refused text may still have changed value, as "12x" does.
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

bool WriteFile(const std::string& path, const std::string& bytes, std::ostream& err) {
    // Binary mode keeps the bytes as generated, with no line-end translation.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the check below also sees errors that show up only then, such
    // as a full disk. A failed open leaves the stream failed as well, so one test covers all three
    // steps.
    file.close();
    if (!file) err << "zolmark-generate: cannot write " << path << '\n';
    return static_cast<bool>(file);
}

// turn-01.txt, turn-02.txt, ... in the folder, made if it is missing.
int WriteSeries(const zm::tools::GeneratorOptions& first, const zm::tools::SeriesOptions& series,
                const std::string& directory, std::ostream& err) {
    // Generated before the folder is made, so settings refused with an exception leave no new
    // folder behind.
    const std::vector<std::string> reports = zm::tools::GenerateSeries(first, series);
    std::error_code ec;
    // The error code is not examined here; if the folder can't be made, the first WriteFile fails
    // and reports it.
    std::filesystem::create_directories(directory, ec);
    for (std::size_t k = 0; k < reports.size(); ++k) {
        char name[16];
        // Numbering starts at the first turn, not at 1: turn 9 with three reports gives
        // turn-09.txt, turn-10.txt and turn-11.txt.
        std::snprintf(name, sizeof name, "turn-%02d.txt", first.turn + static_cast<int>(k));
        // Stops at the first failure; files already written stay.
        if (!WriteFile((std::filesystem::path(directory) / name).string(), reports[k], err)) return 1;
    }
    return 0;
}

// --help prints the usage above, not CLI11's text.
class UsageText final : public CLI::FormatterBase {
public:
    std::string make_help(const CLI::App*, std::string, CLI::AppFormatMode) const override {
        return std::string(Usage);
    }
};

// Returns the exit status: 0 written, 1 the output could not be written, 2 bad usage.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    zm::tools::GeneratorOptions options;
    zm::tools::SeriesOptions series;
    bool isSeries = false;
    std::string output, outputDir;
    // Returns the status as well as printing, so a caller can leave with a single return
    // statement.
    auto bad = [&err](std::string_view why) {
        err << "zolmark-generate: " << why << '\n' << Usage;
        return 2;
    };
    // What each option sets from its value; false when the value is no good.
    const std::map<std::string, std::function<bool(const std::string&)>> setters = {
        {"--cities", [&](const std::string& v) { return ParseNumber(v, options.cities); }},
        {"--seed", [&](const std::string& v) { return ParseNumber(v, options.seed); }},
        {"--networks", [&](const std::string& v) { return ParseNumber(v, options.networks); }},
        {"--turn", [&](const std::string& v) { return ParseNumber(v, options.turn); }},
        {"--tech-level", [&](const std::string& v) { return ParseNumber(v, options.techLevel); }},
        {"--security-level", [&](const std::string& v) { return ParseNumber(v, options.securityLevel); }},
        {"--occupied-percent", [&](const std::string& v) { return ParseNumber(v, options.occupiedPercent); }},
        {"--missing-percent", [&](const std::string& v) { return ParseNumber(v, options.missingDetailPercent); }},
        {"--country",
         [&](const std::string& v) {
             options.country = v;
             return true;
         }},
        {"--output",
         [&](const std::string& v) {
             output = v;
             return true;
         }},
        {"--series",
         [&](const std::string& v) {
             isSeries = true;
             return ParseNumber(v, series.turns);
         }},
        {"--city-change-percent", [&](const std::string& v) { return ParseNumber(v, series.cityChangePercent); }},
        {"--output-dir",
         [&](const std::string& v) {
             outputDir = v;
             return true;
         }},
        {"--season",
         [&](const std::string& v) {
             const auto season = zm::tools::SeasonFromWord(v);
             if (season) options.season = *season;
             return season.has_value();
         }},
        {"--no-occupied",
         [&](const std::string&) {
             options.occupied = false;
             return true;
         }},
        {"--ctrl-z",
         [&](const std::string&) {
             options.endWithCtrlZ = true;
             return true;
         }},
    };

    // CLI11 reads the words; the values are then set in the order given, the
    // last of an option given twice winning.
    CLI::App app{"", "zolmark-generate"};
    app.formatter(std::make_shared<UsageText>());
    // Unknown words are collected instead of thrown, so that they can be reported below in this
    // program's own wording.
    app.allow_extras();
    for (const auto& [word, set] : setters) {
        CLI::Option* option =
            word == "--no-occupied" || word == "--ctrl-z" ? app.add_flag(word) : app.add_option(word)->expected(1);
        // Keeps the value of each repeat, which the replay below depends on.
        option->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    }
    // CLI11's vector overload takes the words last to first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    bool valueMissing = false;
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help, out, err);
    } catch (const CLI::ArgumentMismatch&) {
        valueMissing = true; // the last word, an option, has no value after it
    }
    if (const auto extra = app.remaining(); !extra.empty()) return bad("unknown option " + extra.front());
    std::map<const CLI::Option*, std::size_t> taken;
    for (const CLI::Option* option : app.parse_order()) {
        // An option given twice appears twice in the parse order, and taken counts how many of its
        // results are used. With --turn 3 --seed 5 --turn 4, the second --turn reads result 1,
        // "4", and overwrites the 3.
        const std::string& value = option->results()[taken[option]++];
        if (!setters.at(option->get_name())(value)) return bad("bad value '" + value + "' for " + option->get_name());
    }
    // Reported after the replay, so a bad value earlier on the line is named first.
    if (valueMissing) return bad("missing value after " + args.back());

    // The first test is an exclusive or: --series 3 alone gives true != false and is refused,
    // while both together give true != true and pass. An empty folder name counts as none given.
    if (isSeries != !outputDir.empty() || (isSeries && !output.empty()))
        return bad("--series and --output-dir go together, without --output");
    std::string report;
    try {
        if (isSeries) return WriteSeries(options, series, outputDir, err);
        report = zm::tools::GenerateReport(options);
    } catch (const std::invalid_argument& e) {
        // Settings the generator refuses end as bad usage, status 2, like a malformed value.
        return bad(e.what());
    }

    if (output.empty()) {
        out.write(report.data(), static_cast<std::streamsize>(report.size()));
        // Flushing first lets the returned status reflect a failed write.
        out.flush();
        return out ? 0 : 1;
    }
    return WriteFile(output, report, err) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // Skips the program name, so args.back() in Run is a word the user typed.
    const std::vector<std::string> args(argv + 1, argv + argc);
    return Run(args, std::cout, std::cerr);
}
