// The team as lines of aligned text.
#include "team/TeamText.h"

#include "base/Encoding.h"
#include "team/TeamFigures.h"

#include <algorithm>

namespace zm {
namespace {

// Turns a team into text in two steps: rows of UTF-8 cells first, then lines padded to even
// columns. TeamCountryRows and TeamTableOf make the rows, ColumnGroups and ColumnsOf cut a wide
// table into parts, and AlignedLines pads whatever rows it is given. Cutting and padding both
// measure with ColumnWidths and put two blanks between columns, so the two must change together.
std::string Utf8(const std::string& reportText) { return Cp1252ToUtf8(reportText); }

std::string ErrorsText(std::size_t errors) { return std::to_string(errors) + (errors == 1 ? " error" : " errors"); }

std::vector<std::size_t> ColumnWidths(const std::vector<TextRow>& rows) {
    std::vector<std::size_t> widths;
    for (const TextRow& row : rows) {
        // Rows may differ in length: the list grows to the longest row, and a shorter one after it
        // does not shrink it.
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], TextWidth(row[c]));
    }
    return widths;
}

} // namespace

// Counts the bytes that begin a character: "é" is the bytes C3 A9, and A9 is passed over, so its
// width is 1 and not 2.
std::size_t TextWidth(const std::string& utf8) {
    // UTF-8 continuation bytes take no column.
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::vector<std::string> AlignedLines(const std::vector<TextRow>& rows, const std::vector<bool>& leftAligned) {
    const std::vector<std::size_t> widths = ColumnWidths(rows);
    std::vector<std::string> lines;
    for (const TextRow& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            // Cannot go below zero, as the width is the largest over these same rows.
            const std::string pad(widths[c] - TextWidth(row[c]), ' ');
            if (c > 0) line += "  ";
            // A column past the end of leftAligned goes to the right, so {true} sets only the
            // first to the left.
            line += c < leftAligned.size() && leftAligned[c] ? row[c] + pad : pad + row[c];
        }
        // For a line of blanks alone the search gives npos, and npos + 1 is 0, so the whole line
        // is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string TeamColumnHeading(const TeamCountry& country) {
    const std::string name = Utf8(country.Country());
    return country.errors == 0 ? name : name + " (" + ErrorsText(country.errors) + ")";
}

std::vector<TextRow> TeamCountryRows(const Team& team) {
    std::vector<TextRow> rows{{"country", "season", "errors", "file"}};
    for (const TeamCountry& country : team.countries) {
        rows.push_back({Utf8(country.Country()), Utf8(country.facts.heading.season), std::to_string(country.errors),
                        country.file});
    }
    return rows;
}

std::string TeamErrorLine(const TeamCountry& country) {
    if (country.errors == 0) return {};
    // The summary is put together with the unconverted name and converted once as a whole; a name
    // converted beforehand would have its accented letters encoded twice.
    return Utf8(ErrorsSummary(country.findings, country.Country() + "'s report"));
}

TeamTable TeamTableOf(const Team& team) {
    TeamTable table;
    TextRow heading{"figure"};
    for (const TeamCountry& country : team.countries) heading.push_back(TeamColumnHeading(country));
    heading.emplace_back("Team");
    table.rows.push_back(std::move(heading));
    for (const TeamFigure& figure : TeamFiguresOf(team.countries)) {
        TextRow row{figure.name};
        for (const Figure value : figure.countries) row.push_back(std::to_string(value));
        // The empty cell keeps the row as long as the heading.
        row.push_back(figure.team ? std::to_string(*figure.team) : "");
        table.rows.push_back(std::move(row));
        if (!figure.team)
            table.notSummed.push_back("Team: no sum of " + figure.name + ": " + std::string(figure.whyNoSum));
    }
    return table;
}

// Widths 10, 8, 8, 8 and a limit of 30 give {0, 1, 2} and {0, 3}: 10 + 10 + 10 just fits, and the
// last column would make 40.
std::vector<std::vector<std::size_t>> ColumnGroups(const std::vector<TextRow>& rows, std::size_t width) {
    const std::vector<std::size_t> widths = ColumnWidths(rows);
    std::vector<std::vector<std::size_t>> groups;
    std::size_t used = 0;
    for (std::size_t c = 1; c < widths.size(); ++c) {
        // A group that holds a column besides the figures' takes no column past the width.
        if (groups.empty() || (groups.back().size() > 1 && used + 2 + widths[c] > width)) {
            groups.push_back({0});
            used = widths[0];
        }
        groups.back().push_back(c);
        used += 2 + widths[c];
    }
    return groups;
}

std::vector<TextRow> ColumnsOf(const std::vector<TextRow>& rows, const std::vector<std::size_t>& columns) {
    std::vector<TextRow> picked;
    for (const TextRow& row : rows) {
        TextRow cells;
        // A row too short for a column gets an empty cell, so the picked rows are all of one
        // length.
        for (const std::size_t c : columns) cells.push_back(c < row.size() ? row[c] : std::string());
        picked.push_back(std::move(cells));
    }
    return picked;
}

std::vector<std::string> LeftOutLines(const Team& team) {
    std::vector<std::string> lines;
    for (const SkippedFile& skipped : team.skipped) lines.push_back("  " + skipped.file + ": " + skipped.reason);
    return lines;
}

} // namespace zm
