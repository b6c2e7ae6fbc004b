// The figures of a history, turn by turn, each under a stable name:
//   money                          the treasury (the MONEY stock)
//   stock.X                        the national stocks but MONEY (HVY, LGT, PET, COAL, ...)
//   consumption.X production.X result.X   the national balances (MONEY HVY LGT PET ENERGY FOOD)
//   factories.X                    the factories by kind (AIR ARM HVY SHIP GEN MUN OIL)
//   employment population          the nation's
//   bases.air bases.naval bases.sub
//   cities.total cities.networked cities.outside   all cities, in and outside the AIC networks
//   partisans.total security.total
//   cities.build                   cities whose recommended security build is not 0
//   networks                       the number of AIC networks
//   network.N.stock.X network.N.result.X   for every network N of any turn (X as on the
//                                  network page); no value in a turn without the network
// A second network of the same name in one turn is named "N#2", and so on.
#pragma once

#include "base/Figure.h"
#include "history/History.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

struct TrendColumn {
    std::string name;    // the whole name, "network.Ederford.result.FOOD"
    std::string network; // the network's name (UTF-8); empty for a national figure
    std::string figure;  // the name without the network part, "result.FOOD"
};

struct TrendRow {
    Figure turn = 0;
    std::string country, season;               // UTF-8
    std::size_t errors = 0;                    // the report check's errors in the turn's report
    std::vector<std::optional<Figure>> values; // one a column; empty where the figure has no value
};

struct TrendTable {
    std::vector<TrendColumn> columns;  // the national figures, then every network's, networks by first turn
    std::vector<TrendRow> rows;        // one a turn, in turn order
    std::vector<std::string> networks; // every network's name, in the columns' order

    // The column of the name; npos for none.
    std::size_t Column(std::string_view name) const;
};

// What a turn's row is worked out from: the heading and every figure above, of
// the nation and of each network.
TurnFigures TrendFiguresOf(const TurnFacts& facts);

TrendTable TrendsOf(const std::vector<HistoryTurn>& turns);

// The columns of the national figures, then those of `network` (none for a
// name that is not one of the table's networks).
std::vector<std::size_t> FiguresWithNetwork(const TrendTable& table, std::string_view network);

// A figure's change from the turn before (the row before): empty in the first
// row and where either turn has no value.
std::optional<Figure> ChangeFromTurnBefore(const TrendTable& table, std::size_t row, std::size_t column);

} // namespace zm
