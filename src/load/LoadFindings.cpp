// The report check's step after the passes.
#include "load/LoadFindings.h"

#include "base/NamePositions.h"
#include "defence/ImdlAdlRows.h"
#include "national/CityEconomy.h"
#include "networks/NetworkAccounting.h"
#include "report/ReportColumns.h"
#include "report/TextRules.h"

#include <algorithm>

namespace zm {
namespace {

// Compares what the reading of a report gathered (heading, line shapes, city table, pass results)
// with what a whole report should hold, and notes each difference as a finding. CheckPassResults
// first works out which tables were found at all, and the later checks use that mask so that a
// table missing as a whole is not told again for every city. Where a finding needs a text, it is
// set on findings.back() straight after NoteAt, so nothing may be noted between the two.
// FinishFindings and FinishTables come last and fetch the text of the lines pointed at, which
// needs their items in line order.
bool KnownSeason(std::string_view season) {
    return season == "Spring" || season == "Summer" || season == "Autumn" || season == "Winter";
}

// The first column of each field, where a finding about that field points.
constexpr std::size_t kAicLevelColumn = column::kAicLevel.first;
constexpr std::size_t kAicLinkColumn = column::kAicLink.first;
constexpr std::size_t kPopulationColumn = column::kPopulation.first;

// Which tables the passes found any line of.
Figure TablesFound(const PassResults& r) {
    Figure found = 0;
    if (!r.cities.records.empty()) found |= kCityTable;
    // Stock and factory lines are known only through the cities they were joined to, so one city
    // with such a line proves the table. The walk stops once both are proved.
    for (const CityRecord& city : r.cities.records) {
        if (city.Stock.Present) found |= kStockTable;
        if (city.Factories.Present) found |= kFactoryTable;
        if ((found & (kStockTable | kFactoryTable)) == (kStockTable | kFactoryTable)) break;
    }
    if (!r.resources.records.empty()) found |= kResourceLines;
    return found;
}

// The tables missing: those after the last one found are where the report ends
// early; those before it are missing. Without cities the stock and factory
// tables cannot be told apart from their absence: only the city table is named.
void CheckTables(Figure found, std::size_t lastLine, FindingsCollector& findings) {
    constexpr Figure kAll = kCityTable | kStockTable | kFactoryTable | kResourceLines;
    // With resource lines but no cities, only the city table is named. With nothing found at all,
    // all four tables count as missing.
    const Figure missing = (found & kCityTable) == 0 && found != 0 ? Figure{kCityTable} : kAll & ~found;
    if (missing == 0) return;
    Figure afterLast = 0;
    // Walks down from the last table and gathers bits until it meets one that was found. This
    // relies on the bits standing in the order of the tables in the report, with kResourceLines
    // the highest. If the resource lines were found, afterLast stays 0 and a missing stock table
    // is told as missing, not as an early end.
    for (Figure bit = kResourceLines; bit != 0 && (found & bit) == 0; bit >>= 1) afterLast |= bit;
    // Both findings can come from one report: a gap between the tables and an early end after
    // them. A report without lines has no place to point at, so its column is 0 as well.
    if ((missing & afterLast) != 0)
        findings.NoteAt(FindingKind::ReportEndsBefore, lastLine, lastLine == 0 ? 0 : 1, {},
                        TableFigures{missing & afterLast});
    if ((missing & ~afterLast) != 0)
        findings.NoteAt(FindingKind::TablesMissing, 0, 0, {}, TableFigures{missing & ~afterLast});
}

// One finding a city at most for the lines it lacks, and for its defence levels.
void CheckCities(const PassResults& r, Figure found, FindingsCollector& findings) {
    const std::vector<CityRecord>& records = r.cities.records;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const CityRecord& city = records[i];
        // A line counts as lacking only if some other city has one of its kind; otherwise
        // CheckTables has already named the whole table. The bits are joined, so a city without
        // stock and factory lines gets one finding that names both.
        Figure lacks = 0;
        if ((found & kStockTable) != 0 && !city.Stock.Present) lacks |= kStockTable;
        if ((found & kFactoryTable) != 0 && !city.Factories.Present) lacks |= kFactoryTable;
        if ((found & kResourceLines) != 0 && r.index.EntryOfCity(i).Resources == nullptr) lacks |= kResourceLines;
        // An AIC1 city without stock line has a finding of its own.
        if (city.AicLevel == 1) lacks &= ~Figure{kStockTable};
        if (lacks != 0)
            findings.NoteAt(FindingKind::CityWithoutLines, r.cities.records[i].Line, 1, city.Name, TableFigures{lacks});
        const Figure required = RequiredPopulation(city.Imdl, city.Adl);
        // A population equal to the required one is enough: with 500 required, 500 passes and 499
        // is noted.
        if (city.Population < required) {
            findings.NoteAt(FindingKind::PopulationBelowLevels, r.cities.records[i].Line, kPopulationColumn, city.Name,
                            DefenceFigures{city.Population, required, city.Imdl, city.Adl});
        }
    }
}

void CheckResourceLines(const PassResults& r, FindingsCollector& findings) {
    for (const CityIndexEntry& entry : r.index.entries) {
        // An entry without a city was made for a resource line whose name fits no city, so its
        // Resources can be read without a test.
        if (entry.City != nullptr) continue;
        // The entry points into the records, so the distance from their start is the record's
        // index. This holds only as long as the records have not been moved since the index was
        // built.
        const auto at = static_cast<std::size_t>(entry.Resources - r.resources.records.data());
        findings.NoteAt(FindingKind::ResourceLineUnmatched, r.resources.records[at].Line, 1, entry.Resources->Name);
    }
}

void CheckDuplicates(const PassResults& r, FindingsCollector& findings) {
    const std::vector<CityRecord>& records = r.cities.records;
    for (const auto& [place, first] : RepeatedNames(r.cities.keys)) {
        findings.NoteAt(FindingKind::DuplicateCity, records[place].Line, 1, records[place].Name,
                        FirstLineFigures{static_cast<Figure>(records[first].Line)});
    }
}

// An AIC1 city without a stock line starts no network: the cities linked under
// it (as the AIC map found them) go on into the network before it, if there is one.
void CheckAic1WithoutStock(const PassResults& r, FindingsCollector& findings) {
    // The network before each: the last AIC1 city with a stock line before it
    // (its name made only for a finding).
    const CityRecord* before = nullptr;
    // `before` moves on only at an AIC1 city that has a stock line. If A has one and the next two
    // AIC1 cities, B and C, have none, both findings name A's network.
    for (const CityRecord& city : r.cities.records) {
        if (city.AicLevel != 1) continue;
        if (city.Stock.Present) {
            before = &city;
            continue;
        }
        const std::size_t under = r.aicMap.links.CitiesUnder(city.Name, r.cities.records);
        findings.NoteAt(FindingKind::Aic1WithoutStock, city.Line, 1, city.Name,
                        CountFigures{static_cast<Figure>(under)});
        // Without an earlier network the finding's text is left unset.
        if (before != nullptr) findings.back().text = NetworkName(before->Name);
    }
}

// Why each city outside the networks is left over.
void CheckLeftOver(const PassResults& r, FindingsCollector& findings) {
    const std::vector<std::size_t>& leftOver = r.aicMap.leftOver;
    if (leftOver.empty()) return;
    const std::vector<CityRecord>& records = r.cities.records;
    // Every name goes in before any link is looked up, since a city may link to one further down
    // the report. Of two cities with one name the first keeps the place, so links lead to that
    // one.
    NamePositions byName(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::size_t& place = byName[records[i].Name];
        if (place == NamePositions::kNone) place = i;
    }
    for (std::size_t i : leftOver) {
        const CityRecord& city = records[i];
        const std::size_t line = r.cities.records[i].Line;
        const Figure level = city.AicLevel;
        // Only levels 2 and 3 have a link to follow. Any other level is the reason by itself, and
        // the link is neither looked up nor put into the finding's text.
        if (level != 2 && level != 3) {
            findings.NoteAt(FindingKind::AicLevelUnknown, line, kAicLevelColumn, city.Name, AicLevelFigures{level, 0});
            continue;
        }
        const NameText link = TrimName(city.AicLink.view());
        // The reasons are tried from the plainest on: no city of that name, then a city of the
        // wrong level, then a link that fits in both and still leads to no network.
        const std::size_t target = byName.Find(city.AicLink);
        if (target == NamePositions::kNone) {
            // A city must link to one exactly a level above it: level 3 to level 2, level 2 to
            // level 1. A level 3 city linked straight to an AIC1 city is noted with the levels 3
            // and 1.
            findings.NoteAt(FindingKind::LinkNotInReport, line, kAicLinkColumn, city.Name);
        } else if (records[target].AicLevel != level - 1) {
            findings.NoteAt(FindingKind::LinkLevelMismatch, line, kAicLinkColumn, city.Name,
                            AicLevelFigures{level, records[target].AicLevel});
        } else {
            findings.NoteAt(FindingKind::LinkOutsideNetworks, line, kAicLinkColumn, city.Name);
        }
        findings.back().text = link;
    }
}

void CheckNetworkPopulations(const PassResults& r, FindingsCollector& findings) {
    // networkOfCity is read by the city's index below, so it must have one entry for each city.
    // Without networks, or with a list of another length, there is nothing to add up.
    if (r.networks.empty() || r.networkOfCity.size() != r.cities.records.size()) return;
    std::vector<Figure> population(r.networks.size(), 0);
    std::vector<std::size_t> top(r.networks.size(), NetworkAccounting::kNoNetwork);
    for (std::size_t i = 0; i < r.networkOfCity.size(); ++i) {
        const std::size_t network = r.networkOfCity[i];
        // kNoNetwork is a mark and no index, so it must be passed over before the two vectors are
        // touched.
        if (network == NetworkAccounting::kNoNetwork) continue;
        population[network] += r.cities.records[i].Population;
        // Remembers the network's AIC1 city, whose line the finding will point at.
        if (r.cities.records[i].AicLevel == 1) top[network] = i;
    }
    for (std::size_t n = 0; n < r.networks.size(); ++n) {
        // A network for which no AIC1 city was seen has no line to point at and is left out.
        if (population[n] != 0 || top[n] == NetworkAccounting::kNoNetwork) continue;
        findings.NoteAt(FindingKind::NetworkWithoutPeople, r.cities.records[top[n]].Line, kPopulationColumn,
                        r.cities.records[top[n]].Name);
        findings.back().text = r.networks[n].Name;
    }
}

// The lines inside `named` that are none of its rows.
void NoteStrayLines(const std::vector<std::size_t>& lines, Table named, FindingsCollector& findings) {
    for (std::size_t line : lines) findings.NoteAt(FindingKind::StrayTableLine, line, 1, {}, TableFigures{named});
}

} // namespace

