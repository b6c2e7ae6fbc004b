// zolmark-report --trends: the figures of a country's reports, turn by turn, as
// CSV (the default), JSON or an aligned table.
#pragma once

#include "cli/CliMode.h"

namespace zm {

// Writes the table on `out` and every skipped file on `err`, a line each.
// Exit status: 0 at least one report was read, 1 none was.
int RunTrendsMode(const CliRequest& request, std::ostream& out, std::ostream& err);

} // namespace zm
