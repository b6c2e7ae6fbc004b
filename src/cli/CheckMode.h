// zolmark-report --check: the report check's findings of one load, one a line
// as compilers write them or as a JSON array.
#pragma once

#include "cli/CliMode.h"
#include "export/JsonWriter.h"
#include "findings/Finding.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace zm {

// Exit status: 0 no error or warning, 3 some (a refused report throws UserError).
int RunCheckMode(const CliRequest& request, std::ostream& out, std::ostream& err);

// The findings as an array of {"severity", "line", "column", "city", "message", "text"} (UTF-8).
void WriteFindingsJson(JsonWriter& json, const std::vector<Finding>& findings);
// One finding as a line: "LINE:COLUMN: SEVERITY: MESSAGE [CITY]" (UTF-8, no line end).
std::string FindingLine(const Finding& finding);

} // namespace zm
