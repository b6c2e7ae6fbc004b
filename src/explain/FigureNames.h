// What --explain and the desktop's Find take besides a figure's name: a city by
// its name, and the names nearest to one that the turn does not have. Names
// may be given in the report's Windows-1252 or in UTF-8, as a terminal types
// them.
#pragma once

#include "facts/FigureCatalogue.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

// The cities of a name, as printed ("xAlisfield") or without its marker
// ("Alisfield"); letter case counts only when it tells cities apart.
std::vector<std::size_t> CitiesNamed(const TurnFacts& facts, std::string_view name);

// Names are short: the suggestions compare this many characters of a name.
inline constexpr std::size_t kComparedLength = 64;

// Up to `count` names of figures or cities nearest to a name no figure or city
// has, the nearest first (Windows-1252, as the catalogue names them). The
// name's subject is compared with each city's or network's name once and its
// field with the fields, never with every figure's name.
std::vector<std::string> ClosestNames(const FigureCatalogue& catalogue, std::string_view name, std::size_t count = 5);

} // namespace zm
