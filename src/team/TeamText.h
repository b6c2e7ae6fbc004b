// The team as lines of aligned text: the countries with their seasons, errors
// and files, the side-by-side table of the National figures with its Team
// column, why a figure has no sum, and the files left out. What
// zolmark-report --team --text writes and the printed Team report draws; the
// texts are UTF-8.
#pragma once

#include "team/Team.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zm {

using TextRow = std::vector<std::string>;

// The rows with every column as wide as its widest entry (in characters), two
// blanks between columns: a column marked in `leftAligned` to the left, any
// other to the right. No line ends in blanks.
std::vector<std::string> AlignedLines(const std::vector<TextRow>& rows, const std::vector<bool>& leftAligned);

// The characters of a UTF-8 text, as a terminal shows them.
std::size_t TextWidth(const std::string& utf8);

// A country's column heading: its name, and its errors when the check found any
// ("Varlandia (1 error)").
std::string TeamColumnHeading(const TeamCountry& country);

// "country", "season", "errors", "file", then a row a country; aligned with
// kCountryColumnsLeft.
std::vector<TextRow> TeamCountryRows(const Team& team);
inline const std::vector<bool> kCountryColumnsLeft = {true, true, false, true};

// A country's check errors, the first named, as the check words them
// ("Varlandia's report has 1 error: line 184: …"); "" without one.
std::string TeamErrorLine(const TeamCountry& country);

struct TeamTable {
    // "figure", each country's heading, "Team"; then a row a figure of the
    // National page, the Team cell empty where there is no sum.
    std::vector<TextRow> rows;
    // "Team: no sum of national.employment_percent: a percentage is not summed".
    std::vector<std::string> notSummed;
};
TeamTable TeamTableOf(const Team& team);

// The table's columns in groups of at most `width` characters as aligned,
// each group beginning with the figure column and taking the next columns in
// order (one at least, however wide); the Team column comes last.
std::vector<std::vector<std::size_t>> ColumnGroups(const std::vector<TextRow>& rows, std::size_t width);

// Those columns of the rows alone.
std::vector<TextRow> ColumnsOf(const std::vector<TextRow>& rows, const std::vector<std::size_t>& columns);

// "  file: reason", a line a file left out.
std::vector<std::string> LeftOutLines(const Team& team);

} // namespace zm
