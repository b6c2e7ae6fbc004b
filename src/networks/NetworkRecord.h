// The network record: the summed stocks, factories, production and consumption
// of one AIC network (an AIC1 city with the AIC2 and AIC3 cities placed under
// it), and the network list in creation order.
#pragma once

#include "base/Figure.h"
#include "national/CityEconomy.h"

#include <string>
#include <vector>

namespace zm {

struct NetworkRecord {
    std::string Name; // the city key of its AIC1 city, at most 16 characters
    Figure ProdHvy = 0, ProdLgt = 0, ProdPet = 0, ProdFood = 0;
    Figure ProdEnergy = 0;    // from the ENERGY base
    Figure ProdAltEnergy = 0; // each city's share capped at its own energy use
    Figure ConsHvy = 0, ConsLgt = 0, ConsPet = 0, ConsEnergy = 0;
    Figure ConsFoodPop = 0; // the population's FOOD
    Figure ConsFoodGen = 0; // the GEN factories' FOOD
    FactoryFigures Quantity;
    FactoryFigures FactoryProd;
    StockTotals Stocks;
};

// In creation order; the current network, to which cities are added, is the last.
using NetworkList = std::vector<NetworkRecord>;

} // namespace zm
