// The printed partisans and security report: every row of StringGrid1, city
// rows in four columns, the headings of occupied territory in bold.
#pragma once

#include "pages/Pages.h"
#include "printing/ReportLayout.h"

namespace zm {

// The report routine of File, "&Print report", "&Partisans && Sec.".
void PrintPartisansReport(ReportLayout& layout, const Pages& pages);

} // namespace zm
