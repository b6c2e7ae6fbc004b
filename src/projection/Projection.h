// The next turn: the stocks a turn's report leads to (stock + result), the
// pages' own figures for the report with the player's edits made and the next
// season's word, and when each stock runs out if every coming turn repeats
// them season by season. Nothing the report does not model is guessed.
#pragma once

#include "base/Figure.h"
#include "facts/FigureCatalogue.h"
#include "facts/TurnFacts.h"
#include "projection/ProjectionPlan.h"
#include "report/LoadServices.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

// How far ahead a stock's running out is looked for.
inline constexpr int kProjectionTurns = 40;

// Spring, Summer, Autumn, Winter, then Spring again; none for any other word.
std::optional<std::string> NextSeason(std::string_view season);

// The stock results of the coming seasons: [0] the next turn's, [1] the one
// after, and so on around the year.
using SeasonResults = std::array<Figure, 4>;

// The number of coming turns whose start the stock still reaches at 0 or
// above, from `startOfNext` at the start of the next turn and each turn's
// result after it; none when it stays at 0 or above for kProjectionTurns.
std::optional<int> TurnsBeforeRunningOut(Figure startOfNext, const SeasonResults& results);

struct ProjectedTurn {
    std::optional<Figure> turn;
    std::string season;
};

struct EditMade {
    FigureId figure;
    Figure from = 0, to = 0;
};

// A stock: now, and at the start of the next turn. A consumption, production
// or result: the report's, and the next turn's.
struct ProjectedFigure {
    FigureId figure;
    Figure now = 0, next = 0;
    // A stock's results in the coming seasons, from the next turn's on (what
    // its running out was counted from); all 0 for any other figure.
    SeasonResults results{};
};

struct StockRunningOut {
    FigureId figure;
    int turns = 0;
};

struct Projection {
    ProjectedTurn from, to;
    std::array<std::string, 4> seasons; // the coming seasons, the next turn's first
    std::vector<EditMade> edits;
    // Every national and network stock with a result row, and every
    // consumption, production and result: the nation's, then each network's,
    // each as the catalogue orders its figures.
    std::vector<ProjectedFigure> figures;
    std::vector<StockRunningOut> runsOut; // in the order of `figures`
    std::vector<std::string> notModelled;
};

// When the stock runs out; null for one that lasts past kProjectionTurns.
const StockRunningOut* RunningOut(const Projection& projection, const FigureId& figure);

// The turn after `now`: the next number and season. Throws UserError when
// the report's season has no next one, as Project does.
ProjectedTurn NextTurnOf(const TurnFacts& now);

// The projection of the turn `now` with the plan's edits. Throws UserError
// when the report's season has no next one.
Projection Project(const TurnFacts& now, const ProjectionPlan& plan, LoadServices& services);

// The turn the next turn's consumption, production and result are the pages'
// figures of: the report's with the plan's edits made, under the next
// season's word and its factor. Throws UserError as Project does.
TurnFacts NextTurnFacts(const TurnFacts& now, const ProjectionPlan& plan);

} // namespace zm
