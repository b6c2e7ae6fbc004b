// The AIC map pass: arranges the cities into AIC networks (AIC1 at the top, AIC2
// under an AIC1, AIC3 under an AIC2) by level and link, writes the map lines of
// Memo3 and drives the network accounting as each city is placed.
#pragma once

#include "base/TextLines.h"
#include "cities/CityRecord.h"
#include "networks/NetworkAccounting.h"
#include "report/LoadServices.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

struct AicPlacement {
    std::size_t city; // position in the city list
    int level;        // 1, 2 or 3
};

struct AicPlacing {
    std::vector<AicPlacement> placed;  // in placing order
    std::vector<std::size_t> leftOver; // cities no network takes, in report order
};

// The placing order, depth first: the AIC1 cities in report order; after each,
// the AIC2 cities whose link equals its name, in report order; after each AIC2,
// the AIC3 cities whose link equals its name, in report order. A link is
// compared with a name as the whole 17-character field. A city can be placed
// only once, so where names repeat the first city of a name takes every child
// that links to it, wherever in the report the child stands. Cities of another
// level, or whose link leads to no placed city, are left over.
AicPlacing PlaceAicCities(const CityList& cities);

// The pass: sets the progress caption and gauge, appends each placed city's
// line to `Memo3` (its name indented 0, 14 or 28 blanks by level), advances the gauge, calls `networks` (start network
// for an AIC1, add city to network otherwise), lists the cities left over after the map, and closes the progress
// window. Returns the cities left over, in report order.
std::vector<std::size_t> AicMapPass(const CityList& cities, NetworkCalls& networks, LoadObserver& progress,
                                    TextLines& Memo3);

} // namespace zm
