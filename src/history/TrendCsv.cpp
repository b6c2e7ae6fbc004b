// The trend table written as CSV, for the command line and the Trends window.
#include "history/TrendCsv.h"

#include <ostream>

namespace zm {

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

void WriteTrendsCsv(const TrendTable& table, std::ostream& out) {
    out << "turn,country,season";
    for (const TrendColumn& column : table.columns) out << ',' << CsvField(column.name);
    out << '\n';
    for (const TrendRow& row : table.rows) {
        out << row.turn << ',' << CsvField(row.country) << ',' << CsvField(row.season);
        for (const std::optional<Figure>& value : row.values) {
            out << ',';
            if (value) out << *value;
        }
        out << '\n';
    }
}

} // namespace zm
