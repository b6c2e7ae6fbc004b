// The comparison as aligned text tables.
#include "compare/ChangesText.h"

#include <algorithm>
#include <functional>

namespace zm {
namespace {

// Lays a TurnComparison out as a fixed sequence of lines, each handed on as soon as it is made.
// WriteChangesLines sets the order of the sections and wraps the sink in Lines; the section
// helpers push a heading and then names or a table through it. A Table holds no rows, only a
// function that produces them from the comparison, so the comparison must stay alive and unchanged
// until the call returns. ChangesLines runs the same path with a sink that collects, which keeps
// both forms identical.
constexpr std::string_view kNone = "(none)";
constexpr std::string_view kIndent = "  ";

// Where the lines go, one at a time.
class Lines {
public:
    // Keeps a reference, not a copy: the sink must outlive this object.
    explicit Lines(const ChangesLineSink& sink) : sink_(sink) {}
    void push_back(ChangesLine line) const { sink_(std::move(line)); }

private:
    const ChangesLineSink& sink_;
};

using Row = std::vector<std::string>;
using RowSink = std::function<void(Row)>;

// Columns padded to their widest cell; the figures' columns right-aligned. The
// rows are made twice, once for the widths and once for the lines, and never
// kept: a comparison of many cities has hundreds of thousands of them.
class Table {
public:
    // `rows` must hand over the same rows in the same order each time it is called. Every row
    // needs as many cells as there are headings, and `rightAligned` as many flags, because the
    // cells are indexed by column without a check.
    Table(Row headings, std::vector<bool> rightAligned, std::function<void(const RowSink&)> rows)
        : headings_(std::move(headings)), rightAligned_(std::move(rightAligned)), rows_(std::move(rows)) {}

    // Writes the headings and the rows; false, writing nothing, without a row.
    bool WriteTo(const Lines& lines) const {
        // size() counts bytes, which equals characters here because the texts are Windows-1252.
        // The headings are measured too, so a column is never narrower than its title.
        std::vector<std::size_t> widths(headings_.size(), 0);
        std::size_t count = 0;
        const auto widen = [&](const Row& row) {
            for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
        };
        widen(headings_);
        rows_([&](Row row) {
            widen(row);
            ++count;
        });
        // Decided after the measuring pass and before anything is pushed, so that the caller can
        // write "(none)" in place of the whole table.
        if (count == 0) return false;
        lines.push_back({ChangesLine::Kind::ColumnHeadings, Text(headings_, widths)});
        rows_([&](Row row) { lines.push_back({ChangesLine::Kind::Row, Text(row, widths)}); });
        return true;
    }

private:
    // With widths {5, 3} and the second column right-aligned, the cells "Ab" and "7" become the
    // indent, "Ab" and three blanks, the two-blank gap, then two blanks and "7".
    std::string Text(const Row& row, const std::vector<std::size_t>& widths) const {
        std::string text(kIndent);
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const std::string& cell = row[c];
            // The widths come from the first pass over the same rows, so no cell is wider than its
            // column; otherwise this unsigned subtraction would wrap round to a huge length.
            const std::string padding(widths[c] - cell.size(), ' ');
            if (c > 0) text += "  ";
            text += rightAligned_[c] ? padding + cell : cell + padding;
        }
        // Drops the padding left by a short or empty last cell, such as the difference of a text
        // field. For a line of blanks alone, npos + 1 is 0 and the whole line is erased.
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }

