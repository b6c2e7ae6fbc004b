// zolmark-report's default mode: the five pages on standard output, as
// aligned text or as one JSON object.
#pragma once

#include "cli/CliMode.h"

namespace zm {

int RunPagesMode(const CliRequest& request, std::ostream& out, std::ostream& err);

} // namespace zm
