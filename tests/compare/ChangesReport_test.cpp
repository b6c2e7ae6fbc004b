// A comparison as aligned text tables, and the printed Changes report on a
// recording canvas: its title, sections, page breaks and closing message.
#include "compare/ChangesReport.h"

#include "compare/ChangesText.h"
#include "support/PrintTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace zm {
namespace {

// Holds one or more entries for some sections and none for others, so that both the tables and the
// "(none)" lines appear. The expected texts and positions in the tests below are worked out from
// these values; a row added here moves the rows after it.
TurnComparison SmallComparison() {
    TurnComparison comparison;
    comparison.from = {"Freedonia", "11", 11};
    comparison.to = {"Freedonia", "12", 12};
    comparison.citiesGained = {"xNewport"};
    // The link entry carries a TextChange, and its texts are shown in place of the two zeros:
    // "xFar" as the earlier value, an empty later one and no difference. In the last name \xfc is
    // a single byte, and the escape ends there because n is not a hex digit; a letter from a to f
    // after it would be read as part of the number.
    comparison.citiesChanged = {
        {"xHome", {{"security", 3, 5}, {"link", 0, 0, std::make_shared<const TextChange>(TextChange{"xFar", ""})}}},
        {"xGr\xfcnstadt", {{"stock.HVY", 120, 95}}}};
    comparison.recommendations = {{"xHome", "build", -1, 2}};
    comparison.national = {{"stock.MONEY", 1000, 1250}};
    // The difference is actual less projected, and the two rows give one of each sign: 1250 - 1200
    // = +50 and 38 - 40 = -2.
    comparison.projection = {{"national.stock.MONEY", 1200, 1250}, {"network.Home.stock.FOOD", 40, 38}};
    return comparison;
}

std::vector<std::string> Texts(const std::vector<ChangesLine>& lines) {
    std::vector<std::string> texts;
    for (const ChangesLine& line : lines) texts.push_back(line.text);
    return texts;
}

// A column is as wide as its widest cell, with two blanks between columns. "City" is padded to the
// 10 characters of the longest name, so "Field" starts 12 places after it. Names are aligned left
// and values right, and the link row stops after "xFar" with no trailing blanks.
TEST(ChangesText, SectionsAsAlignedTables) {
    EXPECT_EQ(Texts(ChangesLines(SmallComparison())), (std::vector<std::string>{
                                                          "Freedonia: turn 12 compared with turn 11",
                                                          "",
                                                          "Cities gained",
                                                          "  xNewport",
                                                          "",
                                                          "Cities lost",
                                                          "  (none)",
                                                          "",
                                                          "Changed cities",
                                                          "  City        Field      Earlier  Later  Difference",
                                                          "  xHome       security         3      5          +2",
                                                          "  xHome       link          xFar",
                                                          "  xGr\xfcnstadt  stock.HVY      120     95         -25",
                                                          "",
                                                          "Recommendations not followed",
                                                          "  City   Check  Expected  Actual",
                                                          "  xHome  build        -1      +2",
                                                          "",
                                                          "National changes",
                                                          "  Item         Earlier  Later  Difference",
                                                          "  stock.MONEY     1000   1250        +250",
                                                          "",
                                                          "Networks gained",
                                                          "  (none)",
                                                          "",
                                                          "Networks lost",
                                                          "  (none)",
                                                          "",
                                                          "Changed networks",
                                                          "  (none)",
                                                          "",
                                                          "Projected against actual",
                                                          "  Stock                    Projected  Actual  Difference",
                                                          "  national.stock.MONEY          1200    1250         +50",
                                                          "  network.Home.stock.FOOD         40      38          -2",
                                                      }));
}

// The later turn has a text but no number. The title prints the text as it stands, leading blank
// included, hence the two spaces before "1b". The warning comes directly below, without a blank
// line between.
TEST(ChangesText, WarningsFollowTheTitle) {
    TurnComparison comparison;
    comparison.from = {"Freedonia", "13", 13};
    comparison.to = {"Freedonia", " 1b", std::nullopt};
    comparison.warnings = {"Out of order."};
    const std::vector<ChangesLine> lines = ChangesLines(comparison);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Freedonia: turn  1b compared with turn 13");
    EXPECT_EQ(lines[1].text, "Warning: Out of order.");
}

TEST(ChangesReport, PrintsEverySectionUnderTheTitle) {
    RecordingCanvas canvas;
    test::RecordingHost host(canvas);
    const TurnComparison comparison = SmallComparison();
    ReportLayout layout = ChangesReportLayout(canvas, host, comparison);
    PrintChangesReport(layout, comparison);
    const auto pages = test::TracePages(canvas.Lines());
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<std::string> texts = test::TextLines(pages[0]);
    ASSERT_GE(texts.size(), 4u);
    // A trace line gives x, y and the text. Rows are 55 apart and blank lines take a row too: y
    // 250 is the empty line after the title, 305 the first section's heading and 360 its first
    // entry.
    EXPECT_EQ(texts[0], R"(text 20 30 "Zolmark! Manager:  Changes  Freedonia, period 12 compared with 11")");
    EXPECT_EQ(texts[1], R"(text 20 305 "Cities gained")");
    EXPECT_EQ(texts[2], R"(text 20 360 "  xNewport")");
    // Ten rows below "Cities gained": 305 + 10 * 55 = 855. The trace shows the \xfc byte as ü.
    EXPECT_TRUE(test::Holds(pages[0], R"(text 20 855 "  xGrünstadt  stock.HVY      120     95         -25")"));
    // The columns are aligned with blanks alone, so they line up on paper only in a fixed-width
    // font such as this.
    EXPECT_TRUE(test::Holds(pages[0], "font Courier New 10 bold"));
    EXPECT_EQ(host.checked, std::vector<ReportId>{ReportId::Changes});
    // back() on an empty vector is undefined, so the test has to stop here if the host recorded
    // nothing.
    ASSERT_FALSE(host.events.empty());
    EXPECT_EQ(host.events.back().text, "info Please wait, the Changes report is being printed...");
}

TEST(ChangesReport, APageItGoesOnToRepeatsTheTablesColumnHeadings) {
    TurnComparison comparison = SmallComparison();
    // Sixty more rows overfill one page but fit on two. The new names, fields and figures are
    // shorter than the widest already there, so the column widths, and with them the heading
    // expected on the second page, stay as in the small comparison.
    for (int i = 0; i < 60; ++i) comparison.citiesChanged.push_back({"xCity" + std::to_string(i), {{"pop", i, i + 1}}});
    RecordingCanvas canvas;
    test::RecordingHost host(canvas);
    ReportLayout layout = ChangesReportLayout(canvas, host, comparison);
    PrintChangesReport(layout, comparison);
    const auto pages = test::TracePages(canvas.Lines());
    ASSERT_EQ(pages.size(), 2u);
    const std::vector<std::string> second = test::TextLines(pages[1]);
    ASSERT_GE(second.size(), 3u);
    EXPECT_EQ(second[0], R"(text 20 30 "Zolmark! Manager:  Changes  Freedonia, period 12 compared with 11")");
    // The repeated heading takes y 250, the first row under the title, which on the first page is
    // the blank line. The table goes on at 305.
    EXPECT_EQ(second[1], R"(text 20 250 "  City        Field      Earlier  Later  Difference")");
    // Which city comes first depends on how many rows the first page holds, so only the start of
    // its name is checked.
    EXPECT_TRUE(second[2].starts_with(R"(text 20 305 "  xCity)")) << second[2];
}

} // namespace
} // namespace zm
