// zolmark-report --project: the next turn of one report, with the player's
// edits of city inputs (--set), as one JSON object or as an aligned table.
#pragma once

#include "cli/CliMode.h"
#include "export/JsonWriter.h"
#include "facts/FigureCatalogue.h"
#include "projection/Projection.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace zm {

// Exit status 0; 2 with one line for a --set the projection refuses; a
// UserError (status 1) when the report is refused or its season has no next.
int RunProjectMode(const CliRequest& request, std::ostream& out, std::ostream& err);

// The projection as {"from", "to", "edits", "figures", "runs_out",
// "not_modelled", "warnings"} (UTF-8).
void WriteProjectionJson(JsonWriter& json, const Projection& projection, const FigureCatalogue& catalogue,
                         const std::vector<std::string>& warnings);

} // namespace zm
