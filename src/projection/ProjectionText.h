// The projection as text, for a terminal, the printed report and a CSV file:
// every one carries the title "Projection — not a game result".
#pragma once

#include "facts/FigureCatalogue.h"
#include "projection/Projection.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace zm {

// One line of the projection's text (UTF-8) and what it is, so that a print
// sets headings in bold and repeats the table's column headings on a new page.
struct ProjectionLine {
    enum class Kind { Title, Heading, ColumnHeadings, Row, Blank };
    Kind kind = Kind::Row;
    std::string text;
};

// "turn 18 (Winter)", or the season alone for a turn without a number.
std::string ProjectedTurnText(const ProjectedTurn& turn);

// The title, the turns, the edits (then the plan's edits that were skipped,
// each with why), the table with the stocks that run out first (soonest
// first) and every other figure after them, what is not modelled, and the
// warnings.
std::vector<ProjectionLine> ProjectionLines(const Projection& projection, const FigureCatalogue& catalogue,
                                            const std::vector<std::string>& warnings,
                                            const std::vector<std::string>& skipped = {});

// The projection as CSV (UTF-8, CR LF): the title and the turns a line each,
// then a table of figure, now, next and runs_out (the turns a stock lasts,
// empty past 40), then the edits (figure, from, to) and what is not modelled.
void WriteProjectionCsv(const Projection& projection, const FigureCatalogue& catalogue, std::ostream& out);

} // namespace zm
