// A team of 10 countries' reports of 3,000 cities (zolmark-report --team and
// its figures) beside the 10 loads it needs, round by round: each round loads
// the 10 files one after another keeping their facts and findings, and makes
// the team of the same files with its figures and every country's networks
// (each first in every other round); the ratio team : loads of each round is
// kept, and their median printed.
// Then the heap the team holds once made, beside what 10 loads hold with their
// pages and with their facts alone.
#include "load/ReportLoader.h"
#include "report/LoadMemory.h"
#include "report/LoadServices.h"
#include "team/TeamFigures.h"
#include "tools/ReportGenerator.h"

#include "SideBySide.h"

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kCountries = 10;
constexpr int kCities = 3000;

std::vector<std::string> TeamFiles() {
    const fs::path dir = fs::temp_directory_path() / "zm-bench" / "team-10x3000";
    fs::create_directories(dir);
    std::vector<std::string> files;
    for (int c = 0; c < kCountries; ++c) {
        zm::tools::GeneratorOptions options;
        options.cities = kCities;
        options.networks = kCities / 10;
        options.seed = 17 + static_cast<std::uint64_t>(c);
        options.turn = 12;
        options.country = "Ally" + std::to_string(c + 1);
        const fs::path path = dir / (options.country + "-12.txt");
        if (!fs::exists(path)) std::ofstream(path, std::ios::binary) << zm::tools::GenerateReport(options);
        files.push_back(path.string());
    }
    return files;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// What a load keeps for the team.
struct Kept {
    zm::TurnFacts facts;
    std::vector<zm::Finding> findings;
};

std::vector<Kept> TenLoads(const std::vector<std::string>& files, zm::LoadServices& services) {
    std::vector<Kept> kept;
    for (const std::string& file : files) {
        zm::LoadedTurn turn = zm::LoadTurnFile(file, {}, services);
        kept.push_back({std::move(turn.facts), std::move(turn.findings)});
    }
    return kept;
}

// The team with everything --team --json writes worked out.
std::size_t TeamWithFigures(const std::vector<std::string>& files, zm::MemoryProbe& memory) {
    zm::HistoryProgress quiet;
    const zm::Team team = zm::LoadTeam(files, {}, memory, quiet);
    std::size_t values = zm::TeamFiguresOf(team.countries).size() + zm::NetworkFigureNames().size();
    for (const zm::TeamCountry& country : team.countries) values += zm::NetworksOf(country.facts).size();
    if (team.countries.size() != files.size()) {
        std::fprintf(stderr, "a country is missing from the team\n");
        std::exit(1);
    }
    return values;
}

std::size_t HeapInUse() { return mallinfo2().uordblks; }

double Megabytes(std::size_t bytes) { return static_cast<double>(bytes) / 1e6; }

} // namespace

int main(int argc, char** argv) {
    zm::KeepLoadMemoryBetweenLoads(); // as the programs do
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const std::vector<std::string> files = TeamFiles();
    zm::LoadObserver observer;
    zm::SystemMemoryProbe memory;
    zm::LoadServices services{observer, memory};
    TenLoads(files, services); // warm-up, as a program that has loaded a report before

    std::vector<double> loads, teams, ratios;
    std::size_t sink = 0;
    for (int r = 0; r < rounds; ++r) {
        const auto loadTen = [&] { sink += TenLoads(files, services).size(); };
        const auto makeTeam = [&] { sink += TeamWithFigures(files, memory); };
        const auto [load, team] = zm::bench::TimedInTurn(r, loadTen, makeTeam);
        loads.push_back(load);
        teams.push_back(team);
        ratios.push_back(team / load);
    }
    std::printf("%d reports of %d cities, %d rounds (sink %zu)\n", kCountries, kCities, rounds, sink);
    std::printf("10 loads, facts kept     %8.1f ms (median)\n", Median(loads));
    std::printf("team with its figures    %8.1f ms (median)\n", Median(teams));
    std::printf("team : loads             %8.3f (median of the rounds' ratios; target at most 1.2)\n", Median(ratios));

    // The heap each holds once made, from a trimmed heap.
    malloc_trim(0);
    std::size_t before = HeapInUse();
    std::vector<zm::LoadedTurn> withPages;
    for (const std::string& file : files) withPages.push_back(zm::LoadTurnFile(file, {}, services));
    const std::size_t pagesHeap = HeapInUse() - before;
    withPages.clear();
    malloc_trim(0);
    before = HeapInUse();
    const std::vector<Kept> facts = TenLoads(files, services);
    const std::size_t factsHeap = HeapInUse() - before;
    malloc_trim(0);
    before = HeapInUse();
    zm::HistoryProgress quiet;
    const zm::Team team = zm::LoadTeam(files, {}, memory, quiet);
    const std::size_t teamHeap = HeapInUse() - before;
    std::printf("heap held: 10 loads with their pages %6.1f MB, their facts and findings %6.1f MB, the team %6.1f MB\n",
                Megabytes(pagesHeap), Megabytes(factsHeap), Megabytes(teamHeap));
    return facts.size() == team.countries.size() ? 0 : 1;
}
