// The printed Changes report.
#include "compare/ChangesReport.h"

#include "compare/ChangesText.h"

namespace zm {
namespace {

// Smaller than the other reports' body text, so that a table of name, field
// and three figures fits across the page.
constexpr int kChangesFontSize = 10;
constexpr int kLeft = 20;

} // namespace

ReportLayout ChangesReportLayout(Canvas& canvas, ReportHost& host, const TurnComparison& comparison) {
    return ReportLayout(canvas, host, comparison.to.country,
                        comparison.to.turnText + " compared with " + comparison.from.turnText);
}

void PrintChangesReport(ReportLayout& layout, const TurnComparison& comparison) {
    const std::vector<ChangesLine> lines = ChangesLines(comparison);
    RunReport(layout, ReportId::Changes, [&] {
        layout.DrawPageHeader();
        layout.SetFont(kBodyFont, kChangesFontSize);
        const std::string* columnHeadings = nullptr;
        const auto drawLine = [&](const std::string& text, bool bold) {
            layout.SetBold(bold);
            layout.TextOut(kLeft, layout.RowY, text);
            layout.SetBold(false);
        };
        // A page the report goes on to repeats the column headings of the
        // table it goes on with.
        const auto repeatHeadings = [&] {
            layout.SetFont(kBodyFont, kChangesFontSize);
            if (columnHeadings == nullptr) return;
            drawLine(*columnHeadings, true);
            layout.RowY += kRowPitch;
        };
        // The title line already names both turns.
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const ChangesLine& line = lines[i];
            if (line.kind == ChangesLine::Kind::Heading) columnHeadings = nullptr;
            if (line.kind == ChangesLine::Kind::ColumnHeadings) columnHeadings = &line.text;
            if (line.kind != ChangesLine::Kind::Blank) {
                drawLine(line.text,
                         line.kind == ChangesLine::Kind::Heading || line.kind == ChangesLine::Kind::ColumnHeadings);
            }
            layout.AdvanceRow(repeatHeadings);
        }
    });
}

} // namespace zm
