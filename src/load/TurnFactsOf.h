// The turn facts of the cities and networks, gathered from the passes' records
// once the passes have run (the national figures and the heading are noted by
// the passes themselves).
#pragma once

#include "cities/CityRecord.h"
#include "facts/TurnFacts.h"
#include "national/CityIndexPass.h"
#include "pages/Pages.h"

#include <cstddef>
#include <vector>

namespace zm {

// Where each row of the pages came from (the cities' rows kept by the passes,
// the map's lines by the AIC map pass); sets each city's map line.
PageRows PageRowsOf(std::vector<CityFacts>& cities, const std::vector<int>& mapLineCities, const Pages& pages);

// One CityFacts a city record, in report order. `networkOfCity` gives, by the
// city's position, the position of the network it was placed in among the
// `networks` networks (any position past them for none).
std::vector<CityFacts> CityFactsOf(const CityList& cities, const CityIndex& index,
                                   const std::vector<std::size_t>& networkOfCity, std::size_t networks);

// One NetworkFacts a network page, its figures only (no members).
std::vector<NetworkFacts> NetworkFiguresOf(const std::vector<NetworkPage>& networks);

// One NetworkFacts a network page, with its member cities from `cities`.
std::vector<NetworkFacts> NetworkFactsOf(const std::vector<NetworkPage>& networks,
                                         const std::vector<CityFacts>& cities);

} // namespace zm
