// The national summary page after a load: stocks, production, factories,
// consumption, results, bases and employment.
#include "national/NationalEconomy.h"

#include "national/EconomyReport.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

namespace zm {
namespace {

using test::Column;
using test::EconomyCity;

// Alpha has everything; Beta has no factory line (so no alternative energy and
// no population FOOD); Gamma has no stock line and no resource line; a resource
// line without a city adds nothing.
std::string ThreeCities(std::string_view season = "Summer") {
    return test::EconomyReport(
        {
            EconomyCity{
                .city = {.name = "Alpha",
                         .imdl = 5,
                         .adl = 5,
                         .employment = 3,
                         .population = 8,
                         .airBase = 1,
                         .navalBase = 2,
                         .subsBase = 3},
                .stock = test::Stocks(1),
                .factories = std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7},
                .resources =
                    test::ResourceFields{.food = 10, .altEnergy = 100, .energy = 20, .hvy = 30, .lgt = 40, .pet = 50}},
            EconomyCity{
                .city = {.name = "Beta",
                         .imdl = 10,
                         .adl = 10,
                         .employment = 2,
                         .population = 5,
                         .airBase = 4,
                         .navalBase = 5,
                         .subsBase = 6},
                .stock = test::Stocks(100),
                .resources =
                    test::ResourceFields{.food = 7, .altEnergy = 40, .energy = 8, .hvy = 9, .lgt = 11, .pet = 12}},
            EconomyCity{.city = {.name = "Gamma", .employment = 1, .population = 2, .partisans = 1},
                        .factories = std::vector<std::int64_t>{0, 1, 0, 0, 0, 0, 0}},
        },
        season, {test::ResourceLine({.name = "Zed", .food = 99, .energy = 99, .hvy = 99})});
}

TEST(NationalEconomy, FillsTheWholePage) {
    const Pages pages = test::LoadText(ThreeCities());
    // Stocks in the page's order HVY, LGT, PET, COAL, FUEL, MUN, GEN, AIR, ARM, SHIP, CP, FOOD, AR, IR.
    EXPECT_EQ(Column(pages.StringGrid4, 1),
              (std::vector<std::string>{"", "    1010", "    1111", "    1212", "     808", "     404", "     505",
                                        "     606", "     101", "     202", "     707", "     303", "     909",
                                        "    1313", "    1414"}));
    // ENERGY: 10 + 8 from the bases and Alpha's 50 alternative energy (Beta's is capped to 0).
    EXPECT_EQ(Column(pages.StringGrid5, 2), (std::vector<std::string>{"", "         24", "         31", "         37",
                                                                      "         68", "         12"}));
    EXPECT_EQ(Column(pages.StringGrid5, 1), (std::vector<std::string>{"", "        598", "        227", "         60",
                                                                      "        179", "         59"}));
    EXPECT_EQ(Column(pages.StringGrid5, 3),
              (std::vector<std::string>{"", "      -574", "      -196", "       -23", "      -111", "       -47"}));
    // AIR, ARM, HVY, SHIP, GEN, MUN, OIL; Gamma's ARM factory with one partisan makes 24.
    EXPECT_EQ(Column(pages.StringGrid3, 1),
              (std::vector<std::string>{"        1", "        3", "        4", "        7", "        3", "        5",
                                        "        6"}));
    EXPECT_EQ(Column(pages.StringGrid3, 2),
              (std::vector<std::string>{"       20", "       74", "       40", "     1400", "      150", "      250",
                                        "      300"}));
    EXPECT_EQ(pages.Label14, "5");
    EXPECT_EQ(pages.Label15, "7");
    EXPECT_EQ(pages.Label16, "9");
    EXPECT_EQ(pages.Label8, "6/15");
    EXPECT_EQ(pages.Label10, "(40%)");
    // Headings stay.
    EXPECT_EQ(pages.StringGrid5.Cell(0, 4), "PET");
    EXPECT_EQ(pages.StringGrid3.Cell(0, 7), "OIL");
}

TEST(NationalEconomy, AnUnknownSeasonGrowsNoFood) {
    const Pages pages = test::LoadText(ThreeCities("Monsun"));
    EXPECT_EQ(pages.StringGrid5.Cell(2, 6), "          0");
    EXPECT_EQ(pages.StringGrid5.Cell(2, 1), ""); // no MONEY line in this report
}

TEST(NationalEconomy, EmploymentPercentage) {
    struct Case {
        Figure employment, population;
        const char* text;
    };
    const Case cases[] = {{1, 8, "(12%)"}, {3, 8, "(38%)"}, {8, 8, "(100%)"}, {0, 0, "(0%)"}, {5, 0, "(0%)"}};
    for (const auto& c : cases) {
        EXPECT_EQ(EmploymentPercentText(c.employment, c.population), c.text) << c.employment << "/" << c.population;
    }
    const Pages pages = test::LoadText(test::EconomyReport({EconomyCity{.city = {.employment = 1, .population = 8}}}));
    EXPECT_EQ(pages.Label8, "1/8");
    EXPECT_EQ(pages.Label10, "(12%)");
}

TEST(NationalEconomy, AReportWithoutCitiesShowsZeros) {
    const Pages pages = test::LoadText(test::EconomyReport({}));
    EXPECT_EQ(pages.Label8, "0/0");
    EXPECT_EQ(pages.Label10, "(0%)");
    EXPECT_EQ(pages.Label14, "0");
    EXPECT_EQ(pages.StringGrid3.Cell(1, 1), "        0");
    EXPECT_EQ(pages.StringGrid4.Cell(1, 15), "       0");
    EXPECT_EQ(pages.StringGrid5.Cell(3, 6), "         0");
}

TEST(NationalEconomy, WideFiguresAreNeitherCutNorWrapped) {
    // 70 ARM factories in each of two cities: 140, not the -116 of an 8-bit count.
    const auto city = [](const char* name) {
        return EconomyCity{.city = {.name = name}, .factories = std::vector<std::int64_t>{0, 70, 0, 0, 0, 0, 0}};
    };
    const Pages pages = test::LoadText(test::EconomyReport({city("A"), city("B")}));
    EXPECT_EQ(pages.StringGrid3.Cell(1, 2), "      140");
    EXPECT_EQ(pages.StringGrid3.Cell(2, 2), "     3500");
    EXPECT_EQ(pages.StringGrid5.Cell(1, 2), "       4200");
    EXPECT_EQ(pages.StringGrid5.Cell(3, 2), "     -4200");
}

} // namespace
} // namespace zm
