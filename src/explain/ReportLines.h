// Lines of a report as the load reads them (each cut where the load cuts it),
// read again when asked for: an explanation names lines, the viewer shows them.
#pragma once

#include "facts/TurnFacts.h"

#include <string>
#include <vector>

namespace zm {

struct ReportLineRange {
    LineNumber first = 0;           // the number of lines[0]
    std::vector<std::string> lines; // Windows-1252 bytes
};

// The lines first..last of the report (fewer at its end). Throws LoadError when
// the file cannot be read.
ReportLineRange ReadReportLines(const std::string& fileName, LineNumber first, LineNumber last);

} // namespace zm
