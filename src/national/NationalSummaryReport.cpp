// The national summary report.
#include "national/NationalSummaryReport.h"

#include "report/TextRules.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace zm {
namespace {

void SectionBox(ReportLayout& layout, int top) { layout.Rectangle(10, top, 2100, top + 80); }

// A column of a section: drawn at `x`, characters `first` to `last` of its cells.
struct Column {
    int x;
    std::size_t first, last;
};

// Rows 1 to `rows` of the grid, each column where its entry says, then one empty row.
void GridRows(ReportLayout& layout, const Grid& grid, int rows, std::initializer_list<Column> columns) {
    for (int r = 1; r <= rows; ++r) {
        int c = 0;
        for (const Column& column : columns) {
            layout.TextOut(column.x, layout.RowY, Chars(grid.Cell(c++, r), column.first, column.last));
        }
        layout.RowY += kRowPitch;
    }
    layout.RowY += kRowPitch;
}

// A row of the bases or the population: its label, then its value, which is
// worked out once the label is drawn, so a caption that is no number leaves
// the label on the page.
template <typename Value>
void LabelRow(ReportLayout& layout, std::string_view label, Value value) {
    layout.TextOut(20, layout.RowY, label);
    layout.TextOut(510, layout.RowY, value());
    layout.RowY += kRowPitch;
}

void Balance(ReportLayout& layout, const Grid& grid) {
    layout.TextOut(20, 130, "Resources");
    layout.TextOut(370, 130, "Consumption");
    layout.TextOut(820, 130, "Production");
    layout.TextOut(1350, 130, "Result");
    layout.RowY = kFirstRowY;
    GridRows(layout, grid, 6, {{20, 1, 6}, {390, 5, 11}, {850, 5, 11}, {1300, 4, 10}});
}

void Stocks(ReportLayout& layout, const Grid& grid) {
    SectionBox(layout, 670);
    layout.TextOut(20, 680, "Resources");
    layout.TextOut(450, 680, "Stock");
    layout.RowY += 165;
    GridRows(layout, grid, 15, {{20, 1, 8}, {360, 1, 8}});
}

void Factories(ReportLayout& layout, const Grid& grid) {
    SectionBox(layout, 1710);
    layout.TextOut(20, 1720, "Factory");
    layout.TextOut(370, 1720, "Quantity");
    layout.TextOut(820, 1720, "Production");
    layout.RowY += 165;
    GridRows(layout, grid, 7, {{20, 1, 9}, {390, 3, 9}, {840, 3, 9}});
}

// The naval and submarine captions are cut and cleaned before they are read;
// the air caption is read as it stands.
std::string CleanedBase(const std::string& caption) { return NumberText(ToInteger(CleanField(Left(caption, 9))), 3); }

void Bases(ReportLayout& layout, const Pages& pages) {
    SectionBox(layout, 2310);
    layout.TextOut(20, 2320, "Bases");
    layout.TextOut(370, 2320, "Quantity");
    layout.RowY += 165;
    LabelRow(layout, " AIR   ", [&] { return NumberText(ToInteger(pages.Label14), 3); });
    LabelRow(layout, " NAVAL ", [&] { return CleanedBase(pages.Label15); });
    LabelRow(layout, " SUBS  ", [&] { return CleanedBase(pages.Label16); });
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
    LabelRow(layout, " TOTAL ", [&] { return total; });
    LabelRow(layout, " EMPL. ", [&] { return employment; });
    LabelRow(layout, " RATIO ", [&] { return percent; });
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
