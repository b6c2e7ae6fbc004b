// The partisans and security report on a recording canvas.
#include "cities/PartisansReport.h"

#include "support/PrintTestSupport.h"

#include <gtest/gtest.h>

namespace zm {
namespace {

Pages CityPages(std::vector<std::vector<std::string>> rows) {
    Pages pages;
    pages.CountryName = "Bravonia";
    pages.TurnText = " 7";
    test::SetRows(pages.StringGrid1, rows);
    return pages;
}

Pages CityPages(int cities) {
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < cities; ++i) rows.push_back({"xCity" + std::to_string(i), "     1", "     2", "     0"});
    return CityPages(rows);
}

using test::Printed;

Printed PrintReport(const Pages& pages) { return test::PrintReport(pages, PrintPartisansReport); }

const char* const kHeadings[] = {"text 20 140 \"City name\"", "text 540 140 \"Partisans\"", "text 890 140 \"Security\"",
                                 "text 1390 140 \"Build\""};

TEST(PartisansReport, CityRowsHeadingsAndTheBuildMarker) {
    const Pages pages = CityPages({{"xAlisfield       ", "     3", "    31", " =>  2"},
                                   {"xAshenness       ", "     0", "    38", "    -2"},
                                   {"xHavenberg       ", "     1", "    28", "     0"},
                                   {"", "", "", ""},
                                   {"territory of Vostrania", "", "", ""},
                                   {"xBriford         ", "     7", "    53", " =>  3"}});
    const Printed printed = PrintReport(pages);
    const auto& lines = printed.canvas.Lines();
    for (const char* heading : kHeadings) EXPECT_TRUE(test::Holds(lines, heading)) << heading;
    const std::vector<std::string> body(std::find(lines.begin(), lines.end(), kHeadings[3]) + 1, lines.end());
    EXPECT_EQ(body, (std::vector<std::string>{
                        "text 20 250 \"xAlisfield       \"", "text 620 250 \"  3\"", "text 970 250 \" 31\"",
                        "text 1420 250 \"  2  <==\"", "text 20 305 \"xAshenness       \"", "text 620 305 \"  0\"",
                        "text 970 305 \" 38\"", "text 1420 305 \" -2\"", "text 20 360 \"xHavenberg       \"",
                        "text 620 360 \"  1\"", "text 970 360 \" 28\"", "text 1420 360 \"  0\"",
                        // The empty line and the heading of occupied territory, in bold.
                        "font Courier New 12 bold", "text 20 415 \"\"", "font Courier New 12 regular",
                        "font Courier New 12 bold", "text 20 470 \"territory of Vostrania\"",
                        "font Courier New 12 regular", "text 20 525 \"xBriford         \"", "text 620 525 \"  7\"",
                        "text 970 525 \" 53\"", "text 1420 525 \"  3  <==\"",
                        // The row after the last one is empty and takes its place.
                        "font Courier New 12 bold", "text 20 580 \"\"", "font Courier New 12 regular", "end"}));
    EXPECT_EQ(printed.events,
              std::vector<std::string>{"info Please wait, the Partisans & Security overview is being printed..."});
}

struct PageCase {
    int cities;
    std::size_t pages;
    // Texts drawn on the last page after its headings.
    std::size_t lastPageRows;
};

class PartisansPagesTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(PartisansPagesTest, FiftyFiveRowsAPage) {
    const PageCase& c = GetParam();
    const Printed printed = PrintReport(CityPages(c.cities));
    const auto pages = test::TracePages(printed.canvas.Lines());
    ASSERT_EQ(pages.size(), c.pages);
    for (const auto& page : pages) {
        EXPECT_TRUE(test::Holds(page, "rect 10 120 2100 200"));
        EXPECT_TRUE(test::Holds(page, kHeadings[0]));
        EXPECT_TRUE(std::any_of(page.begin(), page.end(), [](const std::string& line) {
            return line.starts_with("text 20 30 \"Zolmark! Manager:  Partisans & Security overview");
        }));
    }
    // Title, four headings, then the rows.
    EXPECT_EQ(test::TextLines(pages.back()).size() - 5, c.lastPageRows);
}

INSTANTIATE_TEST_SUITE_P(Rows, PartisansPagesTest,
                         ::testing::Values(
                             // No cities: the empty row 1 takes the first row position.
                             PageCase{0, 1, 1},
                             // 53 cities and the empty row: 54 rows, one page.
                             PageCase{53, 1, 53 * 4 + 1},
                             // The empty final row fills the page: a last page with only the header.
                             PageCase{54, 2, 0},
                             // The 55th city fills the page at once; the empty row goes to page 2.
                             PageCase{55, 2, 1},
                             // The 56th city is the first of page 2.
                             PageCase{56, 2, 4 + 1}));

} // namespace
} // namespace zm
