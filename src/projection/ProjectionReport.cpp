// The printed projection.
#include "projection/ProjectionReport.h"

#include "base/Encoding.h"

namespace zm {
namespace {

// As the Changes report: a table of a long name and three columns fits across the page.
constexpr int kProjectionFontSize = 10;
// Headings and rows all start at this x; the columns come from the padding inside the text.
constexpr int kLeft = 20;

// The canvas takes Windows-1252; the lines are UTF-8 (a name typed, a dash).
std::string OnCanvas(const std::string& utf8) { return Utf8ToCp1252(utf8).value_or(utf8); }

} // namespace

ProjectionPrintout ProjectionPrintoutOf(const TurnFacts& facts, const Projection& projection,
                                        const FigureCatalogue& catalogue, const std::vector<std::string>& warnings,
                                        const std::vector<std::string>& skipped) {
    // The heading's texts go in as they are; only the projected turn's text is UTF-8 and needs
    // converting.
    return {facts.heading.country,
            facts.heading.turnText + " projected to " + OnCanvas(ProjectedTurnText(projection.to)),
            ProjectionLines(projection, catalogue, warnings, skipped)};
}

ReportLayout ProjectionReportLayout(Canvas& canvas, ReportHost& host, const ProjectionPrintout& printout) {
    return ReportLayout(canvas, host, printout.country, printout.turnText);
}

void PrintProjectionReport(ReportLayout& layout, const ProjectionPrintout& printout) {
    using Kind = ProjectionLine::Kind;
    RunReport(layout, ReportId::Projection, [&] {
        layout.DrawPageHeader();
        layout.SetFont(kBodyFont, kProjectionFontSize);
        // Points at the text of a line in the printout, which outlives the run. Null means no
        // table is open.
        const std::string* columnHeadings = nullptr;
        const auto drawLine = [&](const std::string& text, bool bold) {
            layout.SetBold(bold);
            layout.TextOut(kLeft, layout.RowY, OnCanvas(text));
            layout.SetBold(false);
        };
        // Handed to AdvanceRow for the top of a new page. The font is set before the null test, so
        // that rows outside a table also go on in the body font; without a table no row is used
        // up.
        const auto repeatHeadings = [&] {
            layout.SetFont(kBodyFont, kProjectionFontSize);
            if (columnHeadings == nullptr) return;
            drawLine(*columnHeadings, true);
            layout.RowY += kRowPitch;
        };
        for (const ProjectionLine& line : printout.lines) {
            if (line.kind == Kind::Title) continue;
            // A heading ends the table, so the lines under "Not modelled:" or "Warnings:" get no
            // column headings when they run on to another page.
            if (line.kind == Kind::Heading) columnHeadings = nullptr;
            if (line.kind == Kind::ColumnHeadings) columnHeadings = &line.text;
            // Headings and column headings are bold, rows are not. A blank line draws nothing but
            // still takes its row.
            if (line.kind != Kind::Blank) drawLine(line.text, line.kind != Kind::Row);
            layout.AdvanceRow(repeatHeadings);
        }
    });
}

} // namespace zm
