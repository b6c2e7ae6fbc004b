// What each indexed city produces, worked out once: the national summary adds
// up every city's, each network the outputs of the cities placed in it.
#pragma once

#include "national/CityEconomy.h"
#include "national/CityIndexPass.h"

#include <vector>

namespace zm {

struct CityOutput {
    ResourceProduction Resources; // all 0 without a resource line
    FactoryFigures Factories;     // all 0 without factory data
};

// By the city's position in the city list.
using CityOutputList = std::vector<CityOutput>;

CityOutputList CityOutputs(const CityIndex& index, Real seasonFactor, Figure airFactoryProduction);

} // namespace zm
