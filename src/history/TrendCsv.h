// A trend table as CSV: one header line (turn,country,season, then every
// column's name), one line a turn; numbers plain, an empty field where a figure
// has no value, texts quoted when they hold a comma, a quote or a line end.
#pragma once

#include "base/CsvField.h"
#include "history/TrendTable.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace zm {

void WriteTrendsCsv(const TrendTable& table, std::ostream& out);

} // namespace zm