    Row headings_;
    std::vector<bool> rightAligned_;
    std::function<void(const RowSink&)> rows_;
};

void Heading(const Lines& lines, std::string_view heading) {
    lines.push_back({ChangesLine::Kind::Blank, ""});
    lines.push_back({ChangesLine::Kind::Heading, std::string(heading)});
}

void NameList(const Lines& lines, std::string_view heading, const std::vector<std::string>& names) {
    Heading(lines, heading);
    if (names.empty()) lines.push_back({ChangesLine::Kind::Row, std::string(kIndent) + std::string(kNone)});
    for (const std::string& name : names) lines.push_back({ChangesLine::Kind::Row, std::string(kIndent) + name});
}

// The heading goes out first because WriteTo reports that there were no rows only once it has run.
void TableSection(const Lines& lines, std::string_view heading, const Table& table) {
    Heading(lines, heading);
    if (!table.WriteTo(lines)) lines.push_back({ChangesLine::Kind::Row, std::string(kIndent) + std::string(kNone)});
}

// Earlier, later and difference of one field; a text field has no difference.
std::vector<std::string> ChangeCells(const FieldChange& change) {
    // Both cases give three cells, which keeps a row at the five columns of FieldTable or the four
    // of the national table.
    if (change.IsText()) return {change.text->from, change.text->to, ""};
    return {std::to_string(change.from), std::to_string(change.to), SignedText(change.Difference())};
}

// One row for each changed field, the name repeated: a city with three changed fields takes three
// rows, and an item without fields takes none. The returned Table refers to `changes`, so that
// list must outlive it.
template <typename NamedChange>
Table FieldTable(std::string_view nameHeading, const std::vector<NamedChange>& changes) {
    return Table({std::string(nameHeading), "Field", "Earlier", "Later", "Difference"},
                 {false, false, true, true, true}, [&changes](const RowSink& add) {
                     for (const NamedChange& item : changes) {
                         for (const FieldChange& change : item.fields) {
                             Row row{item.name, std::string(change.field)};
                             for (std::string& cell : ChangeCells(change)) row.push_back(std::move(cell));
                             add(std::move(row));
                         }
                     }
                 });
}

// A turn without a number falls back on the turn text of its report.
std::string TurnText(const ComparedTurn& turn) { return turn.turn ? std::to_string(*turn.turn) : turn.turnText; }

} // namespace

// The later turn, `to`, comes first and supplies the country.
std::string ComparedTurnsText(const TurnComparison& comparison) {
    return comparison.to.country + ": turn " + TurnText(comparison.to) + " compared with turn " +
           TurnText(comparison.from);
}

// to_string already writes the minus, so only values above zero need a sign added.
std::string SignedText(Figure value) { return value > 0 ? "+" + std::to_string(value) : std::to_string(value); }

void WriteChangesLines(const TurnComparison& comparison, const ChangesLineSink& sink) {
    const Lines lines(sink);
    lines.push_back({ChangesLine::Kind::Title, ComparedTurnsText(comparison)});
    // Warnings follow the title directly as plain rows, with no heading or blank line of their
    // own.
    for (const std::string& warning : comparison.warnings) {
        lines.push_back({ChangesLine::Kind::Row, "Warning: " + warning});
    }
    NameList(lines, "Cities gained", comparison.citiesGained);
    NameList(lines, "Cities lost", comparison.citiesLost);
    TableSection(lines, "Changed cities", FieldTable("City", comparison.citiesChanged));

    // Expected and actual are both written as signed changes: 3 expected and 0 found reads "+3"
    // and "0".
    const Table missed({"City", "Check", "Expected", "Actual"}, {false, false, true, true}, [&](const RowSink& add) {
        for (const MissedRecommendation& item : comparison.recommendations) {
            add({item.name, std::string(item.kind), SignedText(item.expected), SignedText(item.actual)});
        }
    });
    TableSection(lines, "Recommendations not followed", missed);

    const Table national({"Item", "Earlier", "Later", "Difference"}, {false, true, true, true},
                         [&](const RowSink& add) {
                             for (const FieldChange& change : comparison.national) {
                                 Row row{std::string(change.field)};
                                 for (std::string& cell : ChangeCells(change)) row.push_back(std::move(cell));
                                 add(std::move(row));
                             }
                         });
    TableSection(lines, "National changes", national);

    NameList(lines, "Networks gained", comparison.networksGained);
    NameList(lines, "Networks lost", comparison.networksLost);
    TableSection(lines, "Changed networks", FieldTable("Network", comparison.networksChanged));

    // Projected and actual are stocks, written without a plus; only their difference carries a
    // sign.
    const Table projection({"Stock", "Projected", "Actual", "Difference"}, {false, true, true, true},
                           [&](const RowSink& add) {
                               for (const ProjectedStock& stock : comparison.projection) {
                                   add({stock.figure, std::to_string(stock.projected), std::to_string(stock.actual),
                                        SignedText(stock.Difference())});
                               }
                           });
    TableSection(lines, "Projected against actual", projection);
}

std::vector<ChangesLine> ChangesLines(const TurnComparison& comparison) {
    std::vector<ChangesLine> lines;
    // Keeps every line in memory, unlike passing a sink that writes them straight out.
    WriteChangesLines(comparison, [&](ChangesLine line) { lines.push_back(std::move(line)); });
    return lines;
}

} // namespace zm
