// The history load: the files of the paths, loaded on several threads, and the
// choice of the country and of one report a turn.
#include "history/History.h"

#include "base/Encoding.h"
#include "base/LoadError.h"
#include "history/WorkerThreads.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <thread>

namespace zm {
namespace {

namespace fs = std::filesystem;

// Collects the messages one load shows without stopping.
class WarningList final : public LoadObserver {
public:
    void Warning(const std::string& message) override { messages.push_back(message); }
    std::vector<std::string> messages;
};

// What became of one file.
struct Outcome {
    std::optional<LoadedReport> report;
    std::string error;
    std::vector<std::string> warnings;
};

Outcome LoadOne(const std::string& file, const HistoryOptions& options, MemoryProbe& memory) {
    Outcome outcome;
    WarningList observer;
    LoadServices services{observer, memory};
    try {
        LoadedTurn loaded = LoadTurnFile(file, options.load, services);
        std::error_code ec;
        const fs::file_time_type modified = fs::last_write_time(file, ec);
        // Only the facts are kept: the pages go here, so that memory grows with
        // the facts of the reports, not their pages.
        outcome.report = LoadedReport{file, std::move(loaded.facts), ec ? fs::file_time_type::min() : modified};
    } catch (const LoadError& e) {
        outcome.error = e.what();
    } catch (const std::bad_alloc&) {
        outcome.error = "there was not enough memory to load it";
    } catch (const std::exception& e) {
        outcome.error = e.what();
    }
    outcome.warnings = std::move(observer.messages);
    return outcome;
}

// Runs LoadOne over the files on `threads` threads; the caller's thread hears
// of each file as it is done and may stop the rest.
std::vector<std::optional<Outcome>> LoadAll(const std::vector<std::string>& files, const HistoryOptions& options,
                                            HistoryProgress& progress, bool& cancelled) {
    std::vector<std::optional<Outcome>> outcomes(files.size());
    unsigned threads = options.threads ? options.threads : std::max(1u, std::thread::hardware_concurrency());
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, files.size()));

    std::atomic<std::size_t> next{0};
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::size_t> finished;
    unsigned running = threads;

    auto work = [&] {
        const std::unique_ptr<MemoryProbe> memory = options.memoryProbe();
        for (std::size_t i; !stop && (i = next++) < files.size();) {
            Outcome outcome = LoadOne(files[i], options, *memory);
            const std::lock_guard lock(mutex);
            outcomes[i] = std::move(outcome);
            finished.push_back(i);
            changed.notify_one();
        }
        const std::lock_guard lock(mutex);
        --running;
        changed.notify_one();
    };
    const WorkerThreads workers(threads, work);

    std::size_t done = 0;
    for (;;) {
        std::vector<std::size_t> ready;
        bool over = false;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return !finished.empty() || running == 0; });
            ready.swap(finished);
            over = running == 0;
        }
        for (std::size_t i : ready) {
            progress.FileLoaded(++done, files.size(), files[i]);
            if (!stop && progress.Cancelled()) stop = true;
        }
        if (over) break;
    }
    cancelled = stop && done < files.size();
    return outcomes;
}

std::string Display(const std::string& reportText) { return Cp1252ToUtf8(reportText); }

} // namespace

std::vector<std::string> HistoryFiles(const std::vector<std::string>& paths, std::vector<SkippedFile>& skipped) {
    std::vector<std::string> files;
    for (const std::string& path : paths) {
        std::error_code ec;
        if (!fs::is_directory(path, ec)) {
            // The load says what is wrong with a path that is no readable file.
            files.push_back(path);
            continue;
        }
        std::vector<std::string> inFolder;
        for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code typeError;
            if (it->is_regular_file(typeError)) inFolder.push_back(it->path().string());
        }
        if (ec) {
            skipped.push_back({path, "the folder cannot be read: " + ec.message()});
            continue;
        }
        std::sort(inFolder.begin(), inFolder.end());
        files.insert(files.end(), inFolder.begin(), inFolder.end());
    }
    return files;
}

