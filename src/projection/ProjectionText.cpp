// The projection's text and CSV.
#include "projection/ProjectionText.h"

#include "base/CsvField.h"
#include "base/Encoding.h"
#include "projection/Messages.h"

#include <algorithm>
#include <ostream>

namespace zm {
namespace {

// Lays a projection out as lines of text and as CSV. ProjectionLines gives each line a kind, which
// the printed report uses to choose bold type and repeated headings, and sorts the table by how
// soon a stock runs out. WriteProjectionCsv streams the figures in the projection's own order and
// carries neither warnings nor skipped edits. Both get UTF-8 names through NameOf and ask
// RunningOut about each figure, where null leaves the last column empty.
std::string NameOf(const FigureCatalogue& catalogue, const FigureId& figure) {
    return Cp1252ToUtf8(catalogue.Name(figure));
}

// Fills with spaces up to a width counted in characters, on the left when `right` is set. A text
// already wider comes back uncut.
std::string Padded(std::string text, std::size_t width, bool right) {
    // The names' UTF-8 takes more bytes than it shows columns.
    std::size_t columns = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so counting the others counts
    // characters: "é" is two bytes but one column.
    for (const unsigned char c : text) columns += (c & 0xC0) != 0x80 ? 1 : 0;
    // The sizes are unsigned; without the comparison a text wider than the column would wrap round
    // to a huge fill.
    const std::string fill(width > columns ? width - columns : 0, ' ');
    return right ? fill + text : text + fill;
}

std::string FromTo(const Projection& projection) {
    return "From " + ProjectedTurnText(projection.from) + " to " + ProjectedTurnText(projection.to);
}

} // namespace

std::string ProjectedTurnText(const ProjectedTurn& turn) {
    const std::string season = Cp1252ToUtf8(turn.season);
    return turn.turn ? "turn " + std::to_string(*turn.turn) + " (" + season + ")" : season;
}

std::vector<ProjectionLine> ProjectionLines(const Projection& projection, const FigureCatalogue& catalogue,
                                            const std::vector<std::string>& warnings,
                                            const std::vector<std::string>& skipped) {
    using Kind = ProjectionLine::Kind;
    std::vector<ProjectionLine> lines;
    lines.push_back({Kind::Title, std::string(kProjectionTitle)});
    lines.push_back({Kind::Row, FromTo(projection)});
    lines.push_back({Kind::Blank, ""});
    lines.push_back({Kind::Heading, std::string("Edits:") + (projection.edits.empty() ? " none" : "")});
    for (const EditMade& edit : projection.edits) {
        lines.push_back({Kind::Row, "  " + NameOf(catalogue, edit.figure) + ": " + std::to_string(edit.from) + " -> " +
                                        std::to_string(edit.to)});
    }
    for (const std::string& edit : skipped) lines.push_back({Kind::Row, "  skipped: " + edit});

    // Pointers are sorted instead of the figures, which leaves the projection's order alone.
    std::vector<const ProjectedFigure*> rows;
    for (const ProjectedFigure& f : projection.figures) rows.push_back(&f);
    auto turnsOf = [&](const ProjectedFigure* f) {
        const StockRunningOut* runsOut = RunningOut(projection, f->figure);
        // A figure that does not run out ranks one past the last projected turn, and so behind the
        // stocks that do.
        return runsOut != nullptr ? runsOut->turns : kProjectionTurns + 1;
    };
    // The sort must be stable to keep the projection's order among equals: figures running out
    // after 3, never, 0 and never come out as 0, 3 and then the two others in their old order.
    std::stable_sort(rows.begin(), rows.end(), [&](auto* a, auto* b) { return turnsOf(a) < turnsOf(b); });
    std::size_t nameWidth = std::string_view("Figure").size();
    // Measured in bytes, which is never less than the characters shown, so each name fits its
    // column.
    for (const ProjectedFigure* f : rows) nameWidth = std::max(nameWidth, NameOf(catalogue, f->figure).size());
    lines.push_back({Kind::Blank, ""});
    lines.push_back({Kind::ColumnHeadings, Padded("Figure", nameWidth, false) + "  " + Padded("Now", 12, true) + "  " +
                                               Padded("Next", 12, true) + "  Runs out"});
    for (const ProjectedFigure* f : rows) {
        std::string row = Padded(NameOf(catalogue, f->figure), nameWidth, false) + "  " +
                          Padded(std::to_string(f->now), 12, true) + "  " + Padded(std::to_string(f->next), 12, true);
        // Only the count 1 takes the singular: "after 1 turn", but "after 0 turns" for a stock
        // below 0 at the next turn's start.
        if (const StockRunningOut* runsOut = RunningOut(projection, f->figure)) {
            row += "  after " + std::to_string(runsOut->turns) + (runsOut->turns == 1 ? " turn" : " turns");
        }
        lines.push_back({Kind::Row, row});
    }
    lines.push_back({Kind::Blank, ""});
    lines.push_back({Kind::Heading, "Not modelled:"});
    for (const std::string& text : projection.notModelled) lines.push_back({Kind::Row, "  " + text});
    // The warnings bring their blank line and heading with them, so nothing is added when there
    // are none.
    if (!warnings.empty()) {
        lines.push_back({Kind::Blank, ""});
        lines.push_back({Kind::Heading, "Warnings:"});
        for (const std::string& warning : warnings) lines.push_back({Kind::Row, "  " + warning});
    }
    return lines;
}

void WriteProjectionCsv(const Projection& projection, const FigureCatalogue& catalogue, std::ostream& out) {
    // Names and free text pass through CsvField, while numbers are written bare.
    out << CsvField(kProjectionTitle) << "\r\n" << CsvField(FromTo(projection)) << "\r\n";
    out << "figure,now,next,runs_out\r\n";
    for (const ProjectedFigure& f : projection.figures) {
        out << CsvField(NameOf(catalogue, f.figure)) << ',' << f.now << ',' << f.next << ',';
        // Empty and 0 differ here: empty means the stock is not found to run out, 0 that it is
        // below 0 as the next turn starts.
        if (const StockRunningOut* runsOut = RunningOut(projection, f.figure)) out << runsOut->turns;
        out << "\r\n";
    }
    // An empty line parts the tables, which have different columns, so a reader has to take each
    // block by itself.
    out << "\r\nedit,from,to\r\n";
    for (const EditMade& edit : projection.edits) {
        out << CsvField(NameOf(catalogue, edit.figure)) << ',' << edit.from << ',' << edit.to << "\r\n";
    }
    out << "\r\nnot modelled\r\n";
    for (const std::string& text : projection.notModelled) out << CsvField(text) << "\r\n";
}

} // namespace zm
