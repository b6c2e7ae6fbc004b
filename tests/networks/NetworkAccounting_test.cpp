// The network balances after a load: what each city adds to its network, the
// networks an AIC1 city without a stock line does not start, and networks of
// the same name.
#include "networks/NetworkAccounting.h"
#include "networks/NetworkPageFill.h"

#include "national/EconomyReport.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

namespace zm {
namespace {

using test::Column;
using test::EconomyCity;

test::CityFields Aic(const char* name, int level, const char* link = "") {
    return {.name = name, .aicLevel = level, .aicLink = link};
}

TEST(NetworkAccounting, WhatEachCityAdds) {
    // Alpha has everything; Beta has no factory line, so it adds its stocks only;
    // Gamma has no stock line and no resource line, so it adds its factories,
    // their consumption and its population's FOOD, but no resource production.
    test::CityFields alpha = Aic("Alpha", 1);
    alpha.imdl = 5, alpha.adl = 5, alpha.population = 8;
    test::CityFields beta = Aic("Beta", 2, "Alpha");
    beta.imdl = 10, beta.adl = 10, beta.population = 5;
    test::CityFields gamma = Aic("Gamma", 2, "Alpha");
    gamma.population = 2, gamma.partisans = 1;
    const Pages pages = test::LoadText(test::EconomyReport({
        {.city = alpha,
         .stock = test::Stocks(1),
         .factories = std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7},
         .resources =
             test::ResourceFields{.food = 10, .altEnergy = 100, .energy = 20, .hvy = 30, .lgt = 40, .pet = 50}},
        {.city = beta,
         .stock = test::Stocks(100),
         .resources = test::ResourceFields{.food = 7, .altEnergy = 40, .energy = 8, .hvy = 9, .lgt = 11, .pet = 12}},
        {.city = gamma, .factories = std::vector<std::int64_t>{0, 1, 0, 0, 0, 0, 0}},
    }));
    ASSERT_EQ(pages.ComboBox1, std::vector<std::string>{"Alpha"});
    ASSERT_EQ(pages.Networks.size(), 1u);
    const NetworkGrids n = NetworkPageGrids(pages, 0);
    EXPECT_EQ(pages.Networks[0].name, "Alpha");
    EXPECT_EQ(Column(n.StringGrid6, 1),
              (std::vector<std::string>{"     1010", "     1111", "     1212", "      808", "      404", "      505",
                                        "      606", "      101", "      202", "      707", "      303", "      909",
                                        "     1313", "     1414"}));
    EXPECT_EQ(Column(n.StringGrid7, 1),
              (std::vector<std::string>{"     598", "     227", "      60", "     179", "      59"}));
    // Alpha's production alone: 50 of its alternative energy fits its factories' 169.
    EXPECT_EQ(Column(n.StringGrid7, 2),
              (std::vector<std::string>{"      15", "      20", "      25", "      60", "       5"}));
    EXPECT_EQ(Column(n.StringGrid7, 3),
              (std::vector<std::string>{"   -583", "   -207", "    -35", "   -119", "    -54"}));
    EXPECT_EQ(Column(n.StringGrid7, 4),
              (std::vector<std::string>{"   -412", "   -884", "  -1152", "  -1781", "   -850"}));
    EXPECT_EQ(Column(n.StringGrid8, 1), (std::vector<std::string>{"        1", "        3", "        4", "        7",
                                                                  "        3", "        5", "        6"}));
    EXPECT_EQ(Column(n.StringGrid8, 2), (std::vector<std::string>{"       20", "       74", "       40", "     1400",
                                                                  "      150", "      250", "      300"}));
    // The load leaves the first network on the page.
    EXPECT_EQ(pages.ComboBox1Index, 0);
    EXPECT_EQ(pages.StringGrid6, n.StringGrid6);
    EXPECT_EQ(pages.StringGrid7, n.StringGrid7);
    EXPECT_EQ(pages.StringGrid8, n.StringGrid8);
}

TEST(NetworkAccounting, CountsAreNeitherCutNorWrapped) {
    // 70 ARM factories in each of two cities: 140, not the -116 of an 8-bit count.
    const std::vector<std::int64_t> arm70{0, 70, 0, 0, 0, 0, 0};
    const Pages pages = test::LoadText(test::EconomyReport({
        {.city = Aic("Alpha", 1), .stock = test::Stocks(0), .factories = arm70},
        {.city = Aic("Beta", 2, "Alpha"), .factories = arm70},
    }));
    ASSERT_EQ(pages.Networks.size(), 1u);
    const NetworkGrids n = NetworkPageGrids(pages, 0);
    EXPECT_EQ(n.StringGrid8.Cell(1, 2), "      140");
    EXPECT_EQ(n.StringGrid8.Cell(2, 2), "     3500");
    EXPECT_EQ(Column(n.StringGrid7, 1),
              (std::vector<std::string>{"    4200", "    2800", "       0", "    1400", "       0"}));
    EXPECT_EQ(n.StringGrid7.Cell(3, 4), "  -1400");
    EXPECT_EQ(n.StringGrid7.Cell(4, 1), "   4200");
}

TEST(NetworkAccounting, CitiesWithoutFactoryDataShowOnlyTheirStocks) {
    const Pages pages = test::LoadText(test::EconomyReport({
        {.city = Aic("Alpha", 1), .stock = test::Stocks(1), .resources = test::ResourceFields{.hvy = 50}},
        {.city = Aic("Beta", 3, "Alpha"), .stock = test::Stocks(1)},
    }));
    ASSERT_EQ(pages.Networks.size(), 1u);
    const NetworkGrids n = NetworkPageGrids(pages, 0);
    EXPECT_EQ(Column(n.StringGrid7, 1), std::vector<std::string>(5, "       0"));
    EXPECT_EQ(Column(n.StringGrid7, 2), std::vector<std::string>(5, "       0"));
    // Need is minus the stocks; ENERGY minus the PET and COAL stocks. Beta, an
    // AIC3 standing directly under an AIC1, is not placed.
    EXPECT_EQ(Column(n.StringGrid7, 4),
              (std::vector<std::string>{"    -10", "    -11", "    -12", "    -20", "     -9"}));
}

TEST(NetworkAccounting, AnAic1CityWithoutAStockLineStartsNoNetwork) {
    const Pages pages = test::LoadText(test::EconomyReport({
        {.city = Aic("First", 1)},                                   // no network, none before it
        {.city = Aic("Lost", 2, "First"), .stock = test::Stocks(1)}, // so added to none
        {.city = Aic("Home", 1), .stock = test::Stocks(10)},
        {.city = Aic("Near", 2, "Home"), .stock = test::Stocks(100)},
        {.city = Aic("Bare", 1)}, // no network: its cities go to Home's
        {.city = Aic("Far", 2, "Bare"), .stock = test::Stocks(1000)},
        {.city = Aic("Farther", 3, "Far"), .stock = test::Stocks(1000)},
    }));
    EXPECT_EQ(pages.Memo3.size(), 7u);
    EXPECT_EQ(pages.ComboBox1, std::vector<std::string>{"Home"});
    ASSERT_EQ(pages.Networks.size(), 1u);
    EXPECT_EQ(NetworkPageGrids(pages, 0).StringGrid6.Cell(1, 8), "     2110"); // AIR: 10 + 100 + 2 × 1000
}

TEST(NetworkAccounting, NetworksOfTheSameNameAreKeptApart) {
    const Pages pages = test::LoadText(test::EconomyReport({
        {.city = Aic("Twin", 1), .stock = test::Stocks(1)},
        {.city = Aic("Twin", 1), .stock = test::Stocks(10)},
        {.city = Aic("Child", 2, "Twin"), .stock = test::Stocks(100)}, // under the first Twin
    }));
    EXPECT_EQ(pages.ComboBox1, (std::vector<std::string>{"Twin", "Twin"}));
    ASSERT_EQ(pages.Networks.size(), 2u);
    EXPECT_EQ(pages.Networks[0].name, "Twin");
    EXPECT_EQ(NetworkPageGrids(pages, 0).StringGrid6.Cell(1, 8), "      101");
    EXPECT_EQ(pages.Networks[1].name, "Twin");
    EXPECT_EQ(NetworkPageGrids(pages, 1).StringGrid6.Cell(1, 8), "       10");
}

TEST(NetworkAccounting, TwoCitiesOfOneNameAreEachCountedOnce) {
    // Both Dupes are in Home's network; each adds its own figures.
    const Pages pages = test::LoadText(test::EconomyReport({
        {.city = Aic("Home", 1), .stock = test::Stocks(0)},
        {.city = Aic("Dupe", 2, "Home"),
         .stock = test::Stocks(1),
         .factories = std::vector<std::int64_t>{1, 0, 0, 0, 0, 0, 0}},
        {.city = Aic("Dupe", 2, "Home"),
         .stock = test::Stocks(10),
         .factories = std::vector<std::int64_t>{0, 1, 0, 0, 0, 0, 0}},
    }));
    ASSERT_EQ(pages.Networks.size(), 1u);
    const NetworkGrids n = NetworkPageGrids(pages, 0);
    EXPECT_EQ(n.StringGrid6.Cell(1, 8), "       11");
    EXPECT_EQ(n.StringGrid8.Cell(1, 1), "        1");
    EXPECT_EQ(n.StringGrid8.Cell(1, 2), "        1");
}

TEST(NetworkAccounting, NetworkNameIsTheCityKey) {
    EXPECT_EQ(NetworkName(test::CityName("Alpha")), "Alpha");
    EXPECT_EQ(NetworkName("xSt. Ives.       "), "St. Ives");
    EXPECT_EQ(NetworkName("xABCDEFGHIJKLMNOP"), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(NetworkName("x                "), "");
}

} // namespace
} // namespace zm
