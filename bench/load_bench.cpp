// The core load (report file to Pages) beside a plain line-by-line read of the
// same file, on generated reports of 100 to 30,000 cities. After the runs it
// prints the load : read ratio per size, the 30,000 : 1,000 scaling ratio and
// the steps of a load of the largest, of the pages alone and of the whole turn.
#include "load/ReportLoader.h"
#include "report/LoadMemory.h"
#include "report/LoadServices.h"
#include "tools/ReportGenerator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kSizes[] = {100, 1000, 10000, 30000};

std::string ReportPath(int cities) {
    static const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zm-bench";
    const auto path = dir / ("report-" + std::to_string(cities) + ".txt");
    if (!std::filesystem::exists(path)) {
        std::filesystem::create_directories(dir);
        zm::tools::GeneratorOptions options;
        options.cities = cities;
        options.networks = std::max(1, cities / 10);
        options.seed = 17;
        std::ofstream(path, std::ios::binary) << zm::tools::GenerateReport(options);
    }
    return path.string();
}

void PlainLineRead(benchmark::State& state) {
    const std::string path = ReportPath(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::string line;
        std::size_t lines = 0;
        while (std::getline(in, line)) ++lines;
        benchmark::DoNotOptimize(lines);
    }
}

void CoreLoad(benchmark::State& state) {
    const std::string path = ReportPath(static_cast<int>(state.range(0)));
    zm::LoadObserver observer;
    zm::SystemMemoryProbe memory;
    zm::LoadServices services{observer, memory};
    for (auto _ : state) {
        zm::Pages pages = zm::LoadReportFile(path, {}, services);
        benchmark::DoNotOptimize(pages);
    }
}

// Notes when each step of a load begins: the file opened (read, and the
// repair step done), each gauge value the load sets before a pass, and the
// progress window closed after the AIC map; the caller marks the start and
// the return.
class PassClock final : public zm::LoadObserver {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kGauges[] = {15, 25, 40, 55, 70, 80, 100};
    static constexpr std::size_t kOpened = 1, kFirstGauge = 2, kClosed = kFirstGauge + std::size(kGauges),
                                 kReturned = kClosed + 1;

    void FileOpened() override { Mark(kOpened); }
    void ProgressGauge(int value) override {
        // Gauge 5 right after the file opened, and the map pass's own steps, mark nothing.
        if (next_ >= kFirstGauge && next_ < kClosed && value == kGauges[next_ - kFirstGauge]) Mark(next_);
    }
    void ProgressShown(bool shown) override {
        if (!shown && next_ == kClosed) Mark(kClosed);
    }
    void Mark(std::size_t mark) {
        at[mark] = Clock::now();
        next_ = mark + 1;
    }
    double Milliseconds(std::size_t step) const {
        return std::chrono::duration<double, std::milli>(at[step + 1] - at[step]).count();
    }
    std::array<Clock::time_point, kReturned + 1> at{};

private:
    std::size_t next_ = 0;
};

// Where the time of a load of the largest report goes, step by step, for the
// pages alone (LoadReportFile, the load timed above) and for the whole turn
// (LoadTurnFile: the pages, the turn facts and the report check, what the
// desktop, --json and --csv load): the shortest time of each step over
// several loads of each, taken in turns.
void PrintPassTimes(int cities, int loads) {
    const char* names[] = {"read and repair step",
                           "header scan",
                           "city table",
                           "stock and factory tables",
                           "resource lines",
                           "city index",
                           "season and stocks",
                           "production and employment",
                           "AIC map",
                           "networks (turn: facts, check)"};
    constexpr std::size_t kSteps = PassClock::kReturned;
    static_assert(std::size(names) == kSteps);
    std::array<std::array<double, kSteps>, 2> best{};
    for (auto& steps : best) steps.fill(1e300);
    for (int load = 0; load < 2 * loads; ++load) {
        const bool turn = load % 2 == 1;
        PassClock clock;
        zm::SystemMemoryProbe memory;
        zm::LoadServices services{clock, memory};
        clock.Mark(0);
        if (turn) {
            const zm::LoadedTurn loaded = zm::LoadTurnFile(ReportPath(cities), {}, services);
            clock.Mark(PassClock::kReturned);
        } else {
            const zm::Pages pages = zm::LoadReportFile(ReportPath(cities), {}, services);
            clock.Mark(PassClock::kReturned);
        }
        for (std::size_t step = 0; step < kSteps; ++step)
            best[turn][step] = std::min(best[turn][step], clock.Milliseconds(step));
    }
    std::printf("\nsteps of a load, %d cities (shortest of %d loads of each, in turns):\n", cities, loads);
    std::printf("  %-30s %11s %11s\n", "", "pages (ms)", "turn (ms)");
    double sums[2] = {0, 0};
    for (std::size_t step = 0; step < kSteps; ++step) {
        std::printf("  %-30s %11.2f %11.2f\n", names[step], best[0][step], best[1][step]);
        sums[0] += best[0][step];
        sums[1] += best[1][step];
    }
    std::printf("  %-30s %11.2f %11.2f\n", "sum", sums[0], sums[1]);
}

// Keeps the median (or the only) real time of every run by name.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (!aggregate || run.aggregate_name == "median") {
                times[run.run_name.str()] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

BENCHMARK(PlainLineRead)->ArgsProduct({{100, 1000, 10000, 30000}})->Unit(benchmark::kMillisecond);
BENCHMARK(CoreLoad)->ArgsProduct({{100, 1000, 10000, 30000}})->Unit(benchmark::kMillisecond);

// One load in this fresh process, its time on standard output: what a program's
// first load costs, every page of its memory faulted in for the first time.
// One load in a fresh process, its time on standard output: the pages alone
// (what --text prints), or with `turn` the pages, turn facts and findings
// (what --json and --csv write). Run under /usr/bin/time it is also the peak
// memory of a load that writes nothing.
int FirstLoad(const char* report, bool turn) {
    zm::LoadObserver observer;
    zm::SystemMemoryProbe memory;
    zm::LoadServices services{observer, memory};
    const auto start = std::chrono::steady_clock::now();
    if (turn) {
        const zm::LoadedTurn loaded = zm::LoadTurnFile(report, {}, services);
    } else {
        const zm::Pages pages = zm::LoadReportFile(report, {}, services);
    }
    std::printf("%.2f\n", std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    return 0;
}

int main(int argc, char** argv) {
    zm::KeepLoadMemoryBetweenLoads(); // as the programs do
    if (argc == 3 && std::string(argv[1]) == "--first-load") return FirstLoad(argv[2], false);
    if (argc == 3 && std::string(argv[1]) == "--first-turn-load") return FirstLoad(argv[2], true);
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto time = [&](const char* name, int cities) {
        const auto it = reporter.times.find(std::string(name) + "/" + std::to_string(cities));
        return it == reporter.times.end() ? 0.0 : it->second;
    };
    std::printf("\n%-8s %14s %14s %8s\n", "cities", "read (ms)", "load (ms)", "ratio");
    for (int cities : kSizes) {
        const double read = time("PlainLineRead", cities), load = time("CoreLoad", cities);
        if (read > 0 && load > 0) std::printf("%-8d %14.3f %14.3f %8.2f\n", cities, read, load, load / read);
    }
    if (time("CoreLoad", 1000) > 0 && time("CoreLoad", 30000) > 0) {
        std::printf("scaling 30000:1000 cities: %.1f (linear is 30)\n",
                    time("CoreLoad", 30000) / time("CoreLoad", 1000));
    }
    PrintPassTimes(30000, 7);
    benchmark::Shutdown();
    return 0;
}
