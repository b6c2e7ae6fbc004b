// The partisans and security report.
#include "cities/PartisansReport.h"

#include "report/TextRules.h"

#include <string>

namespace zm {
namespace {

// Follows a positive build, the advice to raise troops.
constexpr std::string_view kBuildMarker = "  <==";

void Headings(ReportLayout& layout) {
    layout.TextOut(20, 140, "City name");
    layout.TextOut(540, 140, "Partisans");
    layout.TextOut(890, 140, "Security");
    layout.TextOut(1390, 140, "Build");
}

} // namespace

void PrintPartisansReport(ReportLayout& layout, const Pages& pages) {
    const Grid& grid = pages.StringGrid1;
    RunReport(layout, ReportId::PartisansSecurity, [&] {
        PrintCityRows(
            layout, grid, [&] { Headings(layout); },
            [&](int r) {
                // The last three characters: the right-aligned number.
                layout.TextOut(620, layout.RowY, Chars(grid.Cell(1, r), 4, 6));
                layout.TextOut(970, layout.RowY, Chars(grid.Cell(2, r), 4, 6));
                const std::string build(Chars(grid.Cell(3, r), 4, 6));
                layout.TextOut(1420, layout.RowY, ToInteger(build) > 0 ? build + std::string(kBuildMarker) : build);
            });
    });
}

} // namespace zm
