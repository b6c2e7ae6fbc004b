// The turn facts: what one load read and worked out, as numbers, beside the
// pages it filled. The comparison, the trends, the explanations, the report
// check and the exports read this value, never a page's cell texts, so they
// cannot disagree with a page. The load fills it from the passes' own records.
#pragma once

#include "base/Figure.h"
#include "base/Real.h"
#include "facts/Resources.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

// The names of the orders in facts/Resources.h, for the records and tables
// that are indexed by them.
inline constexpr auto kStockNames = NamesOf(kCityStockOrder);
inline constexpr auto kCityFactoryNames = NamesOf(kCityFactoryOrder);
inline constexpr auto kNationalStockNames = NamesOf(kNationalStockOrder);
inline constexpr auto kNationalBalanceNames = NamesOf(kNationalBalanceOrder);
inline constexpr auto kFactoryNames = NamesOf(kFactoryOrder);
inline constexpr auto kNetworkStockNames = NamesOf(kNetworkStockOrder);
inline constexpr auto kNetworkBalanceNames = NamesOf(kNetworkBalanceOrder);

// Where `name` stands in one of the name lists above; none when it is not there.
template <std::size_t N>
std::optional<std::size_t> IndexOfName(const std::array<std::string_view, N>& names, std::string_view name) {
    const auto at = std::find(names.begin(), names.end(), name);
    if (at == names.end()) return std::nullopt;
    return static_cast<std::size_t>(at - names.begin());
}

// A report line number, counted from 1; 0 where the figure has no line. It is
// the line of the file, as the findings give it, also where the repair step
// left out or joined lines (mail headers, a wrap).
using LineNumber = std::size_t;

// The figures of a city's resource line, before its levels, the season and
// its partisans are applied.
struct ResourceBases {
    Figure food = 0, altEnergy = 0, energy = 0, hvy = 0, lgt = 0, pet = 0;
};

struct CityFacts {
    std::string name;      // columns 1-17 of the city line as printed (leading "x" included), trailing blanks cut
    std::string key;       // the city key the city index matches by (the name without its marker, trimmed)
    bool occupied = false; // listed in an occupied section of the city table
    Figure aic = 0;        // AIC level
    std::string link;      // the AIC link as printed, trimmed ("" for none)
    Figure imdl = 0, adl = 0, employment = 0, population = 0;
    Figure airBase = 0, navalBase = 0, subBase = 0;
    Figure partisans = 0, security = 0;
    Figure build = 0;             // the recommended security build, -3..3
    bool onPartisansPage = false; // has a row on the Partisans page (partisans or security troops)
    bool canRaiseImdl = false, canRaiseAdl = false;
    bool hasStock = false;
    std::array<Figure, kStockNames.size()> stock{};
    bool hasFactories = false;
    std::array<Figure, kCityFactoryNames.size()> factories{};
    bool hasResources = false; // a resource line was matched to the city
    ResourceBases bases;       // all 0 without a resource line
    int network = -1;          // index into TurnFacts::networks; -1 outside every network
    int partisansRow = -1;     // its row on the Partisans page (StringGrid1), -1 for none
    int imdlAdlRow = -1;       // its row on the IMDL and ADL page (StringGrid2), -1 for none
    int mapLine = -1;          // its line of the AIC map (Memo3) as the load wrote it, -1 for none
    LineNumber line = 0, stockLine = 0, factoryLine = 0, resourceLine = 0;
};

// One row of a balance: consumption, production, result (production less
// consumption) and, on the network page, what is needed.
struct Balance {
    Figure consumption = 0, production = 0, result = 0;
};

// The stock at the start of the next turn: this turn's stock moved by its result.
constexpr Figure NextStock(Figure stock, Figure result) { return stock + result; }

struct NationalFacts {
    std::array<Figure, kNationalStockNames.size()> stock{};
    std::array<Balance, kNationalBalanceNames.size()> balance{};
    std::array<Figure, kFactoryNames.size()> factories{};         // quantities
    std::array<Figure, kFactoryNames.size()> factoryProduction{}; // production
    Figure employment = 0, population = 0;
    Figure airBases = 0, navalBases = 0, subBases = 0;
};

struct NetworkFacts {
    std::string name; // as the network list shows it
    std::array<Figure, kNetworkStockNames.size()> stock{};
    std::array<Balance, kNetworkBalanceNames.size()> balance{};
    std::array<Figure, kNetworkBalanceNames.size()> needed{};
    std::array<Figure, kFactoryNames.size()> factories{};
    std::array<Figure, kFactoryNames.size()> factoryProduction{};
    std::vector<std::size_t> members; // indexes into TurnFacts::cities, in placing order
};

struct HeadingFacts {
    std::string country;           // as the National page shows it
    std::string turnText;          // as printed (two columns)
    std::optional<Figure> turn;    // the turn number, when the text is one
    std::string season;            // as printed ("Spring", ...)
    std::string securityLevelText; // as printed
    std::optional<Figure> securityLevel;
    Figure money = 0; // the treasury, as the MONEY stock shows it
    LineNumber countryLine = 0, turnLine = 0, seasonLine = 0, securityLine = 0, moneyLine = 0;
    LineNumber moneyStockLine = 0; // the line the treasury was read from (moneyLine: its consumption and production)
};

// Where each row of the pages came from, so that a view finds a row's city
// without reading a cell: by row of the Partisans grid, of the IMDL and ADL
// grid and by line of the map as the load wrote them, the city (its index into
// TurnFacts::cities), -1 for a heading, a blank row or a section's title. A
// map line's network is its city's.
struct PageRows {
    std::vector<int> partisans, imdlAdl, mapLines;
};

// The report's tables, as the passes read them: where each one's rows stand
// and the line of column headings above them, so that a view of one of its
// lines can show what the columns are.
enum class ReportTableKind : std::uint8_t { Cities, Stocks, Factories, Resources };

struct ReportTable {
    ReportTableKind kind{};
    LineNumber firstRow = 0, lastRow = 0; // the first and the last line read as one of its rows; 0 for none
    LineNumber heading = 0;               // the line right above the first row; 0 when that is blank or none
    std::string headingText;              // as read (Windows-1252)

    void NoteRow(LineNumber line) {
        if (firstRow == 0) firstRow = line;
        lastRow = line;
    }
};

// The table line `line` stands in, from its heading down to its last row (of
// two that hold it, the one that starts later); none outside every table.
const ReportTable* TableOfLine(const std::vector<ReportTable>& tables, LineNumber line);

struct TurnFacts {
    HeadingFacts heading;
    Real seasonFactor;
    Figure airFactoryProduction = 20;
    std::vector<CityFacts> cities; // in report order
    NationalFacts national;
    std::vector<NetworkFacts> networks; // in the network list's order
    PageRows rows;
    // In report order: the city, stock and factory tables and the resource
    // lines, those found.
    std::vector<ReportTable> tables;
};

} // namespace zm
