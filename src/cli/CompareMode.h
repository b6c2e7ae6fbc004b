// zolmark-report --compare: what changed between an earlier report and a later
// one, as aligned text tables or as one JSON object.
#pragma once

#include "cli/CliMode.h"
#include "compare/TurnComparison.h"
#include "export/JsonWriter.h"

#include <iosfwd>
#include <string>

namespace zm {

// The request's value is the EARLIER report, its one input the later. Exit
// status 0; a UserError (status 1, one line) when either report is refused or
// fails to load (the loader's message, naming which of the two) or the two are
// of different countries.
int RunCompareMode(const CliRequest& request, std::ostream& out, std::ostream& err);

// The comparison as JSON: names decoded from Windows-1252, figures as numbers,
// each list and object holding only what changed.
void WriteComparisonJson(JsonWriter& json, const TurnComparison& comparison);

} // namespace zm
