// The network accounting.
#include "networks/NetworkAccounting.h"

#include "report/TextRules.h"

#include <algorithm>
#include <utility>

namespace zm {

// Assigns cities to networks as the placing calls come in, then adds up their figures in one later
// walk. StartNetwork and AddCityToNetwork note only the position of the latest network for a city;
// TakeNetworks turns those notes into sums through AccumulateCity and moves the list out, so it
// must come after the last placing call and run only once.
void AccumulateCity(const CityIndexEntry& entry, const CityOutput& output, NetworkRecord& n) {
    const CityRecord& city = *entry.City;
    n.Stocks.Add(city.Stock);
    // This return also skips the resource production further down, a test the national season and
    // stock pass does not make.
    if (!city.Factories.Present) return;

    n.Quantity += CityFactoryCounts(city);
    n.FactoryProd += output.Factories;
    n.ConsFoodPop += PopulationFoodNeed(city);
    // Recomputed from the network's counts, not added.
    const FactoryConsumption c = ConsumptionOf(n.Quantity);
    n.ConsFoodGen = c.FoodGen;
    n.ConsHvy = c.HVY;
    n.ConsLgt = c.LGT;
    n.ConsPet = c.PET;
    n.ConsEnergy = c.ENERGY;

    if (entry.Resources == nullptr) return;
    const ResourceProduction& p = output.Resources;
    n.ProdHvy += p.HVY;
    n.ProdLgt += p.LGT;
    n.ProdPet += p.PET;
    n.ProdAltEnergy += p.AltEnergy;
    n.ProdEnergy += p.ENERGY;
    n.ProdFood += p.FOOD;
}

std::string NetworkName(std::string_view cityName) {
    std::string key = TrimName(cityName);
    // Drops the first character whatever it is; the min leaves an empty name empty.
    key.erase(0, std::min<std::size_t>(1, key.size()));
    return key.substr(0, kCityIndexKeyLength);
}

// Apart from its own lists the object holds references, so everything passed in must outlive it.
NetworkAccounting::NetworkAccounting(const CityList& cities, const CityIndex& index, const CityOutputList& outputs,
                                     LoadServices& services, std::vector<std::string>& comboItems)
    : records_(cities.records), index_(index), outputs_(outputs), services_(services), comboItems_(comboItems),
      networkOfCity_(index.entryOfCity.size(), kNoNetwork) {}

void NetworkAccounting::StartNetwork(std::size_t city) {
    const CityRecord& record = records_[city]; // the city of its own index entry
    if (!record.Stock.Present) return;
    CheckMemory(services_, sizeof(NetworkRecord));
    NetworkRecord& network = networks_.emplace_back();
    network.Name = NetworkName(record.Name);
    comboItems_.push_back(network.Name);
    // A position stays valid when networks_ grows and moves its records; a pointer to the record
    // would not.
    networkOfCity_[city] = networks_.size() - 1;
}

void NetworkAccounting::AddCityToNetwork(std::size_t city) {
    if (networks_.empty()) return;
    networkOfCity_[city] = networks_.size() - 1;
}

NetworkList NetworkAccounting::TakeNetworks() {
    for (std::size_t city = 0; city < networkOfCity_.size(); ++city) {
        const std::size_t network = networkOfCity_[city];
        if (network == kNoNetwork) continue;
        // Each placed city's own entry, not the first one with an equal key: two
        // cities of the same name must each be counted once.
        AccumulateCity(index_.EntryOfCity(city), outputs_[city], networks_[network]);
    }
    return std::move(networks_);
}

} // namespace zm
