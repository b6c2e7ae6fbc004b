// The AIC network map report.
#include "aicmap/AicMapReport.h"

namespace zm {
namespace {

// The caption over the map page: the three levels over the memo's indentations.
constexpr std::string_view kMapHeading = "AIC1          AIC2          AIC3";

void Heading(ReportLayout& layout) { layout.TextOut(20, 140, kMapHeading); }

} // namespace

void PrintAicMapReport(ReportLayout& layout, const Pages& pages) {
    RunReport(layout, ReportId::AicNetworkMap, [&] {
        layout.DrawPageHeader();
        Heading(layout);
        layout.RowY = kFirstRowY;
        // Leading blanks included: the fixed-pitch font keeps the indentation.
        for (std::string_view line : pages.Memo3) {
            layout.TextOut(20, layout.RowY, line);
            // The map's bottom margin is 115 device pixels, not scaled.
            layout.AdvanceRow([&] { Heading(layout); }, BottomMargin::DevicePixels);
        }
    });
}

} // namespace zm
