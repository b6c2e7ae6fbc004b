// The printed national summary: the balance, stocks, factories, bases and
// employment of the "&National summary" page on one sheet, cut to fixed widths.
#pragma once

#include "pages/Pages.h"
#include "printing/ReportLayout.h"

namespace zm {

// The report routine of File, "&Print report", "&National summary". Throws the
// conversion error when a base label holds no number (the national passes did
// not run); the sections drawn before it are printed.
void PrintNationalSummary(ReportLayout& layout, const Pages& pages);

} // namespace zm
