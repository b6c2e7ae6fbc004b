// The partisans and security pass: city records, StringGrid1, Label22 and the
// occupied headings shared with StringGrid2.
#include "cities/CityTablePass.h"

#include "cities/SecurityBuild.h"
#include "support/ReportText.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

namespace zm {
namespace {

using test::CityFields;
using test::CityLine;
using Rows = std::vector<std::vector<std::string>>;

std::string ReportOf(const std::vector<std::string>& body) {
    std::vector<std::string> lines = test::HeadingLines();
    lines.insert(lines.end(), body.begin(), body.end());
    return test::Report(lines);
}

// Partisans or security other than 0 give the city a row in StringGrid1, a population other than 0
// one in StringGrid2. Fields not set here keep the defaults of CityFields.
CityFields City(std::string name, int partisans, int security, int population = 0) {
    CityFields c;
    c.name = std::move(name);
    c.partisans = partisans;
    c.security = security;
    c.population = population;
    return c;
}

// The text is six characters wide in either form: an arrow before a positive build, a plain
// right-aligned number for zero or less.
struct BuildCase {
    int level, partisans, security;
    Figure build;
    const char* text;
};

// The results stay between -3 and 3: at level 4 with security 250, 30 partisans come to 30 - 25 =
// 5 and are held to 3, while 26 come to 1. That 1 has to be exact, since a value a hair below it
// would be cut to 0.
TEST(SecurityBuild, WorkedExamplesAndLimits) {
    const BuildCase cases[] = {
        {5, 4, 20, 3, " =>  3"},   {0, 2, 60, -2, "    -2"},  {5, 0, 35, -2, "    -2"}, {5, 0, 15, 0, "     0"},
        {5, 9, 0, 3, " =>  3"},    {9, 3, 30, 2, " =>  2"},   {0, 0, 60, -3, "    -3"}, {0, 9, 10, 3, " =>  3"},
        {4, 30, 250, 3, " =>  3"}, {4, 26, 250, 1, " =>  1"}, // exact: 26 - 25
        {0, 1, 40, -1, "    -1"},  {0, 0, 5, 0, "     0"},    // -trunc(-0.5) is 0
    };
    for (const auto& c : cases) {
        const Figure build = RecommendedBuild(c.partisans, c.security, c.level);
        EXPECT_EQ(build, c.build) << c.level << " " << c.partisans << " " << c.security;
        EXPECT_EQ(BuildText(build), c.text);
    }
}

// Beta has neither partisans nor security, so it gets no row here and Gamma follows Alpha
// directly. Gamma's build is the worked example of level 5, no partisans and security 35.
TEST(CityTablePass, BuildsRecordsTotalsAndSecurityRows) {
    const Pages pages = test::LoadText(ReportOf({
        test::SecurityLevelLine('5'),
        CityLine(City("Alpha", 4, 20, 10)),
        CityLine(City("Beta", 0, 0, 7)),
        CityLine(City("Gamma", 0, 35)),
        "",
    }));
    EXPECT_EQ(pages.Label22, "5");
    EXPECT_EQ(pages.StringGrid1.Rows(), (Rows{{"City name:", " PART.", " SEC.", " BUILD"},
                                              {test::CityName("Alpha"), "     4", "    20", " =>  3"},
                                              {test::CityName("Gamma"), "     0", "    35", "    -2"}}));
}

TEST(CityTablePass, LevelReadLaterAppliesOnlyToLaterRows) {
    const Pages pages = test::LoadText(ReportOf({
        CityLine(City("Alpha", 2, 60)),
        test::SecurityLevelLine('9'),
        CityLine(City("Beta", 3, 30)),
    }));
    // Cell takes the column first, then the row. Before any level line the level counts as 0, and
    // 2 partisans against security 60 give -2 as in the worked examples; the row is not recomputed
    // when level 9 arrives.
    EXPECT_EQ(pages.StringGrid1.Cell(3, 1), "    -2"); // level 0
    EXPECT_EQ(pages.StringGrid1.Cell(3, 2), " =>  2"); // level 9
    EXPECT_EQ(pages.Label22, "9");
}

// City lines carry a slash at index 60. The two rows left are the headings and Alpha: Beta is a
// good line but stands after the end of the table, so it is not taken as a city.
TEST(CityTablePass, ALineBeginningWithXButNoSlashEndsTheTable) {
    std::string notACity = CityLine(City("Broken", 5, 5));
    notACity[60] = ' ';
    const Pages pages =
        test::LoadText(ReportOf({CityLine(City("Alpha", 1, 1)), notACity, CityLine(City("Beta", 1, 1))}));
    EXPECT_EQ(pages.StringGrid1.RowCount(), 2);
}

TEST(CityTablePass, NoCitiesLeavesHeadingsOnly) {
    const Pages pages = test::LoadText(ReportOf({}));
    EXPECT_EQ(pages.StringGrid1.RowCount(), 1);
    EXPECT_EQ(pages.StringGrid2.RowCount(), 1);
    // Without a level line the label holds one blank, not an empty text.
    EXPECT_EQ(pages.Label22, " ");
}

// Occupied headings: which grid shows them depends on which city first gets a row.
TEST(CityTablePass, OccupiedHeadings) {
    // The heading is what follows "Occupied ", with the blanks at the end removed.
    const std::string occupied = "Occupied territory of Ruritania   ";
    const std::string heading = "territory of Ruritania";
    struct Case {
        std::vector<CityFields> cities;
        Rows grid1, grid2; // data rows only (first cell of each)
    };
    // Row 0 holds the column headings and is left out; the first cell is enough to tell an empty
    // row, a heading and a city apart.
    auto names = [](const Grid& g) {
        Rows rows;
        for (int r = 1; r < g.RowCount(); ++r) rows.push_back({std::string(g.Cell(0, r))});
        return rows;
    };
    const std::string a = test::CityName("A"), b = test::CityName("B");
    const Case cases[] = {
        // Rows in both grids: each shows the empty row, the heading, the city.
        {{City("A", 1, 5, 3)}, {{""}, {heading}, {a}}, {{""}, {heading}, {a}}},
        // First city only in StringGrid2: the heading goes there only.
        {{City("A", 0, 0, 3), City("B", 1, 5)}, {{b}}, {{""}, {heading}, {a}}},
        // First city only in StringGrid1: the flag stays set, so it shows again.
        {{City("A", 1, 5), City("B", 1, 5, 3)}, {{""}, {heading}, {a}, {""}, {heading}, {b}}, {{""}, {heading}, {b}}},
        // A city in neither grid: nothing, the heading waits.
        {{City("A", 0, 0), City("B", 0, 0, 3)}, {}, {{""}, {heading}, {b}}},
    };
    // Together the cases show that a row in StringGrid2 is what clears the waiting heading. A row
    // in StringGrid1 shows it but leaves it set, so there it can appear twice, and a city without
    // any row leaves it alone.
    for (const auto& c : cases) {
        std::vector<std::string> body = {occupied};
        for (const auto& city : c.cities) body.push_back(CityLine(city));
        const Pages pages = test::LoadText(ReportOf(body));
        EXPECT_EQ(names(pages.StringGrid1), c.grid1);
        EXPECT_EQ(names(pages.StringGrid2), c.grid2);
    }
}

// Two occupied lines in a row leave one heading, not two: row 1 is the empty row, row 2 the
// heading and row 3 the city.
TEST(CityTablePass, ASecondOccupiedLineReplacesTheHeading) {
    const Pages pages =
        test::LoadText(ReportOf({"Occupied first", "Occupied by the second", CityLine(City("A", 1, 5))}));
    EXPECT_EQ(pages.StringGrid1.Cell(0, 2), "by the second");
}

TEST(CityTablePass, BadFieldsStopTheLoadWithTheFieldShown) {
    std::string trailingBlank = CityLine(City("A", 1, 5));
    // Index 115 is column 116 in the message. Unlike the stock fields, city fields are not cleaned
    // first, so the blank after the 4 is enough for a refusal.
    trailingBlank.replace(115, 2, "4 ");
    // Each refusal names the line and the field's column; a line cut short says so.
    EXPECT_EQ(test::LoadFailure(ReportOf({trailingBlank})), "Line 6, column 116: '4 ' is not a valid integer value");
    // The cut leaves 104 characters, so the field at column 116 reads as empty and the message
    // adds where the line ends.
    std::string shortLine = CityLine(City("A", 1, 5)).substr(0, 104);
    EXPECT_EQ(test::LoadFailure(ReportOf({shortLine})),
              "Line 6, column 116: '' is not a valid integer value (the city line ends at column 104: it looks cut in "
              "two)");
    // A security level that is not a number fails when the first row needs it.
    EXPECT_EQ(test::LoadFailure(ReportOf({test::SecurityLevelLine('?'), CityLine(City("A", 1, 5))})),
              "Line 7: '?' is not a valid integer value");
    // The same bad level does no harm here: the city has only a population, gets no row in
    // StringGrid1, and the level is never converted. In the refusal above, the line named is the
    // city's, 7, not that of the level, 6.
    EXPECT_EQ(test::LoadFailure(ReportOf({test::SecurityLevelLine('?'), CityLine(City("A", 0, 0, 5))})), "");
}

// The figures all differ, so a field read from another's columns would show. The names come back
// padded to the full field, which is why they are compared with CityName.
TEST(CityTablePass, ParsesEveryField) {
    CityFields f = City("Alpha", 3, 12, 9);
    f.aicLevel = 2;
    f.aicLink = "Beta";
    f.imdl = 4;
    f.adl = 5;
    f.employment = 6;
    f.airBase = 7;
    f.navalBase = 8;
    f.subsBase = 1;
    CityList totals;
    CityRecord city;
    ParseCityLine(CityLine(f), totals, city);
    EXPECT_EQ(city.Name, test::CityName("Alpha"));
    EXPECT_EQ(city.AicLevel, 2);
    EXPECT_EQ(city.AicLink, test::CityName("Beta"));
    EXPECT_EQ((std::vector<Figure>{city.Imdl, city.Adl, city.Employment, city.Population, city.AirBase, city.NavalBase,
                                   city.SubsBase, city.Partisans, city.Security}),
              (std::vector<Figure>{4, 5, 6, 9, 7, 8, 1, 3, 12}));
    // Parsing writes to both arguments: employment and population go into the record and into the
    // totals of the list.
    EXPECT_EQ(totals.TotalEmployment, 6);
    EXPECT_EQ(totals.TotalPopulation, 9);
}

} // namespace
} // namespace zm
