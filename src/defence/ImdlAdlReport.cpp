// The IMDL and ADL report.
#include "defence/ImdlAdlReport.h"

#include "report/TextRules.h"

namespace zm {
namespace {

void Headings(ReportLayout& layout) {
    layout.TextOut(20, 140, "City name");
    layout.TextOut(520, 140, "Population");
    layout.TextOut(950, 140, "IMDL");
    layout.TextOut(1260, 140, "ADL");
    layout.TextOut(1550, 140, "Build");
}

} // namespace

void PrintImdlAdlReport(ReportLayout& layout, const Pages& pages) {
    const Grid& grid = pages.StringGrid2;
    RunReport(layout, ReportId::ImdlAdl, [&] {
        PrintCityRows(
            layout, grid, [&] { Headings(layout); },
            [&](int r) {
                // The number right-aligned in the last two of four places.
                layout.TextOut(620, layout.RowY, Chars(grid.Cell(1, r), 3, 4));
                layout.TextOut(970, layout.RowY, Chars(grid.Cell(2, r), 3, 4));
                layout.TextOut(1280, layout.RowY, Chars(grid.Cell(3, r), 3, 4));
                // Its leading blanks make "IMDL" and "ADL" end in one place.
                layout.TextOut(1450, layout.RowY, grid.Cell(4, r));
            });
    });
}

} // namespace zm
