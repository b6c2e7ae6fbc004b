// The load: preparation, the header scan, the analysis passes in their order and
// the finishing steps.
#include "load/ReportLoader.h"

#include "aicmap/AicMapPass.h"
#include "base/UserError.h"
#include "cities/CityDetailsPass.h"
#include "cities/CityTablePass.h"
#include "load/LoadFindings.h"
#include "load/TurnFactsOf.h"
#include "national/CityIndexPass.h"
#include "national/CityOutputs.h"
#include "national/NationalEconomy.h"
#include "national/NationalMoney.h"
#include "national/ResourcePass.h"
#include "networks/NetworkAccounting.h"
#include "networks/NetworkPageFill.h"
#include "repair/ReportRepair.h"
#include "report/Messages.h"
#include "report/ReportColumns.h"
#include "report/ReportFile.h"
#include "report/TextRules.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <new>
#include <optional>
#include <utility>

namespace zm {
namespace {

void WriteColumnHeadings(Grid& grid, std::initializer_list<const char*> headings) {
    int column = 0;
    for (const char* text : headings) grid.SetCell(column++, 0, text);
}

void WriteRowHeadings(Grid& grid, std::initializer_list<const char*> headings) {
    int row = 1;
    for (const char* text : headings) grid.SetCell(0, row++, text);
}

// What the header scan reads from the heading lines, and the facts it notes.
struct Heading {
    Figure MoneyStock = 0;
    std::string TurnText;
    std::string CountryName;
    std::string SeasonText;
    HeadingFacts facts;
    NationalFacts national;
};

// The country name as the printed titles use it: cut at its first pair of
// consecutive spaces.
std::string ShortenedCountryName(std::string name) {
    const std::size_t pair = name.find("  ");
    if (pair != std::string::npos) name.erase(pair);
    return name;
}

void ReadTechLines(ReportFile& file, Heading& heading, Pages& pages) {
    heading.TurnText = Field(file.ReportLine(), 38, 2);
    heading.facts.turnText = heading.TurnText;
    heading.facts.turnLine = file.LineNumber();
    pages.Label19 = "Turn " + heading.TurnText;
    const std::string country = TrimName(Field(file.ReadLine(), 9, 16));
    heading.facts.country = country;
    heading.facts.countryLine = file.LineNumber();
    pages.Label18 = country;
    pages.Caption += " - " + country + ", turn " + heading.TurnText;
    heading.CountryName = ShortenedCountryName(country);
    heading.SeasonText = Field(file.ReadLine(), 1, 6);
    heading.facts.season = heading.SeasonText;
    heading.facts.seasonLine = file.LineNumber();
}

// Line 1 of a result file is short: one that does not end within this many
// bytes makes the file no result file, found without reading on (a file of
// gigabytes without a line end would otherwise be read whole first).
constexpr std::size_t kHeadingLineLimit = 4096;

// Why a file is no result file, as the header scan found it.
enum class NotAResultFile { No, Empty, LongFirstLine, NoMarker };

// Reads the heading lines from the whole file. Says why when the file is not
// a result file (it is empty, line 1 is too long, or line 2 lacks the marker).
// Any error inside the scan only ends it: what was read so far is kept and the
// load goes on.
NotAResultFile HeaderScan(ReportFile& file, Heading& heading, Pages& pages) {
    bool validated = false;
    try {
        while (!file.AtEnd()) {
            if (!validated && !file.LineEndsWithin(kHeadingLineLimit)) return NotAResultFile::LongFirstLine;
            file.ReadLine();
            if (!validated) {
                // The first line is skipped unexamined; the second carries the
                // marker, looked for before the rest of a long line is read.
                if (!Contains(file.PeekLine(), kResultFileMarker)) return NotAResultFile::NoMarker;
                file.ReadLine();
                validated = true;
            }
            if (BeginsWith(file.ReportLine(), "National")) {
                heading.MoneyStock =
                    CleanedInteger(Field(file.ReadLine(), column::kMoneyStock.first, column::kMoneyStock.width));
                heading.facts.moneyStockLine = file.LineNumber();
            }
            if (BeginsWith(file.ReportLine(), "Beginning")) {
                NationalMoney(file, heading.MoneyStock, pages, heading.national);
                heading.facts.moneyLine = file.LineNumber();
            }
            if (MarkerAtColumn(file.ReportLine(), "Tech", 26)) ReadTechLines(file, heading, pages);
        }
    } catch (const std::bad_alloc&) {
        throw; // no fault of the file: the load ends with its message
    } catch (const std::exception&) {
        // Silently ends the scan, once the file is known to be a result file;
        // before that only a read can have failed, and the user is told why
        // rather than that the file is no result file.
        if (!validated) throw;
    }
    return validated ? NotAResultFile::No : NotAResultFile::Empty;
}

// The refusal of a file that is no result file: the message the player knows,
// and where and why.
[[noreturn]] void RefuseAsNoResultFile(NotAResultFile why, const RepairedReport& repair) {
    std::size_t line = 0;
    std::string reason;
    switch (why) {
    case NotAResultFile::Empty: reason = "the file is empty"; break;
    case NotAResultFile::LongFirstLine:
        line = 1;
        reason = "line 1 does not end within " + std::to_string(kHeadingLineLimit) + " bytes";
        break;
    default:
        line = 2;
        reason = "line 2 has no \"" + std::string(kResultFileMarker) + "\"";
        break;
    }
    if (!repair.notAReportHint.empty()) reason += "; " + repair.notAReportHint;
    const std::string message = std::string(kNotAResultFile) + " (" + reason + ")";
    line = repair.FileLine(line);
    throw ReportRefusal(message, line, line == 0 ? 0 : 1, message);
}

// A city line's last field ends at this column.
constexpr std::size_t kCityLineEnd = 129;

// Why a field did not convert, as far as its line and the repair step show it.
std::string FieldErrorCause(std::string_view line, std::size_t column, bool lastLine, const RepairedReport& repair) {
    const bool cityLine = BeginsWith(line, "x") && CharAtColumn(line, 61, '/');
    const std::string what = cityLine ? "the city line" : "the line";
    const auto wrapped = std::find_if(repair.findings.begin(), repair.findings.end(),
                                      [](const Finding& f) { return f.kind == FindingKind::LineLooksWrapped; });
    if (lastLine)
        return " (the file ends in " + what + ", at column " + std::to_string(line.size()) + ": it looks cut short)";
    if (wrapped != repair.findings.end()) {
        return " (" + what + " ends at column " + std::to_string(line.size()) +
               ": the report looks wrapped at column " +
               std::to_string(std::get<ColumnFigures>(wrapped->figures).column) + " by a mail program, from line " +
               std::to_string(wrapped->line) + " on)";
    }
    if (column > line.size() || (cityLine && line.size() < kCityLineEnd)) {
        return " (" + what + " ends at column " + std::to_string(line.size()) + ": it looks cut in two)";
    }
    const std::size_t tab = line.find('\t');
    if (tab != std::string_view::npos) return " (" + what + " holds a tab at column " + std::to_string(tab + 1) + ")";
    return "";
}

// A pass's refusal of a field, with the line of the file, the column and why.
[[noreturn]] void RefuseAtLine(const FieldError& error, ReportFile& file, const RepairedReport& repair) {
    const std::size_t line = repair.FileLine(file.LineNumber());
    const std::string_view text = file.ReportLine();
    const std::string reason =
        error.what() + FieldErrorCause(text, error.column, repair.lastLineOpen && file.AtEnd(), repair);
    std::string place = "Line " + std::to_string(line);
    if (error.column != 0) place += ", column " + std::to_string(error.column);
    throw ReportRefusal(place + ": " + reason, line, error.column, reason);
}

// Everything one load builds, passed from pass to pass.
struct LoadRun {
    ReportFile& file;
    Pages& pages;
    LoadServices& services;
    const LoadOptions& options;
    Heading heading;
    CityTableResult cityTable;
    ReportTable stockTable, factoryTable;
    ResourceList resources;
    CityIndex cityIndex;
    CityOutputList outputs;
    NationalProduction production;
    NetworkList networks;
    TurnFacts facts;
    // The pages alone need neither the facts of the cities and networks nor
    // the report check's findings, which together cost a tenth of a large load.
    bool keepTurn = true;
    FindingsCollector findings;
};

// The report check's findings that need the whole picture, the heading and
// the shape of the lines.
void CheckReport(LoadRun& run, const AicMap& aicMap, const std::vector<std::size_t>& networkOfCity) {
    const Heading& h = run.heading;
    CheckHeading({h.facts.turnLine, h.TurnText, h.CountryName, h.SeasonText, run.cityTable.SecurityLevelLine},
                 run.findings);
    CheckLineShapes(run.file.Shapes(), run.findings);
    CheckCityTable(run.cityTable, run.findings);
    const PassResults results{run.cityTable.cities, run.resources, run.cityIndex, aicMap, networkOfCity, run.networks};
    CheckPassResults(results, run.file.KnownLineCount(), run.findings);
}

void RunAnalysisPasses(LoadRun& run) {
    LoadObserver& progress = run.services.observer;
    progress.ProgressGauge(15);
    run.cityTable = ReadCityTable(run.file, run.pages, run.services,
                                  run.keepTurn ? LinesAfterTable::Counted : LinesAfterTable::NotCounted);
    progress.ProgressGauge(25);
    FindingsCollector* findings = run.keepTurn ? &run.findings : nullptr;
    run.stockTable = ReadStockTable(run.file, run.cityTable.cities, findings);
    run.factoryTable = ReadFactoryTable(run.file, run.cityTable.cities, findings);
    progress.ProgressGauge(40);
    run.resources = ResourcePass(run.file, run.services);
    progress.ProgressGauge(55);
    run.cityIndex = CityIndexPass(run.cityTable.cities, run.resources, run.services);
    progress.ProgressGauge(70);
    run.outputs = CityOutputs(run.cityIndex, SeasonFactor(run.heading.SeasonText), run.options.AirFactoryProduction);
    run.facts.national = run.heading.national;
    run.production = SeasonAndStockPass(run.cityIndex, run.outputs, run.pages, run.facts.national);
    progress.ProgressGauge(80);
    ProductionAndEmploymentPass(run.cityIndex, run.outputs, run.production, run.cityTable.cities, run.pages,
                                run.facts.national);
    progress.ProgressGauge(100);
    // The AIC map pass takes the progress window over and closes it.
    NetworkAccounting accounting(run.cityTable.cities, run.cityIndex, run.outputs, run.services, run.pages.ComboBox1);
    const AicMap aicMap = AicMapPass(run.cityTable.cities, accounting, progress, run.pages.Memo3);
    run.networks = accounting.TakeNetworks();
    run.pages.Networks = NetworkPages(run.networks);
    if (!run.keepTurn) return;
    run.facts.cities =
        CityFactsOf(run.cityTable.cities, run.cityIndex, accounting.NetworkOfCity(), run.networks.size());
    run.facts.networks = NetworkFactsOf(run.pages.Networks, run.facts.cities);
    run.facts.rows = PageRowsOf(run.facts.cities, aicMap.lineCities, run.pages);
    CheckReport(run, aicMap, accounting.NetworkOfCity());
}

// The heading's facts: what the header scan read, with the figures the
// passes worked out from it.
HeadingFacts HeadingFactsOf(const LoadRun& run) {
    HeadingFacts facts = run.heading.facts;
    Figure number = 0;
    if (TryToInteger(TrimName(facts.turnText), number)) facts.turn = number;
    facts.securityLevelText = run.cityTable.SecurityLevelText;
    facts.securityLine = run.cityTable.SecurityLevelLine;
    if (TryToInteger(facts.securityLevelText, number)) facts.securityLevel = number;
    facts.money = run.facts.national.stock[0];
    return facts;
}

// The facts' lines at the lines of the file, as the findings give them, where
// the repair step left out or joined lines: an explanation's line, the
// viewer's and a finding's are then the same line of the same file.
void AtFileLines(TurnFacts& facts, const RepairedReport& repair) {
    if (repair.fileLines.empty()) return;
    const auto map = [&repair](std::initializer_list<LineNumber*> lines) {
        for (LineNumber* line : lines) *line = repair.FileLine(*line);
    };
    HeadingFacts& h = facts.heading;
    map({&h.countryLine, &h.turnLine, &h.seasonLine, &h.securityLine, &h.moneyLine, &h.moneyStockLine});
    for (CityFacts& c : facts.cities) map({&c.line, &c.stockLine, &c.factoryLine, &c.resourceLine});
    for (ReportTable& t : facts.tables) map({&t.firstRow, &t.lastRow, &t.heading});
}

void ShowFirstNetwork(Pages& pages) {
    if (pages.ComboBox1.empty() || pages.Networks.empty()) return;
    pages.ComboBox1Index = 0;
    ComboBox1Change(pages);
}

// What a load needs for each byte of the report: the peak memory of
// zolmark-report --json, less that of a load of the sample, was 6.2 to 6.3 times
// the report's size on the densest generated reports (30,000 cities, 100,000
// one-city networks); 7 leaves a margin.
constexpr std::uint64_t kMemoryPerReportByte = 7;
// A load that needs less is always tried: the warning before each record
// speaks if memory runs short all the same.
constexpr std::uint64_t kSmallestNeedChecked = std::uint64_t{64} << 20;

std::string Megabytes(std::uint64_t bytes) { return std::to_string((bytes + (1 << 20) - 1) >> 20); }

// A report that would not fit into the memory the system has free is refused
// before the passes fill it, instead of meeting the system's own end of the
// program part-way.
void CheckRoomForReport(const ReportFile& file, MemoryProbe& memory) {
    const std::uint64_t needed = MemoryToLoad(file.SizeHint());
    if (needed < kSmallestNeedChecked) return;
    const std::uint64_t available = memory.AvailableBytes();
    if (needed <= available) return;
    std::string message(kNotEnoughMemory);
    message.replace(message.find("%1"), 2, Megabytes(needed));
    message.replace(message.find("%2"), 2, std::to_string(available >> 20));
    throw NotEnoughMemoryError(message);
}

// The findings of the passes at the lines of the file, with those of the
// repair step: its repairs first among those of the whole report.
std::vector<Finding> WithRepairFindings(std::vector<Finding> findings, const RepairedReport& repair) {
    for (Finding& f : findings) f.line = repair.FileLine(f.line);
    if (repair.findings.empty()) return findings;
    std::vector<Finding> all = repair.findings;
    all.insert(all.end(), std::make_move_iterator(findings.begin()), std::make_move_iterator(findings.end()));
    std::stable_sort(all.begin(), all.end(), [](const Finding& a, const Finding& b) { return a.line < b.line; });
    return all;
}

LoadedTurn Load(ReportFile& file, const std::string& fileName, const LoadOptions& options, LoadServices& services,
                Pages pages, bool keepTurn, const RepairedReport& repair) {
    LoadObserver& observer = services.observer;
    services.observer.FileOpened();
    observer.ProgressGauge(5);

    LoadRun run{file, pages, services, options, {}, {}};
    run.facts.airFactoryProduction = options.AirFactoryProduction;
    run.keepTurn = keepTurn;
    if (const NotAResultFile why = HeaderScan(file, run.heading, pages); why != NotAResultFile::No) {
        observer.ProgressShown(false);
        RefuseAsNoResultFile(why, repair);
    }
    pages.ReportFileName = fileName;
    pages.CountryName = run.heading.CountryName;
    pages.TurnText = run.heading.TurnText;

    try {
        CheckRoomForReport(file, services.memory);
        try {
            RunAnalysisPasses(run);
        } catch (const FieldError& error) {
            RefuseAtLine(error, file, repair);
        }
    } catch (...) {
        observer.ProgressShown(false);
        throw;
    }
    ShowFirstNetwork(pages);
    if (!keepTurn) return {std::move(pages), {}, {}};
    run.facts.heading = HeadingFactsOf(run);
    run.facts.seasonFactor = SeasonFactor(run.heading.SeasonText);
    std::vector<Finding> findings = WithRepairFindings(FinishFindings(run.findings, file), repair);
    run.facts.tables = FinishTables({run.cityTable.table, run.stockTable, run.factoryTable, run.resources.table}, file);
    AtFileLines(run.facts, repair);
    return {std::move(pages), std::move(run.facts), std::move(findings)};
}

// Runs a whole load: memory that runs out anywhere in it (the reader's
// buffer, the header scan, a pass, the finishing steps) ends it with the
// message, the progress window closed.
template <typename Work>
LoadedTurn WithMemoryExhaustionAsMessage(LoadObserver& observer, Work work) {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        observer.ProgressShown(false);
        throw MemoryExhaustedError(std::string(kMemoryExhausted));
    }
}

void ShowProgressWindow(LoadObserver& observer) {
    observer.ProgressCaption(kProcessingFile);
    observer.ProgressShown(true);
}

} // namespace

