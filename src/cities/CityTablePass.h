// The partisans and security pass: one scan of the city table builds the city
// list, fills StringGrid1 and Label22 and, through the IMDL and ADL rows,
// StringGrid2.
#pragma once

#include "cities/CityRecord.h"
#include "defence/OccupiedHeading.h"
#include "facts/TurnFacts.h"
#include "pages/Pages.h"
#include "report/LoadServices.h"
#include "report/ReportFile.h"

#include <string>

namespace zm {

struct CityTableResult {
    CityList cities;
    // The security training level as read ("0" when the report states none).
    std::string SecurityLevelText = "0";
    std::size_t SecurityLevelLine = 0; // the line it was read from (0 for none)
    // The line that ended the table (an "x" line without its "/"), and how
    // many city lines stand after it unread (counted for the report check
    // only); 0 when none.
    std::size_t EndLine = 0, CityLinesAfterEnd = 0;
    // Lines among the city lines that are none of the table's rows (neither a
    // city line nor an "Occupied" heading).
    std::vector<std::size_t> StrayLines;
    // Where the city lines stand.
    ReportTable table{ReportTableKind::Cities};
};

// Whether the pass also counts the city lines after the table's end, which
// only the report check tells: a walk over the rest of the report.
enum class LinesAfterTable { Counted, NotCounted };

// Rewinds the report and reads the city table. Throws UserError on a field that
// does not convert; the rows added so far stay in the grids.
CityTableResult ReadCityTable(ReportFile& file, Pages& pages, LoadServices& services,
                              LinesAfterTable linesAfter = LinesAfterTable::Counted);

// Fills a new city record from a city line (the "/" at column 61 already
// seen), in place: a record is some hundreds of bytes.
void ParseCityLine(std::string_view line, CityList& totals, CityRecord& city);

// Appends the city's row to StringGrid1 when it has partisans or security
// troops, with the occupied heading before it when one is pending, and notes
// the row's build in the record.
void AddSecurityRow(CityRecord& city, const std::string& securityLevelText, const OccupiedHeading& occupied,
                    Pages& pages);

} // namespace zm
