// The trend table's questions of the Trends window: the columns shown with a
// network, and a figure's change from the turn before.
#include "history/TrendTable.h"

#include <gtest/gtest.h>

namespace zm {
namespace {

// Turns 1, 2 and 4; network "N" in turns 1 and 4 only, "M" in turn 2.
TrendTable ThreeTurns() {
    std::vector<HistoryTurn> turns;
    const Figure turnNumbers[] = {1, 2, 4};
    const Figure money[] = {100, 80, 80};
    for (std::size_t k = 0; k < 3; ++k) {
        TurnFacts facts;
        facts.heading.turn = turnNumbers[k];
        facts.national.stock[0] = money[k]; // the treasury
        facts.networks.resize(1);
        facts.networks[0].name = k == 1 ? "M" : "N";
        facts.networks[0].stock[0] = 10 * Figure(k);
        turns.push_back({"turn", TrendFiguresOf(facts)});
    }
    return TrendsOf(turns);
}

TEST(TrendTable, ChangeFromTheTurnBeforeOnlyWhereBothHaveAValue) {
    const TrendTable table = ThreeTurns();
    const std::size_t money = table.Column("stock.MONEY"), n = table.Column("network.N.stock.HVY");
    ASSERT_NE(n, std::string::npos);
    const struct {
        std::size_t row, column;
        std::optional<Figure> change;
    } cases[] = {
        {0, money, std::nullopt},                       // the first turn has none before it
        {1, money, -20},          {2, money, 0},        // turn 4 against turn 2, the report before it
        {1, n, std::nullopt},     {2, n, std::nullopt}, // N is absent in turn 2: no change, not 20
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChangeFromTurnBefore(table, c.row, c.column), c.change) << table.columns[c.column].name << c.row;
}

TEST(TrendTable, FiguresWithANetworkAreTheNationalOnesAndThatNetworksOwn) {
    const TrendTable table = ThreeTurns();
    ASSERT_EQ(table.networks, (std::vector<std::string>{"N", "M"}));
    std::size_t national = 0;
    for (const TrendColumn& column : table.columns) national += column.network.empty();
    for (const std::string network : {"N", "M", "", "no such"}) {
        const std::vector<std::size_t> columns = FiguresWithNetwork(table, network);
        std::size_t ofNetwork = 0;
        for (std::size_t c : columns) {
            const std::string& owner = table.columns[c].network;
            EXPECT_TRUE(owner.empty() || owner == network) << table.columns[c].name;
            ofNetwork += !owner.empty();
        }
        EXPECT_EQ(columns.size() - ofNetwork, national);
        EXPECT_EQ(ofNetwork == 0, network.empty() || network == "no such") << network;
    }
}

} // namespace
} // namespace zm
