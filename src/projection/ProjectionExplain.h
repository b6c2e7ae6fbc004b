// Why a projected figure is what it is: a stock at the start of the next turn
// as its stock and this turn's result, with the coming seasons' results it
// runs out by; a consumption, production or result of the next turn as the
// pages' own explanation of it on the edited turn under the next season.
#pragma once

#include "explain/Explanation.h"
#include "facts/TurnFacts.h"
#include "projection/Projection.h"
#include "projection/ProjectionPlan.h"

#include <optional>

namespace zm {

// The explanation of the next value of one of the projection's figures; none
// for a figure the projection does not hold. The inputs link to no figure's
// own explanation: those would be of this turn, not of the next.
std::optional<Explanation> ExplainProjected(const TurnFacts& now, const ProjectionPlan& plan,
                                            const Projection& projection, const FigureId& figure);

} // namespace zm
