// The printed Changes report: a comparison of two turns in the page layout of
// the other printed reports, its sections as aligned tables.
#pragma once

#include "compare/TurnComparison.h"
#include "printing/Canvas.h"
#include "printing/ReportLayout.h"

namespace zm {

// The layout titled with the later turn's country and both turns.
ReportLayout ChangesReportLayout(Canvas& canvas, ReportHost& host, const TurnComparison& comparison);

// The report routine of File, "Print report", "Changes": every line of
// ChangesLines a row; a section's column headings are repeated at the top of
// a page it goes on to.
void PrintChangesReport(ReportLayout& layout, const TurnComparison& comparison);

} // namespace zm
