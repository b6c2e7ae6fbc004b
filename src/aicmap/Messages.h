// Every user-visible text of the AIC network map, spelled exactly.
#pragma once

#include <string_view>

namespace zm {

// Heads the cities that no network takes, listed after the map.
inline constexpr std::string_view kCitiesOutsideNetworks = "Cities outside the AIC networks:";

} // namespace zm
