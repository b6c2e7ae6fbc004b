// The comparison as aligned text tables.
#include "compare/ChangesText.h"

#include <algorithm>

namespace zm {
namespace {

constexpr std::string_view kNone = "(none)";
constexpr std::string_view kIndent = "  ";

// Columns padded to their widest cell; the figures' columns right-aligned.
class Table {
public:
    // The headings go in as row 0, so they count towards the column widths and come out first. The
    // flags need one entry per heading, since WriteTo reads one for each column.
    Table(std::vector<std::string> headings, std::vector<bool> rightAligned) : rightAligned_(std::move(rightAligned)) {
        rows_.push_back(std::move(headings));
    }
    void Add(std::vector<std::string> row) { rows_.push_back(std::move(row)); }
    // The heading row is always present, so one row means no data was added.
    bool Empty() const { return rows_.size() == 1; }

    // Works in two passes: the first finds the widest cell of each column, the second pads every
    // cell to that width. Every row must have exactly as many cells as the heading row, because
    // the widths are sized from the headings and both passes index by column.
    void WriteTo(std::vector<ChangesLine>& lines) const {
        std::vector<std::size_t> widths(rows_.front().size(), 0);
        for (const auto& row : rows_) {
            // Bytes serve as the width here because the texts are Windows-1252, one byte a
            // character.
            for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
        }
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            std::string text(kIndent);
            for (std::size_t c = 0; c < widths.size(); ++c) {
                const std::string& cell = rows_[r][c];
                const std::string padding(widths[c] - cell.size(), ' ');
                if (c > 0) text += "  ";
                // In a column headed "Later", five wide, the figure 12 gets three blanks in front;
                // a left-aligned cell gets its blanks behind.
                text += rightAligned_[c] ? padding + cell : cell + padding;
            }
            // Drops the padding after the last filled cell, such as an empty difference. On a line
            // of blanks alone the search gives npos, and adding 1 wraps to 0, so the whole line is
            // erased.
            text.erase(text.find_last_not_of(' ') + 1);
            lines.push_back({r == 0 ? ChangesLine::Kind::ColumnHeadings : ChangesLine::Kind::Row, std::move(text)});
        }
    }

private:
    std::vector<bool> rightAligned_;
    std::vector<std::vector<std::string>> rows_;
};

// The blank line comes first, which sets each section apart from whatever stands above it. The
// printed report also relies on the Heading kind to forget the previous table's column headings.
void Heading(std::vector<ChangesLine>& lines, std::string_view heading) {
    lines.push_back({ChangesLine::Kind::Blank, ""});
    lines.push_back({ChangesLine::Kind::Heading, std::string(heading)});
}

void NameList(std::vector<ChangesLine>& lines, std::string_view heading, const std::vector<std::string>& names) {
    Heading(lines, heading);
    if (names.empty()) lines.push_back({ChangesLine::Kind::Row, std::string(kIndent) + std::string(kNone)});
    for (const std::string& name : names) lines.push_back({ChangesLine::Kind::Row, std::string(kIndent) + name});
}

void TableSection(std::vector<ChangesLine>& lines, std::string_view heading, const Table& table) {
    Heading(lines, heading);
    // An empty table gives "(none)" without its column headings, so a section never shows headings
    // over nothing.
    if (table.Empty()) {
        lines.push_back({ChangesLine::Kind::Row, std::string(kIndent) + std::string(kNone)});
    } else {
        table.WriteTo(lines);
    }
}

// Earlier, later and difference of one field; a text field has no difference.
std::vector<std::string> ChangeCells(const FieldChange& change) {
    // The empty third cell keeps text rows as long as figure rows, which Table needs.
    if (change.isText) return {change.fromText, change.toText, ""};
    return {std::to_string(change.from), std::to_string(change.to), SignedText(change.Difference())};
}

// Serves cities and networks alike, as both have a name and a list of fields. Each changed field
// is a row that repeats the name, so a city with three changes takes three rows.
template <typename NamedChange>
Table FieldTable(std::string_view nameHeading, const std::vector<NamedChange>& changes) {
    Table table({std::string(nameHeading), "Field", "Earlier", "Later", "Difference"},
                {false, false, true, true, true});
    for (const NamedChange& item : changes) {
        for (const FieldChange& change : item.fields) {
            std::vector<std::string> row{item.name, std::string(change.field)};
            for (std::string& cell : ChangeCells(change)) row.push_back(std::move(cell));
            table.Add(std::move(row));
        }
    }
    return table;
}

// Prefers the turn's number and falls back on the report's own turn text where no number is known.
std::string TurnText(const ComparedTurn& turn) { return turn.turn ? std::to_string(*turn.turn) : turn.turnText; }

} // namespace

std::string ComparedTurnsText(const TurnComparison& comparison) {
    return comparison.to.country + ": turn " + TurnText(comparison.to) + " compared with turn " +
           TurnText(comparison.from);
}

// Only a positive value needs its sign added: a negative one brings its own, and 0 stays bare.
std::string SignedText(Figure value) { return value > 0 ? "+" + std::to_string(value) : std::to_string(value); }

std::vector<ChangesLine> ChangesLines(const TurnComparison& comparison) {
    std::vector<ChangesLine> lines;
    // The title has to be the first line, since the printed report starts from the second and
    // shows the turns in its page header instead.
    lines.push_back({ChangesLine::Kind::Title, ComparedTurnsText(comparison)});
    for (const std::string& warning : comparison.warnings) {
        lines.push_back({ChangesLine::Kind::Row, "Warning: " + warning});
    }
    NameList(lines, "Cities gained", comparison.citiesGained);
    NameList(lines, "Cities lost", comparison.citiesLost);
    TableSection(lines, "Changed cities", FieldTable("City", comparison.citiesChanged));

    Table missed({"City", "Check", "Expected", "Actual"}, {false, false, true, true});
    for (const MissedRecommendation& item : comparison.recommendations) {
        // Both figures are changes, not levels, hence the signs: a BUILD of 3 with security going
        // from 5 to 6 reads "+3" and "+1".
        missed.Add({item.name, std::string(item.kind), SignedText(item.expected), SignedText(item.actual)});
    }
    TableSection(lines, "Recommendations not followed", missed);

    Table national({"Item", "Earlier", "Later", "Difference"}, {false, true, true, true});
    for (const FieldChange& change : comparison.national) {
        // No name column here: the field itself is the first cell, and the three from ChangeCells
        // make up the four columns.
        std::vector<std::string> row{std::string(change.field)};
        for (std::string& cell : ChangeCells(change)) row.push_back(std::move(cell));
        national.Add(std::move(row));
    }
    TableSection(lines, "National changes", national);

    NameList(lines, "Networks gained", comparison.networksGained);
    NameList(lines, "Networks lost", comparison.networksLost);
    TableSection(lines, "Changed networks", FieldTable("Network", comparison.networksChanged));
    return lines;
}

} // namespace zm
