// The network accounting driven by the AIC map pass: an AIC1 city starts a
// network, every AIC2 and AIC3 city placed after it is added to the current one.
#pragma once

#include "cities/CityRecord.h"
#include "national/CityIndexPass.h"
#include "national/CityOutputs.h"
#include "networks/NetworkRecord.h"
#include "report/LoadServices.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zm {

// What the AIC map pass calls for each city it places, given the city's
// position in the city list.
class NetworkCalls {
public:
    virtual ~NetworkCalls() = default;
    virtual void StartNetwork(std::size_t city) = 0;
    virtual void AddCityToNetwork(std::size_t city) = 0;
};

// Adds one city's figures to a network: its stocks when its stock line was
// found; with factory data also its factories, their production, the
// population's FOOD, the consumption recomputed from the network's counts and,
// when it has a resource line, its resource production. A city without factory
// data adds its stocks only.
void AccumulateCity(const CityIndexEntry& entry, const CityOutput& output, NetworkRecord& network);

// The network's name for an AIC1 city's name: TrimName, then without the leading
// marker, cut to 16 characters.
std::string NetworkName(std::string_view cityName);

class NetworkAccounting final : public NetworkCalls {
public:
    // `comboItems` receives the name of every network started (ComboBox1).
    // `cities`: the list the index was made from.
    NetworkAccounting(const CityList& cities, const CityIndex& index, const CityOutputList& outputs,
                      LoadServices& services, std::vector<std::string>& comboItems);

    // An AIC1 city without a stock line starts no network: the cities placed
    // under it go on into the network before it.
    void StartNetwork(std::size_t city) override;
    // Without any network yet the city is added to none.
    void AddCityToNetwork(std::size_t city) override;

    // The networks with every placed city's figures added up.
    NetworkList TakeNetworks();
    // By the city's position in the city list: the position of the network it
    // was placed in, or kNoNetwork.
    const std::vector<std::size_t>& NetworkOfCity() const { return networkOfCity_; }

    static constexpr std::size_t kNoNetwork = static_cast<std::size_t>(-1);

private:
    // The AIC1 cities come in placing order, which jumps about the city list:
    // their records are read directly, not through their index entries.
    const std::vector<CityRecord>& records_;
    const CityIndex& index_;
    const CityOutputList& outputs_;
    LoadServices& services_;
    std::vector<std::string>& comboItems_;
    NetworkList networks_;
    // By city: the network it was placed in. The figures are added up only at
    // the end, city by city in report order: sums do not depend on the order,
    // and the records are then read front to back, not in placing order.
    std::vector<std::size_t> networkOfCity_;
};

} // namespace zm
