// The per-city outputs.
#include "national/CityOutputs.h"

namespace zm {

CityOutputList CityOutputs(const CityIndex& index, long double seasonFactor, Figure airFactoryProduction) {
    CityOutputList outputs(index.entries.size());
    for (std::size_t i = 0; i < index.entries.size(); ++i) {
        const CityIndexEntry& entry = index.entries[i];
        if (entry.City == nullptr) continue;
        CityOutput& output = outputs[i];
        if (entry.Resources != nullptr) {
            output.Resources = CityResourceProduction(*entry.City, *entry.Resources, seasonFactor);
        }
        output.Factories = CityFactoryProduction(*entry.City, airFactoryProduction);
    }
    return outputs;
}

} // namespace zm
