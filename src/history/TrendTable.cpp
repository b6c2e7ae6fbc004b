// The figures of each turn under their names, worked out from the turn facts.
#include "history/TrendTable.h"

#include "base/Encoding.h"
#include "facts/FigureCatalogue.h"

#include <algorithm>
#include <map>
#include <utility>

namespace zm {
namespace {

// Turns one turn's facts into a bare list of figures, and later sets the lists of many turns out
// as a table. TrendFiguresOf keeps a turn's values without their names, so a value is known only
// by its place. TrendsOf gets the names back by running the same two list builders on empty facts,
// then lays each turn's values under them. The builders must therefore give the same figures in
// the same order whatever the facts hold: a push that depended on the facts would shift the later
// values under wrong names.
struct Named {
    std::string figure;
    Figure value;
};

// The scope is cut off here, so a network's figures carry the same names whichever network they
// come from.
Named Of(const FigureId& figure, Figure value) { return {FieldPart(figure), value}; }

std::vector<Named> NationalFigures(const TurnFacts& facts) {
    const NationalFacts& nation = facts.national;
    std::vector<Named> figures;
    for (std::size_t i = 0; i < kNationalStockOrder.size(); ++i)
        figures.push_back(Of(NationalFigure(FigureField::Stock, kNationalStockOrder[i]), nation.stock[i]));
    // The field is the outer loop: all consumptions come first, then all productions, then all
    // results, each in the order of kNationalBalanceOrder.
    for (const auto& [field, figure] :
         {std::pair{FigureField::Consumption, &Balance::consumption},
          std::pair{FigureField::Production, &Balance::production}, std::pair{FigureField::Result, &Balance::result}}) {
        for (std::size_t i = 0; i < kNationalBalanceOrder.size(); ++i)
            figures.push_back(Of(NationalFigure(field, kNationalBalanceOrder[i]), nation.balance[i].*figure));
    }
    for (std::size_t i = 0; i < kFactoryOrder.size(); ++i)
        figures.push_back(Of(NationalFigure(FigureField::Factories, kFactoryOrder[i]), nation.factories[i]));
    // These totals are worked out from the cities. A comparison adds 1 when true: of 30 cities, 22
    // with a network of 0 or more make networked 22, and cities - networked gives 8 outside.
    Figure networked = 0, partisans = 0, security = 0, build = 0;
    for (const CityFacts& city : facts.cities) {
        networked += city.network >= 0;
        partisans += city.partisans;
        security += city.security;
        build += city.build != 0;
    }
    const auto cities = static_cast<Figure>(facts.cities.size());
    for (const auto& [field, value] :
         {std::pair{FigureField::Employment, nation.employment}, std::pair{FigureField::Population, nation.population},
          std::pair{FigureField::AirBases, nation.airBases}, std::pair{FigureField::NavalBases, nation.navalBases},
          std::pair{FigureField::SubBases, nation.subBases}, std::pair{FigureField::Cities, cities},
          std::pair{FigureField::CitiesNetworked, networked}, std::pair{FigureField::CitiesOutside, cities - networked},
          std::pair{FigureField::Partisans, partisans}, std::pair{FigureField::Security, security},
          std::pair{FigureField::CitiesBuild, build},
          std::pair{FigureField::Networks, static_cast<Figure>(facts.networks.size())}}) {
        figures.push_back(Of(NationalFigure(field), value));
    }
    return figures;
}

// The 0 stands in for the network's number, which an id needs but Of drops again. TrendsOf puts
// the network's name in front instead.
std::vector<Named> NetworkFigures(const NetworkFacts& network) {
    std::vector<Named> figures;
    for (std::size_t i = 0; i < kNetworkStockOrder.size(); ++i)
        figures.push_back(Of(NetworkFigure(0, FigureField::Stock, kNetworkStockOrder[i]), network.stock[i]));
    for (std::size_t i = 0; i < kNetworkBalanceOrder.size(); ++i)
        figures.push_back(
            Of(NetworkFigure(0, FigureField::Result, kNetworkBalanceOrder[i]), network.balance[i].result));
    return figures;
}

// The networks of a turn as the catalogue names them (the second of a name
// "N#2"), in UTF-8.
std::vector<std::string> NetworkNames(const TurnFacts& facts) {
    // The names keep the order of facts.networks, which is also the order of the figures
    // TrendFiguresOf stores, so name n belongs to the nth block of figures.
    std::vector<std::string> names = NumberedNames(
        facts.networks.size(), [&](std::size_t i) -> const std::string& { return facts.networks[i].name; });
    for (std::string& name : names) name = Cp1252ToUtf8(name);
    return names;
}

} // namespace

std::size_t TrendTable::Column(std::string_view name) const {
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (columns[c].name == name) return c;
    return std::string_view::npos;
}

TurnFigures TrendFiguresOf(const TurnFacts& facts) {
    TurnFigures figures;
    figures.heading = facts.heading;
    const std::vector<Named> national = NationalFigures(facts);
    figures.national.reserve(national.size());
    for (const Named& figure : national) figures.national.push_back(figure.value);
    figures.networks = NetworkNames(facts);
    // Sized once: a history keeps these for every turn.
    figures.networkFigures.reserve(facts.networks.size() * NetworkFigures(NetworkFacts{}).size());
    // Each network adds a block of the same length k, so figure f of network n lies at n * k + f.
    // TrendsOf reads it back by that sum.
    for (const NetworkFacts& network : facts.networks)
        for (const Named& figure : NetworkFigures(network)) figures.networkFigures.push_back(figure.value);
    return figures;
}

TrendTable TrendsOf(const std::vector<HistoryTurn>& turns) {
    TrendTable table;
    for (const Named& figure : NationalFigures(TurnFacts{}))
        table.columns.push_back({figure.figure, "", figure.figure});
    const std::vector<Named> networkFigures = NetworkFigures(NetworkFacts{});
    std::map<std::string, std::size_t> firstColumnOf; // network -> its first column

    for (const HistoryTurn& turn : turns) {
        const TurnFigures& figures = turn.figures;
        TrendRow row;
        row.turn = figures.heading.turn.value_or(0);
        row.country = Cp1252ToUtf8(figures.heading.country);
        row.season = Cp1252ToUtf8(figures.heading.season);
        row.errors = turn.errors;
        row.values.reserve(table.columns.size());
        // The national columns are the table's first, so their values go in from place 0 with no
        // lookup.
        row.values.assign(figures.national.begin(), figures.national.end());

        for (std::size_t n = 0; n < figures.networks.size(); ++n) {
            const std::string& name = figures.networks[n];
            // A name not met before starts at the next free column; a known one keeps its place
            // and the size passed is ignored. With 50 national columns and 12 figures a network,
            // the first network starts at 50 and the second at 62.
            auto [first, fresh] = firstColumnOf.try_emplace(name, table.columns.size());
            if (fresh) {
                table.networks.push_back(name);
                for (const Named& figure : networkFigures)
                    table.columns.push_back({"network." + name + "." + figure.figure, name, figure.figure});
            }
            // Needed before the writes below, since the network's columns may lie past the row's
            // end. Columns are only added, so this never cuts values off.
            row.values.resize(table.columns.size());
            for (std::size_t f = 0; f < networkFigures.size(); ++f)
                row.values[first->second + f] = figures.networkFigures[n * networkFigures.size() + f];
        }
        table.rows.push_back(std::move(row));
    }
    // A network first met in a later turn leaves the earlier rows too short. They are filled up
    // with empty values, so that any column can be read in every row.
    for (TrendRow& row : table.rows) row.values.resize(table.columns.size());
    return table;
}

std::vector<std::size_t> FiguresWithNetwork(const TrendTable& table, std::string_view network) {
    std::vector<std::size_t> columns;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const std::string& owner = table.columns[c].network;
        // National columns have no network name and are taken whatever `network` is. The table's
        // order is kept.
        if (owner.empty() || (!network.empty() && owner == network)) columns.push_back(c);
    }
    return columns;
}

std::optional<Figure> ChangeFromTurnBefore(const TrendTable& table, std::size_t row, std::size_t column) {
    if (row == 0) return std::nullopt;
    // The row before need not be the turn before by number: with rows for turns 12 and 15, this is
    // the change over three turns. The caller must pass a row and column inside the table, as
    // neither is checked.
    const std::optional<Figure>& now = table.rows[row].values[column];
    const std::optional<Figure>& before = table.rows[row - 1].values[column];
    if (!now || !before) return std::nullopt;
    return *now - *before;
}

} // namespace zm
