// The report check's step after the passes: what needs the whole picture (the
// tables a report lacks, cities without their lines, the AIC networks' loose
// ends, populations below their defence levels), the heading and the shape of
// the lines, joined with what the passes noted as they ran.
#pragma once

#include "aicmap/AicMapPass.h"
#include "cities/CityRecord.h"
#include "cities/CityTablePass.h"
#include "facts/TurnFacts.h"
#include "findings/Finding.h"
#include "national/CityIndexPass.h"
#include "national/ResourceRecord.h"
#include "networks/NetworkRecord.h"
#include "report/ReportFile.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace zm {

// What the header scan and the city table found of the heading lines.
struct HeadingLines {
    std::size_t techLine = 0; // the "Tech" line; the country and the season lines follow it
    std::string_view turnText, country, seasonText;
    std::size_t securityLevelLine = 0;
};

// The results of the passes the check reads.
struct PassResults {
    const CityList& cities;
    const ResourceList& resources;
    const CityIndex& index;
    const AicMap& aicMap;                          // the cities outside the AIC networks, the links
    const std::vector<std::size_t>& networkOfCity; // by city; NetworkAccounting::kNoNetwork outside
    const NetworkList& networks;
};

void CheckHeading(const HeadingLines& heading, FindingsCollector& findings);
void CheckLineShapes(const LineShapes& shapes, FindingsCollector& findings);
// Where the city table stopped early, and the lines inside it that are none of its rows.
void CheckCityTable(const CityTableResult& table, FindingsCollector& findings);
// What needs every pass, and the lines among the resource lines that are none
// of them. `lastLine`: the number of the report's last line.
void CheckPassResults(const PassResults& results, std::size_t lastLine, FindingsCollector& findings);

// The findings in line order, at most one a line, each with its line's text
// read from the report.
std::vector<Finding> FinishFindings(FindingsCollector& findings, ReportFile& file);

// The tables the passes found (those with rows), in report order, each with
// its heading: the line right above its first row, with its text, unless
// that line is blank.
std::vector<ReportTable> FinishTables(std::vector<ReportTable> found, ReportFile& file);

} // namespace zm
