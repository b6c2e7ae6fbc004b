// zolmark-report --team: allies' reports of one turn side by side, as an
// aligned table with a Team column (the default), JSON, or a CSV file.
#pragma once

#include "cli/CliMode.h"

namespace zm {

// Writes the team on `out` (or, with --csv FILE, into FILE whole or not at
// all) and what is left out on `err`. Exit status: 0 at least one report made
// the team, 1 none did or the file could not be written.
int RunTeamMode(const CliRequest& request, std::ostream& out, std::ostream& err);

} // namespace zm
