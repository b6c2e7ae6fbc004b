// The trend table written as CSV, for the command line and the Trends window.
#include "history/TrendCsv.h"

#include <ostream>

namespace zm {

void WriteTrendsCsv(const TrendTable& table, std::ostream& out) {
    out << "turn,country,season,errors";
    for (const TrendColumn& column : table.columns) out << ',' << CsvField(column.name);
    out << '\n';
    for (const TrendRow& row : table.rows) {
        out << row.turn << ',' << CsvField(row.country) << ',' << CsvField(row.season) << ',' << row.errors;
        for (const std::optional<Figure>& value : row.values) {
            out << ',';
            if (value) out << *value;
        }
        out << '\n';
    }
}

} // namespace zm
