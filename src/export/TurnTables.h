// The turn facts as four tables of plain cells, the content of the CSV files
// and of the JSON export's typed section: the cities, the national figures
// per resource, the networks' figures per resource, and the networks' members.
// Column names are stable: scripts and spreadsheets address them by name.
#pragma once

#include "base/Figure.h"
#include "facts/TurnFacts.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zm {

// A cell: no value (a city without a stock line has no stocks), a number, or
// a UTF-8 text.
using TableCell = std::variant<std::monostate, Figure, std::string>;

// Receives one table: its columns once, then its rows in order.
class TableSink {
public:
    virtual ~TableSink() = default;
    virtual void Columns(std::span<const std::string> names) = 0;
    virtual void Row(std::span<const TableCell> cells) = 0;
};

using TableEmitter = void (*)(const TurnFacts& facts, TableSink& sink);

struct TurnTable {
    std::string_view name; // "cities": the file cities.csv, the JSON key "cities"
    TableEmitter emitRows; // not "emit": Qt takes that word
};

// One row a city in report order.
void EmitCities(const TurnFacts& facts, TableSink& sink);
// One row a resource of the National page, ENERGY after PET.
void EmitNational(const TurnFacts& facts, TableSink& sink);
// One row a network and resource, networks in list order.
void EmitNetworks(const TurnFacts& facts, TableSink& sink);
// One row a network and member city, in placing order.
void EmitNetworkMembers(const TurnFacts& facts, TableSink& sink);

inline constexpr TurnTable kTurnTables[] = {
    {"cities", EmitCities},
    {"national", EmitNational},
    {"networks", EmitNetworks},
    {"network-members", EmitNetworkMembers},
};

} // namespace zm
