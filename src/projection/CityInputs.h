// The city inputs the projection can change: the figures a city line and its
// stock and factory lines hold that the pages' formulas read, each with the
// width of its field in the report.
#pragma once

#include "base/Figure.h"
#include "facts/FigureCatalogue.h"
#include "facts/TurnFacts.h"

#include <cstddef>
#include <optional>

namespace zm {

// The width of the field a city figure is read from; none for a figure that
// is no input of the projection (a worked-out figure, or the AIC level and
// link, which would move the networks themselves).
std::optional<std::size_t> InputWidth(const FigureId& figure);

// The values a field of `width` characters can hold: -9...9 in 2, 0...9 in 1.
Figure SmallestOfWidth(std::size_t width);
Figure LargestOfWidth(std::size_t width);

// The input in the city's facts (the figure is an input of the city).
Figure& InputOf(CityFacts& city, const FigureId& figure);
Figure InputOf(const CityFacts& city, const FigureId& figure);

} // namespace zm
