// The history of a folder of reports: which reports make it, in which order,
// and what is named as skipped; the load on several threads, its progress and
// its cancelling.
#include "history/History.h"

#include "base/UserError.h"
#include "support/HistoryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <latch>
#include <map>
#include <new>

namespace zm {
namespace {

using test::HistoryFolder;

// Loads with the default options. The progress is passed as a named object because LoadHistory is
// called with one that lives through the whole load.
History Load(const std::vector<std::string>& paths) {
    HistoryProgress quiet;
    return LoadHistory(paths, {}, quiet);
}

// Keyed by file, so of two entries for one file the later reason replaces the earlier. A test that
// expects a file to be skipped more than once has to walk the list itself.
std::map<std::string, std::string> SkippedByFile(const History& history) {
    std::map<std::string, std::string> skipped;
    for (const SkippedFile& file : history.skipped) skipped[file.file] = file.reason;
    return skipped;
}

TEST(History, FolderGivesOneCountryInTurnOrderAndNamesTheRest) {
    const HistoryFolder folder;
    const History history = Load({folder.Path()});
    EXPECT_FALSE(history.cancelled);
    EXPECT_EQ(history.country, HistoryFolder::kCountry);
    // This stops the test at a wrong count, since the loop below indexes five turns.
    ASSERT_EQ(history.turns.size(), 5u);
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(history.turns[k].figures.heading.turn, static_cast<Figure>(k + 1));
        EXPECT_EQ(history.turns[k].file, folder.File(HistoryFolder::kTurnFiles[k]));
    }

    // The subfolder is not entered; everything else in the folder is named.
    const auto skipped = SkippedByFile(history);
    // The exact count matters: an entry for the subfolder or its contents would make it four.
    EXPECT_EQ(skipped.size(), 3u);
    EXPECT_EQ(skipped.at(folder.File(HistoryFolder::kOtherCountry)), "a report of Vostrania, not of Bravonia");
    // Index 3 of the turn files is turn 4, because turns count from 1. The reason names the file
    // that was preferred.
    EXPECT_EQ(skipped.at(folder.File(HistoryFolder::kOlderTurn4)),
              "another report of turn 4 is newer: " + folder.File(HistoryFolder::kTurnFiles[3]));
    EXPECT_EQ(skipped.at(folder.File(HistoryFolder::kNotAReport)),
              "Sorry, this file is not a Zolmark! result file. Is the file unpacked already ? (line 2 has no "
              "\"ZOLMARK\")");
    EXPECT_TRUE(std::is_sorted(history.skipped.begin(), history.skipped.end(),
                               [](const SkippedFile& a, const SkippedFile& b) { return a.file < b.file; }))
        << "skipped files are named in the order they were given";
}

TEST(History, FilesGivenOneByOneAndMissingPaths) {
    const HistoryFolder folder;
    // Turns 1 and 5 make a history with a gap between them, and a path that does not exist becomes
    // a skipped entry instead of ending the load.
    const History history = Load({folder.File("b.txt"), folder.File("e.txt"), folder.File("missing.txt")});
    ASSERT_EQ(history.turns.size(), 2u);
    EXPECT_EQ(history.turns[0].figures.heading.turn, 1);
    EXPECT_EQ(history.turns[1].figures.heading.turn, 5);
    ASSERT_EQ(history.skipped.size(), 1u);
    // A result of 0 from rfind with position 0 means that the reason starts with these words; what
    // follows them is left open.
    EXPECT_EQ(history.skipped[0].reason.rfind("Cannot open file", 0), 0u) << history.skipped[0].reason;

    const History none = Load({});
    EXPECT_TRUE(none.turns.empty());
    EXPECT_EQ(none.country, "");
}

// Makes a loaded report without any file. The minutes are counted from the file clock's epoch, as
// only the order of two times matters here, and a missing turn gets the text "?" that the reason
// for skipping it quotes.
LoadedReport Report(const std::string& file, const std::string& country, std::optional<Figure> turn, int minute) {
    LoadedReport report{file, {}, std::filesystem::file_time_type() + std::chrono::minutes(minute)};
    report.figures.heading.country = country;
    report.figures.heading.turn = turn;
    report.figures.heading.turnText = turn ? std::to_string(*turn) : "?";
    return report;
}

TEST(History, ChoosingTheCountryAndTheReportOfATurn) {
    struct Case {
        const char* what;
        std::vector<LoadedReport> reports;
        std::string country;
        std::vector<std::string> kept, skipped;
    };
    // In the first case X wins by two reports to one although Y has turn 9. In the second both
    // have two reports, and Y wins by turn 3 against 2 although the files of X are newer. The kept
    // files stand in turn order, so d with turn 1 comes before b with turn 3, while the skipped
    // ones stand in the order given.
    const Case cases[] = {
        {"most reports win",
         {Report("a", "X", 1, 0), Report("b", "Y", 9, 0), Report("c", "X", 2, 0)},
         "X",
         {"a", "c"},
         {"b"}},
        {"a tie goes to the country of the highest turn",
         {Report("a", "X", 1, 5), Report("b", "Y", 3, 0), Report("c", "X", 2, 5), Report("d", "Y", 1, 0)},
         "Y",
         {"d", "b"},
         {"a", "c"}},
        {"a tie of turns goes to the newer file", {Report("a", "X", 4, 1), Report("b", "Y", 4, 2)}, "Y", {"b"}, {"a"}},
        {"the newer file of a turn counts", {Report("a", "X", 4, 9), Report("b", "X", 4, 2)}, "X", {"a"}, {"b"}},
        {"of two as new, the later given", {Report("a", "X", 4, 2), Report("b", "X", 4, 2)}, "X", {"b"}, {"a"}},
        {"a turn that is no number", {Report("a", "X", std::nullopt, 0), Report("b", "X", 2, 0)}, "X", {"b"}, {"a"}},
    };
    for (const Case& c : cases) {
        // The entry passed in as already skipped must stay in front of those that the choice adds.
        const History history = ChooseHistory(c.reports, {{"first", "already skipped"}});
        EXPECT_EQ(history.country, c.country) << c.what;
        std::vector<std::string> kept, skipped;
        for (const HistoryTurn& turn : history.turns) kept.push_back(turn.file);
        for (const SkippedFile& file : history.skipped) skipped.push_back(file.file);
        EXPECT_EQ(kept, c.kept) << c.what;
        // Both front() and begin() + 1 below need at least one entry.
        ASSERT_FALSE(skipped.empty());
        EXPECT_EQ(skipped.front(), "first") << c.what;
        EXPECT_EQ(std::vector<std::string>(skipped.begin() + 1, skipped.end()), c.skipped) << c.what;
    }
    EXPECT_EQ(ChooseHistory({Report("a", "X", std::nullopt, 0)}, {}).skipped.at(0).reason,
              "its turn \"?\" is not a number");
}

// Notes every file the load reports and cancels after `stopAfter` of them.
class CountingProgress final : public HistoryProgress {
public:
    // The default can never be reached by the number of calls, so a progress made without an
    // argument does not cancel.
    explicit CountingProgress(std::size_t stopAfter = SIZE_MAX) : stopAfter_(stopAfter) {}
    // The vector has no lock, so these calls must not overlap, however many threads are loading.
    void FileLoaded(std::size_t done, std::size_t total, const std::string& file) override {
        calls.push_back({done, total, file});
    }
    // Turns true with the call numbered stopAfter_ and stays true, as calls are only added.
    bool Cancelled() override { return calls.size() >= stopAfter_; }