Pages PreparedPages() {
    Pages pages;
    WriteColumnHeadings(pages.StringGrid1, {"City name:", " PART.", " SEC.", " BUILD"});
    WriteColumnHeadings(pages.StringGrid2, {"City name:", " POP", "IMDL", " ADL", "  BUILD"});
    WriteColumnHeadings(pages.StringGrid3, {"Factory", " Quantity", "Production"});
    WriteRowHeadings(pages.StringGrid3, {"AIR", "ARM", "HVY", "SHIP", "GEN", "MUN", "OIL"});
    WriteColumnHeadings(pages.StringGrid4, {"Resources", "  Stock"});
    WriteRowHeadings(pages.StringGrid4, {"MONEY", "HVY", "LGT", "PET", "COAL", "FUEL", "MUN", "GEN", "AIR", "ARM",
                                         "SHIP", "CP", "FOOD", "AR", "IR"});
    WriteColumnHeadings(pages.StringGrid5, {"Resources", "Consumption", " Production", "   Result"});
    WriteRowHeadings(pages.StringGrid5, {"MONEY", "HVY", "LGT", "PET", "ENERGY", "FOOD"});
    WriteColumnHeadings(pages.StringGrid6, {"Resources", "   Stock"});
    WriteRowHeadings(pages.StringGrid6, {"HVY", "LGT", "PET", "COAL", "FUEL", "MUN", "GEN", "AIR", "ARM", "SHIP", "CP",
                                         "FOOD", "AR", "IR"});
    WriteColumnHeadings(pages.StringGrid7, {"Resources", "   Cons.", "  Prod.", " Result", " Needed"});
    WriteRowHeadings(pages.StringGrid7, {"HVY", "LGT", "PET", "ENERGY", "FOOD"});
    WriteColumnHeadings(pages.StringGrid8, {"Factory", " Quantity", "Production"});
    WriteRowHeadings(pages.StringGrid8, {"AIR", "ARM", "HVY", "SHIP", "GEN", "MUN", "OIL"});
    return pages;
}

