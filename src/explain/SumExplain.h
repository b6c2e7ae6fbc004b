// The explanations of the national summary's and the network summary's
// figures: sums over the cities (the nation's, or a network's members) with
// each city's share, and the rules that turn the sums into the page's figures.
#pragma once

#include "explain/Explanation.h"

#include <optional>

namespace zm::explain {

std::optional<Explanation> ExplainNational(const TurnFacts& facts, const FigureRef& figure);
std::optional<Explanation> ExplainNetwork(const TurnFacts& facts, const FigureRef& figure);

} // namespace zm::explain
