// The --trends mode: the history of the paths, its trend table written out.
#include "cli/TrendsMode.h"

#include "export/JsonWriter.h"
#include "history/History.h"
#include "history/TrendCsv.h"
#include "history/TrendTable.h"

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

// One line a turn, every column as wide as its widest entry: texts to the left,
// figures to the right, two blanks between columns.
std::string TrendsToText(const TrendTable& table) {
    std::vector<std::vector<std::string>> cells(table.rows.size() + 1);
    cells[0] = {"turn", "country", "season", "errors"};
    for (const TrendColumn& column : table.columns) cells[0].push_back(column.name);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const TrendRow& row = table.rows[r];
        std::vector<std::string>& line = cells[r + 1];
        line = {std::to_string(row.turn), row.country, row.season, std::to_string(row.errors)};
        for (const std::optional<Figure>& value : row.values) line.push_back(value ? std::to_string(*value) : "");
    }
    std::vector<std::size_t> widths(cells[0].size(), 0);
    for (const auto& line : cells)
        for (std::size_t c = 0; c < line.size(); ++c) widths[c] = std::max(widths[c], Width(line[c]));

    std::string text;
    for (const auto& line : cells) {
        std::string out;
        for (std::size_t c = 0; c < line.size(); ++c) {
            const std::string pad(widths[c] - Width(line[c]), ' ');
            const bool leftAligned = c == 1 || c == 2;
            if (c > 0) out += "  ";
            out += leftAligned ? line[c] + pad : pad + line[c];
        }
        out.erase(out.find_last_not_of(' ') + 1);
        text += out + "\n";
    }
    return text;
}

} // namespace

int RunTrendsMode(const CliRequest& request, std::ostream& out, std::ostream& err) {
    HistoryOptions options;
    options.load = CliLoader(request, err).Options();
    options.memoryProbe = [] { return std::make_unique<SystemMemoryProbe>(); };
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
    case OutputFormat::Text: out << TrendsToText(table); break;
    }
    return 0;
}

} // namespace zm
