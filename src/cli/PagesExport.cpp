// The pages as JSON and as plain text.
#include "cli/PagesExport.h"

#include "base/Encoding.h"
#include "cli/CheckMode.h"
#include "export/JsonTables.h"
#include "networks/NetworkPageFill.h"

#include <algorithm>
#include <ostream>
#include <utility>

namespace zm {

namespace {

// Turns a turn's pages into JSON or into aligned plain text, decoding the pages' Windows-1252
// texts to UTF-8 as they are written. WritePagesMembers emits the keys both JSON entry points
// share and leaves opening and closing the object to them, so WriteTurnJson can append the
// findings and the tables. The text form has its own path, through AppendHeading and AppendGrid.
// Both forms ask NetworkPageGrids for one network's grids at a time, in the order of
// pages.Networks. A grid becomes an array of rows, and Cell takes the column first, then the row.
void WriteGrid(JsonWriter& json, const Grid& grid) {
    json.BeginArray();
    for (int r = 0; r < grid.RowCount(); ++r) {
        json.BeginArray();
        for (int c = 0; c < grid.ColCount(); ++c) json.String(Cp1252ToUtf8(grid.Cell(c, r)));
        json.EndArray();
    }
    json.EndArray();
}

// Only the value is decoded; the key goes out as it stands, so it must already be plain ASCII or
// UTF-8.
void WriteText(JsonWriter& json, std::string_view key, std::string_view cp1252) {
    json.Key(key);
    json.String(Cp1252ToUtf8(cp1252));
}

// The keys appear in the order of the list. Each pointer is dereferenced unchecked, so it must be
// non-null and its grid must live until the call returns.
void WriteGrids(JsonWriter& json, std::initializer_list<std::pair<std::string_view, const Grid*>> grids) {
    for (const auto& [name, grid] : grids) {
        json.Key(name);
        WriteGrid(json, *grid);
    }
}

} // namespace

// Needs an object already open on the writer and leaves it open, so a caller may add keys of its
// own before it calls EndObject.
void WritePagesMembers(JsonWriter& json, const Pages& pages, const std::vector<std::string>& warnings) {
    WriteText(json, "caption", pages.Caption);
    json.Key("labels");
    json.BeginObject();
    for (const LabelName label : kLabelNames) WriteText(json, NameOf(label), LabelOf(pages, label));
    json.EndObject();
    json.Key("grids");
    json.BeginObject();
    for (const GridName grid : kGridNames) {
        json.Key(NameOf(grid));
        WriteGrid(json, GridOf(pages, grid));
    }
    json.EndObject();
    json.Key("memo3");
    json.BeginArray();
    // Each line of the memo stays one array element, so an empty memo gives an empty array and the
    // key is still there.
    for (const auto& line : pages.Memo3) json.String(Cp1252ToUtf8(line));
    json.EndArray();
    json.Key("networks");
    json.BeginArray();
    for (std::size_t i = 0; i < pages.Networks.size(); ++i) {
        // One network's grids at a time: they are made for it and dropped.
        const NetworkGrids grids = NetworkPageGrids(pages, i);
        json.BeginObject();
        WriteText(json, "name", pages.Networks[i].name);
        WriteGrids(json, {{NameOf(GridName::StringGrid6), &grids.StringGrid6},
                          {NameOf(GridName::StringGrid7), &grids.StringGrid7},
                          {NameOf(GridName::StringGrid8), &grids.StringGrid8}});
        json.EndObject();
    }
    json.EndArray();
    json.Key("warnings");
    json.BeginArray();
    // Warnings are not passed through Cp1252ToUtf8 as the page texts are: they have to arrive as
    // UTF-8, and decoding them a second time would garble every letter outside ASCII.
    for (const auto& warning : warnings) json.String(warning);
    json.EndArray();
}

void WritePagesJson(const Pages& pages, const std::vector<std::string>& warnings, std::ostream& out) {
    JsonWriter json(out);
    json.BeginObject();
    WritePagesMembers(json, pages, warnings);
    json.EndObject();
    out << "\n";
}

void WriteTurnJson(const LoadedTurn& turn, const std::vector<std::string>& warnings, std::ostream& out) {
    JsonWriter json(out);
    json.BeginObject();
    WritePagesMembers(json, turn.pages, warnings);
    // These keys join the object that WritePagesMembers has been filling, so they must be written
    // before EndObject.
    json.Key("findings");
    WriteFindingsJson(json, turn.findings);
    json.Key("data");
    WriteJsonTables(turn.facts, json);
    json.EndObject();
    out << "\n";
}

namespace {

// Display width of UTF-8 text: one column a code point.
std::size_t DisplayWidth(const std::string& utf8) {
    // Counts the bytes that do not continue a character, those whose top two bits are not 10. An é
    // is the bytes C3 A9: C3 counts, A9 does not, so the width is 1 where size() would give 2.
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Two passes over the grid: the columns' widths, then the lines; a cell is
// decoded in each, so no copy of the grid is kept.
void AppendGrid(std::ostream& out, const Grid& grid) {
    std::vector<std::size_t> widths(static_cast<std::size_t>(grid.ColCount()), 0);
    for (int r = 0; r < grid.RowCount(); ++r) {
        for (int c = 0; c < grid.ColCount(); ++c) {
            auto& width = widths[static_cast<std::size_t>(c)];
            // Measured on the decoded text, the same form the second pass prints; a column whose
            // cells are all empty keeps width 0.
            width = std::max(width, DisplayWidth(Cp1252ToUtf8(grid.Cell(c, r))));
        }
    }
    std::string line;
    for (int r = 0; r < grid.RowCount(); ++r) {
        line.clear();
        for (int c = 0; c < grid.ColCount(); ++c) {
            if (c > 0) line += " | ";
            const std::string cell = Cp1252ToUtf8(grid.Cell(c, r));
            line += cell;
            // The subtraction is unsigned and cannot wrap, because the first pass took the maximum
            // over these same cells. In a column 5 wide, a cell "abc" gets 2 spaces. Measuring the
            // cell differently here than above would break this.
            line.append(widths[static_cast<std::size_t>(c)] - DisplayWidth(cell), ' ');
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out << line << "\n";
        // Row 0 is treated as the header and gets a rule below it. "-+-" is as wide as " | ", so
        // each + falls under a bar: widths 3 and 2 give "----+---". A grid without rows prints
        // nothing at all.
        if (r == 0) {
            std::string rule;
            for (std::size_t c = 0; c < widths.size(); ++c) {
                if (c > 0) rule += "-+-";
                rule.append(widths[c], '-');
            }
            out << rule << "\n";
        }
    }
}

// The underline is as long as the title in bytes, which matches what is seen only while titles are
// plain ASCII.
void AppendHeading(std::ostream& out, const std::string& title) {
    out << "\n" << title << "\n" << std::string(title.size(), '=') << "\n";
}

} // namespace

void WritePagesText(const Pages& pages, const std::vector<std::string>& warnings, std::ostream& out) {
    out << Cp1252ToUtf8(pages.Caption) << "\n";
    for (const auto& warning : warnings) out << "Warning: " << warning << "\n";

    AppendHeading(out, "Partisans & Sec.");
    out << "Security training level: " << Cp1252ToUtf8(pages.Label22) << "\n\n";
    AppendGrid(out, pages.StringGrid1);

    AppendHeading(out, "AIC network map");
    // These titles are spaced by hand, 14 columns apart, and the memo's lines follow unpadded, so
    // the two line up only through the spacing the lines already carry.
    out << "AIC1          AIC2          AIC3\n";
    for (const auto& line : pages.Memo3) out << Cp1252ToUtf8(line) << "\n";

    AppendHeading(out, "IMDL & ADL");
    AppendGrid(out, pages.StringGrid2);

    AppendHeading(out, "National summary");
    out << Cp1252ToUtf8(pages.Label18) << "  " << Cp1252ToUtf8(pages.Label19) << "\n\n";
    AppendGrid(out, pages.StringGrid5);
    out << "\n";
    AppendGrid(out, pages.StringGrid4);
    out << "\n";
    AppendGrid(out, pages.StringGrid3);
    out << "\nEmployment: " << Cp1252ToUtf8(pages.Label8) << " " << Cp1252ToUtf8(pages.Label10) << "\n";
    out << "Bases: Air " << Cp1252ToUtf8(pages.Label14) << ", Naval " << Cp1252ToUtf8(pages.Label15) << ", Subs "
        << Cp1252ToUtf8(pages.Label16) << "\n";

    AppendHeading(out, "Network summary");
    if (pages.Networks.empty()) out << "(no networks)\n";
    for (std::size_t i = 0; i < pages.Networks.size(); ++i) {
        const NetworkGrids grids = NetworkPageGrids(pages, i);
        out << "\nNetwork: " << Cp1252ToUtf8(pages.Networks[i].name) << "\n\n";
        AppendGrid(out, grids.StringGrid7);
        out << "\n";
        AppendGrid(out, grids.StringGrid6);
        out << "\n";
        AppendGrid(out, grids.StringGrid8);
    }
}

} // namespace zm