History LoadHistory(const std::vector<std::string>& paths, const HistoryOptions& options, HistoryProgress& progress) {
    std::vector<SkippedFile> skipped;
    const std::vector<std::string> files = HistoryFiles(paths, skipped);
    bool cancelled = false;
    std::vector<std::optional<Outcome>> outcomes = LoadAll(files, options, progress, cancelled);

    std::vector<LoadedReport> reports;
    std::vector<std::string> warnings;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!outcomes[i]) continue; // not started before the load was cancelled
        Outcome& outcome = *outcomes[i];
        for (const std::string& warning : outcome.warnings) warnings.push_back(files[i] + ": " + warning);
        if (outcome.report)
            reports.push_back(std::move(*outcome.report));
        else
            skipped.push_back({files[i], outcome.error});
    }
    History history = ChooseHistory(std::move(reports), std::move(skipped));
    // Named in the order the files were given (a folder that could not be read first).
    std::map<std::string, std::size_t> place;
    for (std::size_t i = 0; i < files.size(); ++i) place.try_emplace(files[i], i + 1);
    std::stable_sort(history.skipped.begin(), history.skipped.end(), [&](const SkippedFile& a, const SkippedFile& b) {
        const auto at = [&](const SkippedFile& s) { return place.contains(s.file) ? place[s.file] : 0; };
        return at(a) < at(b);
    });
    history.warnings = std::move(warnings);
    history.cancelled = cancelled;
    return history;
}

History ChooseHistory(std::vector<LoadedReport> reports, std::vector<SkippedFile> skipped) {
    History history;
    std::vector<std::pair<std::size_t, SkippedFile>> dropped; // by the report's place among the files
    const auto drop = [&](std::size_t i, std::string reason) {
        dropped.push_back({i, {reports[i].file, std::move(reason)}});
    };
    const auto turnOf = [&](std::size_t i) { return *reports[i].facts.heading.turn; };
    const auto countryOf = [&](std::size_t i) -> const std::string& { return reports[i].facts.heading.country; };
    const auto newer = [&](std::size_t a, std::size_t b) {
        if (turnOf(a) != turnOf(b)) return turnOf(a) > turnOf(b);
        return reports[a].modified > reports[b].modified;
    };

    // Reports without a turn number cannot be put in order.
    std::vector<std::size_t> numbered;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        if (reports[i].facts.heading.turn)
            numbered.push_back(i);
        else
            drop(i, "its turn \"" + Display(reports[i].facts.heading.turnText) + "\" is not a number");
    }

    // The country of most reports; on a tie, that of the newest report.
    std::map<std::string, std::pair<std::size_t, std::size_t>> countries; // country -> count, newest report
    for (std::size_t i : numbered) {
        const auto [tally, fresh] = countries.try_emplace(countryOf(i), 0, i);
        ++tally->second.first;
        if (newer(i, tally->second.second)) tally->second.second = i;
    }
    const std::pair<std::size_t, std::size_t>* best = nullptr;
    for (const auto& [country, tally] : countries) {
        if (!best || tally.first > best->first || (tally.first == best->first && newer(tally.second, best->second)))
            best = &tally;
    }
    if (best) history.country = countryOf(best->second);

    // One report a turn: of two files of a turn, the newer counts (the later
    // one given, when both are as new).
    std::map<Figure, std::size_t> byTurn;
    for (std::size_t i : numbered) {
        if (countryOf(i) != history.country) {
            drop(i, "a report of " + Display(countryOf(i)) + ", not of " + Display(history.country));
            continue;
        }
        const auto [place, fresh] = byTurn.try_emplace(turnOf(i), i);
        if (fresh) continue;
        std::size_t older = i;
        if (reports[i].modified >= reports[place->second].modified) std::swap(older, place->second);
        drop(older,
             "another report of turn " + std::to_string(turnOf(i)) + " is newer: " + reports[place->second].file);
    }

    std::sort(dropped.begin(), dropped.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [i, file] : dropped) skipped.push_back(std::move(file));
    history.skipped = std::move(skipped);
    for (const auto& [turn, i] : byTurn) history.turns.push_back({reports[i].file, std::move(reports[i].facts)});
    return history;
}

} // namespace zm
