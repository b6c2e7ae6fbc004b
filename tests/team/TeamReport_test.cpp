// The printed Team report on a recording canvas: its title with the countries
// and the turn, the countries with their errors, the table with its Team
// column (in parts when it is too wide, headings repeated on a new page), the
// figure without a sum and the files left out, and its closing message.
#include "team/TeamReport.h"

#include "support/PrintTestSupport.h"
#include "support/TeamFolder.h"
#include "team/TeamText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <regex>

namespace zm {
namespace {

using test::TeamFolder;

Team Load(const std::vector<std::string>& paths) {
    PlentyOfMemory memory;
    HistoryProgress quiet;
    return LoadTeam(paths, {}, memory, quiet);
}

struct PrintedTeam {
    std::vector<std::vector<std::string>> pages; // the trace's lines, page by page
    std::vector<std::string> events;
    std::vector<ReportId> checked;
};

PrintedTeam Print(const Team& team) {
    RecordingCanvas canvas;
    test::RecordingHost host(canvas);
    ReportLayout layout = TeamReportLayout(canvas, host, team);
    PrintTeamReport(layout, team);
    PrintedTeam printed{test::TracePages(canvas.Lines()), {}, host.checked};
    for (const auto& event : host.events) printed.events.push_back(event.text);
    return printed;
}

// The text of a trace line `text X Y "TEXT"`, and the texts of a page's body
// (below its title) in order.
std::string TextOf(const std::string& line) {
    return nlohmann::json::parse(line.substr(line.find('"'))).get<std::string>();
}
std::vector<std::string> BodyTexts(const std::vector<std::string>& page) {
    std::vector<std::string> texts;
    for (const std::string& line : test::TextLines(page)) texts.push_back(TextOf(line));
    texts.erase(texts.begin());
    return texts;
}

// A table line's cells: its texts between runs of two blanks or more.
std::vector<std::string> Cells(const std::string& line) {
    static const std::regex gap("  +");
    return {std::sregex_token_iterator(line.begin(), line.end(), gap, -1), std::sregex_token_iterator()};
}

// The body line that begins with `start`, on any page; "" when none does.
std::string LineStarting(const PrintedTeam& printed, const std::string& start) {
    for (const auto& page : printed.pages)
        for (const std::string& text : BodyTexts(page))
            if (text.starts_with(start)) return text;
    return {};
}

TEST(TeamReport, TheCountriesTheirTableWithTheTeamsSumAndTheFilesLeftOut) {
    const TeamFolder folder("team-report");
    const std::string ostmark = folder.Report("Ostmark-12.txt", "Ostmark", 12, 71);
    const std::string varlandia = folder.Report("Varlandia-12.txt", "Varlandia", 12, 72, 0, true);
    const std::string tellmark = folder.Report("Tellmark-11.txt", "Tellmark", 11, 73);
    const Team team = Load({ostmark, varlandia, tellmark});
    const PrintedTeam printed = Print(team);

    ASSERT_EQ(printed.pages.size(), 2u) << "the 53 figures go on to a second page";
    const std::string title = R"(text 20 30 "Zolmark! Manager:  Team  Ostmark, Varlandia, period 12")";
    for (const auto& page : printed.pages) EXPECT_EQ(test::TextLines(page).front(), title);

    const std::vector<std::string> first = BodyTexts(printed.pages[0]);
    ASSERT_GE(first.size(), 8u);
    EXPECT_EQ(first[0], "Countries");
    EXPECT_EQ(Cells(first[1]), (std::vector<std::string>{"country", "season", "errors", "file"}));
    EXPECT_EQ(Cells(first[2]), (std::vector<std::string>{"Ostmark", "Spring", "0", ostmark}));
    EXPECT_EQ(Cells(first[3]), (std::vector<std::string>{"Varlandia", "Spring", "1", varlandia}));
    // A line too long for the page goes on indented, broken at a blank.
    EXPECT_TRUE(first[4].starts_with("Varlandia's report has 1 error: line ")) << first[4];
    EXPECT_EQ(first[5], "    bytes after it are not read.");
    EXPECT_EQ(first[4] + " " + first[5].substr(4), TeamErrorLine(team.countries[1]));
    EXPECT_EQ(first[6], "National figures");
    const std::vector<std::string> headings{"figure", "Ostmark", "Varlandia (1 error)", "Team"};
    EXPECT_EQ(Cells(first[7]), headings) << "a country's errors on its column";
    EXPECT_TRUE(test::Holds(printed.pages[0], "font Courier New 10 bold"));

    // The team's figure is the countries' sum; a percentage has none, and says why.
    const std::vector<std::string> money = Cells(LineStarting(printed, "national.stock.MONEY "));
    ASSERT_EQ(money.size(), 4u);
    EXPECT_EQ(std::stoll(money[3]), std::stoll(money[1]) + std::stoll(money[2]));
    EXPECT_EQ(Cells(LineStarting(printed, "national.employment_percent ")).size(), 3u);
    EXPECT_EQ(LineStarting(printed, "Team: no sum"),
              "Team: no sum of national.employment_percent: a percentage is not summed");

    // The second page goes on with the table under its column headings, and
    // ends with what was left out.
    const std::vector<std::string> second = BodyTexts(printed.pages[1]);
    ASSERT_GE(second.size(), 3u);
    EXPECT_EQ(Cells(second[0]), headings);
    const auto leftOut = std::find(second.begin(), second.end(), "Left out");
    ASSERT_NE(leftOut, second.end());
    std::string left;
    for (auto line = leftOut + 1; line != second.end(); ++line) left += (left.empty() ? *line : line->substr(3));
    EXPECT_EQ(left, "  " + tellmark + ": turn 11; the team's turn is 12");

    EXPECT_EQ(printed.checked, std::vector<ReportId>{ReportId::Team});
    EXPECT_EQ(printed.events, std::vector<std::string>{"info Please wait, the Team report is being printed..."});
}

TEST(TeamReport, ATableTooWideForALineGoesOnInPartsWithTheTeamLast) {
    const TeamFolder folder("team-report-wide");
    std::vector<std::string> files;
    const std::vector<std::string> names = {"Ostmark", "Varlandia", "Tellmark", "Brunland", "Kessia", "Ulmerland"};
    for (std::size_t i = 0; i < names.size(); ++i)
        files.push_back(folder.Report(names[i] + ".txt", names[i], 12, 60 + i, 0, i == 1));
    const PrintedTeam printed = Print(Load(files));

    std::vector<std::vector<std::string>> parts; // each part's column headings
    std::size_t partHeadings = 0;
    for (const auto& page : printed.pages) {
        const std::vector<std::string> texts = BodyTexts(page);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_LE(texts[i].size(), kTeamLineWidth) << texts[i];
            if (texts[i].starts_with("National figures, part ")) {
                ++partHeadings;
                ASSERT_LT(i + 1, texts.size());
                parts.push_back(Cells(texts[i + 1]));
            }
        }
    }
    ASSERT_GE(parts.size(), 2u);
    EXPECT_EQ(partHeadings, parts.size());
    EXPECT_EQ(LineStarting(printed, "National figures, part 1 of "),
              "National figures, part 1 of " + std::to_string(parts.size()));
    std::vector<std::string> countries;
    for (std::size_t p = 0; p < parts.size(); ++p) {
        ASSERT_GE(parts[p].size(), 2u);
        EXPECT_EQ(parts[p].front(), "figure") << "every part keeps the figure column";
        for (std::size_t c = 1; c < parts[p].size(); ++c) countries.push_back(parts[p][c]);
    }
    EXPECT_EQ(countries, (std::vector<std::string>{"Ostmark", "Varlandia (1 error)", "Tellmark", "Brunland", "Kessia",
                                                   "Ulmerland", "Team"}));
}

} // namespace
} // namespace zm
