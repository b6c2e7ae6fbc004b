// The five printed reports by their id, for every place that prints one: the
// desktop program's print menu, zolmark-report's --trace and --pdf, the tests.
#pragma once

#include "pages/Pages.h"
#include "printing/ReportLayout.h"
#include "printing/ReportTexts.h"

#include <functional>
#include <string>
#include <vector>

namespace zm {

// Draws one report on the layout's canvas (inside RunReportCommand's protection,
// which the caller provides). The network summary prints the networks at
// `networks`, in that order, each shown first with `showNetwork` when given.
void PrintReport(ReportId report, ReportLayout& layout, Pages& pages, const std::vector<int>& networks = {},
                 const std::function<void(int)>& showNetwork = {});

// Prints one report on the canvas with nobody to show messages to (the
// closing message is dropped); the network summary prints every network, in
// order. Returns the error message the report ended with ("" when it ran through).
std::string PrintReportOn(ReportId report, Canvas& canvas, Pages& pages);

// The reports that all reports at once are (zolmark-report --pdf, the
// desktop's All reports), in order: the network summary only with networks.
std::vector<ReportId> ReportsToPrint(const Pages& pages);

} // namespace zm
