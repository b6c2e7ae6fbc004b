// The per-city outputs.
#include "national/CityOutputs.h"

namespace zm {
namespace {

// A new output starts as a copy of an empty one: an output cleared in place
// is written out one word at a time, a copy of it in wide moves.
const CityOutput kEmptyOutput{};

} // namespace

CityOutputList CityOutputs(const CityIndex& index, Real seasonFactor, Figure airFactoryProduction) {
    // Each output written once, in city order (no zero-filled list first).
    CityOutputList outputs;
    outputs.reserve(index.entryOfCity.size());
    for (std::size_t city = 0; city < index.entryOfCity.size(); ++city) {
        const CityIndexEntry& entry = index.EntryOfCity(city);
        CityOutput& output = outputs.emplace_back(kEmptyOutput);
        if (entry.Resources != nullptr) {
            output.Resources = CityResourceProduction(*entry.City, *entry.Resources, seasonFactor);
        }
        output.Factories = CityFactoryProduction(*entry.City, airFactoryProduction);
    }
    return outputs;
}

} // namespace zm