// The country and season lines are placed by counting from the tech line, the first one line and
// the second two lines below it. Without a tech line, one finding says so and the turn, country
// and season are not judged. The security level has a line of its own and is checked either way.
void CheckHeading(const HeadingLines& heading, FindingsCollector& findings) {
    if (heading.techLine == 0) {
        findings.NoteAt(FindingKind::NoTechLine, 0, 0);
    } else {
        Figure turn = 0;
        // A blank turn and one that is not a number are different findings; only the second has a
        // text to show, which is kept as it was read.
        if (TrimBlanks(heading.turnText).empty()) {
            findings.NoteAt(FindingKind::NoTurn, heading.techLine, 38);
        } else if (!TryToInteger(TrimName(heading.turnText), turn)) {
            findings.NoteAt(FindingKind::TurnNotNumber, heading.techLine, 38);
            findings.back().text = heading.turnText;
        }
        if (TrimBlanks(heading.country).empty()) findings.NoteAt(FindingKind::NoCountry, heading.techLine + 1, 9);
        // The season must match to the letter: "spring" or a name with a blank after it is
        // unknown.
        if (!KnownSeason(heading.seasonText)) {
            findings.NoteAt(FindingKind::UnknownSeason, heading.techLine + 2, 1);
            findings.back().text = heading.seasonText;
        }
    }
    if (heading.securityLevelLine == 0) findings.NoteAt(FindingKind::NoSecurityLevel, 0, 0);
}

