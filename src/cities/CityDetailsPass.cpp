// The stock and factory pass.
#include "cities/CityDetailsPass.h"

#include "report/FieldKernels.h"
#include "report/ReportColumns.h"
#include "report/StrayLines.h"
#include "report/TextRules.h"

namespace zm {
namespace {

// A scan ends this many lines after its last matched line (see each table).
constexpr int kMissLimit = 9;

// Both tables' figures are cleaned, and converted two at a time in the order of the line.
using column::kFactories;
using column::kStock;

void FillStock(std::string_view line, StockPart& s) {
    s.Present = true;
    FieldPair<true>(line, kStock[0].first, kStock[0].width, s.AIR, kStock[1].first, kStock[1].width, s.ARM);
    FieldPair<true>(line, kStock[2].first, kStock[2].width, s.CP, kStock[3].first, kStock[3].width, s.FUEL);
    FieldPair<true>(line, kStock[4].first, kStock[4].width, s.MUN, kStock[5].first, kStock[5].width, s.GEN);
    FieldPair<true>(line, kStock[6].first, kStock[6].width, s.SHIP, kStock[7].first, kStock[7].width, s.COAL);
    FieldPair<true>(line, kStock[8].first, kStock[8].width, s.FOOD, kStock[9].first, kStock[9].width, s.HVY);
    FieldPair<true>(line, kStock[10].first, kStock[10].width, s.LGT, kStock[11].first, kStock[11].width, s.PET);
    FieldPair<true>(line, kStock[12].first, kStock[12].width, s.AR, kStock[13].first, kStock[13].width, s.IR);
}

void FillFactories(std::string_view line, FactoryPart& f) {
    f.Present = true;
    FieldPair<true>(line, kFactories[0].first, kFactories[0].width, f.AIR, kFactories[1].first, kFactories[1].width,
                    f.ARM);
    FieldPair<true>(line, kFactories[2].first, kFactories[2].width, f.GEN, kFactories[3].first, kFactories[3].width,
                    f.HVY);
    FieldPair<true>(line, kFactories[4].first, kFactories[4].width, f.MUN, kFactories[5].first, kFactories[5].width,
                    f.OIL);
    FieldPair<true>(line, kFactories[6].first, kFactories[6].width, f.SHIP, column::kFactoryExtra102.first,
                    column::kFactoryExtra102.width, f.Extra102);
    FieldPair<true>(line, column::kFactoryExtra108.first, column::kFactoryExtra108.width, f.Extra108,
                    column::kFactoryExtra115.first, column::kFactoryExtra115.width, f.Extra115);
    FieldPair<true>(line, column::kFactoryExtra121.first, column::kFactoryExtra121.width, f.Extra121,
                    column::kFactoryExtra128.first, column::kFactoryExtra128.width, f.Extra128);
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
    ReportTableKind table;
    Table named; // the table a finding names
};

// One table, read from the top: each of its lines matched against the cities
// from the cursor on, the matched city's part filled and its line number
// noted. The scan stops at the end of the file, after the last city, or once
// kMissLimit lines have counted (as the kind says) since the last match.
// Returns where the lines of the table's shape stood; the lines between them
// of another shape are noted as stray.
template <typename PartOf, typename Fill>
ReportTable ReadTable(ReportFile& file, CityList& cities, FindingsCollector* findings, const TableKind& kind,
                      PartOf partOf, Fill fill) {
    ReportTable table{kind.table};
    file.Rewind();
    std::size_t cursor = 0;
    bool found = false;
    int miss = 0;
    StrayLines stray;
    while (!file.AtEnd() && cursor < cities.records.size() && !(found && miss >= kMissLimit)) {
        const std::string_view line = file.ReadLine();
        const bool tableLine = kind.isLine(line);
        if (tableLine) {
            table.NoteRow(file.LineNumber());
            stray.Row(file.LineNumber());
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
    if (findings != nullptr) {
        for (std::size_t line : stray.Found())
            findings->NoteAt(FindingKind::StrayTableLine, line, 1, {}, TableFigures{kind.named});
    }
    return table;
}

} // namespace

bool IsStockLine(std::string_view line) {
    return BeginsWith(line, "x") && DigitAtColumn(line, 22) && DigitAtColumn(line, 31);
}

bool IsFactoryLine(std::string_view line) {
    return BeginsWith(line, "x") && DigitAtColumn(line, 92) && DigitAtColumn(line, 76) && !CharAtColumn(line, 61, '/');
}

ReportTable ReadStockTable(ReportFile& file, CityList& cities, FindingsCollector* findings) {
    // Nine lines that are not stock lines after the last matched one end the table.
    return ReadTable(
        file, cities, findings,
        {IsStockLine, Misses::OtherLines, FindingKind::StockLineUnmatched, ReportTableKind::Stocks, kStockTable},
        [](CityRecord& c) -> StockPart& { return c.Stock; }, FillStock);
}

ReportTable ReadFactoryTable(ReportFile& file, CityList& cities, FindingsCollector* findings) {
    // Every line counts here, matched ones included: the table ends after the
    // eighth line following the last matched factory line.
    return ReadTable(
        file, cities, findings,
        {IsFactoryLine, Misses::EveryLine, FindingKind::FactoryLineUnmatched, ReportTableKind::Factories,
         kFactoryTable},
        [](CityRecord& c) -> FactoryPart& { return c.Factories; }, FillFactories);
}

void ReadCityDetails(ReportFile& file, CityList& cities, FindingsCollector* findings) {
    ReadStockTable(file, cities, findings);
    ReadFactoryTable(file, cities, findings);
}

} // namespace zm
