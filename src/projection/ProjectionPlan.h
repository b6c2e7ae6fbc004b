// What the player asks the projection to change: city inputs by figure name,
// and the pages' own recommendations (the IMDL or ADL a city can raise, the
// security troops of BUILD).
#pragma once

#include "base/Figure.h"
#include "base/UserError.h"
#include "facts/FigureCatalogue.h"
#include "facts/TurnFacts.h"

#include <string>
#include <string_view>
#include <vector>

namespace zm {

// One city input and the value it takes.
struct CityEdit {
    FigureId figure;
    Figure to = 0;
};

struct ProjectionPlan {
    bool recommended = false;    // the recommendations first, the edits over them
    std::vector<CityEdit> edits; // in the order given, one a figure
};

// An edit the projection cannot make, with the exact message (UTF-8).
class EditError final : public UserError {
public:
    using UserError::UserError;
};

// Adds one setting to the plan: "recommended", or FIGURE=VALUE with FIGURE a
// city input of the report and VALUE a number its field holds. Throws
// EditError for a figure the report lacks or that is no input, for a value
// that is no number or does not fit the field, and for a figure set twice.
void AddSetting(const FigureCatalogue& catalogue, std::string_view setting, ProjectionPlan& plan);

// The recommendations as edits, in report order: IMDL or ADL one up where the
// IMDL and ADL page says the city can raise it, and the security troops
// plus the BUILD of the Partisans page where it is not 0.
std::vector<CityEdit> RecommendedEdits(const TurnFacts& facts);
// The recommendations of one city (the `c`-th).
std::vector<CityEdit> RecommendedEdits(const CityFacts& city, std::size_t c);

// The value the plan gives a city input: its edit's, else (the
// recommendations applied) its recommendation's, else the report's.
Figure PlannedValue(const TurnFacts& facts, const ProjectionPlan& plan, const FigureId& figure);

// One input set from the what-if table: `text` (a number its field holds)
// replaces the input's earlier edit; a value that is what the plan gives
// without an edit leaves none. Throws EditError as AddSetting does.
void SetInput(const FigureCatalogue& catalogue, const FigureId& figure, std::string_view text, ProjectionPlan& plan);

// The edits the plan makes, one a figure: the recommendations, each replaced
// by an edit of the same figure, then the edits.
std::vector<CityEdit> EditsOfPlan(const TurnFacts& facts, const ProjectionPlan& plan);

} // namespace zm
