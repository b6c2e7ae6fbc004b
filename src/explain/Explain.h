// Explanations built on demand from a load's turn facts, with the formula
// functions the passes call, so that an explanation ends in the very figure
// the page shows. Nothing is worked out before it is asked for: one figure of
// the nation or a network takes at most one walk over the cities.
#pragma once

#include "explain/Explanation.h"
#include "facts/TurnFacts.h"

#include <optional>
#include <vector>

namespace zm {

// The explanation of the figure; empty when the facts hold no such figure
// (a city without a row on that page, a network past the list, an unknown item).
std::optional<Explanation> Explain(const TurnFacts& facts, const FigureRef& figure);

// The figures a city shows on the pages, in page order: partisans, security
// and BUILD on the Partisans page when it has a row there; population, IMDL,
// ADL and the level to raise on the IMDL and ADL page when it is populated.
std::vector<FigureRef> CityPageFigures(const TurnFacts& facts, std::size_t city);

// Why a city has no row on the Partisans page or the IMDL and ADL page, or ""
// when it has both.
std::string WhyNotListed(const CityFacts& city);

} // namespace zm
