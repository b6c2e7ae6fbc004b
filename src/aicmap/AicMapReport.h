// The printed AIC network map: the lines of Memo3 as they stand, one a row.
#pragma once

#include "pages/Pages.h"
#include "printing/ReportLayout.h"

namespace zm {

// The report routine of File, "&Print report", "&AIC network map".
void PrintAicMapReport(ReportLayout& layout, const Pages& pages);

} // namespace zm
