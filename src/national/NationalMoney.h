// The national money routine, called from the header scan at a line that begins
// with "Beginning": the MONEY row of the national summary.
#pragma once

#include "base/Figure.h"
#include "facts/TurnFacts.h"
#include "pages/Pages.h"
#include "report/ReportFile.h"

namespace zm {

// Reads the next line itself (MONEY consumption at columns 70-76, production at
// 125-131) and writes StringGrid4 (1, 1) and StringGrid5 row 1. Throws UserError
// when a figure does not convert; then no cell is written. The figures go into
// `facts` too.
void NationalMoney(ReportFile& file, Figure moneyStock, Pages& pages, NationalFacts& facts);

} // namespace zm
