// The printed Team report: the allies' countries, the side-by-side table of
// their National figures with the Team column and the files left out, in the
// page layout of the other printed reports.
#pragma once

#include "printing/Canvas.h"
#include "printing/ReportLayout.h"
#include "team/Team.h"

#include <cstddef>

namespace zm {

// Characters of a line of the report's body: its fixed-pitch font at 10
// points is 25 design units a character, and the line ends inside the
// header box.
inline constexpr std::size_t kTeamLineWidth = 80;

// The layout titled with the countries and the team's turn:
// "Zolmark! Manager:  Team  Ostmark, Varlandia, period 12".
ReportLayout TeamReportLayout(Canvas& canvas, ReportHost& host, const Team& team);

// The report routine of the Team window's Print: the warnings, the countries
// (season, errors, file) and each one's first check error, the table (a
// table too wide for a line goes on in further parts, each with the figure
// column), the figures without a sum and why, and the files left out and
// why. A table's column headings are repeated at the top of a page it goes on
// to.
void PrintTeamReport(ReportLayout& layout, const Team& team);

} // namespace zm
