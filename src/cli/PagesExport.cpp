// The pages as JSON and as plain text.
#include "cli/PagesExport.h"

#include "base/Encoding.h"
#include "networks/NetworkPageFill.h"

#include <algorithm>

namespace zm {

nlohmann::ordered_json GridToJson(const Grid& grid) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (int r = 0; r < grid.RowCount(); ++r) {
        nlohmann::ordered_json cells = nlohmann::ordered_json::array();
        for (int c = 0; c < grid.ColCount(); ++c) cells.push_back(Cp1252ToUtf8(grid.Cell(c, r)));
        rows.push_back(std::move(cells));
    }
    return rows;
}

nlohmann::ordered_json PagesToJson(const Pages& pages, const std::vector<std::string>& warnings) {
    nlohmann::ordered_json json;
    json["caption"] = Cp1252ToUtf8(pages.Caption);
    json["labels"] = {
        {"Label8", Cp1252ToUtf8(pages.Label8)},   {"Label10", Cp1252ToUtf8(pages.Label10)},
        {"Label14", Cp1252ToUtf8(pages.Label14)}, {"Label15", Cp1252ToUtf8(pages.Label15)},
        {"Label16", Cp1252ToUtf8(pages.Label16)}, {"Label18", Cp1252ToUtf8(pages.Label18)},
        {"Label19", Cp1252ToUtf8(pages.Label19)}, {"Label22", Cp1252ToUtf8(pages.Label22)},
    };
    json["grids"] = {
        {"StringGrid1", GridToJson(pages.StringGrid1)}, {"StringGrid2", GridToJson(pages.StringGrid2)},
        {"StringGrid3", GridToJson(pages.StringGrid3)}, {"StringGrid4", GridToJson(pages.StringGrid4)},
        {"StringGrid5", GridToJson(pages.StringGrid5)}, {"StringGrid6", GridToJson(pages.StringGrid6)},
        {"StringGrid7", GridToJson(pages.StringGrid7)}, {"StringGrid8", GridToJson(pages.StringGrid8)},
    };
    nlohmann::ordered_json memo = nlohmann::ordered_json::array();
    for (const auto& line : pages.Memo3) memo.push_back(Cp1252ToUtf8(line));
    json["memo3"] = std::move(memo);
    nlohmann::ordered_json networks = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < pages.Networks.size(); ++i) {
        const NetworkGrids grids = NetworkPageGrids(pages, i);
        networks.push_back({{"name", Cp1252ToUtf8(pages.Networks[i].name)},
                            {"StringGrid6", GridToJson(grids.StringGrid6)},
                            {"StringGrid7", GridToJson(grids.StringGrid7)},
                            {"StringGrid8", GridToJson(grids.StringGrid8)}});
    }
    json["networks"] = std::move(networks);
    nlohmann::ordered_json warningList = nlohmann::ordered_json::array();
    for (const auto& warning : warnings) warningList.push_back(warning);
    json["warnings"] = std::move(warningList);
    return json;
}

namespace {

// Display width of UTF-8 text: one column a code point.
std::size_t DisplayWidth(const std::string& utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void AppendGrid(std::string& out, const Grid& grid) {
    std::vector<std::vector<std::string>> cells;
    std::vector<std::size_t> widths(static_cast<std::size_t>(grid.ColCount()), 0);
    for (int r = 0; r < grid.RowCount(); ++r) {
        auto& decoded = cells.emplace_back();
        for (int c = 0; c < grid.ColCount(); ++c) {
            decoded.push_back(Cp1252ToUtf8(grid.Cell(c, r)));
            widths[static_cast<std::size_t>(c)] =
                std::max(widths[static_cast<std::size_t>(c)], DisplayWidth(decoded.back()));
        }
    }
    for (std::size_t r = 0; r < cells.size(); ++r) {
        std::string line;
        for (std::size_t c = 0; c < cells[r].size(); ++c) {
            if (c > 0) line += " | ";
            line += cells[r][c];
            line.append(widths[c] - DisplayWidth(cells[r][c]), ' ');
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line + "\n";
        if (r == 0) {
            std::string rule;
            for (std::size_t c = 0; c < widths.size(); ++c) {
                if (c > 0) rule += "-+-";
                rule.append(widths[c], '-');
            }
            out += rule + "\n";
        }
    }
}

void AppendHeading(std::string& out, const std::string& title) {
    out += "\n" + title + "\n" + std::string(title.size(), '=') + "\n";
}

} // namespace

std::string PagesToText(const Pages& pages, const std::vector<std::string>& warnings) {
    std::string out = Cp1252ToUtf8(pages.Caption) + "\n";
    for (const auto& warning : warnings) out += "Warning: " + warning + "\n";

    AppendHeading(out, "Partisans & Sec.");
    out += "Security training level: " + Cp1252ToUtf8(pages.Label22) + "\n\n";
    AppendGrid(out, pages.StringGrid1);

    AppendHeading(out, "AIC network map");
    out += "AIC1          AIC2          AIC3\n";
    for (const auto& line : pages.Memo3) out += Cp1252ToUtf8(line) + "\n";

    AppendHeading(out, "IMDL & ADL");
    AppendGrid(out, pages.StringGrid2);

    AppendHeading(out, "National summary");
    out += Cp1252ToUtf8(pages.Label18) + "  " + Cp1252ToUtf8(pages.Label19) + "\n\n";
    AppendGrid(out, pages.StringGrid5);
    out += "\n";
    AppendGrid(out, pages.StringGrid4);
    out += "\n";
    AppendGrid(out, pages.StringGrid3);
    out += "\nEmployment: " + Cp1252ToUtf8(pages.Label8) + " " + Cp1252ToUtf8(pages.Label10) + "\n";
    out += "Bases: Air " + Cp1252ToUtf8(pages.Label14) + ", Naval " + Cp1252ToUtf8(pages.Label15) + ", Subs " +
           Cp1252ToUtf8(pages.Label16) + "\n";

    AppendHeading(out, "Network summary");
    if (pages.Networks.empty()) out += "(no networks)\n";
    for (std::size_t i = 0; i < pages.Networks.size(); ++i) {
        const NetworkGrids grids = NetworkPageGrids(pages, i);
        out += "\nNetwork: " + Cp1252ToUtf8(pages.Networks[i].name) + "\n\n";
        AppendGrid(out, grids.StringGrid7);
        out += "\n";
        AppendGrid(out, grids.StringGrid6);
        out += "\n";
        AppendGrid(out, grids.StringGrid8);
    }
    return out;
}

} // namespace zm
