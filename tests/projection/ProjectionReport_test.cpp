// The projection printed on a recording canvas (its title, its sections in
// bold, a page it goes on to repeating the table's headings, its closing
// message) and as CSV, both under the title "Projection — not a game result".
#include "projection/ProjectionReport.h"

#include "projection/Messages.h"
#include "support/PrintTestSupport.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zm {
namespace {

// Runs a golden report through the projection and checks the result in its two forms, printed
// pages and CSV. ProjectionOf turns settings into a plan and projects it; Print sends a printout
// through the same report command as the other reports and splits the recorded trace into pages.
// The printed tests then look at text lines with their positions, while the CSV test walks the
// rows by index, so both depend on the order in which the sections are written.
TurnFacts Golden(const std::string& name) { return test::LoadFacts(test::GoldenReport(name)); }

// The settings are added in order to an empty plan, so with none given the report is projected as
// it stands. What the observer collects is dropped on return.
Projection ProjectionOf(const TurnFacts& facts, const std::vector<std::string>& settings = {}) {
    const FigureCatalogue catalogue(facts);
    ProjectionPlan plan;
    for (const std::string& setting : settings) AddSetting(catalogue, setting, plan);
    CollectingObserver observer;
    PlentyOfMemory memory;
    LoadServices services{observer, memory};
    return Project(facts, plan, services);
}

struct PrintedProjection {
    std::vector<std::vector<std::string>> pages;
    std::vector<std::string> events;
};

// The result of the command is not looked at here; a failed print shows in the pages and events
// that the callers check. The menu mark is checked for each printout.
PrintedProjection Print(const ProjectionPrintout& printout) {
    RecordingCanvas canvas;
    test::RecordingHost host(canvas);
    ReportLayout layout = ProjectionReportLayout(canvas, host, printout);
    RunReportCommand(host, [&] { PrintProjectionReport(layout, printout); });
    PrintedProjection printed{test::TracePages(canvas.Lines()), {}};
    for (const auto& event : host.events) printed.events.push_back(event.text);
    EXPECT_EQ(host.checked, std::vector<ReportId>{ReportId::Projection});
    return printed;
}

TEST(ProjectionReport, PrintsTheProjectionUnderItsTitle) {
    const TurnFacts facts = Golden("sample");
    const FigureCatalogue catalogue(facts);
    const std::string city = catalogue.Name(CityFigure(0, FigureField::Adl));
    const Projection projection = ProjectionOf(facts, {city + "=5"});
    const PrintedProjection printed =
        Print(ProjectionPrintoutOf(facts, projection, catalogue, {"a warning"}, {"city.xGone.adl=3: no such city"}));
    ASSERT_FALSE(printed.pages.empty());
    const std::vector<std::string> texts = test::TextLines(printed.pages[0]);
    ASSERT_GE(texts.size(), 8u);
    // Windows-1252 on the canvas: the dash is its byte, the trace shows it as UTF-8.
    EXPECT_EQ(texts[0], "text 20 30 \"Zolmark! Manager:  Projection \xE2\x80\x94 not a game result  " +
                            facts.heading.country + ", period " + facts.heading.turnText +
                            " projected to turn 8 (Summer)\"");
    EXPECT_EQ(texts[1], R"x(text 20 250 "From turn 7 (Spring) to turn 8 (Summer)")x");
    EXPECT_EQ(texts[2], "text 20 360 \"Edits:\"");
    // Rows are 55 units apart, so the step from 250 to 360 is two rows and leaves one empty
    // between the sections. The edits follow at 415 and 470, and the same gap puts the table's
    // headings at 580.
    EXPECT_EQ(texts[3], "text 20 415 \"  " + city + ": " + std::to_string(facts.cities[0].adl) + " -> 5\"");
    EXPECT_EQ(texts[4], "text 20 470 \"  skipped: city.xGone.adl=3: no such city\"");
    EXPECT_TRUE(texts[5].starts_with("text 20 580 \"Figure ")) << texts[5];
    EXPECT_TRUE(texts[6].starts_with("text 20 635 \"network.Ederford.stock.HVY")) << texts[6];
    EXPECT_TRUE(test::Holds(printed.pages[0], "font Courier New 10 bold"));
    const std::vector<std::string> last = test::TextLines(printed.pages.back());
    // Warnings close the report. Their height depends on how much was printed before them, so only
    // the end of the line is compared.
    EXPECT_TRUE(last.back().ends_with(" \"  a warning\"")) << last.back();
    ASSERT_FALSE(printed.events.empty());
    EXPECT_EQ(printed.events.back(), "info Please wait, the Projection is being printed...");
}

TEST(ProjectionReport, APageItGoesOnToRepeatsTheTablesColumnHeadings) {
    const TurnFacts facts = Golden("many-networks");
    const FigureCatalogue catalogue(facts);
    const ProjectionPrintout printout = ProjectionPrintoutOf(facts, ProjectionOf(facts), catalogue, {});
    const PrintedProjection printed = Print(printout);
    ASSERT_GE(printed.pages.size(), 2u);
    const std::vector<std::string> second = test::TextLines(printed.pages[1]);
    ASSERT_GE(second.size(), 3u);
    EXPECT_TRUE(second[0].starts_with("text 20 30 \"Zolmark! Manager:  Projection")) << second[0];
    // The headings take the first row position, 250, where page one has the line naming the turns;
    // that line is not repeated.
    EXPECT_TRUE(second[1].starts_with("text 20 250 \"Figure ")) << second[1];
}

TEST(ProjectionCsv, CarriesTheTitleAndEveryFigure) {
    const TurnFacts facts = Golden("sample");
    const FigureCatalogue catalogue(facts);
    const Projection projection = ProjectionOf(facts, {"recommended"});
    std::ostringstream csv;
    WriteProjectionCsv(projection, catalogue, csv);
    std::vector<std::string> lines;
    std::istringstream in(csv.str());
    // getline splits at the line feed only, so a row ended by CR LF still carries its carriage
    // return, which is checked and then removed before comparing.
    for (std::string line; std::getline(in, line);) {
        ASSERT_TRUE(line.ends_with('\r')) << line;
        line.pop_back();
        lines.push_back(line);
    }
    ASSERT_GE(lines.size(), 3 + projection.figures.size());
    EXPECT_EQ(lines[0], "Projection \xE2\x80\x94 not a game result");
    EXPECT_EQ(lines[1], "From turn 7 (Spring) to turn 8 (Summer)");
    EXPECT_EQ(lines[2], "figure,now,next,runs_out");
    // The last field is empty because this stock does not run out, but its comma stays, so every
    // figure row has four fields.
    EXPECT_EQ(lines[3], "national.stock.MONEY,557897,555116,");
    for (std::size_t i = 0; i < projection.figures.size(); ++i) {
        const ProjectedFigure& f = projection.figures[i];
        // Null when the figure does not run out within the projection, hence the test before turns
        // is read.
        const StockRunningOut* out = RunningOut(projection, f.figure);
        EXPECT_EQ(lines[3 + i], catalogue.Name(f.figure) + "," + std::to_string(f.now) + "," + std::to_string(f.next) +
                                    "," + (out ? std::to_string(out->turns) : ""));
    }
    // The index just past the figures. An empty line and a heading come first, then one row per
    // edit: with two edits they stand at at + 2 and at + 3, and the next empty line at at + 4.
    std::size_t at = 3 + projection.figures.size();
    EXPECT_EQ(lines[at], "");
    EXPECT_EQ(lines[at + 1], "edit,from,to");
    EXPECT_EQ(lines[at + 2 + projection.edits.size()], "");
    EXPECT_EQ(lines[at + 3 + projection.edits.size()], "not modelled");
    EXPECT_EQ(lines.back(), kPartisansLeft);
}

} // namespace
} // namespace zm
