// The findings' severities and messages, and the collector.
#include "findings/Finding.h"

#include <algorithm>
#include <array>

namespace zm {
namespace {

// Turns a finding's kind and figures into words, a severity and a family, and boils a load's
// findings down to a sorted list. The kind steers everything: it picks the message and says which
// alternative of the figures variant is read, so kind and figures must be set to match when a
// finding is noted. FindingsCollector::Take orders by SeverityOf and drops repeats by FamilyOf.
// The summaries walk the list they are given in its own order, so the "first" error they name
// depends on that order. Messages are built anew on each call and stored nowhere here.
std::string Number(Figure value) { return std::to_string(value); }

// The figures of the finding's kind (see FindingKind).
template <typename Figures>
const Figures& FiguresOf(const Finding& f) {
    // std::get throws std::bad_variant_access when the variant holds another alternative, so a
    // finding noted with the default NoFigures fails here if its message needs figures. The result
    // refers into f and lives no longer than f does.
    return std::get<Figures>(f.figures);
}

std::string Quoted(const NameText& text) { return "\"" + text.str() + "\""; }

// "the stock table and the resource lines"
std::string TableNames(Figure tables) {
    // The order here is the order in the sentence, whatever order the bits were set in. Each name
    // must begin with "the ", because the TablesMissing message cuts off the first four
    // characters. Bits without an entry are ignored.
    static constexpr std::array<std::pair<Table, std::string_view>, 4> kNames = {
        {{kCityTable, "the city table"},
         {kStockTable, "the stock table"},
         {kFactoryTable, "the factory table"},
         {kResourceLines, "the resource lines"}}};
    // The names are gathered first because the joining word depends on which one is last.
    std::vector<std::string_view> names;
    for (const auto& [bit, name] : kNames) {
        if ((tables & bit) != 0) names.push_back(name);
    }
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The conditional is evaluated before +=. With tables 7 there are three names: i = 1 adds
        // ", " and i = 2 adds " and ", giving "the city table, the stock table and the factory
        // table".
        if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

// "no stock line and no resource line"
std::string MissingLines(Figure tables) {
    // The city table has no entry, so its bit adds nothing to the text. Tables 14 gives "no stock
    // line, no factory line and no resource line".
    static constexpr std::array<std::pair<Table, std::string_view>, 3> kNames = {
        {{kStockTable, "no stock line"}, {kFactoryTable, "no factory line"}, {kResourceLines, "no resource line"}}};
    std::string text;
    int count = 0, total = 0;
    // Counted ahead of the text, so that the loop below knows when it reaches the last phrase and
    // needs " and " instead of a comma.
    for (const auto& entry : kNames) total += (tables & entry.first) != 0 ? 1 : 0;
    for (const auto& [bit, name] : kNames) {
        if ((tables & bit) == 0) continue;
        // count is the number of phrases already written. With two in total, the second is reached
        // at count 1, and 1 + 1 == 2 picks " and ".
        if (count > 0) text += count + 1 == total ? " and " : ", ";
        text += name;
        ++count;
    }
    return text;
}

std::string_view LineEndName(LineEnd end) {
    switch (end) {
    case LineEnd::CrLf: return "CR LF";
    case LineEnd::Lf: return "LF";
    case LineEnd::Cr: return "CR";
    }
    // Reached only by a value that is none of the enumerators.
    return "?";
}

std::string Hex(Figure byte) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Two digits in every case, from the low eight bits only: for 26, 26 >> 4 is 1 and 26 & 15 is
    // 10, which gives "0x1A".
    return std::string("0x") + kDigits[(byte >> 4) & 15] + kDigits[byte & 15];
}

// Closes a sentence: it brings its own colon and full stop, so the messages that append it must
// not end with one.
const char* AicOutside = ": the city is outside the AIC networks.";

// A finding's line is the line of the file; where a repair joined lines, the
// first file line of the report line.
constexpr std::string_view kJoinedLines =
    " A finding's line is the first line of the file that its report line stands on.";

std::string RepairMessage(const RepairFigures& f) {
    switch (f.repair) {
    case Repair::Utf8:
        return "The report was saved as UTF-8, probably by a mail program or an editor: its letters were read "
               "back as the game wrote them.";
    case Repair::Utf8WithBom:
        return "The report was saved as UTF-8 with a byte order mark, probably by an editor: its letters were "
               "read back as the game wrote them.";
    case Repair::Utf16Le:
    case Repair::Utf16Be:
        // The std::string around the first literal is needed, since two literals cannot be joined
        // with +. The two byte orders share one text and differ in a single word.
        return std::string("The report was saved as UTF-16 (\"Unicode\" in a Windows editor, ") +
               (f.repair == Repair::Utf16Le ? "little" : "big") + "-endian): it was read back as the game wrote it.";
    case Repair::MailHeaders:
        return "The file is a saved mail message: its " + Number(f.figure) +
               " lines of mail headers before the report were left out. Lines are counted as in the file.";
    case Repair::QuotedPrintable:
        return "The report is the raw body of a mail (quoted-printable: \"=E5\" for a letter, lines ending in "
               "\"=\"): it was decoded as the mail program would." +
               std::string(kJoinedLines) + " Columns are those of the decoded line.";
    case Repair::QuotePrefix:
        // The depth is told only when it says something: 1 adds nothing, 2 adds " (2 deep)".
        return "Every line starts with the quote mark \">\" of a reply or a forward" +
               (f.figure > 1 ? " (" + Number(f.figure) + " deep)" : std::string()) +
               ": the marks were left out. Columns are counted without them.";
    case Repair::Tabs:
        return "Blanks of the report were turned into tabs, probably by an editor: the tabs were expanded at 8 "
               "columns.";
    case Repair::Wrap:
        return "The report's long lines were cut at column " + Number(f.figure) +
               ", probably by a mail program: the cut lines were joined again." + std::string(kJoinedLines);
    }
    return "";
}

} // namespace

// Take sorts by this and the counts and summaries rest on it, so moving a kind to another severity
// also changes which finding of a line survives.
Severity SeverityOf(FindingKind kind) {
    switch (kind) {
    case FindingKind::NoTechLine:
    case FindingKind::UnknownSeason:
    case FindingKind::ReportEndsBefore:
    case FindingKind::TablesMissing:
    case FindingKind::StockLineUnmatched:
    case FindingKind::FactoryLineUnmatched:
    case FindingKind::Aic1WithoutStock:
    case FindingKind::CtrlZBeforeEnd:
    case FindingKind::LineLooksWrapped:
    case FindingKind::TabsNotExpandable:
    case FindingKind::CityTableEndsEarly: return Severity::Error;
    case FindingKind::NetworkWithoutPeople:
    case FindingKind::MixedLineEnds: return Severity::Note;
    // A kind not named above is a warning, ReportRepaired among them. A newly added kind lands
    // here without any hint from the compiler.
    default: return Severity::Warning;
    }
}

int FamilyOf(FindingKind kind) {
    switch (kind) {
    case FindingKind::CityWithoutLines:
    case FindingKind::DuplicateCity:
    case FindingKind::Aic1WithoutStock:
    case FindingKind::AicLevelUnknown:
    case FindingKind::LinkNotInReport:
    case FindingKind::LinkLevelMismatch:
    case FindingKind::LinkOutsideNetworks:
    case FindingKind::NetworkWithoutPeople:
    // The shared family is -1 because the kinds count up from 0, so it cannot meet a kind's own
    // number. A line with both DuplicateCity, a warning, and Aic1WithoutStock, an error, thus
    // keeps only the error.
    case FindingKind::PopulationBelowLevels: return -1;
    // Being its own family still means that a second finding of the same kind on the same line is
    // dropped by Take.
    default: return static_cast<int>(kind);
    }
}

bool IsRepair(const Finding& finding) { return finding.kind == FindingKind::ReportRepaired; }

std::string_view SeverityName(Severity severity) {
    switch (severity) {
    case Severity::Error: return "error";
    case Severity::Warning: return "warning";
    case Severity::Note: return "note";
    }
    return "";
}

std::string FindingMessage(const Finding& f) {
    switch (f.kind) {
    case FindingKind::NoTechLine:
        return "The report has no heading line with the turn (\"Tech\" at column 26): the country, the turn and "
               "the season are missing, and the season factor 0 is used.";
    case FindingKind::NoCountry: return "The country line is blank: the National page shows no country.";
    case FindingKind::NoTurn: return "The turn (columns 38-39) is blank: the National page shows no turn.";
    case FindingKind::UnknownSeason:
        return "Unknown season " + Quoted(f.text) +
               ": the season factor 0 is used, so every city's resource production is 0.";
    case FindingKind::NoSecurityLevel:
        return "The report has no security training level line: the recommended builds use level 0.";
    case FindingKind::ReportEndsBefore:
        return "The report ends before " + TableNames(FiguresOf<TableFigures>(f).tables) +
               ": their figures are missing.";
    case FindingKind::TablesMissing:
        // substr(4) drops the leading "the ", so that the sentence reads "has no stock table". At
        // least one known table bit must be set: substr throws std::out_of_range on an empty text.
        return "The report has no " + TableNames(FiguresOf<TableFigures>(f).tables).substr(4) +
               ": figures are missing.";
    case FindingKind::CityWithoutLines:
        return "The city has " + MissingLines(FiguresOf<TableFigures>(f).tables) +
               ": those figures of the city count as 0.";
    case FindingKind::StockLineUnmatched:
        return "This stock line matches no city of the city table from here on: it and the stock lines after it "
               "are not read.";
    case FindingKind::FactoryLineUnmatched:
        return "This factory line matches no city of the city table from here on: it and the factory lines after "
               "it are not read.";
    case FindingKind::ResourceLineUnmatched:
        return "This resource line belongs to no city of the city table: its production counts nowhere.";
    case FindingKind::DuplicateCity:
        return "A city of this name stands at line " + Number(FiguresOf<FirstLineFigures>(f).firstLine) +
               " too: the cities linked to the name hang under the first one, and each table line goes to the "
               "cities of the name in turn.";
    case FindingKind::Aic1WithoutStock: {
        // The count is of cities linked under this one, and the noun and verb follow it: 1 gives
        // "the 1 city linked under it is", while 0 and 2 take the plural. An empty text stands for
        // no network.
        const Figure under = FiguresOf<CountFigures>(f).count;
        return "AIC1 city without a stock line: it starts no network, and the " +
               (under == 1 ? std::string("1 city linked under it is") : Number(under) + " cities linked under it are") +
               " counted in " + (f.text.empty() ? std::string("no network.") : "the network " + Quoted(f.text) + ".");
    }
    case FindingKind::AicLevelUnknown:
        return "AIC level " + Number(FiguresOf<AicLevelFigures>(f).level) + " is not 1, 2 or 3" + AicOutside;
    case FindingKind::LinkNotInReport:
        return "The AIC link " + Quoted(f.text) + " is no city of the report" + AicOutside;
    case FindingKind::LinkLevelMismatch: {
        // Both levels are needed here, whereas AicLevelUnknown reads only level from the same
        // struct.
        const AicLevelFigures& levels = FiguresOf<AicLevelFigures>(f);
        return "AIC level " + Number(levels.level) + " does not fit the link " + Quoted(f.text) + ", a level " +
               Number(levels.linkLevel) + " city (AIC2 links to AIC1, AIC3 to AIC2)" + AicOutside;
    }
    case FindingKind::LinkOutsideNetworks:
        return "The AIC link " + Quoted(f.text) + " is outside the AIC networks itself" + AicOutside;
    case FindingKind::NetworkWithoutPeople: return "The network " + Quoted(f.text) + " has cities but no population.";
    case FindingKind::PopulationBelowLevels: {
        const DefenceFigures& d = FiguresOf<DefenceFigures>(f);
        return "Population " + Number(d.population) + " is below the " + Number(d.required) + " that IMDL " +
               Number(d.imdl) + " and ADL " + Number(d.adl) + " require.";
    }
    case FindingKind::CtrlZBeforeEnd:
        return "The report ends at a Ctrl-Z: the " + Number(FiguresOf<CountFigures>(f).count) +
               " bytes after it are not read.";
    case FindingKind::LongLines: {
        // The count covers the whole report, while the finding itself stands at one line.
        const Figure lines = FiguresOf<CountFigures>(f).count;
        return "The line is longer than 255 characters: the rest is not read (" + Number(lines) +
               (lines == 1 ? " such line)." : " such lines).");
    }
    case FindingKind::MixedLineEnds: {
        const LineEndFigures& ends = FiguresOf<LineEndFigures>(f);
        return "This line ends with " + std::string(LineEndName(ends.thisLine)) + ", the first one with " +
               std::string(LineEndName(ends.firstLine)) + ": the line ends are mixed.";
    }
    case FindingKind::NotTextBytes: {
        const ByteFigures& bytes = FiguresOf<ByteFigures>(f);
        return "The byte " + Hex(bytes.byte) + " is no text (" + Number(bytes.lines) +
               (bytes.lines == 1 ? " line holds" : " lines hold") + " such bytes).";
    }
    case FindingKind::ReportRepaired: return RepairMessage(FiguresOf<RepairFigures>(f));
    case FindingKind::LineLooksWrapped:
        return "The line looks wrapped at column " + Number(FiguresOf<ColumnFigures>(f).column) +
               " by a mail program: the rest of it stands on the next line, so its figures are not read as the "
               "game wrote them.";
    case FindingKind::TabsNotExpandable: {
        const Figure lines = FiguresOf<CountFigures>(f).count;
        return "The line holds a tab where the report has blanks, and tabs at 8 columns do not put its fields "
               "back in place: figures may be read from the wrong columns (" +
               Number(lines) + (lines == 1 ? " line holds" : " lines hold") + " tabs).";
    }
    case FindingKind::StrayTableLine:
        return "This line inside " + TableNames(FiguresOf<TableFigures>(f).tables) +
               " is none of its rows (a mail footer, a signature or a page-break line?): it is skipped.";
    case FindingKind::CityTableEndsEarly: {
        const Figure after = FiguresOf<CountFigures>(f).count;
        // Only the wording depends on the count; 0 is written as "0 city lines after it are".
        return "The city table stops here: this line has no \"/\" at column 61 between EMP and POP, and the " +
               (after == 1 ? std::string("city line after it is") : Number(after) + " city lines after it are") +
               " not read.";
    }
    case FindingKind::TurnNotNumber:
        return "The turn " + Quoted(f.text) +
               " (columns 38-39) is not a number: a comparison or the trends cannot put this report in order.";
    }
    // The switch has no default, so a compiler that checks enum switches can point out a kind
    // without a message. Only a value outside the enumerators gets here.
    return "";
}

// Sorts small keys, not the findings: a finding carries its texts, and a load
// with thousands of them would move each one a dozen times. The place noted
// breaks the ties, so the order is that of a stable sort by line and severity.
std::vector<Finding> FindingsCollector::Take() {
    struct Key {
        std::size_t line;
        // Compared by enumerator value, so Error must stay the smallest in Severity for the most
        // severe finding to come first on its line.
        Severity severity;
        // The index into findings_. It differs for each key, so no two keys are equal and
        // std::sort needs no stability. It also leads back to the finding.
        std::size_t noted;
        bool operator<(const Key& other) const {
            if (line != other.line) return line < other.line;
            if (severity != other.severity) return severity < other.severity;
            return noted < other.noted;
        }
    };
    std::vector<Key> order;
    order.reserve(findings_.size());
    for (std::size_t i = 0; i < findings_.size(); ++i) {
        // The severity is worked out once per finding here and not again in each comparison.
        order.push_back({findings_[i].line, SeverityOf(findings_[i].kind), i});
    }
    std::sort(order.begin(), order.end());
    // One of a family a line: the first noted of its severity, which the sort
    // put first. A line's findings are few.
    std::vector<Finding> kept;
    kept.reserve(findings_.size());
    std::size_t lineStart = 0; // where the kept findings of the current line start
    for (const Key& key : order) {
        Finding& f = findings_[key.noted];
        // On the first finding of a new line the window for comparing starts at the end of kept.
        // This must come before the push below, which changes kept.back().
        if (kept.empty() || kept.back().line != key.line) lineStart = kept.size();
        // Findings about the whole report skip the family test, so several of one kind, such as
        // two repairs, all stay.
        if (key.line != 0) {
            const auto same = [&f](const Finding& k) { return FamilyOf(k.kind) == FamilyOf(f.kind); };
            if (std::any_of(kept.begin() + static_cast<std::ptrdiff_t>(lineStart), kept.end(), same)) continue;
        }
        // Moving is possible because each index occurs in one key only, so a moved-from finding is
        // not read again.
        kept.push_back(std::move(f));
    }
    // Drops the moved-from and the skipped findings alike. A second Take without new notes returns
    // an empty list.
    findings_.clear();
    return kept;
}

FindingCounts CountFindings(const std::vector<Finding>& findings) {
    FindingCounts counts;
    for (const Finding& f : findings) {
        switch (SeverityOf(f.kind)) {
        case Severity::Error: ++counts.errors; break;
        case Severity::Warning: ++counts.warnings; break;
        case Severity::Note: ++counts.notes; break;
        }
    }
    return counts;
}

std::string RepairsSummary(const std::vector<Finding>& findings) {
    std::string text;
    for (const Finding& f : findings) {
        if (!IsRepair(f)) continue;
        // The empty text marks the first repair, so "Read " opens the sentence once and later
        // repairs follow after commas. Without a repair the text stays empty.
        text += text.empty() ? "Read " : ", ";
        switch (FiguresOf<RepairFigures>(f).repair) {
        case Repair::Utf8:
        // Both UTF-8 repairs read the same here; only FindingMessage tells of the byte order mark.
        case Repair::Utf8WithBom: text += "as UTF-8"; break;
        case Repair::Utf16Le:
        case Repair::Utf16Be: text += "as UTF-16"; break;
        case Repair::MailHeaders: text += "without its mail headers"; break;
        case Repair::QuotedPrintable: text += "as a quoted-printable mail body"; break;
        case Repair::QuotePrefix: text += "without the quote marks of a reply"; break;
        case Repair::Tabs: text += "with its tabs expanded"; break;
        case Repair::Wrap: text += "with its wrapped lines joined"; break;
        }
    }
    return text;
}

std::string ErrorsSummary(const std::vector<Finding>& findings, std::string_view whose) {
    // The first error in list order. In a list from Take, that is one about the whole report if
    // there is any, otherwise one on the lowest line with an error.
    const auto first = std::find_if(findings.begin(), findings.end(),
                                    [](const Finding& f) { return SeverityOf(f.kind) == Severity::Error; });
    if (first == findings.end()) return "";
    const std::size_t errors = CountFindings(findings).errors;
    std::string message = FindingMessage(*first);
    // "The report ends ..." goes on as "the report ends ...", "AIC1 city ..." stays.
    const bool word = message.size() > 1 && message[1] >= 'a' && message[1] <= 'z';
    // The message goes on after a colon, so its capital is lowered, but only when a small letter
    // follows it. In "AIC1 city" the second character is "I", and the text is left alone.
    if (word && message[0] >= 'A' && message[0] <= 'Z') message[0] = static_cast<char>(message[0] - 'A' + 'a');
    // With two errors and whose "The earlier report" this starts "The earlier report has 2 errors,
    // the first: "; with one it starts "The earlier report has 1 error: ".
    std::string text = std::string(whose) + " has " + Number(static_cast<Figure>(errors)) +
                       (errors == 1 ? " error: " : " errors, the first: ");
    if (first->line != 0) text += "line " + Number(static_cast<Figure>(first->line)) + ": ";
    return text + message;
}

} // namespace zm
