// The figures of a history, turn by turn, each under its name in the figure
// catalogue without the scope: a column without a network is the nation's
// ("consumption.HVY" is national.consumption.HVY), and "network.N.result.X"
// is the network N's. The national columns are the National page's stocks,
// consumptions, productions and results, factories by kind, employment,
// population, bases, the counts of cities (all, networked, outside, with a
// build), the partisans and security troops summed, and the networks; each
// network of any turn has its stocks and results, with no value in a turn
// without it. A second network of the same name in one turn is "N#2".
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
