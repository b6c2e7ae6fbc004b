// The stock and factory pass: the stock table and the factory table, each read
// in one scan and matched against the city list in order.
#pragma once

#include "cities/CityRecord.h"
#include "facts/TurnFacts.h"
#include "findings/Finding.h"
#include "report/ReportFile.h"

#include <string_view>

namespace zm {

bool IsStockLine(std::string_view line);
bool IsFactoryLine(std::string_view line);

// Runs ReadStockTable, then ReadFactoryTable. A table line that matches no
// city from the cursor on ends its table, and is noted in `findings`, as is
// each line between the table's lines that is none of them.
void ReadCityDetails(ReportFile& file, CityList& cities, FindingsCollector* findings = nullptr);
// Each returns where its table's lines stand, the matched and the unmatched.
ReportTable ReadStockTable(ReportFile& file, CityList& cities, FindingsCollector* findings = nullptr);
ReportTable ReadFactoryTable(ReportFile& file, CityList& cities, FindingsCollector* findings = nullptr);

} // namespace zm
