// The repair step before the passes. A player's report has often travelled:
// mailed, saved by a mail program, opened in an editor. Where the signal is
// unambiguous, the step makes the bytes again those the game wrote (in memory:
// the file is never changed) and says so in one warning finding of the whole
// report a repair; damage it finds and cannot undo becomes an error at its line.
// A clean Windows-1252 report passes untouched, after a look at its first bytes
// and lines, a search for a tab and one for its first byte above 127.
#pragma once

#include "findings/Finding.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

struct RepairedReport {
    bool repaired = false;
    std::string bytes; // the report as the game wrote it, when repaired
    // One warning a repair (line 0), in the order made, then the damage found
    // (errors at lines of the file).
    std::vector<Finding> findings;
    // The line of the file of each line of `bytes` (from 1), where a repair
    // left out or joined lines; empty where the lines are those of the file.
    std::vector<std::uint32_t> fileLines;
    // Why the file may be no report, for the refusal to say: "the file starts
    // with mail headers, but ..." (empty when nothing is known).
    std::string notAReportHint;
    // The last line of the text has no line end: a download cut short.
    bool lastLineOpen = false;

    // The bytes the load reads: the repaired ones, or the file's own.
    std::string_view Text(std::string_view original) const { return repaired ? std::string_view(bytes) : original; }
    // The line of the file that line `line` of Text() stands on.
    std::size_t FileLine(std::size_t line) const {
        return line == 0 || line > fileLines.size() ? line : fileLines[line - 1];
    }
};

RepairedReport RepairReport(std::string_view bytes);

} // namespace zm
