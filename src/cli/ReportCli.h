// zolmark-report: loads a report and writes its pages. All of the tool's work is
// this function over arguments and streams, so tests run it in-process.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zm {

// Exit status: 0 done, 1 the load was refused or failed, 2 bad usage.
int RunReportCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace zm
