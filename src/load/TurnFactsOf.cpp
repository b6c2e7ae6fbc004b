// The turn facts of the cities and networks.
#include "load/TurnFactsOf.h"

#include "defence/ImdlAdlRows.h"
#include "report/TextRules.h"

namespace zm {
namespace {

// Turns the records, index and network pages left by the passes into flat facts in which cities
// and networks refer to each other by position. CityFactsOf makes the city list first, and
// NetworkFactsOf and PageRowsOf then read the network and row numbers kept in it. Member lists and
// page rows hold positions in that list, so it must not be reordered or thinned out between these
// calls. PageRowsOf also writes back to the cities, setting their map lines.
std::array<Figure, kStockNames.size()> StockFigures(const StockPart& s) {
    return InOrder(kCityStockOrder, [&](Resource r) { return StockMember(s, r); });
}

// The length comes from kCityFactoryNames and the order from kCityFactoryOrder, so a kind added to
// one has to be added to the other.
std::array<Figure, kCityFactoryNames.size()> FactoryCounts(const FactoryPart& f) {
    return InOrder(kCityFactoryOrder, [&](FactoryKind k) { return KindMember(f, k); });
}

// Fills the facts of one city in place: a CityFacts is some hundreds of bytes.
void FillCityFacts(const CityRecord& city, const NameText& key, const CityIndexEntry& entry, std::size_t network,
                   std::size_t networks, CityFacts& facts) {
    facts.name = TrimName(city.Name);
    facts.key = key.view();
    facts.occupied = city.Occupied;
    facts.aic = city.AicLevel;
    facts.link = TrimName(city.AicLink);
    facts.imdl = city.Imdl;
    facts.adl = city.Adl;
    facts.employment = city.Employment;
    facts.population = city.Population;
    facts.airBase = city.AirBase;
    facts.navalBase = city.NavalBase;
    facts.subBase = city.SubsBase;
    facts.partisans = city.Partisans;
    facts.security = city.Security;
    facts.build = city.Build;
    facts.onPartisansPage = city.OnPartisansPage;
    facts.partisansRow = city.PartisansRow;
    facts.imdlAdlRow = city.ImdlAdlRow;
    // The IMDL and ADL page lists populated cities only.
    const DefenceIncrease increase =
        city.Population > 0 ? PossibleIncrease(city.Imdl, city.Adl, city.Population) : DefenceIncrease::None;
    // Both flags come from one value, so at most one is set, and neither for a city without
    // population.
    facts.canRaiseImdl = increase == DefenceIncrease::Imdl;
    facts.canRaiseAdl = increase == DefenceIncrease::Adl;
    facts.hasStock = city.Stock.Present;
    // Filled only when the stock line was found; hasStock tells a city without the line from one
    // whose stocks are all 0.
    if (facts.hasStock) facts.stock = StockFigures(city.Stock);
    facts.hasFactories = city.Factories.Present;
    if (facts.hasFactories) facts.factories = FactoryCounts(city.Factories);
    facts.hasResources = entry.Resources != nullptr;
    if (const ResourceRecord* r = entry.Resources) {
        // The bases go in by position, food first and petrol-side PetBase last, so whoever reads
        // them must keep this order.
        facts.bases = {r->FoodBase, r->AltEnergyBase, r->EnergyBase, r->HvyBase, r->LgtBase, r->PetBase};
    }
    // With 3 networks, position 2 stays 2, while 3 or more becomes -1, the mark for no network
    // that NetworkFactsOf tests for.
    facts.network = network < networks ? static_cast<int>(network) : -1;
    facts.line = city.Line;
    facts.stockLine = city.Stock.Present ? city.Stock.Line : 0;
    facts.factoryLine = city.Factories.Present ? city.Factories.Line : 0;
    facts.resourceLine = entry.Resources != nullptr ? entry.Resources->Line : 0;
}

} // namespace

std::vector<CityFacts> CityFactsOf(const CityList& cities, const CityIndex& index,
                                   const std::vector<std::size_t>& networkOfCity, std::size_t networks) {
    // The keys the city table pass noted, where it noted one a city.
    const bool keysNoted = cities.keys.size() == cities.records.size();
    // Each made and filled in turn, while it is at hand.
    std::vector<CityFacts> facts;
    facts.reserve(cities.records.size());
    for (std::size_t c = 0; c < cities.records.size(); ++c) {
        const CityRecord& city = cities.records[c];
        // A city beyond the end of networkOfCity gets the position `networks`, which FillCityFacts
        // turns into -1.
        const std::size_t network = c < networkOfCity.size() ? networkOfCity[c] : networks;
        FillCityFacts(city, keysNoted ? cities.keys[c] : CityKey(city.Name), index.EntryOfCity(c), network, networks,
                      facts.emplace_back());
    }
    return facts;
}

std::vector<NetworkFacts> NetworkFiguresOf(const std::vector<NetworkPage>& networks) {
    std::vector<NetworkFacts> facts(networks.size());
    for (std::size_t n = 0; n < networks.size(); ++n) {
        const NetworkPage& page = networks[n];
        NetworkFacts& network = facts[n];
        network.name = page.name;
        network.stock = page.Stocks;
        for (std::size_t r = 0; r < kNetworkBalanceNames.size(); ++r) {
            // The page keeps its balance row by row; here it is turned to go by resource, with
            // rows 0 to 2 together and row 3 apart as the needed figure.
            network.balance[r] = {page.Balance[0][r], page.Balance[1][r], page.Balance[2][r]};
            network.needed[r] = page.Balance[3][r];
        }
        network.factories = page.Factories[0];
        network.factoryProduction = page.Factories[1];
    }
    return facts;
}

std::vector<NetworkFacts> NetworkFactsOf(const std::vector<NetworkPage>& networks,
                                         const std::vector<CityFacts>& cities) {
    std::vector<NetworkFacts> facts = NetworkFiguresOf(networks);
    // Each member list sized once: thousands of networks would otherwise grow
    // theirs again and again.
    std::vector<std::size_t> members(facts.size(), 0);
    for (const CityFacts& city : cities) {
        if (city.network >= 0 && static_cast<std::size_t>(city.network) < facts.size())
            ++members[static_cast<std::size_t>(city.network)];
    }
    for (std::size_t n = 0; n < facts.size(); ++n) facts[n].members.reserve(members[n]);
    // Walking the cities in order leaves each member list ascending: networks 1, -1, 0, 1 give
    // network 0 the member 2 and network 1 the members 0 and 3.
    for (std::size_t c = 0; c < cities.size(); ++c) {
        const int network = cities[c].network;
        if (network >= 0 && static_cast<std::size_t>(network) < facts.size()) {
            facts[static_cast<std::size_t>(network)].members.push_back(c);
        }
    }
    return facts;
}

PageRows PageRowsOf(std::vector<CityFacts>& cities, const std::vector<int>& mapLineCities, const Pages& pages) {
    PageRows rows;
    // Every row starts at -1, meaning no city. The row count is held at 0 or more because a
    // negative one would become a huge size in the cast.
    rows.partisans.assign(static_cast<std::size_t>(std::max(pages.StringGrid1.RowCount(), 0)), -1);
    rows.imdlAdl.assign(static_cast<std::size_t>(std::max(pages.StringGrid2.RowCount(), 0)), -1);
    rows.mapLines = mapLineCities;
    for (std::size_t c = 0; c < cities.size(); ++c) {
        const CityFacts& city = cities[c];
        const auto place = [&](std::vector<int>& byRow, int row) {
            // A row outside the grid is passed over, and if two cities name the same row the later
            // one keeps it.
            if (row >= 0 && static_cast<std::size_t>(row) < byRow.size())
                byRow[static_cast<std::size_t>(row)] = static_cast<int>(c);
        };
        place(rows.partisans, city.partisansRow);
        place(rows.imdlAdl, city.imdlAdlRow);
    }
    // The map list runs from line to city; this gives each listed city its line. A city listed
    // twice keeps the last line.
    for (std::size_t line = 0; line < rows.mapLines.size(); ++line) {
        const int city = rows.mapLines[line];
        if (city >= 0 && static_cast<std::size_t>(city) < cities.size())
            cities[static_cast<std::size_t>(city)].mapLine = static_cast<int>(line);
    }
    return rows;
}

} // namespace zm
