// An explanation of one figure of the pages: the inputs it was worked out
// from, each with where it came from, and the steps in the order and the
// arithmetic of the load, ending in the value the page shows.
#pragma once

#include "base/Figure.h"
#include "facts/FigureCatalogue.h"
#include "facts/TurnFacts.h"

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zm {

// Which figure: the catalogue's id (facts/FigureCatalogue.h).
using FigureRef = FigureId;

// A figure's value as the exports print it: a number, or a text (the AIC
// link, the level to raise).
using FigureValue = std::variant<Figure, std::string>;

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
    FigureValue value;   // as the CSV files, the trends and the comparison print it
    std::string shown;   // the text the page shows, without its padding
    std::string summary; // the rule and its inputs in a line or two (a tooltip)
    std::vector<ExplainedInput> inputs;
    std::vector<std::string> steps;
};

} // namespace zm
