// The report check: what a load notes about one small report per defect, the
// sample cut short, a file of two lines, and the sample's AIC1 city without a
// stock line.
#include "load/LoadFindings.h"

#include "load/ReportLoader.h"
#include "support/ReportText.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace zm {
namespace {

using test::CityFields;
using test::CityLine;
using test::FactoryLine;
using test::Line;
using test::ResourceFields;
using test::ResourceLine;
using test::StockLine;

std::vector<Finding> FindingsOf(const std::string& text) {
    test::RecordingObserver observer;
    PlentyOfMemory memory;
    LoadServices services{observer, memory};
    return LoadTurnBytes(text, "test-report", {}, services).findings;
}

// "LINE:COLUMN: SEVERITY: MESSAGE", as the check lists a finding.
std::string Shown(const Finding& f) {
    // Line and column are 0:0 when the finding is about something the report lacks altogether,
    // such as a heading line. The severity is not stored in the finding but derived from its kind.
    return std::to_string(f.line) + ":" + std::to_string(f.column) + ": " +
           std::string(SeverityName(SeverityOf(f.kind))) + ": " + FindingMessage(f);
}

// Keeps the order of the load, so the comparisons below check the order of the findings as well as
// their wording.
std::vector<std::string> ShownAll(const std::vector<Finding>& findings) {
    std::vector<std::string> shown;
    for (const Finding& f : findings) shown.push_back(Shown(f));
    return shown;
}

// A whole small report without a finding: Alpha (AIC1) with Beta (AIC2) under it.
//  1-5 heading, 6 security level, 7 Alpha, 8 Beta, 9 blank, 10-11 stock lines,
//  12 blank, 13-14 factory lines, 15 blank, 16-17 resource lines.
struct SmallReport {
    // The members are the parts of the report, and a case edits them before Lines() joins them.
    // Adding or removing a row moves the lines behind it, so expected line numbers refer to the
    // edited report.
    std::vector<std::string> heading = test::HeadingLines();
    // An empty string here means no line at all, not a blank one.
    std::string security = test::SecurityLevelLine('4');
    // Beta links to Alpha, so the two form one network. The populations are above zero because a
    // network without people earns a note of its own.
    std::vector<CityFields> cities = {{.name = "Alpha", .aicLevel = 1, .population = 10},
                                      {.name = "Beta", .aicLevel = 2, .aicLink = "Alpha", .population = 5}};
    std::vector<std::string> stock = {StockLine("Alpha", {1}), StockLine("Beta", {2})};
    std::vector<std::string> factories = {FactoryLine("Alpha", {1}), FactoryLine("Beta", {2})};
    std::vector<std::string> resources = {ResourceLine({.name = "Alpha", .food = 5}),
                                          ResourceLine({.name = "Beta", .food = 6})};
    std::vector<std::string> after;

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines = heading;
        if (!security.empty()) lines.push_back(security);
        for (const CityFields& city : cities) lines.push_back(CityLine(city));
        // The blank line goes in even when a table is empty, so clearing a table still leaves its
        // separator. The list holds pointers so that the vectors are not copied.
        for (const auto* table : {&stock, &factories, &resources}) {
            lines.push_back("");
            lines.insert(lines.end(), table->begin(), table->end());
        }
        lines.insert(lines.end(), after.begin(), after.end());
        return lines;
    }
    std::string Text() const { return test::Report(Lines()); }
};

// One row of the table test. An empty expected list is a claim too: the report must then load
// without any finding.
struct Case {
    const char* name;
    // Gets a report of its own to change, so cases cannot influence one another.
    std::function<std::string(SmallReport&)> make; // changes the report, returns its text
    std::vector<std::string> expected;
};

// Lets a row of the table name the unchanged report directly, without a lambda.
std::string Text(SmallReport& r) { return r.Text(); }

