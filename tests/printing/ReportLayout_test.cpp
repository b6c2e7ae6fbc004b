// The shared page layout: scaling and rounding, the page header, the
// page-break rule and the protection around a report.
#include "printing/ReportLayout.h"

#include "base/UserError.h"
#include "printing/RecordingCanvas.h"
#include "support/FailingCanvas.h"
#include "support/PrintTestSupport.h"

#include <gtest/gtest.h>

namespace zm {
namespace {

// Checks the shared layout without a printer: a canvas records what is drawn as lines of text, a
// host records menu marks and messages, and the tests compare both with what a page should hold. A
// layout is built from canvas, host and page texts, and BeginReport comes before the tests measure
// or draw with it directly. The row tests move RowY on through AdvanceRow until a page break shows
// in the trace. The error tests go through RunReportCommand and RunReport instead, which open and
// end the job around the drawing callback.
Pages TitlePages() {
    Pages pages;
    pages.CountryName = "Gr\xfcnland";
    pages.TurnText = " 7";
    return pages;
}

// A page size in device pixels, a point in design units and the device point it must land on. The
// design page is 2336 by 3389, so a width of 584 gives the factor 584 / 2336 = 0.25 across, while
// a height of 3389 keeps 1.0 down.
struct ScaleCase {
    const char* name;
    int width, height;
    int designX, designY;
    int deviceX, deviceY;
};

class ScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleTest, DesignUnitsScaleToThePrintableArea) {
    const ScaleCase& c = GetParam();
    RecordingCanvas canvas(c.width, c.height);
    test::RecordingHost host(canvas);
    const Pages pages = TitlePages();
    ReportLayout layout(canvas, host, pages);
    layout.BeginReport(ReportId::AicNetworkMap);
    EXPECT_EQ(layout.X(c.designX), c.deviceX);
    EXPECT_EQ(layout.Y(c.designY), c.deviceY);
}

// The name becomes the last part of the test's name, so it must be unique and free of spaces and
// punctuation. The values at exactly half tell rounding to even from rounding up, which would give
// 3 and 93 for 2.5 and 92.5. Landscape has a factor for each direction: 2100 * 3389 / 2336 =
// 3046.6 gives 3047, and 200 * 2336 / 3389 = 137.9 gives 138.
INSTANTIATE_TEST_SUITE_P(Pages, ScaleTest,
                         ::testing::Values(
                             // The design page itself: design units are device pixels.
                             ScaleCase{"DesignPage", 2336, 3389, 2100, 3220, 2100, 3220},
                             // Twice as many pixels each way doubles both.
                             ScaleCase{"Doubled", 4672, 6778, 1390, 305, 2780, 610},
                             // PageScaleX 0.25: 2.5 rounds to 2, 347.5 to 348, 92.5 to 92.
                             ScaleCase{"HalfToEvenDown", 584, 3389, 10, 0, 2, 0},
                             ScaleCase{"HalfToEvenUp", 584, 3389, 1390, 0, 348, 0},
                             ScaleCase{"HalfToEvenDownAgain", 584, 3389, 370, 0, 92, 0},
                             // PageScaleX 0.75: 7.5 rounds to 8.
                             ScaleCase{"HalfToEvenUpAgain", 1752, 3389, 10, 0, 8, 0},
                             // Landscape: the layout stretches across and shrinks down.
                             ScaleCase{"Landscape", 3389, 2336, 2100, 200, 3047, 138}),
                         [](const ::testing::TestParamInfo<ScaleCase>& test) { return std::string(test.param.name); });

TEST(ReportLayout, BeginReportAndHeaderDrawTheTitleAboveTheBox) {
    RecordingCanvas canvas;
    test::RecordingHost host(canvas);
    const Pages pages = TitlePages();
    ReportLayout layout(canvas, host, pages);
    layout.BeginReport(ReportId::ImdlAdl);
    layout.DrawPageHeader();
    // The whole trace is compared, so the order counts too: bold is chosen just before the title,
    // and Courier New is left selected for the rows that follow. The country's single byte FC is
    // recorded as the UTF-8 pair C3 BC.
    EXPECT_EQ(canvas.Text(), "begin\n"
                             "font Arial 12 regular\n"
                             "pen 3\n"
                             "rect 10 120 2100 200\n"
                             "font Arial 12 bold\n"
                             "text 20 30 \"Zolmark! Manager:  IMDL & ADL overview" +
                                 std::string(30, ' ') +
                                 "Gr\xc3\xbcnland, period  7\"\n"
                                 "font Courier New 12 regular\n");
    EXPECT_EQ(host.checked, std::vector<ReportId>{ReportId::ImdlAdl});
}

// Rows advanced on a fresh page until the first page break.
int RowsPerPage(int height, BottomMargin margin) {
    RecordingCanvas canvas(2336, height);
    test::RecordingHost host(canvas);
    const Pages pages = TitlePages();
    ReportLayout layout(canvas, host, pages);
    layout.BeginReport(ReportId::PartisansSecurity);
    layout.RowY = kFirstRowY;
    // The callback draws nothing, so a longer trace means that AdvanceRow itself began a page. At
    // scale 1.0 the 55th call moves RowY from 3220 to 3275, past 3274, and 55 is returned. A page
    // that never breaks within 99 rows gives -1, which matches no expected count.
    for (int rows = 1; rows < 100; ++rows) {
        const std::size_t before = canvas.Lines().size();
        layout.AdvanceRow([] {}, margin);
        if (canvas.Lines().size() != before) return rows;
    }
    return -1;
}

TEST(ReportLayout, PageBreakRule) {
    // At scale 1.0 the limit is 3274: rows at 250 ... 3220.
    EXPECT_EQ(RowsPerPage(3389, BottomMargin::Scaled), 55);
    EXPECT_EQ(RowsPerPage(3389, BottomMargin::DevicePixels), 55);
    // PageScaleY 2.0: the scaled margin keeps 55 rows, 115 pixels allow 57.
    EXPECT_EQ(RowsPerPage(6778, BottomMargin::Scaled), 55);
    // The limit is 6778 - 115 = 6663 device pixels. After 56 rows RowY is 3330, which is 6660 on
    // the device and still fits; after 57 it is 3385, or 6770, and the page breaks.
    EXPECT_EQ(RowsPerPage(6778, BottomMargin::DevicePixels), 57);
    // A landscape page: the rows are squeezed to fit the same count.
    EXPECT_EQ(RowsPerPage(2336, BottomMargin::Scaled), 55);
}

TEST(ReportLayout, NewPageRepeatsTheHeaderAndTheHeadings) {
    RecordingCanvas canvas;
    test::RecordingHost host(canvas);
    const Pages pages = TitlePages();
    ReportLayout layout(canvas, host, pages);
    layout.BeginReport(ReportId::AicNetworkMap);
    // The last row position that fits on a design-size page, so a single advance must break.
    layout.RowY = 3220;
    const std::size_t before = canvas.Lines().size();
    layout.AdvanceRow([&] { layout.TextOut(20, 140, "heading"); });
    const std::vector<std::string> added(canvas.Lines().begin() + static_cast<long>(before), canvas.Lines().end());
    ASSERT_EQ(added.size(), 7u);
    EXPECT_EQ(added[0], "font Arial 12 regular");
    EXPECT_EQ(added[1], "newpage");
    EXPECT_EQ(added[2], "rect 10 120 2100 200");
    EXPECT_EQ(added[3], "font Arial 12 bold");
    EXPECT_EQ(added[5], "font Courier New 12 regular");
    EXPECT_EQ(added[6], "text 20 140 \"heading\"");
    EXPECT_EQ(layout.RowY, kFirstRowY);
}

TEST(ReportLayout, AnErrorWhileDrawingStillEndsTheJobAndShowsTheClosingMessageFirst) {
    RecordingCanvas canvas;
    test::RecordingHost host(canvas);
    const Pages pages = TitlePages();
    ReportLayout layout(canvas, host, pages);
    const bool ok = RunReportCommand(host, [&] {
        // The error has to pass through RunReport, which ends the job and shows the closing
        // message, before RunReportCommand turns it into an error message and a false result. That
        // order is what the two events below pin down.
        RunReport(layout, ReportId::NationalSummary, [&] {
            layout.TextOut(20, 250, "drawn");
            throw UserError("'x' is not a valid integer value");
        });
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(canvas.Lines().back(), "end");
    EXPECT_TRUE(test::Holds(canvas.Lines(), "text 20 250 \"drawn\""));
    ASSERT_EQ(host.events.size(), 2u);
    EXPECT_EQ(host.events[0].text, "info Please wait, the National summary is being printed...");
    EXPECT_EQ(host.events[1].text, "error 'x' is not a valid integer value");
    EXPECT_FALSE(host.Busy());
}

TEST(ReportLayout, AJobThatCannotBeOpenedPrintsNothingAndShowsOnlyItsError) {
    test::FailingCanvas canvas;
    canvas.FailBeginJob = "No printer is installed.";
    test::RecordingHost host(canvas);
    const Pages pages = TitlePages();
    ReportLayout layout(canvas, host, pages);
    bool drawn = false;
    EXPECT_FALSE(
        RunReportCommand(host, [&] { RunReport(layout, ReportId::PartisansSecurity, [&] { drawn = true; }); }));
    // With no job open there is nothing to end, so neither the drawing callback nor the closing
    // message may run.
    EXPECT_FALSE(drawn);
    EXPECT_TRUE(canvas.Lines().empty());
    ASSERT_EQ(host.events.size(), 1u);
    EXPECT_EQ(host.events[0].text, "error No printer is installed.");
    // The menu item was marked before the job was asked for.
    EXPECT_EQ(host.checked, std::vector<ReportId>{ReportId::PartisansSecurity});
    EXPECT_FALSE(host.Busy());
}

TEST(ReportLayout, ClosingMessagesShowOneAmpersand) {
    EXPECT_EQ(ShownMessage(TextsOf(ReportId::PartisansSecurity).ClosingMessage),
              "Please wait, the Partisans & Security overview is being printed...");
    EXPECT_EQ(ShownMessage(TextsOf(ReportId::ImdlAdl).ClosingMessage),
              "Please wait, the IMDL & ADL overview is being printed...");
    // Each doubled ampersand becomes one and a single one stays: four turn into two, and the one
    // before c is kept.
    EXPECT_EQ(ShownMessage("a&&&&b&c"), "a&&b&c");
}

} // namespace
} // namespace zm
