// zolmark-report --explain WHAT: why a figure of the pages is what it is, as
// indented steps or as JSON. WHAT is a city's name (every figure of the city
// on the pages) or one figure: national.RESOURCE.COLUMN,
// network.NAME.RESOURCE.COLUMN, city.NAME.FIGURE.
#pragma once

#include "cli/CliMode.h"

namespace zm {

// Returns the exit status: 0 explained, 1 the report has no such city or
// figure (the closest names go to `err`). A failed load throws LoadError.
int RunExplainMode(const CliRequest& request, std::ostream& out, std::ostream& err);

} // namespace zm
