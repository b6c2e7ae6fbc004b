// The partisans and security pass.
#include "cities/CityTablePass.h"

#include "cities/SecurityBuild.h"
#include "defence/ImdlAdlRows.h"
#include "report/FieldKernels.h"
#include "report/TextRules.h"

#include <algorithm>

namespace zm {
namespace {

constexpr std::string_view kOccupiedMarker = "Occupied";
constexpr std::string_view kSecurityLevelLine = "Security.......";
constexpr std::string_view kSecurityLevelMarker = "Security......";
// The level stands this many columns after the "S" of its marker.
constexpr std::size_t kSecurityLevelOffset = 18;
// The "/" between employment and population identifies a city line.
constexpr std::size_t kCityLineSlashColumn = 61;

std::string OccupiedHeadingText(std::string_view line) {
    std::string heading = TrimName(Left(line, 40));
    heading.erase(0, std::min<std::size_t>(9, heading.size())); // "Occupied" and the character after it
    return heading;
}

std::string SecurityLevelOf(std::string_view line) {
    const std::size_t column = line.find(kSecurityLevelMarker) + 1;
    return std::string(Field(line, column + kSecurityLevelOffset, 1));
}

} // namespace

NameText CityKey(std::string_view cityName) { return TrimmedName(cityName.empty() ? cityName : cityName.substr(1)); }

CityRecord ParseCityLine(std::string_view line, CityList& totals) {
    // Fields are converted in the order of the line; a bad one stops the load.
    CityRecord city;
    city.Name = Field(line, 1, 17);
    city.AicLevel = IntegerField(line, 23, 1);
    city.AicLink = Field(line, 30, 17);
    // The figures two at a time (the texts never stop a load).
    FieldPair<false>(line, 50, 2, city.Imdl, 55, 2, city.Adl);
    FieldPair<false>(line, 59, 2, city.Employment, 62, 2, city.Population);
    totals.TotalEmployment += city.Employment;
    totals.TotalPopulation += city.Population;
    FieldPair<false>(line, 68, 2, city.Value68, 76, 2, city.AirBase);
    FieldPair<false>(line, 82, 2, city.NavalBase, 89, 2, city.SubsBase);
    city.Text105 = Field(line, 105, 3);
    city.Text110 = Field(line, 110, 6);
    FieldPair<false>(line, 97, 5, city.Value97, 116, 2, city.Partisans);
    FieldPair<false>(line, 121, 3, city.Security, 128, 2, city.Value128);
    return city;
}

void AddSecurityRow(CityRecord& city, const std::string& securityLevelText, const OccupiedHeading& occupied,
                    Pages& pages) {
    if (city.Partisans <= 0 && city.Security <= 0) return;
    Grid& grid = pages.StringGrid1;
    if (occupied.OccupiedPending) {
        grid.AppendRow({""});
        grid.AppendRow({occupied.Heading});
    }
    const Figure level = ToInteger(securityLevelText);
    pages.Label22 = NumberText(level);
    const Figure build = RecommendedBuild(city.Partisans, city.Security, level);
    city.Build = static_cast<std::int8_t>(build);
    city.OnPartisansPage = true;
    grid.AppendRow({city.Name, NumberChars(city.Partisans, 6), NumberChars(city.Security, 6), BuildText(build)});
    city.PartisansRow = grid.RowCount() - 2; // the row before the grid's trailing empty one
}

namespace {

// The number of city lines (a record is some hundreds of bytes: growing the
// list line by line would move them all again and again). Counted, not
// bounded by the line count: a list the size of the whole report would be the
// load's largest block, which the allocator would hand back to the system
// after every load and the next load would have to fault in afresh.
std::size_t CountCityLines(ReportFile& file) {
    std::size_t count = 0;
    file.Rewind();
    while (!file.AtEnd()) {
        const std::string_view line = file.ReadLine();
        if (!BeginsWith(line, "x")) continue;
        if (!CharAtColumn(line, kCityLineSlashColumn, '/')) break;
        ++count;
    }
    return count;
}

// The city lines after the line that ended the table: a table that stops
// early leaves them unread. None follow in a report as the game writes it.
std::size_t CityLinesAfter(ReportFile& file) {
    std::size_t count = 0;
    while (!file.AtEnd()) {
        const std::string_view line = file.ReadLine();
        if (BeginsWith(line, "x") && CharAtColumn(line, kCityLineSlashColumn, '/')) ++count;
    }
    return count;
}

} // namespace

CityTableResult ReadCityTable(ReportFile& file, Pages& pages, LoadServices& services) {
    CityTableResult result;
    const std::size_t cityLines = CountCityLines(file);
    result.cities.records.reserve(cityLines);
    result.cities.keys.reserve(cityLines);
    // A row per city at most (occupied headings add a few); not every city gets
    // one, so a huge table only grows its grids as it goes.
    const int rows = static_cast<int>(std::min<std::size_t>(cityLines, std::size_t{1} << 20));
    pages.StringGrid1.ReserveRows(pages.StringGrid1.RowCount() + rows);
    pages.StringGrid2.ReserveRows(pages.StringGrid2.RowCount() + rows);
    OccupiedHeading occupied;
    bool inOccupiedSection = false;
    std::vector<std::size_t> strayAfterLast; // lines after the last city line that are no rows
    file.Rewind();
    while (!file.AtEnd()) {
        const std::string_view line = file.ReadLine();
        if (BeginsWith(line, kOccupiedMarker)) {
            occupied.Heading = OccupiedHeadingText(line);
            occupied.OccupiedPending = true;
            inOccupiedSection = true;
        }
        if (Contains(line, kSecurityLevelLine)) {
            result.SecurityLevelText = SecurityLevelOf(line);
            result.SecurityLevelLine = file.LineNumber();
        }
        const bool cityLine = BeginsWith(line, "x") && CharAtColumn(line, kCityLineSlashColumn, '/');
        if (!cityLine && !result.cities.records.empty() && !BeginsWith(line, kOccupiedMarker))
            strayAfterLast.push_back(file.LineNumber());
        if (BeginsWith(line, "x")) {
            if (!cityLine) {
                // The city table is over.
                result.EndLine = file.LineNumber();
                result.CityLinesAfterEnd = CityLinesAfter(file);
                break;
            }
            // What stood between two city lines is inside the table.
            result.StrayLines.insert(result.StrayLines.end(), strayAfterLast.begin(), strayAfterLast.end());
            strayAfterLast.clear();
            CheckMemory(services, sizeof(CityRecord));
            CityRecord& city = result.cities.records.emplace_back(ParseCityLine(line, result.cities));
            city.Line = static_cast<std::uint32_t>(file.LineNumber());
            city.Occupied = inOccupiedSection;
            result.cities.keys.push_back(CityKey(city.Name));
            AddSecurityRow(city, result.SecurityLevelText, occupied, pages);
            city.ImdlAdlRow =
                AddImdlAdlRow({city.Name, city.Imdl, city.Adl, city.Population}, occupied, pages.StringGrid2);
        }
    }
    pages.StringGrid1.RemoveLastRow();
    pages.StringGrid2.RemoveLastRow();
    return result;
}

} // namespace zm
