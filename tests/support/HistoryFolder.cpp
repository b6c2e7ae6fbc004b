// The history test folder, written from the generator's series of turns.
#include "support/HistoryFolder.h"

#include "tools/ReportGenerator.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace zm::test {
namespace {

namespace fs = std::filesystem;

// Fills a temporary folder with generated reports in the constructor and deletes it in the
// destructor. Fixed seeds feed the generator, and turn 3 is altered in memory before the series is
// written. Files are written in binary mode, which keeps the reports' CRLF line ends as they are.
void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

tools::GeneratorOptions Turn1(std::uint64_t seed) {
    tools::GeneratorOptions options;
    options.cities = 40;
    options.networks = 4;
    options.seed = seed;
    options.turn = 1;
    options.country = HistoryFolder::kCountry;
    return options;
}

// Makes the first AIC3 city of the report the centre of a network of its own
// (no other city links to an AIC3 city); returns its name.
std::string NewNetworkCentre(std::string& report) {
    for (std::size_t start = 0, end; (end = report.find("\r\n", start)) != std::string::npos; start = end + 2) {
        std::string line = report.substr(start, end - start);
        // Indexes count from 0: 60 is the slash in column 61, 22 the AIC level in column 23. The
        // length test comes first so that neither is read past the end.
        if (line.size() < 61 || line[0] != 'x' || line[60] != '/' || line[22] != '3') continue;
        line[22] = '1';
        // Blanks the 17 columns of the AIC link. The line keeps its length, so the rest of the
        // report does not shift.
        line.replace(29, 17, 17, ' ');
        report.replace(start, end - start, line);
        const std::string name = line.substr(1, 16);
        return name.substr(0, name.find_last_not_of(' ') + 1);
    }
    throw std::logic_error("the report has no AIC3 city");
}

} // namespace

HistoryFolder::HistoryFolder() {
    std::string pattern = (fs::temp_directory_path() / "zm-history-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    path_ = pattern;

    std::vector<std::string> turns = tools::GenerateSeries(Turn1(21), {.turns = 5});
    turn3Network = NewNetworkCentre(turns[2]);
    for (std::size_t k = 0; k < turns.size(); ++k) Write(File(kTurnFiles[k]), turns[k]);

    Write(File(kOlderTurn4), tools::GenerateSeries(Turn1(22), {.turns = 4}).back());
    // Set an hour behind d.txt explicitly, since files written moments apart could carry the same
    // time.
    fs::last_write_time(File(kOlderTurn4), fs::last_write_time(File(kTurnFiles[3])) - std::chrono::hours(1));

    tools::GeneratorOptions other = Turn1(23);
    other.country = "Vostrania";
    other.turn = 2;
    Write(File(kOtherCountry), tools::GenerateReport(other));
    Write(File(kNotAReport), "Orders for next turn: hold the line.\n");
    fs::create_directory(File("older"));
    // Continues the main series with turn 6, so a reader that went into subfolders would show a
    // turn too many.
    Write(File("older/turn-06.txt"), tools::GenerateSeries(Turn1(21), {.turns = 6}).back());
}

HistoryFolder::~HistoryFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

} // namespace zm::test
