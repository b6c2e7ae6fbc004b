// zolmark-report --project with 5 edits on a report of 30,000 cities beside
// the load it needs, round by round: each round loads the report keeping its
// facts and findings, and loads it again and projects the next turn with five
// edits (an ADL, an IMDL, the partisans, the population and a FOOD stock of
// five cities), each first in every other round; the ratio
// (load + projection) : load of each round is kept, and their median printed.
#include "facts/FigureCatalogue.h"
#include "load/ReportLoader.h"
#include "projection/Projection.h"
#include "report/LoadMemory.h"
#include "report/LoadServices.h"
#include "tools/ReportGenerator.h"

#include "SideBySide.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kCities = 30000;

std::string ReportFile() {
    const fs::path dir = fs::temp_directory_path() / "zm-bench";
    fs::create_directories(dir);
    const fs::path path = dir / "project-30000.txt";
    if (!fs::exists(path)) {
        zm::tools::GeneratorOptions options;
        options.cities = kCities;
        options.networks = kCities / 10;
        options.seed = 17;
        std::ofstream(path, std::ios::binary) << zm::tools::GenerateReport(options);
    }
    return path.string();
}

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Five edits of five cities, as --set names them.
zm::ProjectionPlan FiveEdits(const zm::TurnFacts& facts) {
    const zm::FigureCatalogue catalogue(facts);
    zm::ProjectionPlan plan;
    const char* fields[] = {"adl=9", "imdl=9", "partisans=0", "pop=50", "stock.FOOD=99999"};
    std::size_t city = 0;
    for (const char* field : fields) {
        while (city < facts.cities.size() && !facts.cities[city].hasStock) ++city;
        zm::AddSetting(catalogue, "city." + catalogue.CityLabel(city++) + "." + field, plan);
    }
    return plan;
}

} // namespace

int main(int argc, char** argv) {
    zm::KeepLoadMemoryBetweenLoads(); // as the programs do
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const std::string file = ReportFile();
    zm::LoadObserver observer;
    zm::SystemMemoryProbe memory;
    zm::LoadServices services{observer, memory};
    zm::LoadTurnFile(file, {}, services); // warm-up, as a program that has loaded a report before

    std::vector<double> loads, projections, alone, ratios;
    std::size_t sink = 0;
    for (int r = 0; r < rounds; ++r) {
        const auto load = [&] { sink += zm::LoadTurnFile(file, {}, services).facts.cities.size(); };
        double projectionAlone = 0;
        const auto project = [&] {
            const zm::LoadedTurn turn = zm::LoadTurnFile(file, {}, services);
            const Clock::time_point start = Clock::now();
            sink += zm::Project(turn.facts, FiveEdits(turn.facts), services).figures.size();
            projectionAlone = Milliseconds(Clock::now() - start);
        };
        const auto [loaded, projected] = zm::bench::TimedInTurn(r, load, project);
        loads.push_back(loaded);
        projections.push_back(projected);
        alone.push_back(projectionAlone);
        ratios.push_back(projected / loaded);
    }
    std::printf("%d cities, %d rounds (sink %zu)\n", kCities, rounds, sink);
    std::printf("load, facts kept               %8.1f ms (median)\n", Median(loads));
    std::printf("load and projection, 5 edits   %8.1f ms (median)\n", Median(projections));
    std::printf("the projection alone           %8.1f ms (median)\n", Median(alone));
    std::printf("(load + projection) : load     %8.3f (median of the rounds' ratios; target at most 2)\n",
                Median(ratios));
    return 0;
}
