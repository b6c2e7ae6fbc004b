// The bodies of the fuzz targets.
#include "FuzzHarness.h"

#include "base/UserError.h"
#include "cli/CheckMode.h"
#include "cli/CompareMode.h"
#include "cli/PagesExport.h"
#include "cli/PrintExport.h"
#include "compare/ChangesReport.h"
#include "compare/ChangesText.h"
#include "compare/TurnComparison.h"
#include "export/CsvFiles.h"
#include "export/JsonWriter.h"
#include "export/TurnTables.h"
#include "findings/Finding.h"
#include "load/PrintedReports.h"
#include "load/ReportLoader.h"
#include "printing/Canvas.h"
#include "printing/RecordingCanvas.h"
#include "repair/ReportRepair.h"
#include "report/LoadServices.h"
#include "report/ReportFile.h"
#include "report/TextRules.h"
#include "settings/SettingsFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

namespace zm::fuzz {
namespace {

void Check(bool condition, const std::string& what) {
    if (!condition) throw FuzzCheckFailed(what);
}

// Follows the progress window through a load.
class ProgressTracker final : public LoadObserver {
public:
    void ProgressShown(bool shown) override { shown_ = shown; }
    void ProgressGauge(int value) override {
        Check(value >= 0 && value <= 100, "gauge set to " + std::to_string(value));
    }
    void Warning(const std::string& message) override { warnings.push_back(message); }

