// The stock and factory pass.
#include "cities/CityDetailsPass.h"

#include "report/FieldKernels.h"
#include "report/TextRules.h"

namespace zm {
namespace {

// A scan ends this many lines after its last matched line (see each table).
constexpr int kMissLimit = 9;

// Both tables' figures are cleaned, and converted two at a time in the order of the line.
void FillStock(std::string_view line, StockPart& s) {
    s.Present = true;
    FieldPair<true>(line, 18, 5, s.AIR, 27, 5, s.ARM);
    FieldPair<true>(line, 35, 5, s.CP, 44, 5, s.FUEL);
    FieldPair<true>(line, 52, 5, s.MUN, 59, 5, s.GEN);
    FieldPair<true>(line, 67, 5, s.SHIP, 77, 5, s.COAL);
    FieldPair<true>(line, 84, 5, s.FOOD, 91, 5, s.HVY);
    FieldPair<true>(line, 98, 5, s.LGT, 105, 5, s.PET);
    FieldPair<true>(line, 115, 5, s.AR, 126, 5, s.IR);
}

void FillFactories(std::string_view line, FactoryPart& f) {
    f.Present = true;
    FieldPair<true>(line, 24, 2, f.AIR, 33, 2, f.ARM);
    FieldPair<true>(line, 43, 2, f.GEN, 51, 2, f.HVY);
    FieldPair<true>(line, 59, 2, f.MUN, 67, 2, f.OIL);
    FieldPair<true>(line, 75, 2, f.SHIP, 102, 2, f.Extra102);
    FieldPair<true>(line, 108, 4, f.Extra108, 115, 4, f.Extra115);
    FieldPair<true>(line, 121, 4, f.Extra121, 128, 4, f.Extra128);
}

// Matches a table line against the cities from the cursor on: every city passed
// over is marked not present; returns true at the city whose name is equal
// (after filling it), with the cursor past it.
template <typename PartOf, typename Fill>
bool MatchFromCursor(std::string_view line, CityList& cities, std::size_t& cursor, PartOf partOf, Fill fill) {
    const std::string_view name = Left(line, 17);
    for (; cursor < cities.records.size(); ++cursor) {
        CityRecord& city = cities.records[cursor];
        if (city.Name == name) {
            fill(line, partOf(city));
            ++cursor;
            return true;
        }
        partOf(city).Present = false;
    }
    return false;
}

void NoteUnmatched(FindingsCollector* findings, FindingKind kind, const ReportFile& file, std::string_view line) {
    if (findings != nullptr) findings->NoteAt(kind, file.LineNumber(), 1, Left(line, 17));
}

// Which lines count toward the end of a table's scan.
enum class Misses { OtherLines, EveryLine };

// What tells one table from the other.
struct TableKind {
    bool (*isLine)(std::string_view line);
    Misses misses;
    FindingKind unmatched; // noted for a line of the table that matches no city
};

// One table, read from the top: each of its lines matched against the cities
// from the cursor on, the matched city's part filled and its line number
// noted. The scan stops at the end of the file, after the last city, or once
// kMissLimit lines have counted (as the kind says) since the last match.
template <typename PartOf, typename Fill>
void ReadTable(ReportFile& file, CityList& cities, FindingsCollector* findings, const TableKind& kind, PartOf partOf,
               Fill fill) {
    file.Rewind();
    std::size_t cursor = 0;
    bool found = false;
    int miss = 0;
    while (!file.AtEnd() && cursor < cities.records.size() && !(found && miss >= kMissLimit)) {
        const std::string_view line = file.ReadLine();
        const bool tableLine = kind.isLine(line);
        if (tableLine) {
            if (MatchFromCursor(line, cities, cursor, partOf, fill)) {
                partOf(cities.records[cursor - 1]).Line = static_cast<std::uint32_t>(file.LineNumber());
                found = true;
                miss = 0;
            } else {
                NoteUnmatched(findings, kind.unmatched, file, line);
            }
        }
        if (!tableLine || kind.misses == Misses::EveryLine) ++miss;
    }
}

} // namespace

bool IsStockLine(std::string_view line) {
    return BeginsWith(line, "x") && DigitAtColumn(line, 22) && DigitAtColumn(line, 31);
}

bool IsFactoryLine(std::string_view line) {
    return BeginsWith(line, "x") && DigitAtColumn(line, 92) && DigitAtColumn(line, 76) && !CharAtColumn(line, 61, '/');
}

void ReadStockTable(ReportFile& file, CityList& cities, FindingsCollector* findings) {
    // Nine lines that are not stock lines after the last matched one end the table.
    ReadTable(
        file, cities, findings, {IsStockLine, Misses::OtherLines, FindingKind::StockLineUnmatched},
        [](CityRecord& c) -> StockPart& { return c.Stock; }, FillStock);
}

void ReadFactoryTable(ReportFile& file, CityList& cities, FindingsCollector* findings) {
    // Every line counts here, matched ones included: the table ends after the
    // eighth line following the last matched factory line.
    ReadTable(
        file, cities, findings, {IsFactoryLine, Misses::EveryLine, FindingKind::FactoryLineUnmatched},
        [](CityRecord& c) -> FactoryPart& { return c.Factories; }, FillFactories);
}

void ReadCityDetails(ReportFile& file, CityList& cities, FindingsCollector* findings) {
    ReadStockTable(file, cities, findings);
    ReadFactoryTable(file, cities, findings);
}

} // namespace zm
