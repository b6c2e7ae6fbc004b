// The report check's findings: what a load skipped, could not place or read in
// a way the player may not expect, each with where it stands in the report.
// A finding keeps its kind and figures, never its message: the message is made
// when it is shown, so a load with a finding on every line stays small.
#pragma once

#include "base/FieldText.h"
#include "base/Figure.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zm {

// Error: a figure on a page is wrong or missing because of it. Warning: a
// figure may not be what the player expects. Note: worth knowing.
enum class Severity : std::uint8_t { Error, Warning, Note };

enum class FindingKind : std::uint8_t {
    // The heading lines.
    NoTechLine,      // no "Tech" line: no country, turn or season
    NoCountry,       // the country line is blank
    NoTurn,          // the turn is blank
    UnknownSeason,   // text: the season as printed; the season factor 0 is used
    NoSecurityLevel, // no security training level line: level 0 is used
    // The tables.
    ReportEndsBefore, // TableFigures: the report ends before those tables
    TablesMissing,    // TableFigures: those tables are missing while later ones are there
    // One city or table line.
    CityWithoutLines,   // TableFigures: the tables whose lines the city lacks
    StockLineUnmatched, // the stock lines from here on match no city
    FactoryLineUnmatched,
    ResourceLineUnmatched, // a resource line of no city in the city table
    DuplicateCity,         // FirstLineFigures: the line of the first city of the name
    // The AIC networks.
    Aic1WithoutStock,     // CountFigures: the cities linked under it; text: the network they join ("" for none)
    AicLevelUnknown,      // AicLevelFigures: the level
    LinkNotInReport,      // text: the link
    LinkLevelMismatch,    // AicLevelFigures: the level and the link's; text: the link
    LinkOutsideNetworks,  // text: the link
    NetworkWithoutPeople, // text: the network
    // The defence levels.
    PopulationBelowLevels, // DefenceFigures
    // The shape of the lines.
    CtrlZBeforeEnd, // CountFigures: the bytes after a Ctrl-Z, which are not read
    LongLines,      // CountFigures: how many lines are longer than 255 characters
    MixedLineEnds,  // LineEndFigures
    NotTextBytes,   // ByteFigures
    // What travelling did to the report (the repair step before the passes).
    ReportRepaired,     // RepairFigures
    LineLooksWrapped,   // ColumnFigures: the column the line ends at
    TabsNotExpandable,  // CountFigures: how many lines hold tabs
    StrayTableLine,     // TableFigures: the table the line stands in
    CityTableEndsEarly, // CountFigures: the city lines after it that are not read
    TurnNotNumber,      // text: the turn as printed
};

// What the repair step made of a travelled report, as the game wrote it.
enum class Repair : std::uint8_t {
    Utf8,        // saved as UTF-8
    Utf8WithBom, // the same with a byte order mark
    Utf16Le,     // saved as UTF-16 with a byte order mark
    Utf16Be,
    MailHeaders,     // b: the header lines (with the blank line after them) left out
    QuotedPrintable, // the raw body of a mail
    QuotePrefix,     // b: how many quote marks each line began with
    Tabs,            // tabs expanded at 8 columns
    Wrap,            // b: the width the lines were cut at
};

// The tables a load reads, as bits of a set.
enum Table : std::uint8_t { kCityTable = 1, kStockTable = 2, kFactoryTable = 4, kResourceLines = 8 };

// How a line ends.
enum class LineEnd : std::uint8_t { CrLf, Lf, Cr };

// The figures a finding's message shows, by name; each kind above says which
// it holds, and a kind without figures holds NoFigures.
struct NoFigures {};
struct TableFigures {
    Figure tables = 0; // a set of Table bits
};
struct CountFigures {
    Figure count = 0;
};
struct FirstLineFigures {
    Figure firstLine = 0;
};
struct AicLevelFigures {
    Figure level = 0;
    Figure linkLevel = 0; // for LinkLevelMismatch
};
struct DefenceFigures {
    Figure population = 0;
    Figure required = 0; // the population the two levels require
    Figure imdl = 0;
    Figure adl = 0;
};
struct LineEndFigures {
    LineEnd firstLine{}; // how the report's first line ends
    LineEnd thisLine{};
};
struct ByteFigures {
    Figure byte = 0;  // the first byte that is no text
    Figure lines = 0; // how many lines hold such bytes
};
struct ColumnFigures {
    Figure column = 0;
};
struct RepairFigures {
    Repair repair{};
    Figure figure = 0; // the header lines, the quote depth or the wrap width (see Repair)
};
using FindingFigures = std::variant<NoFigures, TableFigures, CountFigures, FirstLineFigures, AicLevelFigures,
                                    DefenceFigures, LineEndFigures, ByteFigures, ColumnFigures, RepairFigures>;

// A report line number counted from 1; 0 for a finding about the whole report.
struct Finding {
    FindingKind kind{};
    std::size_t line = 0;
    std::size_t column = 0; // counted from 1; 0 for the whole line
    NameText city;          // as printed, the leading "x" included; empty for none
    NameText text;          // a name or a short text the message shows
    FindingFigures figures; // the figures the message shows, as the kind says
    std::string lineText;   // the report line as read (Windows-1252), filled at the end of the load
};

Severity SeverityOf(FindingKind kind);
// What a finding is about, of which a line shows one finding: what a city
// lacks or how it hangs in the networks is one family (the most severe
// says it), and every other kind (the line's shape, its bytes, how it reads)
// is a family of its own.
int FamilyOf(FindingKind kind);
// A warning of the whole report that says what the repair step did.
bool IsRepair(const Finding& finding);
std::string_view SeverityName(Severity severity); // "error", "warning", "note"

// The message in plain words (Windows-1252, as the report's names are).
std::string FindingMessage(const Finding& finding);

// Collects what the passes note during one load.
class FindingsCollector {
public:
    void Note(Finding finding) { findings_.push_back(std::move(finding)); }
    // Notes a finding about one line.
    void NoteAt(FindingKind kind, std::size_t line, std::size_t column, std::string_view city = {},
                FindingFigures figures = NoFigures{}) {
        Finding f;
        f.kind = kind;
        f.line = line;
        f.column = column;
        f.city = city;
        f.figures = figures;
        findings_.push_back(std::move(f));
    }
    // The finding noted last, for its further figures.
    Finding& back() { return findings_.back(); }
    bool empty() const { return findings_.empty(); }
    // The findings in line order, at most one of a family a line (the most
    // severe, the first noted among equals; see FamilyOf); those about the
    // whole report first, all kept.
    std::vector<Finding> Take();

private:
    std::vector<Finding> findings_;
};

// How many findings of each severity.
struct FindingCounts {
    std::size_t errors = 0, warnings = 0, notes = 0;
};
FindingCounts CountFindings(const std::vector<Finding>& findings);

// A report's errors in one sentence, for what reads a report beside the pages
// (a comparison, the trends): "The earlier report has 1 error: line 51: the
// report ends before the factory table: their figures are missing." Empty
// without an error. `whose`: "The earlier report".
std::string ErrorsSummary(const std::vector<Finding>& findings, std::string_view whose);
// What the repair step did, in a few words: "Read as UTF-8, without its mail
// headers". Empty when nothing was repaired.
std::string RepairsSummary(const std::vector<Finding>& findings);

} // namespace zm
