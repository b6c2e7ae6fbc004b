// The body of a printed report made of text tables.
#include "printing/TextReport.h"

namespace zm {
namespace {

constexpr int kLeft = 20;

} // namespace

void PrintTextReport(ReportLayout& layout, ReportId report, int fontSize, const std::vector<TextReportLine>& lines) {
    using Kind = TextReportLine::Kind;
    RunReport(layout, report, [&] {
        layout.DrawPageHeader();
        layout.SetFont(kBodyFont, fontSize);
        const std::string* columnHeadings = nullptr;
        const auto drawLine = [&](const std::string& text, bool bold) {
            layout.SetBold(bold);
            layout.TextOut(kLeft, layout.RowY, text);
            layout.SetBold(false);
        };
        // A page the report goes on to repeats the column headings of the
        // table it goes on with.
        const auto repeatHeadings = [&] {
            layout.SetFont(kBodyFont, fontSize);
            if (columnHeadings == nullptr) return;
            drawLine(*columnHeadings, true);
            layout.RowY += kRowPitch;
        };
        for (const TextReportLine& line : lines) {
            if (line.kind == Kind::Heading) columnHeadings = nullptr;
            if (line.kind == Kind::ColumnHeadings) columnHeadings = &line.text;
            if (line.kind != Kind::Blank) drawLine(line.text, line.kind != Kind::Row);
            layout.AdvanceRow(repeatHeadings);
        }
    });
}

} // namespace zm
