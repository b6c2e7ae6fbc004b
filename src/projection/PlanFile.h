// The plan as a small JSON file beside the report, for the desktop's "Save
// plan..." and its opening again:
//   {"report": "turn-17.txt", "country": "Bravonia", "turn": 17,
//    "recommended": false,
//    "edits": [{"figure": "city.xCaar.adl", "from": 7, "to": 9}]}
// "report", "country", "turn" and each edit's "from" say what the plan was
// made on; opening reads "recommended" and each edit's "figure" and "to".
#pragma once

#include "base/UserError.h"
#include "facts/FigureCatalogue.h"
#include "projection/ProjectionPlan.h"

#include <string>
#include <string_view>
#include <vector>

namespace zm {

// The plan's JSON text (UTF-8, ending in a line end). `reportName` is the
// report file's name without its folder.
std::string PlanJson(const FigureCatalogue& catalogue, const ProjectionPlan& plan, std::string_view reportName);

// A plan file that is no plan: the message says where (line and column) and why.
class PlanError final : public UserError {
public:
    using UserError::UserError;
};

struct OpenedPlan {
    ProjectionPlan plan;
    // The edits that could not be made on this report, each "FIGURE=VALUE: why"
    // (a city the report lacks: "the report has no such city").
    std::vector<std::string> skipped;
};

// The plan of a file's text, made on the report of `catalogue`. Throws
// PlanError for a text that is no JSON or not of this shape.
OpenedPlan ReadPlan(std::string_view text, const FigureCatalogue& catalogue);

} // namespace zm
