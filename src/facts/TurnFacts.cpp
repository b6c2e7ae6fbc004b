// Which of the report's tables a line stands in.
#include "facts/TurnFacts.h"

namespace zm {

const ReportTable* TableOfLine(const std::vector<ReportTable>& tables, LineNumber line) {
    const ReportTable* found = nullptr;
    for (const ReportTable& table : tables) {
        const LineNumber top = table.heading != 0 ? table.heading : table.firstRow;
        const bool holds = table.firstRow != 0 && top <= line && line <= table.lastRow;
        if (holds && (found == nullptr || table.firstRow > found->firstRow)) found = &table;
    }
    return found;
}

} // namespace zm
