// An explanation of one figure of the pages: the inputs it was worked out
// from, each with where it came from, and the steps in the order and the
// arithmetic of the load, ending in the value the page shows.
#pragma once

#include "base/Figure.h"
#include "facts/TurnFacts.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zm {

// Which figure: a city's (by its position in the facts' city list), the
// nation's or a network's (by its position in the network list). `item` is a
// resource, a factory kind or a field; `column` the page's column ("" for a
// figure that has none).
struct FigureRef {
    enum class Scope { City, National, Network };
    Scope scope = Scope::National;
    std::size_t index = 0;
    std::string item;
    std::string column;

    bool operator==(const FigureRef&) const = default;
};

// Where a figure copied from the report stands: its line and the first column
// of its field (0 where not known).
struct ReportPlace {
    LineNumber line = 0;
    std::size_t column = 0;
};

struct ExplainedInput {
    std::string name; // "partisans", "xAlisfield HVY stock", ...
    Real value;
    ReportPlace place;               // the report line it was read from, when it was
    std::optional<FigureRef> figure; // the figure it is, when that has an explanation of its own
};

struct Explanation {
    FigureRef figure;
    std::string title;   // "BUILD of xAlisfield", "National HVY consumption"
    std::string value;   // the text the page shows, without its padding
    std::string summary; // the rule and its inputs in a line or two (a tooltip)
    std::vector<ExplainedInput> inputs;
    std::vector<std::string> steps;
};

} // namespace zm
