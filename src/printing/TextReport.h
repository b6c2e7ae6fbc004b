// The body of a printed report made of text tables (the Changes and Team
// reports): lines of fixed-pitch text in the shared page layout, a table's
// column headings repeated at the top of a page it goes on to.
#pragma once

#include "printing/ReportLayout.h"

#include <string>
#include <vector>

namespace zm {

struct TextReportLine {
    // A heading ends the table before it; a table begins with its column
    // headings. Headings and column headings are bold.
    enum class Kind { Heading, ColumnHeadings, Row, Blank };
    Kind kind = Kind::Row;
    std::string text; // Windows-1252
};

// The report: BeginReport, the page header, then every line a row in the body
// font at `fontSize`, under the protection of RunReport.
void PrintTextReport(ReportLayout& layout, ReportId report, int fontSize, const std::vector<TextReportLine>& lines);

} // namespace zm
