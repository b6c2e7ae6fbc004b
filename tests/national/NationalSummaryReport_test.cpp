// The national summary report on a recording canvas.
#include "national/NationalSummaryReport.h"

#include "support/PrintTestSupport.h"

#include <gtest/gtest.h>

namespace zm {
namespace {

// Pages as a load would leave them, with texts already padded to their columns. The figures differ
// in length so that the tests can see where the report cuts them, and the tests for odd captions
// change single labels of this copy.
Pages NationalPages() {
    Pages pages;
    pages.CountryName = "Bravonia";
    pages.TurnText = " 7";
    // An eight-digit MONEY production in its width of 11 loses its first digit.
    test::SetRows(pages.StringGrid5, {{"MONEY", "     138087", "   12345678", "     -2781"},
                                      {"HVY", "       6186", "        877", "     -5309"},
                                      {"LGT", "       3817", "        790", "     -3027"},
                                      {"PET", "        990", "        378", "      -612"},
                                      {"ENERGY", "       2264", "       1232", "     -1032"},
                                      {"FOOD", "       4308", "       1999", "     -2309"}});
    // The rows are alike except for the first, which is enough to check the first and last
    // positions: 15 rows, 55 apart, run from 800 to 800 + 14 × 55 = 1570. The seven factory rows
    // are built the same way.
    std::vector<std::vector<std::string>> stocks(15, {"HVY", "   72528"});
    stocks[0] = {"MONEY", "12345678"};
    test::SetRows(pages.StringGrid4, stocks);
    std::vector<std::vector<std::string>> factories(7, {"ARM", "       94", "     2321"});
    factories[0] = {"AIR", "       84", " 12345678"};
    test::SetRows(pages.StringGrid3, factories);
    pages.Label8 = "797/901";
    pages.Label10 = "(88%)";
    pages.Label14 = "1234";
    pages.Label15 = "98";
    pages.Label16 = "0";
    return pages;
}

using test::Printed;

Printed Print(const Pages& pages) { return test::PrintReport(pages, PrintNationalSummary); }

// The report prints the tail of a padded cell, seven characters in the resource and factory
// tables. The production of 12345678, padded to 11, starts at its fifth character and comes out as
// 2345678. A result is 10 wide and starts at its fourth, so -2781 keeps two blanks in front.
TEST(NationalSummaryReport, SectionsCutToTheirWidths) {
    const Printed printed = Print(NationalPages());
    const auto& lines = printed.canvas.Lines();
    const char* const expected[] = {
        "text 20 130 \"Resources\"", "text 1350 130 \"Result\"", "text 20 250 \"MONEY\"", "text 390 250 \" 138087\"",
        "text 850 250 \"2345678\"", "text 1300 250 \"  -2781\"", "text 20 470 \"ENERGY\"", "text 20 525 \"FOOD\"",
        "rect 10 670 2100 750", "text 450 680 \"Stock\"",
        // Stock values of eight characters print whole.
        "text 20 800 \"MONEY\"", "text 360 800 \"12345678\"", "text 360 1570 \"   72528\"", "rect 10 1710 2100 1790",
        "text 820 1720 \"Production\"",
        // Factory values lose what stands before their third character.
        "text 20 1845 \"AIR\"", "text 390 1845 \"     84\"", "text 840 1845 \"2345678\"", "text 20 2175 \"ARM\"",
        "rect 10 2310 2100 2390",
        // Base totals as number texts of width 3, wider when they must be.
        "text 20 2450 \" AIR   \"", "text 510 2450 \"1234\"", "text 20 2505 \" NAVAL \"", "text 510 2505 \" 98\"",
        "text 20 2560 \" SUBS  \"", "text 510 2560 \"  0\"", "rect 10 2680 2100 2760", "text 50 2690 \"Population\"",
        "text 400 2690 \"Quantity\"", "text 20 2830 \" TOTAL \"", "text 510 2830 \"901\"", "text 20 2885 \" EMPL. \"",
        "text 510 2885 \"797\"", "text 20 2940 \" RATIO \"", "text 510 2940 \"88%\""};
    // Each line is looked up by itself, so the list does not check the order of drawing. The
    // checks after the loop add that the report fits one page and that the ratio is its last text,
    // printed without the parentheses of its label.
    for (const char* line : expected) EXPECT_TRUE(test::Holds(lines, line)) << line;
    EXPECT_EQ(test::TracePages(lines).size(), 1u);
    EXPECT_EQ(lines.back(), "end");
    EXPECT_EQ(test::TextLines(lines).back(), "text 510 2940 \"88%\"");
    EXPECT_EQ(printed.events, std::vector<std::string>{"info Please wait, the National summary is being printed..."});
}

// The caption is employment, slash, total. The two expected texts stand the other way round, in
// the order in which the report prints them.
struct EmploymentCase {
    const char* caption;
    const char* total;
    const char* employment;
};

class EmploymentCaptionTest : public ::testing::TestWithParam<EmploymentCase> {};

// The caption is cut to nine characters first and split afterwards. 12345/67890 becomes 12345/678
// and prints the total 678, while 9876/9900 is just nine long and stays whole. Without a slash in
// those nine characters the whole text counts as the total and the employment is empty.
TEST_P(EmploymentCaptionTest, SplitAtTheSlashAfterCuttingToNine) {
    Pages pages = NationalPages();
    pages.Label8 = GetParam().caption;
    const Printed printed = Print(pages);
    const auto& lines = printed.canvas.Lines();
    EXPECT_TRUE(test::Holds(lines, std::string("text 510 2830 \"") + GetParam().total + "\""));
    EXPECT_TRUE(test::Holds(lines, std::string("text 510 2885 \"") + GetParam().employment + "\""));
}

INSTANTIATE_TEST_SUITE_P(Captions, EmploymentCaptionTest,
                         ::testing::Values(EmploymentCase{"9876/9900", "9900", "9876"},
                                           // Cut at 9 before the split: the total loses its last digits.
                                           EmploymentCase{"12345/67890", "678", "12345"},
                                           EmploymentCase{"no slash here", "no slash ", ""}));

// A base label is converted when its row is reached, not before printing starts. A text that is no
// number therefore ends the report after the AIR caption: the tables above are already drawn, the
// later rows are missing, and the error follows the opening notice.
TEST(NationalSummaryReport, UnconvertedBaseLabelPrintsWhatWasDrawnAndThenTheError) {
    Pages pages = NationalPages();
    pages.Label14 = "Label14"; // the national passes did not run
    const Printed printed = Print(pages);
    const auto& lines = printed.canvas.Lines();
    // The document is still closed after the failure, so the last thing drawn stands just before
    // the end mark.
    EXPECT_EQ(lines.back(), "end");
    EXPECT_EQ(lines[lines.size() - 2], "text 20 2450 \" AIR   \"");
    EXPECT_TRUE(test::Holds(lines, "text 360 800 \"12345678\""));
    EXPECT_EQ(printed.events, (std::vector<std::string>{"info Please wait, the National summary is being printed...",
                                                        "error 'Label14' is not a valid integer value"}));
}

// Blanks and thousands separators are dropped before conversion, so the first label prints as
// 1234, wider than the usual three places. The second has eleven digits and is cut to nine, which
// still fit a 32-bit integer.
TEST(NationalSummaryReport, NavalAndSubsCaptionsAreCutAndCleaned) {
    Pages pages = NationalPages();
    pages.Label15 = " 1,234 ";
    pages.Label16 = "12345678901";
    const Printed printed = Print(pages);
    const auto& lines = printed.canvas.Lines();
    EXPECT_TRUE(test::Holds(lines, "text 510 2505 \"1234\""));
    EXPECT_TRUE(test::Holds(lines, "text 510 2560 \"123456789\""));
}

} // namespace
} // namespace zm