namespace {

// The load of the report as the repair step leaves it: the file's own bytes
// when there was nothing to repair, otherwise the repaired ones.
LoadedTurn LoadRepaired(ReportFile& file, std::string_view bytes, const std::string& fileName,
                        const LoadOptions& options, LoadServices& services, Pages pages, bool keepTurn) {
    const RepairedReport repair = RepairReport(bytes);
    if (!repair.repaired) return Load(file, fileName, options, services, std::move(pages), keepTurn, repair);
    ReportFile repaired = ReportFile::FromBytes(repair.bytes, options.read);
    return Load(repaired, fileName, options, services, std::move(pages), keepTurn, repair);
}

LoadedTurn LoadFile(const std::string& fileName, const LoadOptions& options, LoadServices& services, bool keepTurn) {
    return WithMemoryExhaustionAsMessage(services.observer, [&] {
        Pages pages = PreparedPages();
        ShowProgressWindow(services.observer);
        std::optional<ReportFile> file;
        std::string_view bytes;
        bool kept = false;
        try {
            file.emplace(ReportFile::Open(fileName, options.read));
            kept = file->KeptBytes(bytes);
        } catch (...) {
            services.observer.ProgressShown(false);
            throw;
        }
        // A report too large to keep is read as it stands.
        if (!kept) return Load(*file, fileName, options, services, std::move(pages), keepTurn, {});
        return LoadRepaired(*file, bytes, fileName, options, services, std::move(pages), keepTurn);
    });
}

LoadedTurn LoadBytes(std::string_view bytes, const std::string& fileName, const LoadOptions& options,
                     LoadServices& services, bool keepTurn) {
    return WithMemoryExhaustionAsMessage(services.observer, [&] {
        Pages pages = PreparedPages();
        ShowProgressWindow(services.observer);
        ReportFile file = ReportFile::FromBytes(bytes, options.read);
        return LoadRepaired(file, bytes, fileName, options, services, std::move(pages), keepTurn);
    });
}

} // namespace

std::uint64_t MemoryToLoad(std::uint64_t reportBytes) { return reportBytes * kMemoryPerReportByte; }

LoadedTurn LoadTurnFile(const std::string& fileName, const LoadOptions& options, LoadServices& services) {
    return LoadFile(fileName, options, services, true);
}

LoadedTurn LoadTurnBytes(std::string_view bytes, const std::string& fileName, const LoadOptions& options,
                         LoadServices& services) {
    return LoadBytes(bytes, fileName, options, services, true);
}

Pages LoadReportFile(const std::string& fileName, const LoadOptions& options, LoadServices& services) {
    return LoadFile(fileName, options, services, false).pages;
}

Pages LoadReportBytes(std::string_view bytes, const std::string& fileName, const LoadOptions& options,
                      LoadServices& services) {
    return LoadBytes(bytes, fileName, options, services, false).pages;
}

} // namespace zm