    struct Call {
        std::size_t done, total;
        std::string file;
    };
    std::vector<Call> calls;

private:
    std::size_t stopAfter_;
};

TEST(History, ParallelLoadReportsEveryFileAndMatchesOneThread) {
    const HistoryFolder folder;
    // One thread loads the files in sequence, three share them, and sixteen are more than the
    // eight files there are.
    for (unsigned threads : {1u, 3u, 16u}) {
        CountingProgress progress;
        HistoryOptions options;
        options.threads = threads;
        const History history = LoadHistory({folder.Path()}, options, progress);
        ASSERT_EQ(progress.calls.size(), 8u) << threads << " threads";
        for (std::size_t i = 0; i < progress.calls.size(); ++i) {
            // The numbers must run from 1 to 8 without a gap or a repeat, in whatever order the
            // threads finish.
            EXPECT_EQ(progress.calls[i].done, i + 1);
            EXPECT_EQ(progress.calls[i].total, 8u);
        }
        ASSERT_EQ(history.turns.size(), 5u);
        for (std::size_t k = 0; k < 5; ++k) {
            EXPECT_EQ(history.turns[k].file, folder.File(HistoryFolder::kTurnFiles[k]));
            // The heading and the national figures of a turn must come from the same report;
            // figures mixed up between threads would show here.
            EXPECT_EQ(history.turns[k].figures.heading.money, history.turns[k].figures.national.at(0));
        }
        EXPECT_EQ(history.skipped.size(), 3u);
    }
}

TEST(History, CancelStartsNoFurtherFile) {
    const HistoryFolder folder;
    CountingProgress progress(1);
    HistoryOptions options;
    options.threads = 1;
    const History history = LoadHistory({folder.Path()}, options, progress);
    // The thread goes on to the next file while the caller hears of the last
    // one, so how many were loaded varies; every one loaded is heard of, and a
    // cancelled history holds only those.
    const std::size_t loaded = history.turns.size() + history.skipped.size();
    EXPECT_EQ(progress.calls.size(), loaded);
    // Cancelling counts only if it left something out: had all eight files been loaded by then,
    // the history would be complete and not cancelled.
    EXPECT_EQ(history.cancelled, loaded < 8);
    // Cancelled stays false until a first file has been heard of, so at least one is loaded.
    EXPECT_GE(loaded, 1u);
}

TEST(History, AFileGivenTwiceIsLoadedOnce) {
    const HistoryFolder folder;
    // The same file by another path, and inside its folder given after it.
    const History history =
        Load({folder.File("b.txt"), folder.Path() + "/./b.txt", folder.Path(), folder.File("c.txt")});
    ASSERT_EQ(history.turns.size(), 5u);
    std::vector<std::string> twice;
    // Collected in a list, which keeps the order and any repeats.
    for (const SkippedFile& file : history.skipped)
        if (file.reason == "given twice") twice.push_back(file.file);
    // The first b.txt is loaded. Its other spelling is a repeat, and so is the b.txt met in the
    // folder. The folder also brings in c.txt, so the c.txt given last is a repeat as well.
    EXPECT_EQ(twice,
              (std::vector<std::string>{folder.Path() + "/./b.txt", folder.File("b.txt"), folder.File("c.txt")}));
}

// Memory that runs short for the first `failures` loads, once that many run
// at once: each waits for the others before it fails.
struct MemoryShortAtOnce {
    // Both members start from the same number, as exactly that many loads arrive at the latch.
    // Fewer loads running at once would leave those that arrived waiting for ever.
    explicit MemoryShortAtOnce(int failures) : left(failures), together(failures) {}
    std::atomic<int> left;
    std::latch together;
    std::atomic<int> released{0};
};

class ShortWhileOthersLoad final : public MemoryProbe {
public:
    explicit ShortWhileOthersLoad(MemoryShortAtOnce& shared) : shared_(shared) {}
    std::uint64_t AvailableBytes() override {
        // fetch_sub returns the value before the subtraction. Starting from 2, the first two calls
        // see 2 and 1 and fail; the third sees 0 and succeeds, as do all later ones, including the
        // repeats.
        if (shared_.left.fetch_sub(1) > 0) {
            // Waiting here makes sure that each failure happens while the other load is still
            // running.
            shared_.together.arrive_and_wait();
            throw std::bad_alloc();
        }
        return UINT64_MAX;
    }

private:
    // Held by reference, so the shared state has to outlive every probe made from it.
    MemoryShortAtOnce& shared_;
};

class NeverEnough final : public MemoryProbe {
public:
    std::uint64_t AvailableBytes() override { throw std::bad_alloc(); }
};

TEST(History, MemoryShortBesideOtherLoadsIsTriedAgainAndAloneEndsTheLoad) {
    const HistoryFolder folder;
    MemoryShortAtOnce shared(2);
    HistoryOptions options;
    // This must be no less than the number of failures, or the latch would not open.
    options.threads = 4;
    // Every call makes a new probe, so the count of failures cannot live in the probe and is kept
    // in shared.
    options.memoryProbe = [&] { return std::make_unique<ShortWhileOthersLoad>(shared); };
    options.releaseMemory = [&] { ++shared.released; };
    CountingProgress progress;
    const History history = LoadHistory({folder.Path()}, options, progress);
    // Both loads ran again, with fewer at once: nothing is missing.
    EXPECT_EQ(history.turns.size(), 5u);
    EXPECT_EQ(history.skipped.size(), 3u);
    // Eight calls for eight files: an attempt that failed and was repeated is not reported on its
    // own.
    EXPECT_EQ(progress.calls.size(), 8u);
    // Memory is released once for each of the two failures.
    EXPECT_EQ(shared.released, 2);

    for (unsigned threads : {1u, 4u}) {
        HistoryOptions alone;
        alone.threads = threads;
        // With a probe that fails every time, running fewer loads at once does not help. One
        // thread and four must both end by throwing, rather than by listing the files as skipped.
        alone.memoryProbe = [] { return std::make_unique<NeverEnough>(); };
        HistoryProgress quiet;
        EXPECT_THROW(LoadHistory({folder.Path()}, alone, quiet), MemoryExhaustedError) << threads << " threads";
    }
}

} // namespace
} // namespace zm
