// The history load: the files of the paths, loaded on several threads, and the
// choice of the country and of one report a turn.
#include "history/History.h"

#include "base/Encoding.h"
#include "base/UserError.h"

#include "history/TrendTable.h"
#include "history/WorkerThreads.h"
#include "report/Messages.h"

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <set>
#include <system_error>
#include <thread>

#include <sys/stat.h>

namespace zm {
namespace {

namespace fs = std::filesystem;

// What became of one file.
struct Outcome {
    std::optional<LoadedReport> report;
    std::string error;
    std::vector<std::string> warnings;
    // The load ran out of memory or was refused for want of it, no fault of
    // the file: what the history load ends with if it happens to a load alone.
    std::exception_ptr memoryShort;
};

Outcome LoadOne(const std::string& file, const HistoryOptions& options, MemoryProbe& memory) {
    Outcome outcome;
    CollectingObserver observer;
    LoadServices services{observer, memory};
    try {
        // Only the figures are kept: the pages and the turn facts go here, so
        // that memory grows with a few hundred bytes a network and turn.
        LoadedTurn loaded = LoadTurnFile(file, options.load, services);
        const std::size_t errors = CountFindings(loaded.findings).errors;
        std::string errorsSummary = Cp1252ToUtf8(ErrorsSummary(loaded.findings, "The report"));
        TurnFigures figures = TrendFiguresOf(loaded.facts);
        std::error_code ec;
        const fs::file_time_type modified = fs::last_write_time(file, ec);
        outcome.report = LoadedReport{file, std::move(figures), ec ? fs::file_time_type::min() : modified};
        outcome.report->errors = errors;
        outcome.report->errorsSummary = std::move(errorsSummary);
    } catch (const MemoryExhaustedError&) {
        outcome.memoryShort = std::current_exception();
    } catch (const NotEnoughMemoryError& e) {
        outcome.memoryShort = std::make_exception_ptr(UserError(file + ": " + e.what()));
    } catch (const UserError& e) {
        outcome.error = e.what();
    } catch (const std::bad_alloc&) {
        outcome.memoryShort = std::make_exception_ptr(MemoryExhaustedError(std::string(kMemoryExhausted)));
    } catch (const std::exception& e) {
        outcome.error = e.what();
    }
    outcome.warnings = std::move(observer.warnings);
    return outcome;
}

// Hands the files to the loads, as many at once as memory allows: a load that
// ran short of memory beside others goes back to the front of the queue, and
// fewer run at once from then on, down to one.
class LoadQueue {
public:
    LoadQueue(std::size_t files, unsigned atOnce) : outcomes_(files), startedAt_(files), atOnce_(atOnce) {
        for (std::size_t i = 0; i < files; ++i) waiting_.push_back(i);
        // A loading thread's Done allocates nothing: memory that runs out there
        // would end the program.
        finished_.reserve(files);
    }

    // The next file to load, once there is room for its load; none when every
    // file is done, the loads were stopped or one ran out of memory alone.
    // With `wait` false it never waits (for a caller that loads one at a time).
    std::optional<std::size_t> Take(bool wait) {
        std::unique_lock lock(mutex_);
        if (wait) {
            changed_.wait(lock, [&] {
                return Over() || (NoneWaiting() && running_ == 0) || (!NoneWaiting() && running_ < atOnce_);
            });
        }
        if (Over() || NoneWaiting()) return std::nullopt;
        const std::size_t i = waiting_[next_++];
        startedAt_[i] = {++started_, running_++ == 0};
        return i;
    }

    void Done(std::size_t i, Outcome outcome) {
        const std::lock_guard lock(mutex_);
        --running_;
        // Alone: no other load ran beside it, from its start to its end.
        const bool alone = startedAt_[i].second && startedAt_[i].first == started_;
        if (outcome.memoryShort && !alone) {
            waiting_[--next_] = i; // the place of a file taken before it
            atOnce_ = std::max(1u, std::min(atOnce_ - 1, running_));
        } else {
            if (outcome.memoryShort && !memoryShort_) memoryShort_ = outcome.memoryShort;
            outcomes_[i] = std::move(outcome);
            finished_.push_back(i);
        }
        changed_.notify_all();
    }

