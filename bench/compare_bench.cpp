// The comparison of two turns beside the two loads it needs, on two successive
// generated turns of one country of 30,000 cities (every city's figures moved a
// little, a city now and then gained or lost). After the runs it prints what
// the comparison adds to the loads, (loads + comparison) : loads, taken round by
// round: each round loads both turns and compares them, timing each step, so
// that a busy spell of a shared machine weighs on both sides of the ratio.
#include "compare/TurnComparison.h"
#include "load/ReportLoader.h"
#include "report/LoadMemory.h"
#include "report/LoadServices.h"
#include "tools/ReportGenerator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kCities = 30000;

// The earlier and the later turn's report files, made once.
const std::pair<std::string, std::string>& Turns() {
    static const std::pair<std::string, std::string> turns = [] {
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zm-bench";
        const auto earlier = dir / "turn-11-30000.txt", later = dir / "turn-12-30000.txt";
        if (!std::filesystem::exists(earlier) || !std::filesystem::exists(later)) {
            std::filesystem::create_directories(dir);
            zm::tools::GeneratorOptions first;
            first.cities = kCities - 100; // room for the cities a turn may gain
            first.networks = first.cities / 10;
            first.seed = 17;
            first.turn = 11;
            const std::vector<std::string> reports = zm::tools::GenerateSeries(first, {.turns = 2});
            std::ofstream(earlier, std::ios::binary) << reports[0];
            std::ofstream(later, std::ios::binary) << reports[1];
        }
        return std::pair{earlier.string(), later.string()};
    }();
    return turns;
}

zm::LoadedTurn Load(const std::string& path) {
    zm::LoadObserver observer;
    zm::SystemMemoryProbe memory;
    zm::LoadServices services{observer, memory};
    return zm::LoadTurnFile(path, {}, services);
}

void TwoLoads(benchmark::State& state) {
    for (auto _ : state) {
        const zm::LoadedTurn earlier = Load(Turns().first);
        const zm::LoadedTurn later = Load(Turns().second);
        benchmark::DoNotOptimize(earlier.facts.cities.data());
        benchmark::DoNotOptimize(later.facts.cities.data());
    }
}

void TwoLoadsAndComparison(benchmark::State& state) {
    for (auto _ : state) {
        const zm::LoadedTurn earlier = Load(Turns().first);
        const zm::LoadedTurn later = Load(Turns().second);
        const zm::TurnComparison comparison = zm::CompareTurns(earlier.facts, later.facts);
        benchmark::DoNotOptimize(comparison.citiesChanged.data());
    }
}

// The comparison alone, of the two turns' facts loaded once.
void Comparison(benchmark::State& state) {
    const zm::LoadedTurn earlier = Load(Turns().first);
    const zm::LoadedTurn later = Load(Turns().second);
    std::size_t fields = 0;
    for (auto _ : state) {
        const zm::TurnComparison comparison = zm::CompareTurns(earlier.facts, later.facts);
        fields = 0;
        for (const zm::CityChange& city : comparison.citiesChanged) fields += city.fields.size();
        benchmark::DoNotOptimize(fields);
    }
    state.counters["changed_fields"] = static_cast<double>(fields);
}

// Keeps the median (or the only) real time of every run by name.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name == "median") {
                times[run.run_name.str()] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

double Milliseconds(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median over `rounds` of the two loads, the comparison and their ratio.
void PrintPairedRatio(int rounds) {
    std::vector<double> loads, comparisons, ratios;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        const zm::LoadedTurn earlier = Load(Turns().first);
        const zm::LoadedTurn later = Load(Turns().second);
        const auto loaded = std::chrono::steady_clock::now();
        const zm::TurnComparison comparison = zm::CompareTurns(earlier.facts, later.facts);
        const auto compared = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(comparison.citiesChanged.data());
        loads.push_back(Milliseconds(start, loaded));
        comparisons.push_back(Milliseconds(loaded, compared));
        ratios.push_back(Milliseconds(start, compared) / loads.back());
    }
    std::printf("\nround by round, median of %d: two loads %.1f ms, the comparison %.1f ms, "
                "(loads + comparison) : loads %.2f\n",
                rounds, Median(loads), Median(comparisons), Median(ratios));
}

} // namespace

BENCHMARK(TwoLoads)->Unit(benchmark::kMillisecond);
BENCHMARK(TwoLoadsAndComparison)->Unit(benchmark::kMillisecond);
BENCHMARK(Comparison)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    zm::KeepLoadMemoryBetweenLoads(); // as the programs do
    benchmark::Initialize(&argc, argv);
    Turns();
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double loads = reporter.times["TwoLoads"], both = reporter.times["TwoLoadsAndComparison"];
    if (loads > 0 && both > 0) {
        std::printf("\nmedians: two loads %.1f ms, with the comparison %.1f ms: %.2f\n", loads, both, both / loads);
    }
    PrintPairedRatio(15);
    benchmark::Shutdown();
    return 0;
}
