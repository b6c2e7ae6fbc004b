// The analysis run again on the turn facts' cities.
#include "load/Reanalysis.h"

#include "load/ReportLoader.h"
#include "load/TurnFactsOf.h"
#include "national/CityOutputs.h"
#include "national/NationalEconomy.h"
#include "national/RecordsOfFacts.h"
#include "networks/NetworkAccounting.h"
#include "networks/NetworkPageFill.h"

#include <string>

namespace zm {
namespace {

// The cities go into the networks the load placed them in, in the calls the
// AIC map pass makes: each network started by its AIC1 city, its other
// members added after it.
void PlaceAsLoaded(const TurnFacts& facts, NetworkCalls& networks) {
    for (const NetworkFacts& network : facts.networks) {
        for (const std::size_t city : network.members) {
            if (facts.cities[city].aic == 1) networks.StartNetwork(city);
        }
        for (const std::size_t city : network.members) {
            if (facts.cities[city].aic != 1) networks.AddCityToNetwork(city);
        }
    }
}

} // namespace

TurnRecords::TurnRecords(const TurnFacts& facts) : facts_(facts) {
    const std::size_t count = facts.cities.size();
    cities_.records.reserve(count);
    resources_.records.reserve(count);
    index_.entries.reserve(count);
    index_.entryOfCity.reserve(count);
    for (const CityFacts& city : facts.cities) {
        cities_.records.push_back(CityRecordOf(city));
        cities_.TotalEmployment += city.employment;
        cities_.TotalPopulation += city.population;
        if (city.hasResources) resources_.records.push_back(ResourceRecordOf(city));
    }
    // Every record is in place: the entries point into the lists.
    std::size_t resource = 0;
    for (std::size_t c = 0; c < count; ++c) {
        CityIndexEntry& entry = index_.entries.emplace_back();
        entry.City = &cities_.records[c];
        if (facts.cities[c].hasResources) entry.Resources = &resources_.records[resource++];
        index_.entryOfCity.push_back(c);
    }
}

AnalysedFigures TurnRecords::Analyse(std::string_view seasonText, LoadServices& services) const {
    // The passes write their cells too; these pages are thrown away.
    Pages pages = PreparedPages();
    const CityOutputList outputs = CityOutputs(index_, SeasonFactor(seasonText), facts_.airFactoryProduction);
    AnalysedFigures figures;
    figures.national = facts_.national; // the MONEY row, from the heading
    const NationalProduction production = SeasonAndStockPass(index_, outputs, pages, figures.national);
    ProductionAndEmploymentPass(index_, outputs, production, cities_, pages, figures.national);
    std::vector<std::string> names;
    NetworkAccounting accounting(cities_, index_, outputs, services, names);
    PlaceAsLoaded(facts_, accounting);
    figures.networks = NetworkFiguresOf(NetworkPages(accounting.TakeNetworks()));
    return figures;
}

} // namespace zm
