// The printed Team report.
#include "team/TeamReport.h"

#include "base/Encoding.h"
#include "printing/TextReport.h"
#include "team/TeamText.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace zm {
namespace {

// As the Changes report: a table of many figures across the page.
constexpr int kTeamFontSize = 10;

using Kind = TextReportLine::Kind;

// A line too long for the page goes on in lines of its own, broken at a blank
// where there is one, each indented under the first.
std::vector<std::string> Wrapped(std::string_view line, std::size_t width) {
    const std::string indent(4, ' ');
    std::vector<std::string> lines;
    std::string_view rest = line;
    while ((lines.empty() ? 0 : indent.size()) + rest.size() > width) {
        const std::size_t room = width - (lines.empty() ? 0 : indent.size());
        std::size_t cut = rest.rfind(' ', room);
        if (cut == std::string_view::npos || rest.find_first_not_of(' ') >= cut) cut = room;
        lines.push_back((lines.empty() ? "" : indent) + std::string(rest.substr(0, cut)));
        rest.remove_prefix(cut);
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    }
    if (lines.empty() || !rest.empty()) lines.push_back((lines.empty() ? "" : indent) + std::string(rest));
    return lines;
}

class ReportLines {
public:
    // The text is UTF-8 until printed.
    void Add(Kind kind, const std::string& text) {
        for (std::string& line : Wrapped(Utf8ToPrintableCp1252(text), kTeamLineWidth))
            lines.push_back({kind, std::move(line)});
    }
    void Blank() { lines.push_back({Kind::Blank, {}}); }
    void Table(const std::vector<TextRow>& rows, const std::vector<bool>& leftAligned) {
        const std::vector<std::string> aligned = AlignedLines(rows, leftAligned);
        for (std::size_t i = 0; i < aligned.size(); ++i) Add(i == 0 ? Kind::ColumnHeadings : Kind::Row, aligned[i]);
    }

    std::vector<TextReportLine> lines;
};

// Notes on a table (a country's errors, a figure without a sum) follow its
// rows; a page they go on to repeats the table's column headings.
std::vector<TextReportLine> TeamReportLines(const Team& team) {
    ReportLines out;
    for (const std::string& warning : team.warnings) out.Add(Kind::Row, "Warning: " + warning);
    if (!team.warnings.empty()) out.Blank();
    out.Add(Kind::Heading, "Countries");
    out.Table(TeamCountryRows(team), kCountryColumnsLeft);
    for (const TeamCountry& country : team.countries)
        if (country.errors > 0) out.Add(Kind::Row, TeamErrorLine(country));
    const TeamTable table = TeamTableOf(team);
    const std::vector<std::vector<std::size_t>> parts = ColumnGroups(table.rows, kTeamLineWidth);
    for (std::size_t part = 0; part < parts.size(); ++part) {
        out.Blank();
        out.Add(Kind::Heading, parts.size() == 1 ? std::string("National figures")
                                                 : "National figures, part " + std::to_string(part + 1) + " of " +
                                                       std::to_string(parts.size()));
        out.Table(ColumnsOf(table.rows, parts[part]), {true});
    }
    for (const std::string& line : table.notSummed) out.Add(Kind::Row, line);
    if (team.skipped.empty()) return out.lines;
    out.Blank();
    out.Add(Kind::Heading, "Left out");
    for (const std::string& line : LeftOutLines(team)) out.Add(Kind::Row, line);
    return out.lines;
}

std::string CountriesText(const Team& team) {
    std::string names;
    for (const TeamCountry& country : team.countries) names += (names.empty() ? "" : ", ") + country.Country();
    return names;
}

} // namespace

ReportLayout TeamReportLayout(Canvas& canvas, ReportHost& host, const Team& team) {
    return ReportLayout(canvas, host, CountriesText(team), std::to_string(team.turn));
}

void PrintTeamReport(ReportLayout& layout, const Team& team) {
    PrintTextReport(layout, ReportId::Team, kTeamFontSize, TeamReportLines(team));
}

} // namespace zm
