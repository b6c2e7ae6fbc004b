// A comparison as lines of aligned tables, a heading each: what
// zolmark-report --compare --text writes and the printed Changes report draws.
// The texts are Windows-1252, as the reports' own.
#pragma once

#include "compare/TurnComparison.h"

#include <functional>
#include <string>
#include <vector>

namespace zm {

struct ChangesLine {
    enum class Kind { Title, Heading, ColumnHeadings, Row, Blank };
    Kind kind = Kind::Row;
    std::string text;
};

// "Freedonia: turn 12 compared with turn 11".
std::string ComparedTurnsText(const TurnComparison& comparison);

// A difference with its sign: "+3", "-2", "0".
std::string SignedText(Figure value);

// The title line, the warnings, then every section (cities gained, lost and
// changed; recommendations not followed; national changes; networks gained,
// lost and changed), each under its heading, "(none)" where nothing changed.
std::vector<ChangesLine> ChangesLines(const TurnComparison& comparison);

// The same lines handed to `sink` one at a time, none kept: what a comparison
// of many cities writes out.
using ChangesLineSink = std::function<void(ChangesLine)>;
void WriteChangesLines(const TurnComparison& comparison, const ChangesLineSink& sink);

} // namespace zm
