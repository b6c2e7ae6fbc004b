// The resource pass: reads every resource line of the report into the resource
// list.
#pragma once

#include "national/ResourceRecord.h"
#include "report/LoadServices.h"
#include "report/ReportFile.h"

#include <string_view>

namespace zm {

// A resource line has digits at columns 25, 38 and 48; there is no marker text.
bool IsResourceLine(std::string_view line);

// Fills a new record from a resource line, in place. The figures are converted
// as they stand (no cleaning); throws UserError on the first one that does not
// convert.
void ParseResourceLine(std::string_view line, ResourceRecord& r);

// Rewinds the report and builds the resource list afresh, with the memory check
// before each record. Throws UserError on a figure that does not convert.
ResourceList ResourcePass(ReportFile& file, LoadServices& services);

} // namespace zm