    bool Shown() const { return shown_; }
    std::vector<std::string> warnings;

private:
    bool shown_ = false;
};

void CheckGrid(const Grid& grid, int columns, const char* name) {
    Check(grid.ColCount() == columns, std::string(name) + " lost its columns");
    Check(grid.RowCount() >= 1, std::string(name) + " lost its heading row");
    for (const auto& row : grid.Rows()) {
        Check(static_cast<int>(row.size()) == columns, std::string(name) + " has a ragged row");
    }
}

void CheckPages(const Pages& pages, const std::vector<std::string>& warnings) {
    CheckGrid(pages.StringGrid1, 4, "StringGrid1");
    CheckGrid(pages.StringGrid2, 5, "StringGrid2");
    CheckGrid(pages.StringGrid3, 3, "StringGrid3");
    CheckGrid(pages.StringGrid4, 2, "StringGrid4");
    CheckGrid(pages.StringGrid5, 4, "StringGrid5");
    CheckGrid(pages.StringGrid6, 2, "StringGrid6");
    CheckGrid(pages.StringGrid7, 5, "StringGrid7");
    CheckGrid(pages.StringGrid8, 3, "StringGrid8");
    Check(pages.StringGrid1.Cell(0, 0) == "City name:", "StringGrid1 heading overwritten");
    Check(pages.StringGrid2.Cell(0, 0) == "City name:", "StringGrid2 heading overwritten");
    Check(pages.ComboBox1.size() == pages.Networks.size(), "ComboBox1 and the network pages disagree");
    Check(pages.ComboBox1Index == (pages.ComboBox1.empty() ? -1 : 0), "wrong network selected after the load");
    for (std::size_t i = 0; i < pages.Networks.size(); ++i) {
        Check(pages.Networks[i].name == pages.ComboBox1[i], "network page " + std::to_string(i) + " misnamed");
    }
    // Every text must decode for display, and the streamed JSON must be JSON:
    // the parser throws on either fault.
    std::ostringstream json;
    WritePagesJson(pages, warnings, json);
    Check(nlohmann::json::parse(json.str()).is_object(), "the pages' JSON does not read back as an object");
}

// A printer that draws nothing but keeps the job's shape in check.
class NullCanvas final : public Canvas {
public:
    int PageWidth() const override { return 2336; }
    int PageHeight() const override { return 3389; }
    void BeginJob() override {
        Check(!open_, "a print job opened twice");
        open_ = true;
    }
    void EndJob() override {
        Check(open_, "a print job ended that was not open");
        open_ = false;
    }
    void NewPage() override { Check(open_, "a new page outside the print job"); }
    void SetFont(const CanvasFont&) override {}
    void SetPenWidth(int) override {}
    void TextOut(int, int, std::string_view) override { Check(open_, "text drawn outside the print job"); }
    void Rectangle(int, int, int, int) override { Check(open_, "a box drawn outside the print job"); }
    bool Open() const { return open_; }

private:
    bool open_ = false;
};

// A heading of occupied territory that begins with "x" ("Occupied xland") is a
// row the partisans report takes for a city row, as the rule for telling them
// apart has it; reading its empty build cell then fails, and the report says so.
bool HasHeadingReadAsCity(const Grid& grid) {
    for (int r = 1; r < grid.RowCount(); ++r) {
        if (grid.Cell(0, r).starts_with('x') && grid.Cell(3, r).empty()) return true;
    }
    return false;
}

// Every printed report of loaded pages draws without an error: the cells the
// reports read back as numbers are always the load's own number texts.
void CheckPrinting(const Pages& loaded) {
    for (const ReportId report : {ReportId::PartisansSecurity, ReportId::AicNetworkMap, ReportId::ImdlAdl,
                                  ReportId::NationalSummary, ReportId::NetworkSummary}) {
        Pages pages = loaded;
        NullCanvas canvas;
        const std::string error = PrintReportOn(report, canvas, pages);
        const bool mayFail = report == ReportId::PartisansSecurity && HasHeadingReadAsCity(loaded.StringGrid1);
        Check(error.empty() || (mayFail && error == "'' is not a valid integer value"),
              "report " + std::to_string(static_cast<int>(report)) + " failed: " + error);
        Check(!canvas.Open(), "a print job left open");
        Check(pages.ComboBox1Index == loaded.ComboBox1Index, "printing changed the network shown");
    }
}

// A plain splitter of the line rules: a line ends at CR (with an LF right after
// it) or at a lone LF, the first Ctrl-Z ends the text, and lines are cut to
// `keep` characters.
std::vector<std::string> SplitLines(std::string_view text, std::size_t keep, std::size_t maxLines) {
    if (const std::size_t z = text.find('\x1a'); z != std::string_view::npos) text = text.substr(0, z);
    std::vector<std::string> lines;
    std::size_t i = 0;
    while (i < text.size() && lines.size() < maxLines) {
        std::size_t j = i;
        while (j < text.size() && text[j] != '\r' && text[j] != '\n') ++j;
        lines.emplace_back(text.substr(i, std::min(j - i, keep)));
        if (j == text.size()) break;
        i = j + ((text[j] == '\r' && j + 1 < text.size() && text[j + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

// Hands out the bytes in uneven chunks, as a slow disk or a pipe would.
class ChunkedSource final : public ByteSource {
public:
    explicit ChunkedSource(std::string_view bytes) : bytes_(bytes) {}
    void Rewind() override {
        pos_ = 0;
        turn_ = 0;
    }
    std::size_t Read(char* buffer, std::size_t size) override {
        // Chunk sizes follow from the bytes themselves, so a run is reproducible.
        const unsigned char seed = bytes_.empty() ? 0 : static_cast<unsigned char>(bytes_[turn_++ % bytes_.size()]);
        const std::size_t chunk = std::min({size, bytes_.size() - pos_, std::size_t{seed % 37u} * 13u + 1u});
        std::copy_n(bytes_.data() + pos_, chunk, buffer);
        pos_ += chunk;
        return chunk;
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
    std::size_t turn_ = 0;
};

std::vector<std::string> ReadAll(ReportFile& file) {
    std::vector<std::string> lines;
    while (!file.AtEnd()) lines.emplace_back(file.ReadLine());
    Check(file.ReadLine().empty(), "reading at the end gave a non-empty line");
    Check(file.AtEnd(), "reading at the end left the end");
    return lines;
}

void CheckReader(ReportFile& file, const std::vector<std::string>& expected, const char* how) {
    const std::string mode(how);
    Check(ReadAll(file) == expected, mode + ": first pass differs");
    // A pass stopped half way, then a full pass from the first line.
    file.Rewind();
    for (std::size_t i = 0; i < expected.size() / 2; ++i) {
        Check(file.ReadLine() == expected[i], mode + ": partial pass differs at line " + std::to_string(i));
    }
    file.Rewind();
    Check(ReadAll(file) == expected, mode + ": pass after rewind differs");
}

// A menu command's host that keeps what a report shows at its end.
class SilentHost final : public ReportHost {
public:
    void SetBusyPointer(bool busy) override { busy_ = busy; }
    void CheckMenuItem(ReportId) override {}
    void Information(const std::string&) override {}
    void Error(const std::string& message) override { errors.push_back(message); }
    bool Busy() const { return busy_; }
    std::vector<std::string> errors;

private:
    bool busy_ = false;
};

// A load of one side of a comparison; nullopt when the report is refused.
std::optional<TurnFacts> LoadFacts(std::string_view bytes) {
    ProgressTracker observer;
    PlentyOfMemory memory;
    LoadServices services{observer, memory};
    try {
        return LoadTurnBytes(bytes, "fuzz-report", LoadOptions{}, services).facts;
    } catch (const UserError&) {
        return std::nullopt; // the load target checks refusals
    }
}

// The comparison's three renderings: JSON that reads back, text lines that
// are lines, and the printed Changes report whole inside its job.
void CheckComparisonOutputs(const TurnComparison& comparison) {
    std::ostringstream json;
    {
        JsonWriter writer(json);
        WriteComparisonJson(writer, comparison);
    }
    Check(nlohmann::json::parse(json.str()).is_object(), "the comparison's JSON does not read back as an object");
    const std::vector<ChangesLine> lines = ChangesLines(comparison);
    Check(!lines.empty() && lines.front().kind == ChangesLine::Kind::Title, "the changes lack their title");
    for (const ChangesLine& line : lines) {
        Check(line.text.find_first_of("\r\n") == std::string::npos, "a changes line holds a line end");
    }
    RecordingCanvas canvas;
    SilentHost host;
    ReportLayout layout = ChangesReportLayout(canvas, host, comparison);
    const bool printed = RunReportCommand(host, [&] { PrintChangesReport(layout, comparison); });
    Check(printed && host.errors.empty(), "the Changes report failed: " + (host.errors.empty() ? "" : host.errors[0]));
    Check(!host.Busy(), "the hourglass left on after the Changes report");
    Check(!canvas.Lines().empty() && canvas.Lines().front() == "begin" && canvas.Lines().back() == "end",
          "the Changes report traced without its job around it");
}

// A comparison of one turn with itself: same country, nothing changed.
void CheckSelfComparison(const TurnFacts& facts) {
    const TurnComparison same = CompareTurns(facts, facts);
    Check(same.Empty(), "a report compared with itself shows changes");
}

} // namespace

void FuzzLoad(std::string_view bytes) {
    ProgressTracker observer;
    PlentyOfMemory memory;
    LoadServices services{observer, memory};
    try {
        const Pages pages = LoadReportBytes(bytes, "fuzz-report", LoadOptions{}, services);
        Check(!observer.Shown(), "progress window left open after a load");
        CheckPages(pages, observer.warnings);
        CheckPrinting(pages);
    } catch (const UserError& e) {
        Check(!observer.Shown(), "progress window left open after a failed load");
        const std::string message = e.what();
        Check(!message.empty(), "a load failed without a message");
        (void)nlohmann::json(message).dump();
    }
}

void FuzzExport(std::string_view bytes) {
    ProgressTracker observer;
    PlentyOfMemory memory;
    LoadServices services{observer, memory};
    LoadedTurn turn;
    try {
        turn = LoadTurnBytes(bytes, "fuzz-report", LoadOptions{}, services);
    } catch (const UserError&) {
        return; // the load target checks refusals
    }
    const Pages& pages = turn.pages;
    std::ostringstream json;
    WriteTurnJson(turn, observer.warnings, json);
    Check(nlohmann::json::parse(json.str()).is_object(), "the JSON export does not read back as an object");
    std::ostringstream text;
    WritePagesText(pages, observer.warnings, text);
    Check(text.str().empty() || text.str().back() == '\n', "the text export ends in the middle of a line");
    for (const TurnTable& table : kTurnTables) {
        std::ostringstream csv;
        WriteCsvTable(turn.facts, table, csv, true);
        Check(csv.str().ends_with("\r\n"), "a CSV table ends without a line end");
    }
    for (const ReportId report : {ReportId::PartisansSecurity, ReportId::AicNetworkMap, ReportId::ImdlAdl,
                                  ReportId::NationalSummary, ReportId::NetworkSummary}) {
        Pages printed = pages;
        RecordingCanvas canvas;
        const std::string error = PrintReportOn(report, canvas, printed);
        const std::vector<std::string>& lines = canvas.Lines();
        // A report with nothing to print (no network) opens no job at all.
        if (error.empty() && !lines.empty()) {
            Check(lines.front() == "begin" && lines.back() == "end",
                  "report " + std::to_string(static_cast<int>(report)) + " traced without its job around it");
        }
        for (const std::string& line : lines) {
            if (!line.starts_with("text ")) continue;
            Check(nlohmann::json::parse(line.substr(line.find('"'))).is_string(), "a traced text is no JSON string");
        }
    }
}

void FuzzCompare(std::string_view bytes) {
    const std::size_t cut = bytes.find('\f');
    const std::string_view earlierBytes = bytes.substr(0, cut);
    const std::string_view laterBytes = cut == std::string_view::npos ? bytes : bytes.substr(cut + 1);
    const std::optional<TurnFacts> earlier = LoadFacts(earlierBytes);
    if (!earlier) return;
    CheckSelfComparison(*earlier);
    const std::optional<TurnFacts> later = cut == std::string_view::npos ? earlier : LoadFacts(laterBytes);
    if (!later) return;
    TurnComparison comparison;
    try {
        comparison = CompareTurns(*earlier, *later);
    } catch (const UserError& e) {
        // Only reports of two countries are refused.
        Check(std::string_view(e.what()).starts_with("The two reports are of different countries"),
              std::string("comparison refused: ") + e.what());
        return;
    }
    CheckComparisonOutputs(comparison);
}

void FuzzCheck(std::string_view bytes) {
    ProgressTracker observer;
    PlentyOfMemory memory;
    LoadServices services{observer, memory};
    std::vector<Finding> findings;
    try {
        findings = LoadTurnBytes(bytes, "fuzz-report", LoadOptions{}, services).findings;
    } catch (const UserError&) {
        return; // the load target checks refusals
    }
    for (std::size_t i = 1; i < findings.size(); ++i) {
        Check(findings[i - 1].line <= findings[i].line, "findings out of line order");
        Check(findings[i].line == 0 || findings[i - 1].line != findings[i].line ||
                  FamilyOf(findings[i - 1].kind) != FamilyOf(findings[i].kind),
              "two findings of one family on one line");
    }
    std::ostringstream json;
    JsonWriter writer(json);
    WriteFindingsJson(writer, findings);
    const nlohmann::json read = nlohmann::json::parse(json.str());
    Check(read.is_array() && read.size() == findings.size(), "the findings' JSON does not read back whole");
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const Finding& f = findings[i];
        Check(read[i]["line"] == f.line && read[i]["column"] == f.column, "a finding's place lost in its JSON");
        Check(read[i]["severity"] == std::string(SeverityName(SeverityOf(f.kind))), "a finding's severity lost");
        const std::string line = FindingLine(f);
        Check(line.starts_with(std::to_string(f.line) + ":" + std::to_string(f.column) + ": "),
              "a finding's line does not begin with its place");
        Check(line.find_first_of("\r\n") == std::string::npos, "a finding's line holds a line end");
        Check(!FindingMessage(f).empty(), "a finding without a message");
    }
}

void FuzzSettings(std::string_view bytes) {
    const SettingsLines settings = ParseSettings(bytes);
    std::vector<std::string> expected = SplitLines(bytes, std::string::npos, settings.Lines.size());
    expected.resize(settings.Lines.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Check(settings.Lines[i] == expected[i], "settings line " + std::to_string(i + 1) + " differs");
    }
    // What the file holds after a rewrite reads back as the same five lines.
    Check(ParseSettings(SettingsText(settings)) == settings, "a rewritten file reads back differently");
    try {
        const Figure value = settings.AirFactoryProduction();
        Check(value >= INT32_MIN && value <= INT32_MAX, "AIR factory production beyond 32 bits");
    } catch (const UserError& e) {
        // what() ends at a NUL byte of the offending text.
        const std::string full = ConversionErrorMessage(ShownText(settings.Lines[1]));
        Check(e.what() == full.substr(0, full.find('\0')), "unexpected message");
    }
}

void FuzzLineReader(std::string_view bytes) {
    const std::vector<std::string> expected =
        SplitLines(bytes, ReportFile::kMaxLineLength, std::numeric_limits<std::size_t>::max());
    ReportFile kept = ReportFile::FromBytes(bytes);
    CheckReader(kept, expected, "kept");
    // A size beyond the keep limit makes the reader stream every pass afresh.
    ReportFile streamed(std::make_unique<ChunkedSource>(bytes), ReportFile::kKeepInMemoryLimit + 1);
    CheckReader(streamed, expected, "streamed");
    ReportFile keptInChunks(std::make_unique<ChunkedSource>(bytes), bytes.size());
    CheckReader(keptInChunks, expected, "kept in chunks");
    // Streamed through a buffer smaller than a line, whatever the size.
    ReportFile streamedSmall(std::make_unique<ChunkedSource>(bytes), bytes.size(), ReadLimits{0, 16});
    CheckReader(streamedSmall, expected, "streamed in a small buffer");
}

void FuzzRepair(std::string_view bytes) {
    const RepairedReport repaired = RepairReport(bytes);
    std::size_t repairs = 0;
    for (const Finding& f : repaired.findings) {
        if (IsRepair(f)) {
            ++repairs;
            Check(f.line == 0 && SeverityOf(f.kind) == Severity::Warning, "a repair that is no warning of the report");
        } else {
            Check(f.line >= 1 && f.column >= 1, "damage found at no line or column");
            Check(SeverityOf(f.kind) == Severity::Error, "damage that is no error");
        }
        Check(!FindingMessage(f).empty(), "a repair finding without its message");
    }
    Check(repaired.repaired == (repairs > 0), "a repair made without its finding, or the other way round");
    if (!repaired.repaired) {
        Check(repaired.bytes.empty() && repaired.fileLines.empty(), "an unrepaired report with repaired bytes");
        return;
    }
    // Every repaired line stands on a line of the file, in the file's order.
    const std::size_t fileLines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n') +
                                                           std::count(bytes.begin(), bytes.end(), '\r')) +
                                  1;
    for (std::size_t i = 0; i < repaired.fileLines.size(); ++i) {
        Check(repaired.fileLines[i] >= 1 && repaired.fileLines[i] <= fileLines, "a repaired line of no file line");
        Check(i == 0 || repaired.fileLines[i - 1] < repaired.fileLines[i], "repaired lines out of the file's order");
    }
    // The repaired report loads or is refused like any other, its findings at lines of the file.
    ProgressTracker observer;
    PlentyOfMemory memory;
    LoadServices services{observer, memory};
    try {
        const LoadedTurn turn = LoadTurnBytes(bytes, "fuzz-report", LoadOptions{}, services);
        for (const Finding& f : turn.findings) Check(f.line <= fileLines, "a finding past the file's last line");
    } catch (const UserError&) {
    }
    Check(!observer.Shown(), "the progress window stayed open");
}

Target TargetNamed(std::string_view name) {
    if (name == "load") return FuzzLoad;
    if (name == "export") return FuzzExport;
    if (name == "compare") return FuzzCompare;
    if (name == "check") return FuzzCheck;
    if (name == "settings") return FuzzSettings;
    if (name == "line_reader") return FuzzLineReader;
    if (name == "repair") return FuzzRepair;
    return nullptr;
}

} // namespace zm::fuzz
