// The AIC network map report on a recording canvas.
#include "aicmap/AicMapReport.h"

#include "support/PrintTestSupport.h"

#include <gtest/gtest.h>

namespace zm {
namespace {

// Prints the given lines on a canvas of fixed width and the given height, and returns the trace
// split into pages. Every call also checks that the command succeeded, that the trace was ended
// and that the host recorded exactly one event.
std::vector<std::vector<std::string>> PrintMap(const std::vector<std::string>& memo, int height) {
    Pages pages;
    pages.Memo3 = memo;
    RecordingCanvas canvas(2336, height);
    test::RecordingHost host(canvas);
    ReportLayout layout(canvas, host, pages);
    EXPECT_TRUE(RunReportCommand(host, [&] { PrintAicMapReport(layout, pages); }));
    EXPECT_EQ(canvas.Lines().back(), "end");
    EXPECT_EQ(host.events.size(), 1u);
    return test::TracePages(canvas.Lines());
}

// The first two texts are the page header. Its headings start at columns 0, 14 and 28, the indents
// of the map lines, so each name stands under its level. Blanks are printed untouched, and the
// byte E9 comes out as the UTF-8 pair C3 A9.
TEST(AicMapReport, LinesPrintAsTheyStandUnderTheLevelHeading) {
    const auto pages = PrintMap({"xDoraora         ", "              xGl\xe9umsund       "}, 3389);
    ASSERT_EQ(pages.size(), 1u);
    const auto texts = test::TextLines(pages[0]);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1], "text 20 140 \"AIC1          AIC2          AIC3\"");
    EXPECT_EQ(texts[2], "text 20 250 \"xDoraora         \"");
    EXPECT_EQ(texts[3], "text 20 305 \"              xGl\xc3\xa9umsund       \"");
}

// The two texts are the header alone, so an empty map still yields a page.
TEST(AicMapReport, EmptyMapPrintsTheHeaderPage) {
    const auto pages = PrintMap({}, 3389);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(test::TextLines(pages[0]).size(), 2u);
}

struct MapCase {
    int height;
    int perPage;
};

class AicMapPagesTest : public ::testing::TestWithParam<MapCase> {};

// The margin is 115 device pixels: at PageScaleY 2.0 the page takes 57 rows.
TEST_P(AicMapPagesTest, RowsPerPageAndTheHeaderOnlyLastPage) {
    // Exactly perPage lines already cause a second page that carries only the header; one line
    // fewer stays on a single page. A change to the break rule therefore shows at this boundary.
    const MapCase& c = GetParam();
    const auto full = PrintMap(std::vector<std::string>(static_cast<std::size_t>(c.perPage), "xCity"), c.height);
    ASSERT_EQ(full.size(), 2u);
    EXPECT_EQ(test::TextLines(full[0]).size(), static_cast<std::size_t>(c.perPage) + 2);
    EXPECT_EQ(test::TextLines(full[1]).size(), 2u);
    const auto lessOne = PrintMap(std::vector<std::string>(static_cast<std::size_t>(c.perPage) - 1, "xCity"), c.height);
    EXPECT_EQ(lessOne.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Heights, AicMapPagesTest, ::testing::Values(MapCase{3389, 55}, MapCase{6778, 57}));

} // namespace
} // namespace zm
