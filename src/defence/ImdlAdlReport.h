// The printed IMDL and ADL report: every row of StringGrid2, city rows in five
// columns, the headings of occupied territory in bold.
#pragma once

#include "pages/Pages.h"
#include "printing/ReportLayout.h"

namespace zm {

// The report routine of File, "&Print report", "&IMDL && ADL".
void PrintImdlAdlReport(ReportLayout& layout, const Pages& pages);

} // namespace zm