// The report with `inserted` standing at line `at` (the lines from there on one further down).
std::function<std::string(SmallReport&)> Inserted(std::size_t at, std::vector<std::string> inserted) {
    // Both values are captured by copy because the function runs long after Inserted has returned.
    // The line number counts from 1, so at must lie between 1 and one past the last line: 18 on
    // the 17-line report appends, as index 17 is the end.
    return [at, inserted](SmallReport& r) {
        std::vector<std::string> lines = r.Lines();
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at - 1), inserted.begin(), inserted.end());
        return test::Report(lines);
    };
}

// The finding expected for a skipped line, at column 1 of that line. The table name must be worded
// as the message words it, with its article.
std::string Stray(std::size_t line, const char* table) {
    return std::to_string(line) + ":1: warning: This line inside " + table +
           " is none of its rows (a mail footer, a signature or a page-break line?): it is skipped.";
}

const Case kCases[] = {
    {"whole report", Text, {}},
    {"city without stock line",
     [](SmallReport& r) {
         r.stock.pop_back();
         return r.Text();
     },
     {"8:1: warning: The city has no stock line: those figures of the city count as 0."}},
    {"city without factory and resource lines",
     [](SmallReport& r) {
         // Two absent rows of one city are joined in a single finding.
         r.factories.pop_back();
         r.resources.pop_back();
         return r.Text();
     },
     {"8:1: warning: The city has no factory line and no resource line: those figures of the city count as 0."}},
    {"AIC1 city without stock line",
     [](SmallReport& r) {
         // Alpha is AIC1, so the loss is an error in place of the plain warning that Beta gets
         // above. The 1 city in the message is Beta.
         r.stock.erase(r.stock.begin());
         return r.Text();
     },
     {"7:1: error: AIC1 city without a stock line: it starts no network, and the 1 city linked under it is counted "
      "in no network."}},
    {"stock line of no city",
     [](SmallReport& r) {
         r.stock.insert(r.stock.begin() + 1, StockLine("Gamma", {3}));
         return r.Text();
     },
     {"8:1: warning: The city has no stock line: those figures of the city count as 0.",
      "11:1: error: This stock line matches no city of the city table from here on: it and the stock lines after "
      "it are not read."}},
    {"resource line of no city",
     [](SmallReport& r) {
         // An unknown name among the resource lines costs just that line, unlike one in the stock
         // table, which ends the reading of the table.
         r.resources.push_back(ResourceLine({.name = "Gamma"}));
         return r.Text();
     },
     {"18:1: warning: This resource line belongs to no city of the city table: its production counts nowhere."}},
    {"duplicate city",
     [](SmallReport& r) {
         r.cities.push_back(r.cities[1]);
         r.stock.push_back(r.stock[1]);
         r.factories.push_back(r.factories[1]);
         r.resources.push_back(r.resources[1]);
         return r.Text();
     },
     {"9:1: warning: A city of this name stands at line 8 too: the cities linked to the name hang under the first "
      "one, and each table line goes to the cities of the name in turn."}},
    {"unknown AIC level",
     [](SmallReport& r) {
         // Beta still links to Alpha, yet only the level at column 23 is reported and not a second
         // finding about the link.
         r.cities[1].aicLevel = 5;
         return r.Text();
     },
     {"8:23: warning: AIC level 5 is not 1, 2 or 3: the city is outside the AIC networks."}},
    {"link to no city",
     [](SmallReport& r) {
         // The message quotes the link field as it stands in the report, with its leading x.
         r.cities[1].aicLink = "Zeta";
         return r.Text();
     },
     {"8:30: warning: The AIC link \"xZeta\" is no city of the report: the city is outside the AIC networks."}},
    {"level that does not fit its link",
     [](SmallReport& r) {
         // The link itself is good here: Alpha exists, but it is level 1, and an AIC3 city has to
         // hang under a level 2 city.
         r.cities[1].aicLevel = 3;
         return r.Text();
     },
     {"8:30: warning: AIC level 3 does not fit the link \"xAlpha\", a level 1 city (AIC2 links to AIC1, AIC3 to "
      "AIC2): the city is outside the AIC networks."}},
    {"link outside the networks",
     [](SmallReport& r) {
         // Breaking Beta's link takes Gamma down with it: Gamma is AIC3 under an AIC2 city, which
         // fits, but that city is in no network. Gamma gets rows in the three tables to keep other
         // findings away.
         r.cities[1].aicLink = "Zeta";
         r.cities.push_back({.name = "Gamma", .aicLevel = 3, .aicLink = "Beta"});
         r.stock.push_back(StockLine("Gamma", {}));
         r.factories.push_back(FactoryLine("Gamma", {}));
         r.resources.push_back(ResourceLine({.name = "Gamma"}));
         return r.Text();
     },
     {"8:30: warning: The AIC link \"xZeta\" is no city of the report: the city is outside the AIC networks.",
      "9:30: warning: The AIC link \"xBeta\" is outside the AIC networks itself: the city is outside the AIC "
      "networks."}},
    {"population below the defence levels",
     [](SmallReport& r) {
         // The population of 5 is set against the 8 that these two levels require, and the finding
         // points at the population field, column 62.
         r.cities[0].imdl = 2;
         r.cities[0].adl = 3;
         r.cities[0].population = 5;
         return r.Text();
     },
     {"7:62: warning: Population 5 is below the 8 that IMDL 2 and ADL 3 require."}},
    {"network without population",
     [](SmallReport& r) {
         // Both cities must be 0, because Beta belongs to Alpha's network and its 5 people would
         // count there.
         r.cities[0].population = 0;
         r.cities[1].population = 0;
         return r.Text();
     },
     {"7:62: note: The network \"Alpha\" has cities but no population."}},
    {"unknown season",
     [](SmallReport& r) {
         r.heading[4] = "Sprung of year 1";
         return r.Text();
     },
     {"5:1: error: Unknown season \"Sprung\": the season factor 0 is used, so every city's resource production is "
      "0."}},
    {"blank country and turn",
     [](SmallReport& r) {
         r.heading = test::HeadingLines("", "  ");
         return r.Text();
     },
     {"3:38: warning: The turn (columns 38-39) is blank: the National page shows no turn.",
      "4:9: warning: The country line is blank: the National page shows no country."}},
    {"no heading line",
     [](SmallReport& r) {
         r.heading.resize(2);
         return r.Text();
     },
     {"0:0: error: The report has no heading line with the turn (\"Tech\" at column 26): the country, the turn "
      "and the season are missing, and the season factor 0 is used."}},
    {"no security level",
     [](SmallReport& r) {
         r.security.clear();
         // A blank line takes the place of the removed one, so the later lines keep their numbers.
         r.heading.push_back("");
         return r.Text();
     },
     {"0:0: warning: The report has no security training level line: the recommended builds use level 0."}},
    {"ends before the stock table",
     [](SmallReport& r) {
         std::vector<std::string> lines = r.Lines();
         // Leaves the heading, the security level and both cities. The three lost tables make one
         // finding at the last line, with no extra warning for each city.
         lines.resize(8);
         return test::Report(lines);
     },
     {"8:1: error: The report ends before the stock table, the factory table and the resource lines: their "
      "figures are missing."}},
    {"no factory table",
     [](SmallReport& r) {
         // The resource lines still follow, so the table is reported as absent and not as a report
         // that ends early. The cities get no warnings of their own.
         r.factories.clear();
         return r.Text();
     },
     {"0:0: error: The report has no factory table: figures are missing."}},
    {"line longer than 255 characters",
     [](SmallReport& r) {
         // Two long lines, one finding: it stands at the first, at column 256 where the unread
         // rest begins, and counts both. A length of 256 is the shortest that is too long.
         r.after = {std::string(300, '-'), std::string(256, '-')};
         return r.Text();
     },
     {"18:256: warning: The line is longer than 255 characters: the rest is not read (2 such lines)."}},
    {"mixed line ends",
     [](SmallReport& r) {
         std::string text = r.Text();
         return text.replace(text.find("\r\n", text.find("Security")), 2, "\n");
     },
     {"6:1: note: This line ends with LF, the first one with CR LF: the line ends are mixed."}},
    {"bytes that are no text",
     [](SmallReport& r) {
         // The literal is split because c and d are hexadecimal digits and would otherwise be
         // taken into the escape. The bad byte is then the third character, as the expected column
         // says.
         r.after = {"ab\x01"
                    "cd",
                    "\x02"};
         return r.Text();
     },
     {"18:3: warning: The byte 0x01 is no text (2 lines hold such bytes)."}},
    {"Ctrl-Z before the end",
     [](SmallReport& r) { return r.Text() + "\x1A" + "more\r\n"; },
     {"18:1: error: The report ends at a Ctrl-Z: the 6 bytes after it are not read."}},
    {"Ctrl-Z as the last byte", [](SmallReport& r) { return r.Text() + "\x1A"; }, {}},
    // A line between two rows of a table, which skipping changes nothing, is named.
    {"footer inside the city table", Inserted(8, {"--"}), {Stray(8, "the city table")}},
    {"signature inside the stock table",
     Inserted(11, {"-- ", "Sent from my phone"}),
     {Stray(11, "the stock table"), Stray(12, "the stock table")}},
    {"page break inside the factory table", Inserted(14, {"- 3 -"}), {Stray(14, "the factory table")}},
    {"blank line inside the resource lines", Inserted(17, {""}), {Stray(17, "the resource lines")}},
    // Before a table's first row and after its last, a line is outside it.
    {"lines around the tables", Inserted(10, {"City stocks"}), {}},
    {"footer after the resource lines", Inserted(18, {"-- ", "Sent from my phone"}), {}},
};

