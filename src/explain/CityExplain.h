// The explanations of a city's figures: those copied from its lines, its
// recommended security build, the defence level it can raise, and what it
// makes (the shares the national and network sums add up).
#pragma once

#include "explain/Explanation.h"

#include <optional>

namespace zm::explain {

std::optional<Explanation> ExplainCity(const TurnFacts& facts, const FigureRef& figure);

} // namespace zm::explain
