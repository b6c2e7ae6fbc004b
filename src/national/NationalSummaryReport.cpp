// The national summary report.
#include "national/NationalSummaryReport.h"

#include "report/TextRules.h"

#include <string>

namespace zm {
namespace {

void SectionBox(ReportLayout& layout, int top) { layout.Rectangle(10, top, 2100, top + 80); }

void Balance(ReportLayout& layout, const Grid& grid) {
    layout.TextOut(20, 130, "Resources");
    layout.TextOut(370, 130, "Consumption");
    layout.TextOut(820, 130, "Production");
    layout.TextOut(1350, 130, "Result");
    layout.RowY = kFirstRowY;
    for (int r = 1; r <= 6; ++r) {
        layout.TextOut(20, layout.RowY, Chars(grid.Cell(0, r), 1, 6));
        layout.TextOut(390, layout.RowY, Chars(grid.Cell(1, r), 5, 11));
        layout.TextOut(850, layout.RowY, Chars(grid.Cell(2, r), 5, 11));
        layout.TextOut(1300, layout.RowY, Chars(grid.Cell(3, r), 4, 10));
        layout.RowY += kRowPitch;
    }
    layout.RowY += kRowPitch;
}

void Stocks(ReportLayout& layout, const Grid& grid) {
    SectionBox(layout, 670);
    layout.TextOut(20, 680, "Resources");
    layout.TextOut(450, 680, "Stock");
    layout.RowY += 165;
    for (int r = 1; r <= 15; ++r) {
        layout.TextOut(20, layout.RowY, Chars(grid.Cell(0, r), 1, 8));
        layout.TextOut(360, layout.RowY, Chars(grid.Cell(1, r), 1, 8));
        layout.RowY += kRowPitch;
    }
    layout.RowY += kRowPitch;
}

void Factories(ReportLayout& layout, const Grid& grid) {
    SectionBox(layout, 1710);
    layout.TextOut(20, 1720, "Factory");
    layout.TextOut(370, 1720, "Quantity");
    layout.TextOut(820, 1720, "Production");
    layout.RowY += 165;
    for (int r = 1; r <= 7; ++r) {
        layout.TextOut(20, layout.RowY, Chars(grid.Cell(0, r), 1, 9));
        layout.TextOut(390, layout.RowY, Chars(grid.Cell(1, r), 3, 9));
        layout.TextOut(840, layout.RowY, Chars(grid.Cell(2, r), 3, 9));
        layout.RowY += kRowPitch;
    }
    layout.RowY += kRowPitch;
}

// The naval and submarine captions are cut and cleaned before they are read;
// the air caption is read as it stands.
std::string CleanedBase(const std::string& caption) { return NumberText(ToInteger(CleanField(Left(caption, 9))), 3); }

void Bases(ReportLayout& layout, const Pages& pages) {
    SectionBox(layout, 2310);
    layout.TextOut(20, 2320, "Bases");
    layout.TextOut(370, 2320, "Quantity");
    layout.RowY += 165;
    // Each label is drawn before its value is converted, so a caption that is
    // no number leaves the label on the page.
    layout.TextOut(20, layout.RowY, " AIR   ");
    layout.TextOut(510, layout.RowY, NumberText(ToInteger(pages.Label14), 3));
    layout.RowY += kRowPitch;
    layout.TextOut(20, layout.RowY, " NAVAL ");
    layout.TextOut(510, layout.RowY, CleanedBase(pages.Label15));
    layout.RowY += kRowPitch;
    layout.TextOut(20, layout.RowY, " SUBS  ");
    layout.TextOut(510, layout.RowY, CleanedBase(pages.Label16));
    layout.RowY += kRowPitch;
}

void Population(ReportLayout& layout, const Pages& pages) {
    SectionBox(layout, 2680);
    layout.TextOut(50, 2690, "Population");
    layout.TextOut(400, 2690, "Quantity");
    layout.RowY += 215;
    // "employment/population", cut before it is split.
    const std::string_view caption = Left(pages.Label8, 9);
    const std::size_t slash = caption.find('/');
    const std::string_view total = slash == std::string_view::npos ? caption : caption.substr(slash + 1);
    const std::string_view employment = slash == std::string_view::npos ? std::string_view() : caption.substr(0, slash);
    // "(57%)" prints as 57%.
    const std::string_view ratio = Left(pages.Label10, 9);
    const std::string_view percent = ratio.size() > 2 ? ratio.substr(1, ratio.size() - 2) : std::string_view();
    layout.TextOut(20, layout.RowY, " TOTAL ");
    layout.TextOut(510, layout.RowY, total);
    layout.RowY += kRowPitch;
    layout.TextOut(20, layout.RowY, " EMPL. ");
    layout.TextOut(510, layout.RowY, employment);
    layout.RowY += kRowPitch;
    layout.TextOut(20, layout.RowY, " RATIO ");
    layout.TextOut(510, layout.RowY, percent);
}

} // namespace

void PrintNationalSummary(ReportLayout& layout, const Pages& pages) {
    // One page: the rows advance by fixed steps with no page-break test.
    RunReport(layout, ReportId::NationalSummary, [&] {
        layout.DrawPageHeader();
        Balance(layout, pages.StringGrid5);
        Stocks(layout, pages.StringGrid4);
        Factories(layout, pages.StringGrid3);
        Bases(layout, pages);
        Population(layout, pages);
    });
}

} // namespace zm
