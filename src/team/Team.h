// A team: the reports of allied countries for one turn, each country's turn
// facts and check findings side by side. The team keeps no pages: a country's
// memory is its turn facts. Which reports make the team follows three rules:
// one turn (the turn most reports have, on a tie the latest), one report a
// country (the copy without check errors, then the newer file), and nothing
// left out without its reason.
#pragma once

#include "facts/TurnFacts.h"
#include "findings/Finding.h"
#include "history/History.h"
#include "load/ReportLoader.h"
#include "report/LoadServices.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace zm {

// A report that loaded, before the team is chosen among the reports.
struct TeamReport {
    std::string file;
    TurnFacts facts;
    std::vector<Finding> findings; // the report check's
    std::filesystem::file_time_type modified;
};

struct TeamCountry {
    std::string file;
    TurnFacts facts;
    std::vector<Finding> findings;
    std::size_t errors = 0; // the check's errors: the country's figures may be wrong

    const std::string& Country() const { return facts.heading.country; } // as the report prints it
};

struct Team {
    Figure turn = 0;
    std::vector<TeamCountry> countries; // in the order their files were given
    std::vector<SkippedFile> skipped;   // in the order the files were given
    std::vector<std::string> warnings;  // "file: message" for what a load showed without stopping
    bool cancelled = false;             // the load was stopped: the team is incomplete
};

// The team among loaded reports (given in the order of their files), the files
// already skipped first. A report without a turn number, one of another turn
// and a second copy of a country's turn are added to `skipped` with their
// reasons, in the order of their files.
Team ChooseTeam(std::vector<TeamReport> reports, std::vector<SkippedFile> skipped);

// Loads every file the paths name (a folder's files as the history takes
// them, a file named twice once), one after another, and chooses the team. A
// file the load refuses is skipped with the load's message. Memory that runs
// out is no file's fault: MemoryExhaustedError passes on, and a report
// refused for want of memory ends the load with UserError naming the file.
Team LoadTeam(const std::vector<std::string>& paths, const LoadOptions& options, MemoryProbe& memory,
              HistoryProgress& progress);

} // namespace zm
