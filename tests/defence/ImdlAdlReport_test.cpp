// The IMDL and ADL report on a recording canvas.
#include "defence/ImdlAdlReport.h"

#include "support/PrintTestSupport.h"

#include <gtest/gtest.h>

namespace zm {
namespace {

// Prints the IMDL and ADL report from a hand-filled grid and checks the commands that reach the
// canvas. The first test goes through RunReportCommand and compares the trace from the headings to
// the end, along with what the host was told. The second calls PrintImdlAdlReport directly and
// looks only at how the rows split into pages.
TEST(ImdlAdlReport, CityRowsKeepTheLastTwoPlacesAndTheBuildField) {
    Pages pages;
    pages.CountryName = "Bravonia";
    pages.TurnText = " 7";
    // SetRows takes cells in column order: name, population, IMDL, ADL, build. The three numbers
    // are four wide here but print as their last two characters, so "  15" gives "15" and "   5"
    // gives " 5". The build field prints uncut.
    test::SetRows(pages.StringGrid2, {{"xAbingfield      ", "  15", "   4", "   5", "     ADL"},
                                      {"xAbowick         ", "   5", "   1", "   9", ""},
                                      {"", "", "", "", ""},
                                      {"territory of Vostrania", "", "", "", ""},
                                      {"xBriangate       ", "  20", "   0", "   8", "    IMDL"}});
    RecordingCanvas canvas;
    test::RecordingHost host(canvas);
    ReportLayout layout(canvas, host, pages);
    ASSERT_TRUE(RunReportCommand(host, [&] { PrintImdlAdlReport(layout, pages); }));
    // The 38 characters of the title and 30 spaces make up the 68. TurnText keeps its own leading
    // space, hence the two spaces in "period  7".
    const auto& lines = canvas.Lines();
    // The title's name text is 68 characters, not 73.
    EXPECT_TRUE(test::Holds(lines, "text 20 30 \"Zolmark! Manager:  IMDL & ADL overview" + std::string(30, ' ') +
                                       "Bravonia, period  7\""));
    const auto headingsAt = std::find(lines.begin(), lines.end(), "text 20 140 \"City name\"");
    ASSERT_NE(headingsAt, lines.end());
    // Comparing the whole tail, not single lines, makes an extra, missing or reordered command
    // fail the test. Rows start at 250 and step by 55. A row with no figures prints its name
    // alone, in bold, and the regular font is restored after it. The sixth row, at 525, is the
    // empty one that ends the grid.
    const std::vector<std::string> body(headingsAt, lines.end());
    EXPECT_EQ(body,
              (std::vector<std::string>{
                  "text 20 140 \"City name\"", "text 520 140 \"Population\"", "text 950 140 \"IMDL\"",
                  "text 1260 140 \"ADL\"", "text 1550 140 \"Build\"", "text 20 250 \"xAbingfield      \"",
                  "text 620 250 \"15\"", "text 970 250 \" 4\"", "text 1280 250 \" 5\"", "text 1450 250 \"     ADL\"",
                  // IMDL and ADL summing to 10: an empty build column.
                  "text 20 305 \"xAbowick         \"", "text 620 305 \" 5\"", "text 970 305 \" 1\"",
                  "text 1280 305 \" 9\"", "text 1450 305 \"\"", "font Courier New 12 bold", "text 20 360 \"\"",
                  "font Courier New 12 regular", "font Courier New 12 bold", "text 20 415 \"territory of Vostrania\"",
                  "font Courier New 12 regular", "text 20 470 \"xBriangate       \"", "text 620 470 \"20\"",
                  "text 970 470 \" 0\"", "text 1280 470 \" 8\"", "text 1450 470 \"    IMDL\"",
                  "font Courier New 12 bold", "text 20 525 \"\"", "font Courier New 12 regular", "end"}));
    ASSERT_EQ(host.events.size(), 1u);
    EXPECT_EQ(host.events[0].text, "info Please wait, the IMDL & ADL overview is being printed...");
    EXPECT_EQ(host.checked, std::vector<ReportId>{ReportId::ImdlAdl});
}

TEST(ImdlAdlReport, LastRowFillingThePageLeavesAHeaderOnlyPage) {
    // A page takes 55 rows. 54 cities and the empty final row fill it exactly, yet a second page
    // still begins with title and headings. With 55 cities the final row moves to that second
    // page.
    for (const int cities : {54, 55}) {
        Pages pages;
        std::vector<std::vector<std::string>> rows(static_cast<std::size_t>(cities),
                                                   {"xCity", "   5", "   1", "   2", "    IMDL"});
        test::SetRows(pages.StringGrid2, rows);
        RecordingCanvas canvas;
        test::RecordingHost host(canvas);
        ReportLayout layout(canvas, host, pages);
        PrintImdlAdlReport(layout, pages);
        const auto printed = test::TracePages(canvas.Lines());
        // An assertion, because printed[1] is read below.
        ASSERT_EQ(printed.size(), 2u) << cities;
        // Title and five headings; after 55 cities the empty final row too.
        EXPECT_EQ(test::TextLines(printed[1]).size(), cities == 54 ? 6u : 7u) << cities;
        EXPECT_TRUE(test::Holds(printed[1], "text 1550 140 \"Build\""));
    }
}

} // namespace
} // namespace zm
