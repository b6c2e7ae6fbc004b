// The turn facts a load leaves beside the pages: every figure a page shows
// agrees with the facts, on the golden reports, and the sample's facts that no
// page shows (lines, occupied cities, networks' members, where the tables and
// their headings stand) are right.
#include "load/ReportLoader.h"

#include "networks/NetworkPageFill.h"
#include "report/TextRules.h"
#include "support/ReportText.h"
#include "support/TestServices.h"
#include "tools/ReportDamage.h"
#include "tools/ReportGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zm {
namespace {

namespace fs = std::filesystem;

// Loads reports whole, from the golden files or from bytes built in the test, and compares the
// facts with the pages or with the report's own lines. The parameterized tests walk pages and
// facts side by side, each page row against the city, balance or network it came from. The plain
// tests split the report into lines themselves and look up the line numbers that the facts carry.
// Those numbers count from 1 while the split lines are a vector, hence the "- 1" at each lookup.
// City indices tie the facts together: networks, grid rows and map lines all refer to places in
// facts.cities.
LoadedTurn LoadGolden(const std::string& name) {
    test::RecordingObserver observer;
    test::FixedMemory memory(std::uint64_t{1} << 40);
    LoadServices services{observer, memory};
    const fs::path path = fs::path(ZM_TEST_DATA_DIR) / "golden" / name / "report.txt";
    return LoadTurnFile(path.string(), LoadOptions{}, services);
}

// A number cell as the pages write it ("  1,234" is never written; " =>  2" is).
Figure CellFigure(std::string_view cell) {
    // Blanks and the arrow go wherever they stand, so " =>  2" becomes "2"; other characters stay
    // and must parse.
    std::string text;
    for (const char c : cell)
        if (c != ' ' && c != '=' && c != '>') text += c;
    Figure value = 0;
    // A cell that does not parse is reported with its text, but the test goes on, so one bad cell
    // does not hide the others.
    EXPECT_TRUE(TryToInteger(text, value)) << "cell \"" << cell << "\"";
    return value;
}

// The parameter is the name of a folder under "golden", which LoadGolden turns into a path.
class FactsAgreeWithPages : public testing::TestWithParam<std::string> {};

// Pages and facts come from one load, so a difference means that the two were filled unalike, not
// that two loads differed.
TEST_P(FactsAgreeWithPages, EveryFigureOfEveryPage) {
    const LoadedTurn turn = LoadGolden(GetParam());
    const Pages& pages = turn.pages;
    const TurnFacts& facts = turn.facts;
    EXPECT_EQ(facts.heading.country, pages.Label18);
    EXPECT_EQ("Turn " + facts.heading.turnText, pages.Label19);

    // The Partisans page: its city rows in report order.
    int row = 1;
    // The row cursor only moves forward: cities without a place on the page are passed over, and
    // so are grid rows whose second column is empty. Both sides must therefore keep report order,
    // or the names below stop matching.
    for (const CityFacts& city : facts.cities) {
        if (!city.onPartisansPage) continue;
        while (row < pages.StringGrid1.RowCount() && pages.StringGrid1.Cell(1, row).empty()) ++row;
        // Running out of rows ends the test here, before the cells of a row past the end are read.
        ASSERT_LT(row, pages.StringGrid1.RowCount());
        EXPECT_EQ(TrimName(pages.StringGrid1.Cell(0, row)), city.name);
        EXPECT_EQ(CellFigure(pages.StringGrid1.Cell(1, row)), city.partisans);
        EXPECT_EQ(CellFigure(pages.StringGrid1.Cell(2, row)), city.security);
        EXPECT_EQ(CellFigure(pages.StringGrid1.Cell(3, row)), city.build) << city.name;
        ++row;
    }
    // The IMDL and ADL page: populated cities.
    row = 1;
    // The same walk as above with another filter: a city of population 0 has no row here, so it
    // must not use one up.
    for (const CityFacts& city : facts.cities) {
        if (city.population <= 0) continue;
        while (row < pages.StringGrid2.RowCount() && pages.StringGrid2.Cell(1, row).empty()) ++row;
        ASSERT_LT(row, pages.StringGrid2.RowCount());
        EXPECT_EQ(TrimName(pages.StringGrid2.Cell(0, row)), city.name);
        const std::string_view cell = pages.StringGrid2.Cell(4, row);
        // Drops the leading blanks. In a cell of blanks only, find_first_not_of gives npos, which
        // substr would answer with an exception; the minimum turns it into the cell's length and
        // so into an empty text. "  ADL" is cut at 2 to "ADL", and four blanks are cut at 4 to "".
        const std::string_view raise = cell.substr(std::min(cell.find_first_not_of(' '), cell.size()));
        // The comparison works both ways: the word without the flag fails as much as the flag
        // without the word. As one cell holds one word, a city with both flags set fails too.
        EXPECT_EQ(raise == "IMDL", city.canRaiseImdl) << city.name;
        EXPECT_EQ(raise == "ADL", city.canRaiseAdl) << city.name;
        ++row;
    }
    // The National page.
    for (std::size_t r = 0; r < kNationalStockNames.size(); ++r) {
        const std::string_view cell = pages.StringGrid4.Cell(1, static_cast<int>(r) + 1);
        // A stock cell may be left empty and then stands for 0. The balance and factory cells
        // below get no such exception and must hold a number.
        EXPECT_EQ(cell.empty() ? 0 : CellFigure(cell), facts.national.stock[r]) << kNationalStockNames[r];
    }
    for (std::size_t r = 0; r < kNationalBalanceNames.size(); ++r) {
        const Balance& b = facts.national.balance[r];
        // Row 0 of the grid is its heading, so entry r of the names stands in row r + 1.
        const int gridRow = static_cast<int>(r) + 1;
        EXPECT_EQ(CellFigure(pages.StringGrid5.Cell(1, gridRow)), b.consumption) << kNationalBalanceNames[r];
        EXPECT_EQ(CellFigure(pages.StringGrid5.Cell(2, gridRow)), b.production) << kNationalBalanceNames[r];
        EXPECT_EQ(CellFigure(pages.StringGrid5.Cell(3, gridRow)), b.result) << kNationalBalanceNames[r];
    }
    for (std::size_t r = 0; r < kFactoryNames.size(); ++r) {
        EXPECT_EQ(CellFigure(pages.StringGrid3.Cell(1, static_cast<int>(r) + 1)), facts.national.factories[r]);
        EXPECT_EQ(CellFigure(pages.StringGrid3.Cell(2, static_cast<int>(r) + 1)), facts.national.factoryProduction[r]);
    }
    // Label8 joins two figures with a slash, so it is compared as text, built with NumberText.
    EXPECT_EQ(pages.Label8, NumberText(facts.national.employment) + "/" + NumberText(facts.national.population));
    EXPECT_EQ(pages.Label14, NumberText(facts.national.airBases));
    EXPECT_EQ(pages.Label15, NumberText(facts.national.navalBases));
    EXPECT_EQ(pages.Label16, NumberText(facts.national.subBases));

    // Every network page.
    ASSERT_EQ(facts.networks.size(), pages.Networks.size());
    // Network n has the same place in the facts, in the pages and in ComboBox1; the size check
    // above makes the shared index valid for the pages.
    for (std::size_t n = 0; n < facts.networks.size(); ++n) {
        const NetworkGrids grids = NetworkPageGrids(pages, n);
        const NetworkFacts& network = facts.networks[n];
        EXPECT_EQ(network.name, pages.ComboBox1[n]);
        for (std::size_t r = 0; r < kNetworkStockNames.size(); ++r)
            EXPECT_EQ(CellFigure(grids.StringGrid6.Cell(1, static_cast<int>(r) + 1)), network.stock[r]);
        for (std::size_t r = 0; r < kNetworkBalanceNames.size(); ++r) {
            const int gridRow = static_cast<int>(r) + 1;
            EXPECT_EQ(CellFigure(grids.StringGrid7.Cell(1, gridRow)), network.balance[r].consumption);
            EXPECT_EQ(CellFigure(grids.StringGrid7.Cell(2, gridRow)), network.balance[r].production);
            EXPECT_EQ(CellFigure(grids.StringGrid7.Cell(3, gridRow)), network.balance[r].result);
            // The fourth column has no field in the balance; it is kept apart in needed, under the
            // same index.
            EXPECT_EQ(CellFigure(grids.StringGrid7.Cell(4, gridRow)), network.needed[r]);
        }
        for (std::size_t r = 0; r < kFactoryNames.size(); ++r) {
            EXPECT_EQ(CellFigure(grids.StringGrid8.Cell(1, static_cast<int>(r) + 1)), network.factories[r]);
            EXPECT_EQ(CellFigure(grids.StringGrid8.Cell(2, static_cast<int>(r) + 1)), network.factoryProduction[r]);
        }
        // Members are indices into facts.cities, not copies of cities. any_of is false for an
        // empty range, so a network without members fails here as well.
        EXPECT_TRUE(std::any_of(network.members.begin(), network.members.end(), [&](std::size_t c) {
            return facts.cities[c].aic == 1;
        })) << "a network starts at its AIC1 city";
    }
}

// Every row of a city grid and every line of the map knows the city it was
// written for, and each city its rows: namesakes apart, headings and blank
// rows of none.
TEST_P(FactsAgreeWithPages, EveryRowKnowsItsCity) {
    const LoadedTurn turn = LoadGolden(GetParam());
    const Pages& pages = turn.pages;
    const TurnFacts& facts = turn.facts;
    // The pointer to member picks which row field of a city belongs to the grid, so one set of
    // checks serves both grids.
    const auto check = [&](const Grid& grid, const std::vector<int>& rows, int CityFacts::*rowOf) {
        // The row numbers are used as indices into rows, so the sizes must agree first. A failure
        // leaves only this lambda; the other grid is still checked.
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(grid.RowCount()));
        std::size_t cityRows = 0;
        for (int row = 0; row < grid.RowCount(); ++row) {
            const int city = rows[static_cast<std::size_t>(row)];
            // A negative entry marks a row that belongs to no city; it must be skipped before the
            // value is used as an index.
            if (city < 0) {
                EXPECT_TRUE(row == 0 || grid.Cell(1, row).empty()) << row; // a heading or a blank row
                continue;
            }
            ++cityRows;
            EXPECT_EQ(TrimName(grid.Cell(0, row)), facts.cities[static_cast<std::size_t>(city)].name);
            // The way back: the city named by the row must name this very row. Two rows pointing
            // at one city cannot both pass, since the city holds a single row number; that keeps
            // namesakes apart where the name check alone would not.
            EXPECT_EQ(facts.cities[static_cast<std::size_t>(city)].*rowOf, row);
        }
        // The loop starts from the rows and would miss a city that claims a row which does not
        // know it. With 3 rows matched and 4 cities holding a row number of 0 or more, the counts
        // differ and the test fails.
        EXPECT_EQ(cityRows, static_cast<std::size_t>(std::count_if(facts.cities.begin(), facts.cities.end(),
                                                                   [&](const CityFacts& c) { return c.*rowOf >= 0; })));
    };
    check(pages.StringGrid1, facts.rows.partisans, &CityFacts::partisansRow);
    check(pages.StringGrid2, facts.rows.imdlAdl, &CityFacts::imdlAdlRow);
    ASSERT_EQ(facts.rows.mapLines.size(), pages.Memo3.size());
    for (std::size_t line = 0; line < pages.Memo3.size(); ++line) {
        const int city = facts.rows.mapLines[line];
        // Lines of the map that name no city carry a negative entry and are not looked at further.
        if (city < 0) continue;
        EXPECT_EQ(TrimBlanks(pages.Memo3[line]), facts.cities[static_cast<std::size_t>(city)].name);
        // As in the grids, the number has to lead back to the same line, so a namesake's line does
        // not pass.
        EXPECT_EQ(facts.cities[static_cast<std::size_t>(city)].mapLine, static_cast<int>(line));
    }
}

