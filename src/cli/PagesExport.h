// The pages of a load as JSON (for other programs) and as aligned plain text
// (for a terminal), each written to the stream as it is produced: nothing of
// the output is held whole. Texts are decoded from Windows-1252.
#pragma once

#include "export/JsonWriter.h"
#include "load/ReportLoader.h"
#include "pages/Pages.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace zm {

// The pages' keys of a JSON object, in order: caption, labels, grids, memo3,
// networks, warnings.
void WritePagesMembers(JsonWriter& json, const Pages& pages, const std::vector<std::string>& warnings);

// The pages alone as one JSON object and a line end.
void WritePagesJson(const Pages& pages, const std::vector<std::string>& warnings, std::ostream& out);

// --json: the pages' keys, then "findings" (the report check's) and "data"
// (the turn's tables, the content of the CSV files, numbers as numbers).
void WriteTurnJson(const LoadedTurn& turn, const std::vector<std::string>& warnings, std::ostream& out);

void WritePagesText(const Pages& pages, const std::vector<std::string>& warnings, std::ostream& out);

} // namespace zm