// Each kind of irregularity gives at most one finding, at the first place it was seen, with a
// count where there is one. A line of 0 means it was not seen.
void CheckLineShapes(const LineShapes& shapes, FindingsCollector& findings) {
    // A Ctrl-Z with nothing after it simply ends the file and is not noted.
    if (shapes.ctrlZLine != 0 && shapes.bytesAfterCtrlZ > 0) {
        findings.NoteAt(FindingKind::CtrlZBeforeEnd, shapes.ctrlZLine, shapes.ctrlZColumn, {},
                        CountFigures{static_cast<Figure>(shapes.bytesAfterCtrlZ)});
    }
    if (shapes.longLines > 0) {
        // Points at the first character past the longest line allowed.
        findings.NoteAt(FindingKind::LongLines, shapes.firstLongLine, ReportFile::kMaxLineLength + 1, {},
                        CountFigures{static_cast<Figure>(shapes.longLines)});
    }
    if (shapes.otherEndLine != 0) {
        findings.NoteAt(FindingKind::MixedLineEnds, shapes.otherEndLine, 1, {},
                        LineEndFigures{static_cast<LineEnd>(shapes.firstEnd), static_cast<LineEnd>(shapes.otherEnd)});
    }
    if (shapes.controlLines > 0) {
        findings.NoteAt(FindingKind::NotTextBytes, shapes.firstControlLine, shapes.firstControlColumn, {},
                        ByteFigures{shapes.firstControlByte, static_cast<Figure>(shapes.controlLines)});
    }
}

