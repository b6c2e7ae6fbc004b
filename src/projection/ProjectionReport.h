// The printed projection: the projection's text in the page layout of the
// other printed reports, under the title "Projection — not a game result".
#pragma once

#include "printing/Canvas.h"
#include "printing/ReportLayout.h"
#include "projection/ProjectionText.h"

#include <string>
#include <vector>

namespace zm {

// What the printed report shows: the country and the turns of its title, and
// the lines (ProjectionLines).
struct ProjectionPrintout {
    std::string country; // Windows-1252, as the report has it
    std::string turnText;
    std::vector<ProjectionLine> lines;
};

ProjectionPrintout ProjectionPrintoutOf(const TurnFacts& facts, const Projection& projection,
                                        const FigureCatalogue& catalogue, const std::vector<std::string>& warnings,
                                        const std::vector<std::string>& skipped = {});

// The layout titled with the country and both turns.
ReportLayout ProjectionReportLayout(Canvas& canvas, ReportHost& host, const ProjectionPrintout& printout);

// The report routine: every line a row after the title (which names the
// report already); the table's column headings are repeated at the top of a
// page it goes on to.
void PrintProjectionReport(ReportLayout& layout, const ProjectionPrintout& printout);

} // namespace zm
