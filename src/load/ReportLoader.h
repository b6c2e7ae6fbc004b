// The load: turns one report file into the filled pages of the main window.
#pragma once

#include "base/Figure.h"
#include "facts/TurnFacts.h"
#include "findings/Finding.h"
#include "pages/Pages.h"
#include "report/LoadServices.h"
#include "report/ReportFile.h"

#include <string>
#include <string_view>

namespace zm {

struct LoadOptions {
    // Points produced per AIR factory per turn (10 or 20 in the game's rules).
    Figure AirFactoryProduction = 20;
    // How the report's bytes are read: the program's limits unless a test
    // sets smaller ones.
    ReadLimits read;
};

// Loads the report file. Every load starts from the design state of all pages,
// so a failed load leaves nothing behind. Throws UserError with the exact message
// the user is shown: the file cannot be opened, it is not a result file, or a
// pass failed.
Pages LoadReportFile(const std::string& fileName, const LoadOptions& options, LoadServices& services);

// The same load over bytes held in memory (for tests and fuzzing); `fileName`
// only names the report in the pages.
Pages LoadReportBytes(std::string_view bytes, const std::string& fileName, const LoadOptions& options,
                      LoadServices& services);

// A load's pages and the turn facts it worked out beside them.
struct LoadedTurn {
    Pages pages;
    TurnFacts facts;
    std::vector<Finding> findings; // the report check's, in line order
};

// The memory a load of a report of this many bytes is taken to need, as the
// load's own check before the passes takes it.
std::uint64_t MemoryToLoad(std::uint64_t reportBytes);

// The same loads, keeping the turn facts too.
LoadedTurn LoadTurnFile(const std::string& fileName, const LoadOptions& options, LoadServices& services);
LoadedTurn LoadTurnBytes(std::string_view bytes, const std::string& fileName, const LoadOptions& options,
                         LoadServices& services);

// The design state of the pages with every grid's fixed headings written, as
// the load prepares them before reading anything.
Pages PreparedPages();

} // namespace zm
