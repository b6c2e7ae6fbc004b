// The load: rejection, the header scan, the progress shown and failures.
#include "load/ReportLoader.h"

#include "base/UserError.h"
#include "support/ReportText.h"
#include "support/TestServices.h"
#include "tools/ReportDamage.h"
#include "tools/ReportGenerator.h"

#include <gtest/gtest.h>

#include <optional>

namespace zm {
namespace {

using test::Line;
using test::Report;

// The shared start of each refusal; the reason follows in parentheses. Tests compare the full
// text, so the spacing before the question mark counts.
constexpr const char* kRejected = "Sorry, this file is not a Zolmark! result file. Is the file unpacked already ?";

std::vector<std::string> With(std::vector<std::string> lines, const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

TEST(ReportLoader, RejectsFilesWithoutTheMarkerOnLineTwo) {
    // Ends with a closing parenthesis. The last two cases cut it off with substr in order to
    // continue the reason inside the same parentheses.
    const std::string noMarker = std::string(kRejected) + " (line 2 has no \"ZOLMARK\")";
    const std::pair<std::string, std::string> cases[] = {
        {"", std::string(kRejected) + " (the file is empty)"},
        {"ZOLMARK\r\n", noMarker},
        {"ZOLMARK\r\nsecond\r\n", noMarker},
        {"first\r\nsecond\r\nZOLMARK\r\n", noMarker},
        {"first\r\nzolmark\r\n", noMarker},
        {"first\nsecond ZOLMAR\nK\n", noMarker},
        // What the file looks like instead, where that is known.
        {"PK\x03\x04 packed",
         noMarker.substr(0, noMarker.size() - 1) + "; the file is a ZIP archive: unpack it first)"},
        {"From: a@b\r\nSubject: turn\r\nTurn result\r\nZOLMARK\r\n",
         noMarker.substr(0, noMarker.size() - 1) +
             "; the file starts with mail headers, but no blank line ends them before the report)"},
    };
    for (const auto& [text, message] : cases) EXPECT_EQ(test::LoadFailure(text), message) << text;
}

TEST(ReportLoader, AcceptsTheMarkerAnywhereInLineTwo) {
    EXPECT_EQ(test::LoadFailure("first\r\nxxZOLMARKyy\r\n"), "");
    // The last line has no line end here, and the marker in it is still found.
    EXPECT_EQ(test::LoadFailure("first\nZOLMARK"), ""); // line feeds alone end lines too
}

TEST(ReportLoader, ReadsTheHeading) {
    // The country has two blanks inside and the turn one in front, so the checks show where the
    // blanks survive.
    const Pages pages = test::LoadText(Report(test::HeadingLines("Freedonia  Land", " 7", "Autumn")));
    // The second blank belongs to the turn field " 7", which is not trimmed.
    EXPECT_EQ(pages.Label19, "Turn  7");
    EXPECT_EQ(pages.Label18, "Freedonia  Land");
    EXPECT_EQ(pages.Caption, "Zolmark! Manager - Freedonia  Land, turn  7");
    // The printed titles use the name cut at its first pair of spaces.
    EXPECT_EQ(pages.CountryName, "Freedonia");
    EXPECT_EQ(pages.TurnText, " 7");
}

TEST(ReportLoader, TechMustStandAtColumn26) {
    // One column to either side of the right one, with the heading otherwise complete, so the
    // position alone decides.
    for (std::size_t column : {25u, 27u}) {
        const Pages pages = test::LoadText(
            Report({"banner", "ZOLMARK", Line().At(column, "Tech").At(38, "12"), Line().At(9, "Freedonia"), "Summer"}));
        // The label keeps its initial text, which shows that the heading was not taken.
        EXPECT_EQ(pages.Label18, "Label18");
        EXPECT_EQ(pages.Label19, "Label19");
        EXPECT_EQ(pages.Caption, "Zolmark! Manager");
    }
}

TEST(ReportLoader, ASecondTechLineAddsToTheCaption) {
    const auto heading = test::HeadingLines("Alpha", "12", "Summer");
    // Index 2 of the heading is its Tech line, so the second heading repeats turn 12 with another
    // country and season.
    const Pages pages = test::LoadText(Report(With(heading, {heading[2], Line().At(9, "Beta"), "Winter"})));
    // The caption grows with each Tech line, whereas the label below holds just the last country.
    EXPECT_EQ(pages.Caption, "Zolmark! Manager - Alpha, turn 12 - Beta, turn 12");
    EXPECT_EQ(pages.Label18, "Beta");
}

// A national row with its two figures at the columns the scan reads: consumption from 70,
// production from 125.
std::string MoneyLine(std::string_view consumption, std::string_view production) {
    return Line().At(1, "MONEY").At(70, consumption).At(125, production);
}

TEST(ReportLoader, NationalMoneyRow) {
    // The money stock is read from the line after "National", the consumption and production from
    // the MONEY row after "Beginning".
    const Pages pages =
        test::LoadText(Report(With(test::HeadingLines(), {"National summary", Line().At(20, "1,234,5"),
                                                          "Beginning of turn", MoneyLine("  1,000", "1,500.7")})));
    // Cell takes the column first and then the row. The commas are dropped, so "1,234,5" becomes
    // 12345, padded to the width of the column.
    EXPECT_EQ(pages.StringGrid4.Cell(1, 1), "   12345"); // the field is columns 20-26
    EXPECT_EQ(pages.StringGrid5.Cell(1, 1), "       1000");
    // The point is dropped like a comma: 1,500.7 becomes 15007 and is not rounded.
    EXPECT_EQ(pages.StringGrid5.Cell(2, 1), "      15007");
    // Production less consumption: 15007 - 1000 = 14007.
    EXPECT_EQ(pages.StringGrid5.Cell(3, 1), "     14007");
}

TEST(ReportLoader, TheSecondBeginningLineWins) {
    const Pages pages = test::LoadText(
        Report(With(test::HeadingLines(), {"Beginning", MoneyLine("10", "20"), "Beginning", MoneyLine("30", "50")})));
    // 50 - 30 = 20 from the second row. The first row would give 10, and adding both would give
    // 30.
    EXPECT_EQ(pages.StringGrid5.Cell(3, 1), "        20");
}

TEST(ReportLoader, AnErrorInTheHeaderScanOnlyEndsTheScan) {
    // The money stock has no digits: the scan stops there, so the Tech lines
    // after it are never read, and the load still succeeds.
    const std::vector<std::string> lines = {"banner",
                                            "ZOLMARK",
                                            "National",
                                            Line().At(20, "  n/a  "),
                                            Line().At(26, "Tech").At(38, "12"),
                                            Line().At(9, "Freedonia"),
                                            "Summer"};
    const Pages pages = test::LoadText(Report(lines));
    EXPECT_EQ(pages.Caption, "Zolmark! Manager");
    // The cell stays empty; the failed number is not replaced by a 0.
    EXPECT_EQ(pages.StringGrid4.Cell(1, 1), "");
}

TEST(ReportLoader, PreparesEveryGridsHeadings) {
    const Pages pages = test::LoadText(Report(test::HeadingLines()));
    // The report has no cities, so these grids hold nothing but their heading row.
    EXPECT_EQ(pages.StringGrid1.Rows(),
              (std::vector<std::vector<std::string>>{{"City name:", " PART.", " SEC.", " BUILD"}}));
    EXPECT_EQ(pages.StringGrid2.Rows(),
              (std::vector<std::vector<std::string>>{{"City name:", " POP", "IMDL", " ADL", "  BUILD"}}));
    EXPECT_EQ(pages.StringGrid4.Cell(0, 15), "IR");
    EXPECT_EQ(pages.StringGrid5.Cell(0, 5), "ENERGY");
    EXPECT_EQ(pages.StringGrid6.Cell(1, 0), "   Stock");
    EXPECT_EQ(pages.StringGrid7.Cell(4, 0), " Needed");
    EXPECT_EQ(pages.StringGrid8.Cell(0, 7), "OIL");
    EXPECT_EQ(pages.StringGrid3.RowCount(), 8);
    // A single blank, not an empty string.
    EXPECT_EQ(pages.Label22, " ");
}

TEST(ReportLoader, ProgressAndMessagesOfALoad) {
    test::RecordingObserver observer;
    PlentyOfMemory memory;
    LoadServices services{observer, memory};
    LoadReportBytes(Report(test::HeadingLines()), "r", {}, services);
    // The first five entries and the last one are read below, so a shorter list has to stop the
    // test here.
    ASSERT_GE(observer.events.size(), 6u);
    EXPECT_EQ(observer.events[0], "caption Processing file...");
    // The progress window is up before the input counts as opened, so a failure to open happens
    // with the window already showing.
    EXPECT_EQ(observer.events[1], "show");
    EXPECT_EQ(observer.events[2], "opened");
    EXPECT_EQ(observer.events[3], "gauge 5");
    EXPECT_EQ(observer.events[4], "gauge 15");
    // The gauge steps between 15 and the end are left open, but closing must be the last event.
    EXPECT_EQ(observer.events.back(), "close");
}

TEST(ReportLoader, AFailedPassClosesTheProgressWindowAndShowsItsMessage) {
    test::RecordingObserver observer;
    PlentyOfMemory memory;
    LoadServices services{observer, memory};
    test::CityFields city;
    std::string line = test::CityLine(city);
    // String offsets count from 0 and report columns from 1: offset 61 is column 62, the
    // population, and offset 49 is column 50, where the error must point.
    line.replace(61, 2, " 5");
    line.replace(49, 2, "  "); // IMDL blank
    try {
        LoadReportBytes(Report(With(test::HeadingLines(), {line})), "r", {}, services);
        // Reached only when the load does not throw, which would be the failure.
        FAIL();
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()), "Line 6, column 50: '  ' is not a valid integer value");
    }
    // The window is closed although the load ended with an exception.
    EXPECT_EQ(observer.events.back(), "close");
}

TEST(ReportLoader, MemoryWarningsGoOn) {
    test::RecordingObserver observer;
    // A fixed 0 makes the load warn, whatever machine the test runs on.
    test::FixedMemory memory(0);
    LoadServices services{observer, memory};
    test::CityFields city;
    city.population = 3;
    const Pages pages = LoadReportBytes(Report(With(test::HeadingLines(), {test::CityLine(city)})), "r", {}, services);
    ASSERT_FALSE(observer.warnings.empty());
    EXPECT_EQ(observer.warnings[0], "Your computer is out of memory. Please quit the program.");
    // The heading row and the one city: the warning did not keep the city from being read.
    EXPECT_EQ(pages.StringGrid2.RowCount(), 2);
}

TEST(ReportLoader, OpensFilesByName) {
    test::RecordingObserver observer;
    PlentyOfMemory memory;
    LoadServices services{observer, memory};
    try {
        LoadReportFile("/nonexistent/turn.txt", {}, services);
        FAIL();
    } catch (const UserError& e) {
        // The reason behind the colon is the system's own wording for a file that does not exist.
        EXPECT_EQ(std::string(e.what()), "Cannot open file \"/nonexistent/turn.txt\": No such file or directory");
    }
    // The menus switch only once the file is open.
    EXPECT_EQ(observer.events, (std::vector<std::string>{"caption Processing file...", "show", "close"}));
}

// What one load showed: its pages, or the message it was refused with, and
// the progress and warnings on the way.
struct Shown {
    // Empty when the load was refused; the refusal text is then set instead.
    std::optional<Pages> pages;
    std::string refusal;
    std::vector<std::string> events, warnings;
};

// Runs one load with services of its own and turns a refusal into data, so that two loads can be
// compared whether they succeed or not. Exceptions other than UserError pass through and fail the
// test.
template <typename LoadOf>
Shown ShownBy(LoadOf load) {
    test::RecordingObserver observer;
    // Both loads get the same fixed amount, so their warnings cannot differ through the state of
    // the machine. The shift needs a 64-bit operand, as 40 is beyond the width of an int.
    test::FixedMemory memory(std::uint64_t{1} << 40);
    LoadServices services{observer, memory};
    Shown shown;
    try {
        shown.pages = load(services);
    } catch (const UserError& e) {
        shown.refusal = e.what();
    }
    // Taken after the catch, so the events up to a refusal are compared as well.
    shown.events = observer.events;
    shown.warnings = observer.warnings;
    return shown;
}

// Compares field by field, so a field added to Pages is checked only once it is added here too.
void ExpectSamePages(const Pages& a, const Pages& b) {
    EXPECT_EQ(a.Caption, b.Caption);
    // EXPECT_TRUE keeps a failure short: it reports that the grids differ without printing them.
    for (const GridName grid : kGridNames) EXPECT_TRUE(GridOf(a, grid) == GridOf(b, grid));
    EXPECT_EQ(std::vector<std::string>(
                  {a.Label22, a.Label8, a.Label10, a.Label14, a.Label15, a.Label16, a.Label18, a.Label19}),
              std::vector<std::string>(
                  {b.Label22, b.Label8, b.Label10, b.Label14, b.Label15, b.Label16, b.Label18, b.Label19}));
    EXPECT_TRUE(a.Memo3 == b.Memo3);
    EXPECT_EQ(a.ComboBox1, b.ComboBox1);
    EXPECT_EQ(a.ComboBox1Index, b.ComboBox1Index);
    EXPECT_TRUE(a.Networks == b.Networks);
    EXPECT_EQ(std::vector<std::string>({a.CountryName, a.TurnText, a.ReportFileName}),
              std::vector<std::string>({b.CountryName, b.TurnText, b.ReportFileName}));
}

// The pages alone (what --text and the printed reports load) leave out the
// turn facts and the report check, never a cell: on a report as the game
// writes it and on every kind of damage travelling does, they are the pages
// of the whole turn, shown with the same progress, or refused alike.
TEST(ReportLoader, ThePagesAloneAreThoseOfTheWholeTurn) {
    // The seed is fixed, so a failure is not tied to a report chosen at random.
    tools::GeneratorOptions options;
    options.cities = 300;
    options.networks = 30;
    options.seed = 17;
    const std::string clean = tools::GenerateReport(options);
    std::vector<std::pair<std::string, std::string>> reports = {{"as written", clean}};
    // The undamaged report comes first, followed by one copy for each kind of damage, each made
    // from the clean text and not from the previous copy.
    for (const tools::Damage damage : tools::AllDamages())
        reports.emplace_back(std::string(tools::DamageName(damage)), tools::Damaged(clean, damage));
    for (const auto& report : reports) {
        SCOPED_TRACE(report.first);
        const std::string& bytes = report.second; // a name the loads below can take (no structured binding)
        // The same bytes go through both entry points, and of the whole turn just the pages are
        // kept for the comparison.
        const Shown alone = ShownBy([&](LoadServices& services) { return LoadReportBytes(bytes, "r", {}, services); });
        const Shown whole =
            ShownBy([&](LoadServices& services) { return LoadTurnBytes(bytes, "r", {}, services).pages; });
        // Both texts are empty when both loads succeed, so this also holds for readable reports.
        EXPECT_EQ(alone.refusal, whole.refusal);
        EXPECT_EQ(alone.events, whole.events);
        EXPECT_EQ(alone.warnings, whole.warnings);
        // Must stop on a mismatch: the next line tests one side and then dereferences both.
        ASSERT_EQ(alone.pages.has_value(), whole.pages.has_value());
        if (alone.pages) ExpectSamePages(*alone.pages, *whole.pages);
    }
}

} // namespace
} // namespace zm
