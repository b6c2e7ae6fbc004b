// The explanations of the balance figures of the National page and the
// network page: consumption, production, result and, for a network, what is
// needed, each worked out again from the cities with the rules of the passes.
#pragma once

#include "explain/SumCities.h"

#include <optional>

namespace zm::explain {

// The explanation of a consumption, production, result or need; none for any
// other figure or a resource the balance does not list.
std::optional<Explanation> ExplainBalance(const Cities& cities, const FigureRef& figure);

} // namespace zm::explain
