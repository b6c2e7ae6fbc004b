// The printed Changes report.
#include "compare/ChangesReport.h"

#include "compare/ChangesText.h"
#include "printing/TextReport.h"

namespace zm {
namespace {

// Smaller than the other reports' body text, so that a table of name, field
// and three figures fits across the page.
constexpr int kChangesFontSize = 10;

TextReportLine::Kind ReportKind(ChangesLine::Kind kind) {
    switch (kind) {
    case ChangesLine::Kind::Heading: return TextReportLine::Kind::Heading;
    case ChangesLine::Kind::ColumnHeadings: return TextReportLine::Kind::ColumnHeadings;
    case ChangesLine::Kind::Blank: return TextReportLine::Kind::Blank;
    case ChangesLine::Kind::Title:
    case ChangesLine::Kind::Row: break;
    }
    return TextReportLine::Kind::Row;
}

} // namespace

ReportLayout ChangesReportLayout(Canvas& canvas, ReportHost& host, const TurnComparison& comparison) {
    return ReportLayout(canvas, host, comparison.to.country,
                        comparison.to.turnText + " compared with " + comparison.from.turnText);
}

void PrintChangesReport(ReportLayout& layout, const TurnComparison& comparison) {
    std::vector<TextReportLine> lines;
    // The title line already names both turns.
    for (ChangesLine& line : ChangesLines(comparison)) {
        if (line.kind != ChangesLine::Kind::Title) lines.push_back({ReportKind(line.kind), std::move(line.text)});
    }
    PrintTextReport(layout, ReportId::Changes, kChangesFontSize, lines);
}

} // namespace zm
