// The partisans and security pass.
#include "cities/CityTablePass.h"

#include "cities/SecurityBuild.h"
#include "defence/ImdlAdlRows.h"
#include "report/FieldKernels.h"
#include "report/ReportColumns.h"
#include "report/StrayLines.h"
#include "report/TextRules.h"

#include <algorithm>

namespace zm {
namespace {

constexpr std::string_view kOccupiedMarker = "Occupied";
constexpr std::string_view kSecurityLevelLine = "Security.......";
constexpr std::string_view kSecurityLevelMarker = "Security......";
// The level stands this many columns after the "S" of its marker.
constexpr std::size_t kSecurityLevelOffset = 18;

// A new record starts as a copy of an empty one: a record of some hundred
// bytes cleared in place is written out one word at a time, a copy of it in
// wide moves.
const CityRecord kEmptyCity{};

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

void ParseCityLine(std::string_view line, CityList& totals, CityRecord& city) {
    // Fields are converted in the order of the line; a bad one stops the load.
    city.Name = Field(line, column::kCityName.first, column::kCityName.width);
    city.AicLevel = IntegerField(line, column::kAicLevel.first, column::kAicLevel.width);
    city.AicLink = Field(line, column::kAicLink.first, column::kAicLink.width);
    // The figures two at a time (the texts never stop a load).
    FieldPair<false>(line, column::kImdl.first, column::kImdl.width, city.Imdl, column::kAdl.first, column::kAdl.width,
                     city.Adl);
    FieldPair<false>(line, column::kEmployment.first, column::kEmployment.width, city.Employment,
                     column::kPopulation.first, column::kPopulation.width, city.Population);
    totals.TotalEmployment += city.Employment;
    totals.TotalPopulation += city.Population;
    FieldPair<false>(line, column::kValue68.first, column::kValue68.width, city.Value68, column::kAirBase.first,
                     column::kAirBase.width, city.AirBase);
    FieldPair<false>(line, column::kNavalBase.first, column::kNavalBase.width, city.NavalBase, column::kSubBase.first,
                     column::kSubBase.width, city.SubsBase);
    city.Text105 = Field(line, column::kText105.first, column::kText105.width);
    city.Text110 = Field(line, column::kText110.first, column::kText110.width);
    FieldPair<false>(line, column::kValue97.first, column::kValue97.width, city.Value97, column::kPartisans.first,
                     column::kPartisans.width, city.Partisans);
    FieldPair<false>(line, column::kSecurity.first, column::kSecurity.width, city.Security, column::kValue128.first,
                     column::kValue128.width, city.Value128);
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
        if (!CharAtColumn(line, column::kCityLineSlash, '/')) break;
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
        if (BeginsWith(line, "x") && CharAtColumn(line, column::kCityLineSlash, '/')) ++count;
    }
    return count;
}

} // namespace

CityTableResult ReadCityTable(ReportFile& file, Pages& pages, LoadServices& services, LinesAfterTable linesAfter) {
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
    StrayLines stray;
    file.Rewind();
    while (!file.AtEnd()) {
        const std::string_view line = file.ReadLine();
        if (BeginsWith(line, kOccupiedMarker)) {
            occupied.Heading = OccupiedHeadingText(line);
            occupied.OccupiedPending = true;
            inOccupiedSection = true;
            stray.Allow(file.LineNumber());
        }
        if (Contains(line, kSecurityLevelLine)) {
            result.SecurityLevelText = SecurityLevelOf(line);
            result.SecurityLevelLine = file.LineNumber();
        }
        if (BeginsWith(line, "x")) {
            if (!CharAtColumn(line, column::kCityLineSlash, '/')) {
                // The city table is over.
                result.EndLine = file.LineNumber();
                if (linesAfter == LinesAfterTable::Counted) result.CityLinesAfterEnd = CityLinesAfter(file);
                break;
            }
            stray.Row(file.LineNumber());
            CheckMemory(services, sizeof(CityRecord));
            CityRecord& city = result.cities.records.emplace_back(kEmptyCity);
            ParseCityLine(line, result.cities, city);
            city.Line = static_cast<std::uint32_t>(file.LineNumber());
            result.table.NoteRow(file.LineNumber());
            city.Occupied = inOccupiedSection;
            result.cities.keys.push_back(CityKey(city.Name));
            AddSecurityRow(city, result.SecurityLevelText, occupied, pages);
            city.ImdlAdlRow =
                AddImdlAdlRow({city.Name, city.Imdl, city.Adl, city.Population}, occupied, pages.StringGrid2);
        }
    }
    result.StrayLines = stray.Take();
    pages.StringGrid1.RemoveLastRow();
    pages.StringGrid2.RemoveLastRow();
    return result;
}

} // namespace zm
