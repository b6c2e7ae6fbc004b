// zolmark-report --csv DIR [--csv-bom] REPORT: the turn's tables as CSV files.
#pragma once

#include "cli/CliMode.h"

namespace zm {

int RunCsvMode(const CliRequest& request, std::ostream& out, std::ostream& err);

} // namespace zm
