// The network page: the cells written for a network, and the choice by position.
#include "networks/NetworkPageFill.h"

#include "load/ReportLoader.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

namespace zm {
namespace {

using test::Column;

// Builds a record whose cells can be worked out by hand. Each stock's value is its place in the
// declaration order, so a number on the page tells which field it came from, although the page
// lists them in another order with HVY (10) first. Production and consumption differ for each
// resource, so swapped columns show up. Changing a figure here changes the cells expected by the
// tests below.
NetworkRecord Sample() {
    NetworkRecord n;
    n.Name = "Sample";
    n.ProdHvy = 100, n.ProdLgt = 20, n.ProdPet = 3, n.ProdFood = 50, n.ProdEnergy = 40, n.ProdAltEnergy = 5;
    n.ConsHvy = 70, n.ConsLgt = 30, n.ConsPet = 10, n.ConsEnergy = 60, n.ConsFoodPop = 25, n.ConsFoodGen = 6;
    n.Quantity = {1, 2, 3, 4, 5, 6, 7};
    // The last figure has ten digits, one more than the nine characters of its column, to show
    // that a wide number is written whole.
    n.FactoryProd = {20, 50, 30, 800, 250, 300, 1234567890};
    // AIR, ARM, CP, FUEL, MUN, GEN, SHIP, COAL, FOOD, HVY, LGT, PET, AR, IR.
    n.Stocks = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    return n;
}

TEST(NetworkPageFill, WritesEveryCellAtItsWidth) {
    Pages pages = PreparedPages();
    FillNetworkPage(NetworkPageOf(Sample()), pages.StringGrid6, pages.StringGrid7, pages.StringGrid8);
    EXPECT_EQ(Column(pages.StringGrid6, 1),
              (std::vector<std::string>{"       10", "       11", "       12", "        8", "        4", "        5",
                                        "        6", "        1", "        2", "        7", "        3", "        9",
                                        "       13", "       14"}));
    // Consumption: FOOD is the sum of two fields, ConsFoodPop 25 + ConsFoodGen 6 = 31.
    EXPECT_EQ(Column(pages.StringGrid7, 1),
              (std::vector<std::string>{"      70", "      30", "      10", "      60", "      31"}));
    // Production: ENERGY includes the alternative energy, 40 + 5 = 45.
    EXPECT_EQ(Column(pages.StringGrid7, 2),
              (std::vector<std::string>{"     100", "      20", "       3", "      45", "      50"}));
    // Production less consumption, so a shortage is negative: LGT 20 - 30 = -10, ENERGY 45 - 60 =
    // -15. The cells here and under Needed are seven characters wide, those of the two columns
    // before eight.
    EXPECT_EQ(Column(pages.StringGrid7, 3),
              (std::vector<std::string>{"     30", "    -10", "     -7", "    -15", "     19"}));
    // Need: consumption less stock; ENERGY is made from PET and COAL: 60 + 10 - 12 - 8.
    EXPECT_EQ(Column(pages.StringGrid7, 4),
              (std::vector<std::string>{"     60", "     19", "     -2", "     50", "     22"}));
    EXPECT_EQ(Column(pages.StringGrid8, 1),
              (std::vector<std::string>{"        1", "        2", "        3", "        4", "        5", "        6",
                                        "        7"}));
    EXPECT_EQ(Column(pages.StringGrid8, 2),
              (std::vector<std::string>{"       20", "       50", "       30", "      800", "      250", "      300",
                                        "1234567890"}));
    EXPECT_EQ(pages.StringGrid7.Cell(4, 0), " Needed"); // headings stay
}

// A negative stock raises the need: 3,000,000,000 + 1,000,000,000 = 4,000,000,000, past the signed
// 32-bit maximum of 2,147,483,647. The ten digits also outgrow the seven-character column and are
// still written in full.
TEST(NetworkPageFill, NeededIsNotLimitedTo32Bits) {
    NetworkRecord n;
    n.ConsHvy = 3'000'000'000;
    n.Stocks.HVY = -1'000'000'000;
    Pages pages = PreparedPages();
    FillNetworkPage(NetworkPageOf(n), pages.StringGrid6, pages.StringGrid7, pages.StringGrid8);
    EXPECT_EQ(pages.StringGrid7.Cell(4, 1), "4000000000");
}

TEST(NetworkPageFill, NetworksAreChosenByPosition) {
    NetworkList networks(2, Sample());
    networks[1].Stocks.HVY = 99; // the same name, other figures
    Pages pages = PreparedPages();
    pages.Networks = NetworkPages(networks);
    ASSERT_EQ(pages.Networks.size(), 2u);
    EXPECT_EQ(pages.Networks[0].name, "Sample");
    EXPECT_EQ(pages.Networks[1].name, "Sample");
    const NetworkGrids first = NetworkPageGrids(pages, 0), second = NetworkPageGrids(pages, 1);
    EXPECT_EQ(first.StringGrid6.Cell(1, 1), "       10");
    EXPECT_EQ(second.StringGrid6.Cell(1, 1), "       99");
    EXPECT_EQ(second.StringGrid6.Cell(0, 1), "HVY");

    // The index alone picks the network; the test gives ComboBox1 no names.
    pages.ComboBox1Index = 1;
    ComboBox1Change(pages);
    EXPECT_EQ(pages.StringGrid6, second.StringGrid6);
    EXPECT_EQ(pages.StringGrid7, second.StringGrid7);
    EXPECT_EQ(pages.StringGrid8, second.StringGrid8);
    // Going back must leave nothing of the second network behind: its HVY need, 70 - 99 = -29, has
    // to become 60 again.
    pages.ComboBox1Index = 0;
    ComboBox1Change(pages);
    EXPECT_EQ(pages.StringGrid6, first.StringGrid6);
    EXPECT_EQ(pages.StringGrid7, first.StringGrid7);
    EXPECT_EQ(pages.StringGrid8, first.StringGrid8);
}

TEST(NetworkPageFill, WithoutASelectedNetworkThePageStays) {
    // -1 selects nothing and 1 is just past the only network, the nearest invalid index on either
    // side.
    for (int index : {-1, 1}) {
        Pages pages = PreparedPages();
        pages.Networks = NetworkPages(NetworkList(1, Sample()));
        const Pages before = pages;
        pages.ComboBox1Index = index;
        ComboBox1Change(pages);
        EXPECT_EQ(pages.StringGrid6, before.StringGrid6);
        EXPECT_EQ(pages.StringGrid7, before.StringGrid7);
        EXPECT_EQ(pages.StringGrid8, before.StringGrid8);
    }
}

} // namespace
} // namespace zm
