// Where a city shows on the pages: its rows on the Partisans and IMDL & ADL
// pages, its line on the AIC network map and its network. The Find command
// and the pages' filters read them from the Pages value the window shows.
#pragma once

#include "pages/Pages.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zm::shell {

// The network each line of the map belongs to: a line at AIC1 starts the next
// network; a line before the first one, and every line after the map's end
// (the cities outside the networks), belongs to none (-1).
std::vector<int> MapLineNetworks(const Pages& pages);

// The city names of each network, in network order.
std::vector<std::set<std::string, std::less<>>> NetworkCityNames(const Pages& pages);

// Whether a grid row holds a city (not the empty row or the heading row of an
// occupied territory): its name and at least one more cell.
bool IsCityRow(const Grid& grid, int row);

struct FoundPlace {
    enum class Page { Partisans, Map, ImdlAdl, Network };
    Page page;
    int index; // the grid row, the map line or the network's position
    bool operator==(const FoundPlace&) const = default;
};

// Every place of the city with this name (bytes as the pages hold them,
// compared without blanks around it), in page order.
std::vector<FoundPlace> PlacesOf(const Pages& pages, std::string_view name);

// Every city name of the pages, once each, in the pages' order.
std::vector<std::string> CityNames(const Pages& pages);

} // namespace zm::shell