INSTANTIATE_TEST_SUITE_P(Golden, FactsAgreeWithPages,
                         testing::Values("sample", "occupied-lf", "cr-only", "many-networks", "duplicates"),
                         [](const testing::TestParamInfo<std::string>& param) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "many-networks" is listed as "many_networks". Two folders
                             // differing only in '-' and '_' would clash.
                             std::string name = param.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// The report's own lines, read with the same line rules as the load.
std::vector<std::string> SampleLines() {
    // Binary mode keeps carriage returns on every platform. getline then splits at '\n' and the
    // text is cut at the first '\r'; a line without one gives npos and stays whole.
    std::ifstream in(fs::path(ZM_TEST_DATA_DIR) / "golden" / "sample" / "report.txt", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::vector<std::string> lines;
    std::istringstream text(bytes.str());
    for (std::string line; std::getline(text, line);) lines.push_back(line.substr(0, line.find('\r')));
    return lines;
}

TEST(TurnFacts, TheSampleHeadingAndItsLines) {
    const TurnFacts facts = LoadGolden("sample").facts;
    const HeadingFacts& h = facts.heading;
    EXPECT_EQ(h.country, "Bravonia");
    EXPECT_EQ(h.turn, 7);
    EXPECT_EQ(h.season, "Spring");
    EXPECT_EQ(h.securityLevel, 4);
    EXPECT_EQ(h.money, 557897);
    const std::vector<std::string> lines = SampleLines();
    // at() checks the range, so a line number left at 0 throws and fails the test instead of
    // reading outside the vector.
    EXPECT_TRUE(lines.at(h.turnLine - 1).starts_with("Player no."));
    EXPECT_TRUE(lines.at(h.countryLine - 1).starts_with("Country Bravonia"));
    EXPECT_TRUE(lines.at(h.seasonLine - 1).starts_with("Spring"));
    EXPECT_TRUE(lines.at(h.moneyLine - 1).starts_with("MONEY"));
    // The security text need not open its line, so it is searched for; the other headings are
    // tested at the start.
    EXPECT_NE(lines.at(h.securityLine - 1).find("Security......."), std::string::npos);
    for (const CityFacts& city : facts.cities) {
        EXPECT_TRUE(lines.at(city.line - 1).starts_with(city.name)) << city.name;
        // The line numbers of the later tables count only when the matching flag is set, since a
        // city may be missing from any of them.
        if (city.hasStock) {
            EXPECT_TRUE(lines.at(city.stockLine - 1).starts_with(city.name)) << city.name;
        }
        if (city.hasFactories) {
            EXPECT_TRUE(lines.at(city.factoryLine - 1).starts_with(city.name)) << city.name;
        }
        if (city.hasResources) {
            // Resource lines are matched by the key and the others by the name: the first city is
            // "xAbingfield" in the city list but has the key "Abingfield".
            EXPECT_TRUE(lines.at(city.resourceLine - 1).starts_with(city.key)) << city.name;
        }
    }
}

TEST(TurnFacts, TheSampleCities) {
    const TurnFacts facts = LoadGolden("sample").facts;
    // Later checks rely on this count: front() needs a city, and the occupied ones are the indices
    // 51 to 59.
    ASSERT_EQ(facts.cities.size(), 60u);
    const CityFacts& first = facts.cities.front();
    EXPECT_EQ(first.name, "xAbingfield");
    EXPECT_EQ(first.key, "Abingfield");
    EXPECT_EQ(first.aic, 3);
    EXPECT_EQ(first.link, "xBaringholm");
    EXPECT_EQ(first.imdl, 4);
    EXPECT_EQ(first.adl, 5);
    EXPECT_EQ(first.employment, 14);
    EXPECT_EQ(first.population, 15);
    EXPECT_EQ(first.airBase, 4);
    EXPECT_FALSE(first.occupied);
    // The last nine stand in the occupied section.
    for (std::size_t c = 0; c < facts.cities.size(); ++c) EXPECT_EQ(facts.cities[c].occupied, c >= 51) << c;
    // Marenburg, an AIC1 city without a stock line, starts no network.
    const auto marenburg = std::find_if(facts.cities.begin(), facts.cities.end(),
                                        [](const CityFacts& c) { return c.name == "xMarenburg"; });
    // Must be fatal, as the iterator is dereferenced next.
    ASSERT_NE(marenburg, facts.cities.end());
    EXPECT_FALSE(marenburg->hasStock);
    for (const NetworkFacts& network : facts.networks) EXPECT_NE(network.name, "Marenburg");
    // Every member's network says so, and no city is in two.
    std::size_t members = 0;
    // Each member has to carry the number of the network that lists it, so a city listed by two
    // networks fails for one of them.
    for (std::size_t n = 0; n < facts.networks.size(); ++n) {
        for (const std::size_t c : facts.networks[n].members) EXPECT_EQ(facts.cities[c].network, static_cast<int>(n));
        members += facts.networks[n].members.size();
    }
    // Equal totals show that no city claims a network that does not list it; a city listed twice
    // in one network would raise the sum above the count.
    EXPECT_EQ(members, static_cast<std::size_t>(std::count_if(facts.cities.begin(), facts.cities.end(),
                                                              [](const CityFacts& c) { return c.network >= 0; })));
}

// Loads a report from memory under the name "generated". The read limits are open to the caller so
// that the same bytes can be read in another way; by default they are those of ReadLimits.
LoadedTurn LoadBytes(const std::string& bytes, ReadLimits read = {}) {
    test::RecordingObserver observer;
    test::FixedMemory memory(std::uint64_t{1} << 40);
    LoadServices services{observer, memory};
    LoadOptions options;
    options.read = read;
    return LoadTurnBytes(bytes, "generated", options, services);
}

// Splits bytes by the rule SampleLines uses, so element i is line i + 1 of the report.
std::vector<std::string> LinesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream text(bytes);
    for (std::string line; std::getline(text, line);) lines.push_back(line.substr(0, line.find('\r')));
    return lines;
}

// Gives a readable word for a lookup, "none" when the line is in no table, so a failed comparison
// prints names and a null pointer is never followed. The words stand in the order of the kinds'
// numeric values; a new kind needs its word at the matching place.
const char* KindName(const ReportTable* table) {
    if (table == nullptr) return "none";
    static constexpr const char* kNames[] = {"cities", "stocks", "factories", "resources"};
    return kNames[static_cast<int>(table->kind)];
}

// Each table of a generated report (occupied cities, cities missing from the
// later tables) knows the line of column headings above its rows, and each
// line of a table tells which one it is in, whichever way the report is read.
TEST(TurnFacts, EveryTableOfAGeneratedReportKnowsItsHeading) {
    tools::GeneratorOptions options;
    options.cities = 200;
    // Leaves some cities out of the later tables, so the has... flags below are put to use.
    options.missingDetailPercent = 10;
    const std::string report = tools::GenerateReport(options);
    const std::vector<std::string> lines = LinesOf(report);
    const TurnFacts facts = LoadBytes(report).facts;

    // Fatal, because the tables are indexed below and each is paired with a title by position.
    ASSERT_EQ(facts.tables.size(), 4u);
    const std::vector<std::string> titles = {"Cities", "City stocks", "City factories", "City resources"};
    for (std::size_t t = 0; t < facts.tables.size(); ++t) {
        const ReportTable& table = facts.tables[t];
        EXPECT_EQ(static_cast<std::size_t>(table.kind), t);
        ASSERT_GT(table.firstRow, 1u);
        EXPECT_EQ(table.heading, table.firstRow - 1);
        EXPECT_EQ(table.headingText, lines.at(table.heading - 1));
        EXPECT_TRUE(table.headingText.starts_with("City ")) << table.headingText;
        // The title above the heading is in no table, nor the blank after the rows.
        EXPECT_TRUE(lines.at(table.heading - 2).starts_with(titles[t])) << lines.at(table.heading - 2);
        // A table reaches from its heading to its last row, both included, and the lines just
        // outside belong to none.
        EXPECT_EQ(TableOfLine(facts.tables, table.heading - 1), nullptr) << titles[t];
        EXPECT_EQ(TableOfLine(facts.tables, table.lastRow + 1), nullptr) << titles[t];
        // The lookup returns a pointer into the vector it was given, so addresses are compared;
        // that is why table is a reference and not a copy.
        EXPECT_EQ(TableOfLine(facts.tables, table.heading), &table);
    }
    EXPECT_EQ(facts.tables[0].firstRow, facts.cities.front().line);
    EXPECT_EQ(facts.tables[0].lastRow, facts.cities.back().line);
    for (const CityFacts& city : facts.cities) {
        // KindName returns C strings, so the characters have to be compared; EXPECT_EQ would
        // compare the pointers.
        EXPECT_STREQ(KindName(TableOfLine(facts.tables, city.line)), "cities") << city.name;
        if (city.hasStock) {
            EXPECT_STREQ(KindName(TableOfLine(facts.tables, city.stockLine)), "stocks") << city.name;
        }
        if (city.hasFactories) {
            EXPECT_STREQ(KindName(TableOfLine(facts.tables, city.factoryLine)), "factories") << city.name;
        }
        if (city.hasResources) {
            EXPECT_STREQ(KindName(TableOfLine(facts.tables, city.resourceLine)), "resources") << city.name;
        }
    }
    // The "Occupied" line stands inside the city table.
    const auto occupied =
        std::find_if(lines.begin(), lines.end(), [](const std::string& line) { return line.starts_with("Occupied"); });
    ASSERT_NE(occupied, lines.end());
    // The iterator's distance from the start counts from 0, and 1 is added to make it a line
    // number. The line is no city, yet it must not split the table in two.
    EXPECT_EQ(TableOfLine(facts.tables, static_cast<LineNumber>(occupied - lines.begin()) + 1), &facts.tables[0]);

    // A report too large to keep, read afresh by each pass: the same tables.
    const TurnFacts streamed = LoadBytes(report, {.keepInMemory = 1024, .buffer = 512}).facts;
    // Both size checks are fatal because the loop at the end indexes all three lists alike.
    ASSERT_EQ(streamed.tables.size(), facts.tables.size());
    // A mailed report read without its headers: the same tables at the lines of the file.
    const std::string mailed = tools::Damaged(report, tools::Damage::MailHeaders);
    const std::size_t headerLines = LinesOf(mailed).size() - lines.size();
    const TurnFacts repaired = LoadBytes(mailed).facts;
    ASSERT_EQ(repaired.tables.size(), facts.tables.size());
    for (std::size_t t = 0; t < facts.tables.size(); ++t) {
        // Reading in pieces must not move anything, so these numbers are compared without a shift.
        EXPECT_EQ(streamed.tables[t].heading, facts.tables[t].heading);
        EXPECT_EQ(streamed.tables[t].headingText, facts.tables[t].headingText);
        EXPECT_EQ(streamed.tables[t].lastRow, facts.tables[t].lastRow);
        EXPECT_EQ(repaired.tables[t].heading, facts.tables[t].heading + headerLines);
        EXPECT_EQ(repaired.tables[t].firstRow, facts.tables[t].firstRow + headerLines);
        EXPECT_EQ(repaired.tables[t].lastRow, facts.tables[t].lastRow + headerLines);
        EXPECT_EQ(repaired.tables[t].headingText, facts.tables[t].headingText);
    }
}

// A table right under a blank line has no heading, and one the report lacks is
// not listed; a stock line of no city is still a line of its table.
TEST(TurnFacts, ATableUnderABlankLineHasNoHeading) {
    std::vector<std::string> lines = test::HeadingLines();
    lines.push_back(test::SecurityLevelLine('4'));
    lines.push_back(test::CityLine({.name = "Alpha", .aicLevel = 1, .population = 10}));
    // Taken right after Alpha's line is added, the size is that line's number counted from 1.
    const LineNumber cityLine = lines.size();
    lines.push_back(test::CityLine({.name = "Beta", .aicLevel = 1, .population = 10}));
    lines.insert(lines.end(), {"", "City               AIR      ARM", test::StockLine("Alpha", {1}),
                               test::StockLine("Omega", {2}), "", test::ResourceLine({.name = "Alpha"})});
    // Counted back from the end: the resource line is last, a blank precedes it, and Omega's line
    // comes before that. Lines added to the list above must keep this order.
    const LineNumber omega = lines.size() - 2, resourceLine = lines.size();
    const TurnFacts facts = LoadBytes(test::Report(lines)).facts;
    // Without a factory table the resources move up to index 2, so here a table's place in the
    // list is no longer its kind's number.
    ASSERT_EQ(facts.tables.size(), 3u) << "no factory table";
    // Any line that is not blank counts as a heading when it stands right above the first row,
    // even one that holds no column titles.
    EXPECT_EQ(facts.tables[0].heading, cityLine - 1) << "the security level line stands above the city";
    EXPECT_EQ(facts.tables[1].kind, ReportTableKind::Stocks);
    EXPECT_EQ(facts.tables[1].headingText, "City               AIR      ARM");
    EXPECT_EQ(facts.tables[1].lastRow, omega) << "the unmatched line ends the table";
    EXPECT_STREQ(KindName(TableOfLine(facts.tables, omega)), "stocks");
    EXPECT_EQ(facts.tables[2].kind, ReportTableKind::Resources);
    // The blank line above leaves the heading at 0 and its text empty, and the blank itself
    // belongs to no table.
    EXPECT_EQ(facts.tables[2].heading, 0u);
    EXPECT_EQ(facts.tables[2].headingText, "");
    EXPECT_EQ(TableOfLine(facts.tables, resourceLine), &facts.tables[2]);
    EXPECT_EQ(TableOfLine(facts.tables, resourceLine - 1), nullptr);
}

} // namespace
} // namespace zm
