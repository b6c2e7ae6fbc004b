// The stock and factory pass: the stock table and the factory table, each read
// in one scan and matched against the city list in order.
#pragma once

#include "cities/CityRecord.h"
#include "report/ReportFile.h"

#include <string_view>

namespace zm {

bool IsStockLine(std::string_view line);
bool IsFactoryLine(std::string_view line);

// Runs ReadStockTable, then ReadFactoryTable.
void ReadCityDetails(ReportFile& file, CityList& cities);
void ReadStockTable(ReportFile& file, CityList& cities);
void ReadFactoryTable(ReportFile& file, CityList& cities);

} // namespace zm
