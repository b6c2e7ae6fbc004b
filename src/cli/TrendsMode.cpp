// The --trends mode: the history of the paths, its trend table written out.
#include "cli/TrendsMode.h"

#include "export/JsonWriter.h"
#include "history/History.h"
#include "history/TrendCsv.h"
#include "history/TrendTable.h"
#include "report/LoadMemory.h"

#include <algorithm>
#include <ostream>

namespace zm {
namespace {

// An array of one object a turn: its number, country and season, the errors of
// its report, then every column, null where the turn has no value.
void WriteTrendsJson(JsonWriter& json, const TrendTable& table) {
    json.BeginArray();
    for (const TrendRow& row : table.rows) {
        json.BeginObject();
        json.Key("turn");
        json.Number(row.turn);
        json.Key("country");
        json.String(row.country);
        json.Key("season");
        json.String(row.season);
        json.Key("errors");
        json.Number(static_cast<Figure>(row.errors));
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            json.Key(table.columns[c].name);
            json.NumberOrNull(row.values[c]);
        }
        json.EndObject();
    }
    json.EndArray();
}

// Characters as a terminal shows them: UTF-8 continuation bytes take no column.
std::size_t Width(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A line's cells before the figures: the turn, country, season and errors.
constexpr std::size_t kFirstCells = 4;

// The cells of the header line (row 0) or of a turn's line (row r + 1).
std::vector<std::string> TextCells(const TrendTable& table, std::size_t line) {
    std::vector<std::string> cells;
    cells.reserve(table.columns.size() + kFirstCells);
    if (line == 0) {
        cells = {"turn", "country", "season", "errors"};
        for (const TrendColumn& column : table.columns) cells.push_back(column.name);
        return cells;
    }
    const TrendRow& row = table.rows[line - 1];
    cells = {std::to_string(row.turn), row.country, row.season, std::to_string(row.errors)};
    for (const std::optional<Figure>& value : row.values) cells.push_back(value ? std::to_string(*value) : "");
    return cells;
}

// One line a turn, every column as wide as its widest entry: texts to the left,
// figures to the right, two blanks between columns. Written a line at a time:
// a history of many networks makes long lines.
void WriteTrendsText(const TrendTable& table, std::ostream& out) {
    const std::size_t lines = table.rows.size() + 1;
    std::vector<std::size_t> widths(table.columns.size() + kFirstCells, 0);
    for (std::size_t line = 0; line < lines; ++line) {
        const std::vector<std::string> cells = TextCells(table, line);
        for (std::size_t c = 0; c < cells.size(); ++c) widths[c] = std::max(widths[c], Width(cells[c]));
    }
    for (std::size_t line = 0; line < lines; ++line) {
        const std::vector<std::string> cells = TextCells(table, line);
        std::string text;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const std::string pad(widths[c] - Width(cells[c]), ' ');
            const bool leftAligned = c == 1 || c == 2;
            if (c > 0) text += "  ";
            text += leftAligned ? cells[c] + pad : pad + cells[c];
        }
        text.erase(text.find_last_not_of(' ') + 1);
        out << text << "\n";
    }
}

} // namespace

int RunTrendsMode(const CliRequest& request, std::ostream& out, std::ostream& err) {
    HistoryOptions options;
    options.load = CliLoader(request, err).Options();
    options.memoryProbe = [] { return std::make_unique<SystemMemoryProbe>(); };
    options.memoryLeft = SystemMemoryLeft;
    options.releaseMemory = ReleaseFreeLoadMemory;
    HistoryProgress quiet;
    const History history = LoadHistory(request.inputs, options, quiet);
    for (const SkippedFile& skipped : history.skipped)
        err << kToolName << ": " << skipped.file << ": skipped: " << skipped.reason << "\n";
    for (const std::string& warning : history.warnings) err << kToolName << ": " << warning << "\n";
    if (history.turns.empty()) {
        err << kToolName << ": no turn report was read\n";
        return 1;
    }

    const TrendTable table = TrendsOf(history.turns);
    switch (request.format) {
    case OutputFormat::Default: WriteTrendsCsv(table, out); break;
    case OutputFormat::Json: {
        JsonWriter json(out);
        WriteTrendsJson(json, table);
        out << "\n";
        break;
    }
    case OutputFormat::Text: WriteTrendsText(table, out); break;
    }
    return 0;
}

} // namespace zm
