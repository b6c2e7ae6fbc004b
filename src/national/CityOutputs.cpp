// The per-city outputs.
#include "national/CityOutputs.h"

namespace zm {

CityOutputList CityOutputs(const CityIndex& index, long double seasonFactor, Figure airFactoryProduction) {
    CityOutputList outputs(index.entryOfCity.size());
    for (std::size_t city = 0; city < outputs.size(); ++city) {
        const CityIndexEntry& entry = index.EntryOfCity(city);
        CityOutput& output = outputs[city];
        if (entry.Resources != nullptr) {
            output.Resources = CityResourceProduction(*entry.City, *entry.Resources, seasonFactor);
        }
        output.Factories = CityFactoryProduction(*entry.City, airFactoryProduction);
    }
    return outputs;
}

} // namespace zm
