// A country's history: the turn facts of a set of its reports, in turn order.
// The history has no state of its own: it is read afresh from the report files
// and folders the player points at.
#pragma once

#include "facts/TurnFacts.h"
#include "load/ReportLoader.h"
#include "report/LoadServices.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zm {

// What a turn's row of the trend table is made of: its heading and the figures
// of the nation and of each network, taken from the turn facts as soon as the
// report is loaded (TrendFiguresOf in TrendTable.h). A history of many turns
// keeps these and never a turn's cities.
struct TurnFigures {
    HeadingFacts heading;
    std::vector<Figure> national;       // in the order of the trend table's national columns
    std::vector<std::string> networks;  // each network's name as the table names it (UTF-8)
    std::vector<Figure> networkFigures; // every network's figures, one network after another
};

struct HistoryTurn {
    std::string file;
    TurnFigures figures;
    std::size_t errors = 0; // the report check's errors: figures of the turn may be wrong or missing
};

// A file that is not part of the history, and why, as the user is told.
struct SkippedFile {
    std::string file;
    std::string reason;
};

struct History {
    std::string country;               // as the reports print it
    std::vector<HistoryTurn> turns;    // by turn number, one report a turn
    std::vector<SkippedFile> skipped;  // in the order the files were given
    std::vector<std::string> warnings; // "file: message" for what a load showed without stopping
    bool cancelled = false;            // the load was stopped: the history is incomplete
};

// What the history load tells its caller as it goes, and asks it. Called only
// on the thread that runs LoadHistory, never on a loading thread.
class HistoryProgress {
public:
    virtual ~HistoryProgress() = default;
    // `done` of `total` files are loaded; `file` is the one just finished.
    virtual void FileLoaded(std::size_t /*done*/, std::size_t /*total*/, const std::string& /*file*/) {}
    // Asked after every file: true starts no further file.
    virtual bool Cancelled() { return false; }
};

struct HistoryOptions {
    LoadOptions load;
    // Loading threads; 0: one a processor core. Fewer run when the system
    // starts no more, and fewer loads at once when memory runs short (see
    // LoadHistory).
    unsigned threads = 0;
    // The memory the loads at once may fill among them (SystemMemoryLeft in a
    // program): as many run at once as it holds.
    std::function<std::uint64_t()> memoryLeft = [] { return UINT64_MAX; };
    // Called when a load ran short of memory beside others, before it is tried
    // again (ReleaseFreeLoadMemory in a program).
    std::function<void()> releaseMemory = [] {};
    // A memory probe for each loading thread (a probe is used by one load at a time).
    std::function<std::unique_ptr<MemoryProbe>()> memoryProbe = [] { return std::make_unique<PlentyOfMemory>(); };
};

// The files the paths name: a file as given, a folder's regular files sorted
// by name (its subfolders are not entered). A folder that cannot be read is
// named in `skipped`.
std::vector<std::string> HistoryFiles(const std::vector<std::string>& paths, std::vector<SkippedFile>& skipped);

// The files without a second naming of one of them (the same file under the
// same or another path), which is skipped: its report would only stand beside
// itself as another report of its turn. `twice` gets each second naming with
// its place among the files (counted from 1) and the reason "given twice".
std::vector<std::string> OnceEach(const std::vector<std::string>& files,
                                  std::vector<std::pair<std::size_t, SkippedFile>>& twice);

// Loads every file the paths name, several at once, keeping only the figures of
// each, and makes them one country's history (see ChooseHistory). A file the
// load refuses is skipped with the load's message, a file named a second time
// (under any path) with "given twice".
//
// Memory that runs short is never a file's fault: a load that ran out of it
// (or was refused for want of it) while other loads ran is tried again with
// fewer at once, alone at the last. One that runs out alone ends the history
// load: MemoryExhaustedError, or UserError with the file's name and the
// refusal, and no turn is quietly left out. With no loading thread to be had,
// the calling thread loads the files itself.
History LoadHistory(const std::vector<std::string>& paths, const HistoryOptions& options, HistoryProgress& progress);

// A report that loaded, before the history is chosen among them.
struct LoadedReport {
    std::string file;
    TurnFigures figures;
    std::filesystem::file_time_type modified;
    std::size_t errors = 0;    // the report check's errors
    std::string errorsSummary; // "The report has 1 error: line 51: ..." (UTF-8); empty without one
};

// The history among loaded reports (given in the order of their files): the
// country most reports belong to (on a tie, that of the report of the highest
// turn, then of the newest file); of two reports of one turn, the one without
// errors, then the newer file. A turn read from a report with errors is named
// in `warnings`.
// Reports without a turn number, of other countries and older duplicates are
// added to `skipped`, in file order after those already there.
History ChooseHistory(std::vector<LoadedReport> reports, std::vector<SkippedFile> skipped);

} // namespace zm
