// The history load of a folder of reports (zolmark-report --trends and the
// Trends window) beside the sum of single loads of the same files, on one
// thread and on every core: 52 turns of 1,000 cities and 20 turns of 10,000.
// After the runs it prints history : single loads per folder and the gain of
// every core over one.
#include "history/History.h"
#include "history/TrendTable.h"
#include "load/ReportLoader.h"
#include "report/LoadMemory.h"
#include "report/LoadServices.h"
#include "tools/ReportGenerator.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Folder {
    int turns, cities;
};
constexpr Folder kFolders[] = {{52, 1000}, {20, 10000}};

// The folder of a series of turns of one country, written once.
const std::vector<std::string>& SeriesFiles(int turns, int cities) {
    static std::map<std::pair<int, int>, std::vector<std::string>> made;
    std::vector<std::string>& files = made[{turns, cities}];
    if (!files.empty()) return files;
    const fs::path dir =
        fs::temp_directory_path() / "zm-bench" / ("history-" + std::to_string(turns) + "x" + std::to_string(cities));
    fs::create_directories(dir);
    zm::tools::GeneratorOptions first;
    first.cities = cities;
    first.networks = std::max(1, cities / 10);
    first.seed = 17;
    first.turn = 1;
    const std::vector<std::string> reports = zm::tools::GenerateSeries(first, {turns, 30});
    for (std::size_t k = 0; k < reports.size(); ++k) {
        const fs::path path = dir / ("turn-" + std::to_string(100 + k).substr(1) + ".txt");
        if (!fs::exists(path)) std::ofstream(path, std::ios::binary) << reports[k];
        files.push_back(path.string());
    }
    return files;
}

std::string SeriesDir(int turns, int cities) {
    return fs::path(SeriesFiles(turns, cities).front()).parent_path().string();
}

// Every file of the folder loaded one after another, its figures kept as the history keeps them.
void SingleLoads(benchmark::State& state) {
    const auto& files = SeriesFiles(int(state.range(0)), int(state.range(1)));
    zm::LoadObserver observer;
    zm::SystemMemoryProbe memory;
    zm::LoadServices services{observer, memory};
    for (auto _ : state) {
        std::vector<zm::TurnFigures> figures;
        for (const std::string& file : files)
            figures.push_back(zm::TrendFiguresOf(zm::LoadTurnFile(file, {}, services).facts));
        benchmark::DoNotOptimize(figures);
    }
}

void HistoryLoad(benchmark::State& state, unsigned threads) {
    const std::string dir = SeriesDir(int(state.range(0)), int(state.range(1)));
    zm::HistoryOptions options;
    options.threads = threads;
    options.memoryProbe = [] { return std::make_unique<zm::SystemMemoryProbe>(); };
    for (auto _ : state) {
        zm::HistoryProgress quiet;
        zm::History history = zm::LoadHistory({dir}, options, quiet);
        if (history.turns.size() != std::size_t(state.range(0))) state.SkipWithError("a turn is missing");
        benchmark::DoNotOptimize(history);
    }
}

void HistoryOneThread(benchmark::State& state) { HistoryLoad(state, 1); }
void HistoryEveryCore(benchmark::State& state) { HistoryLoad(state, 0); }

void Folders(benchmark::internal::Benchmark* b) {
    for (const Folder& folder : kFolders) b->Args({folder.turns, folder.cities});
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

// Keeps the median (or the only) real time of every run by name.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name == "median")
                times[run.run_name.str()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

BENCHMARK(SingleLoads)->Apply(Folders);
BENCHMARK(HistoryOneThread)->Apply(Folders);
BENCHMARK(HistoryEveryCore)->Apply(Folders);

int main(int argc, char** argv) {
    zm::KeepLoadMemoryBetweenLoads(); // as the programs do
    for (const Folder& folder : kFolders) SeriesFiles(folder.turns, folder.cities);
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-16s %12s %12s %12s %10s %10s\n", "folder", "single (ms)", "1 thread", "every core", "1 : single",
                "gain");
    for (const Folder& folder : kFolders) {
        const std::string args =
            "/" + std::to_string(folder.turns) + "/" + std::to_string(folder.cities) + "/real_time";
        const double single = reporter.times["SingleLoads" + args], one = reporter.times["HistoryOneThread" + args],
                     every = reporter.times["HistoryEveryCore" + args];
        if (single <= 0 || one <= 0 || every <= 0) continue;
        const std::string name = std::to_string(folder.turns) + " x " + std::to_string(folder.cities);
        std::printf("%-16s %12.1f %12.1f %12.1f %10.2f %10.2f\n", name.c_str(), single, one, every, one / single,
                    one / every);
    }
    std::printf("cores: %u\n", std::thread::hardware_concurrency());
    benchmark::Shutdown();
    return 0;
}
