// zolmark-report --explain WHAT: why a figure of the pages is what it is, as
// indented steps or as JSON. WHAT is a city's name (every figure of the city
// on the pages) or one figure's name in the figure catalogue
// (national.consumption.HVY, network.NAME.needed.PET, city.NAME.build).
// zolmark-report --figures: every figure name of a report, one a line.
#pragma once

#include "cli/CliMode.h"

namespace zm {

// Returns the exit status: 0 explained, 1 the report has no such city or
// figure (the closest names go to `err`). A failed load throws UserError.
int RunExplainMode(const CliRequest& request, std::ostream& out, std::ostream& err);

// Every figure name of the report in UTF-8, one a line (--json: an array), in
// the catalogue's order; 0, or a failed load throws UserError.
int RunFiguresMode(const CliRequest& request, std::ostream& out, std::ostream& err);

} // namespace zm