class LoadFindingsCase : public testing::TestWithParam<Case> {};

// Compares the whole list, so an additional finding fails a case just as a lost one does.
TEST_P(LoadFindingsCase, NotesExactlyTheseFindings) {
    SmallReport report;
    EXPECT_EQ(ShownAll(FindingsOf(GetParam().make(report))), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, LoadFindingsCase, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& row) {
                             std::string name = row.param.name;
                             // Test names may not hold blanks or punctuation: "city without stock
                             // line" becomes "city_without_stock_line". Two rows must still differ
                             // after this change. The cast is needed because isalnum is undefined
                             // for negative char values.
                             for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(LoadFindings, AFindingKeepsItsCityAndItsLine) {
    SmallReport report;
    report.stock.pop_back();
    const std::vector<Finding> findings = FindingsOf(report.Text());
    // Stops here if the count is wrong, since the next lines index the first finding.
    ASSERT_EQ(findings.size(), 1u);
    // The city is kept as the report's field, with its leading x and the blanks that pad it.
    EXPECT_EQ(findings[0].city.view(), "xBeta            ");
    // For an absent stock line the text kept is that of the city's line in the city table.
    EXPECT_EQ(findings[0].lineText, CityLine(report.cities[1]));
}

std::string SampleText() {
    // Binary mode keeps the CR LF pairs as they are on disk. The byte offsets used for cutting the
    // sample depend on that.
    std::ifstream in(std::string(ZM_SOURCE_DIR) + "/examples/sample-turn.txt", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(LoadFindings, TheSamplesAic1CityWithoutStockLine) {
    const std::vector<Finding> findings = FindingsOf(SampleText());
    const auto marenburg = std::find_if(findings.begin(), findings.end(),
                                        [](const Finding& f) { return f.kind == FindingKind::Aic1WithoutStock; });
    ASSERT_NE(marenburg, findings.end());
    // The other wording of the error from the table above: there the linked city was in no
    // network, while here the 14 cities are counted in a different one.
    EXPECT_EQ(Shown(*marenburg), "49:1: error: AIC1 city without a stock line: it starts no network, and the 14 "
                                 "cities linked under it are counted in the network \"Faloora\".");
    EXPECT_EQ(marenburg->city.view(), "xMarenburg       ");
}

TEST(LoadFindings, TheSampleCutShortSaysWhereItEnds) {
    const std::string sample = SampleText();
    // The findings of the uncut sample are the baseline that the late cuts must exceed.
    const FindingCounts whole = CountFindings(FindingsOf(sample));
    EXPECT_EQ(whole.errors, 1u); // Marenburg
    // Cut at the end of a line: in the heading, in the city table, in the stock,
    // factory and resource tables, and before the last line.
    for (std::size_t near : {std::size_t{300}, std::size_t{5000}, std::size_t{12000}, std::size_t{20000},
                             std::size_t{26000}, sample.size() - 200}) {
        // Moves on to the next line end and past its two characters, so the cut falls between
        // lines. A line end must follow the starting offset, because npos + 2 would wrap to 1.
        const std::size_t cut = sample.find("\r\n", near) + 2;
        const std::vector<Finding> findings = FindingsOf(sample.substr(0, cut));
        const FindingCounts counts = CountFindings(findings);
        EXPECT_GE(counts.errors, 1u) << cut;
        // An early cut loses whole tables, which are reported together, so there just has to be
        // something. From 26000 on the cut is within the resource lines, and its findings must
        // outnumber those of the whole sample.
        EXPECT_GT(counts.errors + counts.warnings, cut < 26000 ? 0 : whole.errors + whole.warnings) << cut;
        // Once the resource lines have begun, the report no longer ends before a table, so this
        // kind must be absent for the last two cuts.
        const bool endsEarly = std::any_of(findings.begin(), findings.end(),
                                           [](const Finding& f) { return f.kind == FindingKind::ReportEndsBefore; });
        EXPECT_EQ(endsEarly, cut < 24041) << cut; // where the resource lines begin
    }
    // At 5,000 bytes the city table itself is cut: nine cities, none of the tables after it.
    const std::vector<Finding> cut = FindingsOf(sample.substr(0, 5000));
    const auto ends =
        std::find_if(cut.begin(), cut.end(), [](const Finding& f) { return f.kind == FindingKind::ReportEndsBefore; });
    // The iterator is dereferenced next, so a result without this kind has to stop the test.
    ASSERT_NE(ends, cut.end());
    // The city table is not in the list, because some of its rows were read.
    EXPECT_EQ(FindingMessage(*ends), "The report ends before the stock table, the factory table and the resource "
                                     "lines: their figures are missing.");
}

TEST(LoadFindings, AFileOfTwoLines) {
    // The marker alone is enough for the load to go through. Findings without a line come first,
    // and the last one names the city table as well. The expected vector is in parentheses because
    // the preprocessor would split the macro arguments at the commas between its braces.
    EXPECT_EQ(ShownAll(FindingsOf("first\r\nZOLMARK\r\n")),
              (std::vector<std::string>{
                  "0:0: error: The report has no heading line with the turn (\"Tech\" at column 26): the country, the "
                  "turn and the season are missing, and the season factor 0 is used.",
                  "0:0: warning: The report has no security training level line: the recommended builds use level 0.",
                  "2:1: error: The report ends before the city table, the stock table, the factory table and the "
                  "resource lines: their figures are missing."}));
}

// A finding on every line: at most one a line is kept.
TEST(LoadFindings, AFindingOnEveryLineStaysOneALine) {
    SmallReport report;
    report.cities.clear();
    for (int i = 0; i < 30000; ++i) {
        // Several defects meet on each of these lines: an AIC1 city without a stock line, defence
        // levels without the population for them, and a network without people.
        report.cities.push_back({.name = "C" + std::to_string(i), .aicLevel = 1, .imdl = 9, .population = 0});
    }
    const std::string text = report.Text();
    const std::vector<Finding> findings = FindingsOf(text);
    std::set<std::size_t> lines;
    for (const Finding& f : findings) EXPECT_TRUE(f.line == 0 || lines.insert(f.line).second) << f.line;
    EXPECT_GE(findings.size(), 30000u);
    // The 10 leaves room for findings outside the city lines, such as the stock rows of Alpha and
    // Beta, which no longer match a city.
    EXPECT_LE(findings.size(), 30000u + 10);
}

} // namespace
} // namespace zm
