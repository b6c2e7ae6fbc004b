// Figures by name, for the command line and the links of an explanation:
// "national.HVY.consumption", "network.NAME.ENERGY.needed", "city.NAME.build";
// a name that several cities or networks share takes "#2", "#3", ... after it
// for the second, third, ... of them.
#pragma once

#include "explain/Explanation.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

std::string FigureName(const TurnFacts& facts, const FigureRef& figure);

// The figure a name gives; empty for a name of no city, network or form the
// names take. Explain says whether the facts hold that figure.
std::optional<FigureRef> FigureNamed(const TurnFacts& facts, std::string_view name);

// The cities of a name, as printed ("xAlisfield") or without its marker
// ("Alisfield"); letter case counts only when it tells cities apart.
std::vector<std::size_t> CitiesNamed(const TurnFacts& facts, std::string_view name);

// Up to `count` names of figures or cities nearest to a name no figure or city
// has, the nearest first.
std::vector<std::string> ClosestNames(const TurnFacts& facts, std::string_view name, std::size_t count = 5);

} // namespace zm
