// Where a city shows on the pages: its rows on the Partisans and IMDL & ADL
// pages, its line on the AIC network map and its network, as the load
// recorded them in the turn facts (TurnFacts::rows and each city's rows). The
// Find command, the go-to of the report check and the pages' filters read
// them; none reads a cell's text to find a city.
#pragma once

#include "facts/TurnFacts.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zm::shell {

struct FoundPlace {
    enum class Page { Partisans, Map, ImdlAdl, Network };
    Page page;
    // The grid row, the city (the map finds its line in the map as it stands,
    // edits and all), or the network's position.
    int index;
    bool operator==(const FoundPlace&) const = default;
};

// Every place of the cities (indexes into the facts' cities), in page order:
// their Partisans rows, map lines, IMDL & ADL rows, then their networks.
std::vector<FoundPlace> PlacesOf(const TurnFacts& facts, const std::vector<std::size_t>& cities);

// The cities of a name typed in the find bar or given by a finding (as
// printed, or without its marker; UTF-8 or Windows-1252).
std::vector<std::size_t> CitiesOfName(const TurnFacts& facts, std::string_view name);

// The row's city on a city grid ("StringGrid1" or "StringGrid2"); -1 for none.
int CityOfRow(const TurnFacts& facts, bool partisansGrid, int row);

// Every city name of the pages, once each, in the pages' order: the Partisans
// page's, the IMDL and ADL page's, then the map's.
std::vector<std::string> CityNames(const TurnFacts& facts);

} // namespace zm::shell