void CheckCityTable(const CityTableResult& table, FindingsCollector& findings) {
    // Points at the line that ended the table and tells how many city lines came after it.
    if (table.CityLinesAfterEnd > 0) {
        findings.NoteAt(FindingKind::CityTableEndsEarly, table.EndLine, column::kCityLineSlash, {},
                        CountFigures{static_cast<Figure>(table.CityLinesAfterEnd)});
    }
    NoteStrayLines(table.StrayLines, kCityTable, findings);
}

void CheckPassResults(const PassResults& results, std::size_t lastLine, FindingsCollector& findings) {
    // This mask must come first: it decides which of the checks below can say anything useful.
    const Figure found = TablesFound(results);
    CheckTables(found, lastLine, findings);
    NoteStrayLines(results.resources.strayLines, kResourceLines, findings);
    CheckCities(results, found, findings);
    // Without a city table every resource line would be unmatched, though the missing table is the
    // one cause.
    if ((found & kResourceLines) != 0 && (found & kCityTable) != 0) CheckResourceLines(results, findings);
    CheckDuplicates(results, findings);
    // Without any stock line every AIC1 city would be noted here, and CheckTables has already
    // named the missing table.
    if ((found & kStockTable) != 0) CheckAic1WithoutStock(results, findings);
    CheckLeftOver(results, findings);
    CheckNetworkPopulations(results, findings);
}

namespace {

// Gives each item from `next` on (in line order; `lineOf` says its line) the
// text of its line: the lines the reader knows are at hand; past them (a
// report too large to keep, a Ctrl-Z on a line of its own) one walk over the
// lines fills the rest.
template <typename Iterator, typename LineOf, typename SetText>
void FillLineTexts(ReportFile& file, Iterator next, Iterator end, LineOf lineOf, SetText setText) {
    for (; next != end && lineOf(*next) <= file.KnownLineCount(); ++next) setText(*next, file.KnownLine(lineOf(*next)));
    if (next == end) return;
    file.Rewind();
    // The walk goes forward once, so an item out of line order would never be met and would hold
    // up those after it. It stops as soon as the last item is filled; an item past the file's end
    // keeps no text.
    while (next != end && !file.AtEnd()) {
        const std::string_view line = file.ReadLine();
        for (; next != end && lineOf(*next) == file.LineNumber(); ++next) setText(*next, line);
    }
}

} // namespace

std::vector<Finding> FinishFindings(FindingsCollector& collector, ReportFile& file) {
    std::vector<Finding> findings = collector.Take();
    const auto first = std::find_if(findings.begin(), findings.end(), [](const Finding& f) { return f.line != 0; });
    FillLineTexts(
        file, first, findings.end(), [](const Finding& f) { return f.line; },
        [](Finding& f, std::string_view text) { f.lineText = text; });
    return findings;
}

std::vector<ReportTable> FinishTables(std::vector<ReportTable> found, ReportFile& file) {
    std::vector<ReportTable> tables;
    for (ReportTable& table : found) {
        // A first row of 0 means the table was not found, and it is dropped.
        if (table.firstRow == 0) continue;
        table.heading = table.firstRow - 1; // 0 for a table from line 1 on
        tables.push_back(std::move(table));
    }
    // FillLineTexts needs the headings in line order. Tables with the same first row keep the
    // order they were given in.
    std::stable_sort(tables.begin(), tables.end(),
                     [](const ReportTable& a, const ReportTable& b) { return a.firstRow < b.firstRow; });
    const auto first = std::find_if(tables.begin(), tables.end(), [](const ReportTable& t) { return t.heading != 0; });
    FillLineTexts(
        file, first, tables.end(), [](const ReportTable& t) { return t.heading; },
        [](ReportTable& t, std::string_view text) { t.headingText = text; });
    // A blank line above the rows is no heading.
    for (ReportTable& table : tables) {
        if (TrimBlanks(table.headingText).empty()) {
            table.heading = 0;
            table.headingText.clear();
        }
    }
    return tables;
}

} // namespace zm
