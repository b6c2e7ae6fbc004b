// A team of generated countries' reports: which reports make it and why the
// others are left out, and its figures against each report's own explanation
// of them (a route of its own to every figure of the National page).
#include "team/Team.h"

#include "explain/Explain.h"
#include "support/TeamFolder.h"
#include "team/TeamFigures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>

namespace zm {
namespace {

namespace fs = std::filesystem;

using test::TeamFolder;

// Runs the real loader on files on disk, with default options and a progress object that no test
// looks at. The paths may name files or folders.
Team Load(const std::vector<std::string>& paths) {
    PlentyOfMemory memory;
    HistoryProgress quiet;
    return LoadTeam(paths, {}, memory, quiet);
}

// Keyed by file, so a test can ask for one file's reason whatever the order. A file skipped twice
// would keep only its last reason; the order itself has to be checked on team.skipped.
std::map<std::string, std::string> SkippedByFile(const Team& team) {
    std::map<std::string, std::string> skipped;
    for (const SkippedFile& file : team.skipped) skipped[file.file] = file.reason;
    return skipped;
}

// Keeps the order of team.countries, so comparing with a list checks the order as well as the
// names.
std::vector<std::string> CountriesOf(const Team& team) {
    std::vector<std::string> names;
    for (const TeamCountry& country : team.countries) names.push_back(country.Country());
    return names;
}

// Every figure of the team is each country's own, as its explanation ends in
// it, and the team's is their sum, but for the percentage.
void ExpectFiguresOfTheCountries(const Team& team) {
    const std::vector<TeamFigure> figures = TeamFiguresOf(team.countries);
    // A failed ASSERT returns from this helper only, and the calling test goes on. Stopping here
    // matters, since the loops below index by these sizes.
    ASSERT_EQ(figures.size(), NationalPageFigures().size());
    for (const TeamFigure& figure : figures) {
        SCOPED_TRACE(figure.name);
        ASSERT_EQ(figure.countries.size(), team.countries.size());
        Figure sum = 0;
        for (std::size_t c = 0; c < team.countries.size(); ++c) {
            // The expected value comes from the country's facts by way of Explain, not from
            // TeamFiguresOf, so the two have to agree independently. The sum is then built from
            // values already compared.
            const std::optional<Explanation> explained = Explain(team.countries[c].facts, figure.figure);
            ASSERT_TRUE(explained.has_value());
            EXPECT_EQ(figure.countries[c], std::get<Figure>(explained->value)) << team.countries[c].Country();
            sum += figure.countries[c];
        }
        if (figure.figure.field == FigureField::EmploymentPercent) {
            EXPECT_FALSE(figure.team.has_value());
            EXPECT_EQ(figure.whyNoSum, "a percentage is not summed");
        } else {
            // The team's figure is optional, and an empty one equals no number, so this also fails
            // when a total is missing.
            EXPECT_EQ(figure.team, sum);
            EXPECT_EQ(figure.whyNoSum, "");
        }
    }
}

TEST(Team, ThreeCountriesOfOneTurnSideBySideAndSummed) {
    const TeamFolder folder("three");
    // The countries are given out of alphabetical order, so a team sorted by name would fail the
    // check of the order below.
    const std::vector<std::string> files = {folder.Report("v.txt", "Varlandia", 12, 31),
                                            folder.Report("o.txt", "Ostmark", 12, 32),
                                            folder.Report("t.txt", "Tellmark", 12, 33)};
    const Team team = Load(files);
    EXPECT_EQ(team.turn, 12);
    EXPECT_EQ(CountriesOf(team), (std::vector<std::string>{"Varlandia", "Ostmark", "Tellmark"}))
        << "the countries stand in the order their files were given";
    EXPECT_TRUE(team.skipped.empty());
    for (std::size_t c = 0; c < 3; ++c) {
        EXPECT_EQ(team.countries[c].file, files[c]);
        EXPECT_EQ(team.countries[c].errors, 0u);
    }
    ExpectFiguresOfTheCountries(team);

    // The figure names are the catalogue's, in the page's order.
    const std::vector<TeamFigure> figures = TeamFiguresOf(team.countries);
    // Three places, the first, the seventeenth and the last, pin the order without repeating the
    // whole list of names.
    EXPECT_EQ(figures.front().name, "national.stock.MONEY");
    EXPECT_EQ(figures[16].name, "national.consumption.HVY");
    EXPECT_EQ(figures.back().name, "national.sub_bases");

    // Taking a country out changes every total at once.
    const std::vector<TeamFigure> two = TeamFiguresOf(std::span(team.countries).first(2));
    // Both lists have the same figures in the same order, so one index serves both. With countries
    // of 5, 7 and 9 the full total is 21, and without the third it must be 21 - 9 = 12.
    for (std::size_t f = 0; f < figures.size(); ++f) {
        // The percentage has no total in either list; without this skip an empty optional would be
        // read.
        if (!figures[f].team) continue;
        EXPECT_EQ(*two[f].team, *figures[f].team - figures[f].countries[2]) << figures[f].name;
    }

    // Networks stay each country's own.
    EXPECT_EQ(NetworkFigureNames().front(), "stock.HVY");
    EXPECT_EQ(NetworkFigureNames().back(), "cities");
    for (const TeamCountry& country : team.countries) {
        const std::vector<CountryNetwork> networks = NetworksOf(country.facts);
        ASSERT_EQ(networks.size(), country.facts.networks.size());
        for (std::size_t n = 0; n < networks.size(); ++n) {
            ASSERT_EQ(networks[n].figures.size(), NetworkFigureNames().size());
            // The last figure name is "cities", so the last figure of a network must be its number
            // of members.
            EXPECT_EQ(networks[n].figures.back(), static_cast<Figure>(country.facts.networks[n].members.size()));
        }
    }
}

TEST(Team, AnotherTurnAndSecondCopiesAreLeftOutWithTheirReasons) {
    const TeamFolder folder("copies");
    const std::string ostmark = folder.Report("Ostmark-12.txt", "Ostmark", 12, 41);
    const std::string older = folder.Report("Ostmark-12-old.txt", "Ostmark", 12, 42, -60);
    // This copy is the newest of the three, an hour ahead, and still must lose: check errors count
    // before the file's time. Among the two copies without errors, the one an hour older loses.
    const std::string withError = folder.Report("Ostmark-12-fwd.txt", "Ostmark", 12, 43, 60, true);
    const std::string varlandia = folder.Report("Varlandia-12.txt", "Varlandia", 12, 44);
    const std::string earlier = folder.Report("Tellmark-11.txt", "Tellmark", 11, 45);
    // Four reports have turn 12 and one has turn 11, so 12 is the team's turn. The copies of
    // Ostmark are spread among the other files, so that the order of the skipped list can be told
    // from a grouping by country.
    const Team team = Load({older, ostmark, earlier, withError, varlandia});

    EXPECT_EQ(team.turn, 12);
    EXPECT_EQ(CountriesOf(team), (std::vector<std::string>{"Ostmark", "Varlandia"}));
    EXPECT_EQ(team.countries[0].file, ostmark) << "the copy without check errors wins, then the newer file";
    const auto skipped = SkippedByFile(team);
    EXPECT_EQ(skipped.size(), 3u);
    EXPECT_EQ(skipped.at(older), "an older copy of Ostmark's turn 12: " + ostmark + " is used");
    EXPECT_EQ(skipped.at(withError), "a copy with check errors of Ostmark's turn 12: " + ostmark + " is used");
    EXPECT_EQ(skipped.at(earlier), "turn 11; the team's turn is 12");
    EXPECT_EQ(team.skipped.front().file, older) << "named in the order the files were given";
    // The files left out were given as older, earlier, withError, so the copy with errors comes
    // last although it belongs with the first.
    EXPECT_EQ(team.skipped.back().file, withError);
}

TEST(Team, OneReportAloneIsATeam) {
    const TeamFolder folder("alone");
    const Team team = Load({folder.Report("o.txt", "Ostmark", 7, 51)});
    EXPECT_EQ(team.turn, 7);
    ASSERT_EQ(team.countries.size(), 1u);
    // With a single country each sum has one term, so the team's figures equal the country's own.
    ExpectFiguresOfTheCountries(team);
}

TEST(Team, AFolderWithAFileThatIsNoReport) {
    const TeamFolder folder("folder");
    folder.Report("a.txt", "Ostmark", 12, 61);
    folder.Report("b.txt", "Varlandia", 12, 62);
    const std::string notes = folder.Write("notes.txt", "Orders for next turn: hold the line.\n");
    // The folder already brings in a.txt, and the second path names it again. The repeat is
    // reported as skipped while Ostmark stays in the team, so one file can be both used and listed
    // as left out.
    const Team team = Load({folder.Path(), folder.File("a.txt")});
    EXPECT_EQ(CountriesOf(team), (std::vector<std::string>{"Ostmark", "Varlandia"}));
    const auto skipped = SkippedByFile(team);
    EXPECT_EQ(skipped.size(), 2u);
    // rfind from position 0 finds the text only at the very start, so this checks how the message
    // begins and leaves the rest of it open.
    EXPECT_EQ(skipped.at(notes).rfind("Sorry, this file is not a Zolmark! result file.", 0), 0u) << skipped.at(notes);
    EXPECT_EQ(skipped.at(folder.File("a.txt")), "given twice");

    // With no usable report, or no path at all, the result is a team without countries rather than
    // an exception.
    EXPECT_TRUE(Load({notes}).countries.empty());
    EXPECT_TRUE(Load({}).countries.empty());
}

TEST(Team, ACountrysCheckErrorsStayWithItsColumn) {
    const TeamFolder folder("errors");
    const Team team =
        Load({folder.Report("o.txt", "Ostmark", 12, 71), folder.Report("v.txt", "Varlandia", 12, 72, 0, true)});
    ASSERT_EQ(team.countries.size(), 2u);
    // Errors decide only between copies of one country's turn. Varlandia has a single report, so
    // it stays in the team with its error counted, and Ostmark's count is untouched.
    EXPECT_EQ(team.countries[0].errors, 0u);
    EXPECT_EQ(team.countries[1].errors, 1u);
    EXPECT_TRUE(std::any_of(team.countries[1].findings.begin(), team.countries[1].findings.end(),
                            [](const Finding& f) { return f.kind == FindingKind::CtrlZBeforeEnd; }));
}

// The rules of the choice on reports that only have a heading.
TeamReport Report(const std::string& file, const std::string& country, std::optional<Figure> turn, int minute,
                  bool withError = false) {
    // Times are minutes from the file clock's own epoch, not from now, so equal minutes give
    // exactly equal times and the tie case below is a real tie.
    TeamReport report{file, {}, {}, fs::file_time_type() + std::chrono::minutes(minute)};
    report.facts.heading.country = country;
    report.facts.heading.turn = turn;
    // A report without a turn number still has a turn text, which the reason for leaving it out
    // quotes.
    report.facts.heading.turnText = turn ? std::to_string(*turn) : "?";
    if (withError) report.findings.push_back({FindingKind::CtrlZBeforeEnd, 9, 1});
    return report;
}

// Calls ChooseTeam directly on reports built in memory, so each rule is tried without files or a
// load. The expected files are compared in order, the reasons by file.
TEST(Team, TheTurnAndTheCopyChosen) {
    struct Case {
        const char* what;
        std::vector<TeamReport> reports;
        Figure turn;
        std::vector<std::string> files;             // of the countries, in order
        std::map<std::string, std::string> skipped; // file -> reason
    };
    // Each case turns on one rule. Turns 12, 13, 12 give 12 by two to one; 13 and 12 once each
    // give the later, 13. A report without a number takes no part in the vote. Between copies,
    // fewer errors come first, then the later time, minute 9 over minute 1, and at equal times the
    // one given last.
    const std::vector<Case> cases = {
        {"the turn most reports have",
         {Report("a", "A", 12, 0), Report("b", "B", 13, 0), Report("c", "C", 12, 0)},
         12,
         {"a", "c"},
         {{"b", "turn 13; the team's turn is 12"}}},
        {"a tie: the latest turn",
         {Report("a", "A", 13, 0), Report("b", "B", 12, 0)},
         13,
         {"a"},
         {{"b", "turn 12; the team's turn is 13"}}},
        {"a turn that is no number",
         {Report("a", "A", std::nullopt, 0), Report("b", "B", 4, 0)},
         4,
         {"b"},
         {{"a", "its turn \"?\" is not a number"}}},
        {"the newer copy, wherever it stands",
         {Report("new", "A", 5, 9), Report("b", "B", 5, 0), Report("old", "A", 5, 1)},
         5,
         {"new", "b"},
         {{"old", "an older copy of A's turn 5: new is used"}}},
        {"the copy without errors before the newer",
         {Report("errors", "A", 5, 9, true), Report("clean", "A", 5, 1)},
         5,
         {"clean"},
         {{"errors", "a copy with check errors of A's turn 5: clean is used"}}},
        {"both with errors: the newer",
         {Report("old", "A", 5, 1, true), Report("new", "A", 5, 9, true)},
         5,
         {"new"},
         {{"old", "an older copy of A's turn 5: new is used"}}},
        {"as new as each other: the one given later",
         {Report("first", "A", 5, 1), Report("second", "A", 5, 1)},
         5,
         {"second"},
         {{"first", "another copy of A's turn 5: second is used"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second argument stands for what was already skipped before the choice, here a
        // folder, and must come through beside the new reasons.
        const Team team = ChooseTeam(c.reports, {{"folder", "the folder cannot be read"}});
        EXPECT_EQ(team.turn, c.turn);
        std::vector<std::string> files;
        for (const TeamCountry& country : team.countries) files.push_back(country.file);
        EXPECT_EQ(files, c.files);
        std::map<std::string, std::string> skipped = SkippedByFile(team);
        // The index operator adds an empty reason when the folder is missing, so a loss shows up
        // as a failed comparison. The entry is then erased, to leave just the case's own reasons
        // for the exact comparison.
        EXPECT_EQ(skipped["folder"], "the folder cannot be read") << "the files skipped before are kept";
        skipped.erase("folder");
        EXPECT_EQ(skipped, c.skipped);
    }
}

} // namespace
} // namespace zm