    // No further file is begun.
    void Stop() {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
        changed_.notify_all();
    }

    // The files finished since the last call. With `wait`, waits for one, and
    // is empty only when no load runs and none will.
    std::vector<std::size_t> Finished(bool wait) {
        std::unique_lock lock(mutex_);
        if (wait) {
            changed_.wait(lock, [&] { return !finished_.empty() || (running_ == 0 && (Over() || NoneWaiting())); });
        }
        std::vector<std::size_t> ready(finished_.begin(), finished_.end());
        finished_.clear(); // keeps its room
        return ready;
    }

    bool Stopped() {
        const std::lock_guard lock(mutex_);
        return stopped_;
    }
    // What a load that ran short of memory alone ended with; null when none did.
    std::exception_ptr MemoryShort() const { return memoryShort_; }
    std::vector<std::optional<Outcome>> TakeOutcomes() { return std::move(outcomes_); }

private:
    bool Over() const { return stopped_ || memoryShort_ != nullptr; }
    bool NoneWaiting() const { return next_ == waiting_.size(); }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::size_t> waiting_; // the files from next_ on wait
    std::size_t next_ = 0;
    std::vector<std::size_t> finished_;
    std::vector<std::optional<Outcome>> outcomes_;
    std::vector<std::pair<std::uint64_t, bool>> startedAt_; // a file's load: its start's count, begun alone
    std::uint64_t started_ = 0;                             // loads begun so far
    unsigned atOnce_;
    unsigned running_ = 0;
    bool stopped_ = false;
    std::exception_ptr memoryShort_;
};

// What a loading thread reserves beside its load: its stack and the heap the
// C library gives each thread (64 MB of address space on 64-bit Linux).
constexpr std::uint64_t kThreadReserve = std::uint64_t{72} << 20;

// As many loads at once as the memory left holds, each the need of the largest
// report and its thread's reserve; one at the least.
unsigned LoadsThatFit(const std::vector<std::string>& files, const HistoryOptions& options) {
    std::uint64_t largest = 0;
    for (const std::string& file : files) {
        std::error_code ec;
        const std::uintmax_t size = fs::file_size(file, ec);
        if (!ec) largest = std::max<std::uint64_t>(largest, size);
    }
    const std::uint64_t each = MemoryToLoad(largest) + kThreadReserve;
    return static_cast<unsigned>(std::clamp<std::uint64_t>(options.memoryLeft() / each, 1, UINT_MAX));
}

// Runs LoadOne over the files on the loading threads; the caller's thread
// hears of each file as it is done and may stop the rest. Without a loading
// thread the caller's thread loads them itself, one by one.
std::vector<std::optional<Outcome>> LoadAll(const std::vector<std::string>& files, const HistoryOptions& options,
                                            HistoryProgress& progress, bool& cancelled) {
    unsigned wanted = options.threads ? options.threads : std::max(1u, std::thread::hardware_concurrency());
    wanted = static_cast<unsigned>(std::min<std::size_t>(wanted, files.size()));
    wanted = std::min(wanted, LoadsThatFit(files, options));
    LoadQueue queue(files.size(), std::max(1u, wanted));
    const auto loadOne = [&](std::size_t i, MemoryProbe& memory) {
        Outcome outcome = LoadOne(files[i], options, memory);
        if (outcome.memoryShort) options.releaseMemory();
        queue.Done(i, std::move(outcome));
    };
    WorkerThreads threads(wanted, [&] {
        const std::unique_ptr<MemoryProbe> memory = options.memoryProbe();
        while (const std::optional<std::size_t> i = queue.Take(true)) loadOne(*i, *memory);
    });
    const std::unique_ptr<MemoryProbe> ownMemory = threads.empty() ? options.memoryProbe() : nullptr;

    std::size_t done = 0;
    for (;;) {
        std::vector<std::size_t> ready;
        if (ownMemory) {
            const std::optional<std::size_t> i = queue.Take(false);
            if (!i) break;
            loadOne(*i, *ownMemory);
            ready = queue.Finished(false);
        } else {
            ready = queue.Finished(true);
            if (ready.empty()) break;
        }
        for (std::size_t i : ready) {
            progress.FileLoaded(++done, files.size(), files[i]);
            if (!queue.Stopped() && progress.Cancelled()) queue.Stop();
        }
    }
    threads.Join();
    if (const std::exception_ptr memoryShort = queue.MemoryShort()) std::rethrow_exception(memoryShort);
    cancelled = queue.Stopped() && done < files.size();
    return queue.TakeOutcomes();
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

std::vector<std::string> OnceEach(const std::vector<std::string>& files,
                                  std::vector<std::pair<std::size_t, SkippedFile>>& twice) {
    std::vector<std::string> once;
    std::set<std::pair<dev_t, ino_t>> seen;
    for (std::size_t i = 0; i < files.size(); ++i) {
        struct stat st {};
        // A file that cannot be looked at is loaded, which says why.
        if (::stat(files[i].c_str(), &st) == 0 && !seen.insert({st.st_dev, st.st_ino}).second) {
            twice.push_back({i + 1, {files[i], "given twice"}});
            continue;
        }
        once.push_back(files[i]);
    }
    return once;
}

History LoadHistory(const std::vector<std::string>& paths, const HistoryOptions& options, HistoryProgress& progress) {
    std::vector<SkippedFile> skipped;
    const std::vector<std::string> named = HistoryFiles(paths, skipped);
    std::vector<std::pair<std::size_t, SkippedFile>> twice;
    const std::vector<std::string> files = OnceEach(named, twice);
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
    for (std::size_t i = 0; i < named.size(); ++i) place.try_emplace(named[i], i + 1);
    std::vector<std::pair<std::size_t, SkippedFile>> inOrder = std::move(twice);
    for (SkippedFile& file : history.skipped) {
        const auto at = place.find(file.file);
        inOrder.push_back({at == place.end() ? 0 : at->second, std::move(file)});
    }
    std::stable_sort(inOrder.begin(), inOrder.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    history.skipped.clear();
    for (auto& entry : inOrder) history.skipped.push_back(std::move(entry.second));
    history.warnings.insert(history.warnings.begin(), warnings.begin(), warnings.end());
    history.cancelled = cancelled;
    return history;
}

History ChooseHistory(std::vector<LoadedReport> reports, std::vector<SkippedFile> skipped) {
    History history;
    std::vector<std::pair<std::size_t, SkippedFile>> dropped; // by the report's place among the files
    const auto drop = [&](std::size_t i, std::string reason) {
        dropped.push_back({i, {reports[i].file, std::move(reason)}});
    };
    const auto turnOf = [&](std::size_t i) { return *reports[i].figures.heading.turn; };
    const auto countryOf = [&](std::size_t i) -> const std::string& { return reports[i].figures.heading.country; };
    const auto newer = [&](std::size_t a, std::size_t b) {
        if (turnOf(a) != turnOf(b)) return turnOf(a) > turnOf(b);
        return reports[a].modified > reports[b].modified;
    };
    // Of two reports of a turn, the one that counts: without errors, then the newer.
    const auto better = [&](std::size_t a, std::size_t b) {
        if ((reports[a].errors == 0) != (reports[b].errors == 0)) return reports[a].errors == 0;
        return reports[a].modified >= reports[b].modified;
    };

    // Reports without a turn number cannot be put in order.
    std::vector<std::size_t> numbered;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        if (reports[i].figures.heading.turn)
            numbered.push_back(i);
        else
            drop(i, "its turn \"" + Display(reports[i].figures.heading.turnText) + "\" is not a number");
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
        if (better(i, place->second)) std::swap(older, place->second);
        const bool cleaner = reports[older].errors > 0 && reports[place->second].errors == 0;
        drop(older, "another report of turn " + std::to_string(turnOf(i)) +
                        (cleaner ? " has no errors: " : " is newer: ") + reports[place->second].file);
    }

    std::sort(dropped.begin(), dropped.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [i, file] : dropped) skipped.push_back(std::move(file));
    history.skipped = std::move(skipped);
    for (const auto& [turn, i] : byTurn) {
        history.turns.push_back({reports[i].file, std::move(reports[i].figures), reports[i].errors});
        if (reports[i].errors > 0) {
            history.warnings.push_back(reports[i].file + ": turn " + std::to_string(turn) +
                                       " is read from a report with errors: " + reports[i].errorsSummary);
        }
    }
    return history;
}

} // namespace zm
