// Lines of a report read again.
#include "explain/ReportLines.h"

#include "report/ReportFile.h"

#include <algorithm>

namespace zm {

// Opens the report anew and reads it from the top up to the last line wanted, keeping copies from
// the first on; a first below 1 counts as 1.
ReportLineRange ReadReportLines(const std::string& fileName, LineNumber first, LineNumber last) {
    ReportLineRange range;
    range.first = std::max<LineNumber>(first, 1);
    ReportFile file = ReportFile::Open(fileName);
    while (!file.AtEnd() && file.LineNumber() < last) {
        const std::string_view line = file.ReadLine();
        if (file.LineNumber() >= range.first) range.lines.emplace_back(line);
    }
    return range;
}

} // namespace zm
