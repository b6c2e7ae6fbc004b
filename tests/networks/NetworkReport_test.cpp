// The network summary report and its print loop on a recording canvas.
#include "networks/NetworkReport.h"

#include "support/FailingCanvas.h"
#include "support/PrintTestSupport.h"

#include <gtest/gtest.h>

namespace zm {
namespace {

// Networks whose cells carry their own name, so every printed cell shows
// which network it came from.
Pages NetworkPages(const std::vector<std::string>& names) {
    Pages pages;
    pages.CountryName = "Bravonia";
    pages.TurnText = " 7";
    for (std::size_t i = 0; i < names.size(); ++i) {
        NetworkPage network;
        network.name = names[i];
        // Stocks of ten digits, one more than the report prints: 100000000i0 prints as 100000000i.
        const auto tag = static_cast<std::int64_t>(i);
        // The last digit is the one that gets cut, so the tag is multiplied by 10 to stay visible:
        // network 1 holds 1000000010 and prints 100000001.
        network.Stocks.fill(1'000'000'000 + 10 * tag);
        // Balance counts its columns from 0, while column 0 of the grid holds headings, so
        // Balance[3] is column 4 of StringGrid7.
        network.Balance[3].fill(2000 + tag);   // the need:     "   200i"
        network.Factories[1].fill(3000 + tag); // the production: "     300i"
        pages.Networks.push_back(network);
        // The combo box and the networks are filled in step, because a position in one is used as
        // the index into the other.
        pages.ComboBox1.push_back(names[i]);
    }
    // Puts the first network into the page grids, as a load does. It has to follow the loop, since
    // it reads the networks just added.
    SelectNetworkPage(pages, 0);
    return pages;
}

// What one print run leaves behind: the canvas trace, the host's messages, the positions passed to
// the callback in order, and the reports the host was asked about.
struct LoopRun {
    test::FailingCanvas canvas;
    std::vector<test::RecordingHost::Event> events;
    std::vector<int> shown;
    std::vector<ReportId> checked;
};

// Prints the chosen positions the way the command does. With failNewPage at 0 no page fails; 1
// makes the first request for a further page fail.
LoopRun PrintNetworks(Pages& pages, const std::vector<int>& chosen, int failNewPage = 0) {
    LoopRun run;
    run.canvas.FailNewPage = failNewPage;
    test::RecordingHost host(run.canvas);
    ReportLayout layout(run.canvas, host, pages);
    // RunReportCommand turns a failure inside the loop into an error event of the host, so a
    // failing run still returns here and its trace can be examined.
    RunReportCommand(host, [&] {
        PrintNetworkSummary(layout, pages, chosen, [&](int position) { run.shown.push_back(position); });
    });
    // The host is local, so its records are copied out before it goes.
    run.events = host.events;
    run.checked = host.checked;
    EXPECT_FALSE(host.Busy());
    return run;
}

// Compares only the start of the traced line, so whatever follows the title's fixed words does not
// matter. The y tells the halves of a page apart: 30 for the upper, 30 + 1500 = 1530 for the
// lower.
bool HasTitle(const std::vector<std::string>& page, int y) {
    return std::any_of(page.begin(), page.end(), [&](const std::string& line) {
        return line.starts_with("text 20 " + std::to_string(y) + " \"Zolmark! Manager:  Network Summary");
    });
}

TEST(NetworkReport, ThreeNetworksTwoPagesTitleOnEachUpperHalf) {
    Pages pages = NetworkPages({"Doraora", "Ederford", "Faloora", "Norenby"});
    // Only the index is set here; the grids still show network 0. That lets the last checks tell a
    // real restore, which refills the grids, from one that merely puts the index back.
    pages.ComboBox1Index = 3;
    const LoopRun run = PrintNetworks(pages, {0, 1, 2});
    const auto& lines = run.canvas.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "begin"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "end"), 1);
    EXPECT_EQ(lines.back(), "end");
    const auto printed = test::TracePages(lines);
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_TRUE(HasTitle(printed[0], 30));
    EXPECT_FALSE(HasTitle(printed[0], 1530));
    EXPECT_TRUE(HasTitle(printed[1], 30));
    // The upper network, the lower one 1500 units down, then the third.
    EXPECT_TRUE(test::Holds(printed[0], "rect 10 120 2100 200"));
    // Each figure names its network by its last digit: 2000 is network 0 in the upper half, while
    // 100000001 and 3001 below belong to network 1 in the lower half.
    EXPECT_TRUE(test::Holds(printed[0], "text 1750 250 \"   2000\""));
    EXPECT_TRUE(test::Holds(printed[0], "font Courier New 12 bold"));
    EXPECT_TRUE(test::Holds(printed[0], "text 920 1235 \"  >> Network:    Doraora <<\""));
    EXPECT_TRUE(test::Holds(printed[0], "rect 10 1620 2100 1700"));
    EXPECT_TRUE(test::Holds(printed[0], "text 350 2245 \"100000001\""));
    EXPECT_TRUE(test::Holds(printed[0], "text 1680 2570 \"     3001\""));
    EXPECT_TRUE(test::Holds(printed[0], "text 920 2735 \"  >> Network:    Ederford <<\""));
    // The third network starts again at the upper position, so its name is at 1235 and not at
    // 2735.
    EXPECT_TRUE(test::Holds(printed[1], "text 920 1235 \"  >> Network:    Faloora <<\""));
    EXPECT_TRUE(test::Holds(printed[1], "rect 10 620 750 700"));
    EXPECT_TRUE(test::Holds(printed[1], "rect 900 620 2100 700"));
    // One closing message, right after the first network was drawn.
    ASSERT_EQ(run.events.size(), 1u);
    EXPECT_EQ(run.events[0].text, "info Please wait, the Network summary is being printed...");
    const auto firstName = std::find(lines.begin(), lines.end(), "text 920 1235 \"  >> Network:    Doraora <<\"");
    // The name's index counts from 0, so index + 1 lines exist once it is written. The 2 therefore
    // allows exactly one more canvas line before the message appears.
    EXPECT_EQ(run.events[0].canvasLines, static_cast<std::size_t>(firstName - lines.begin()) + 2);
    // Each network shown in turn, then the one shown before.
    EXPECT_EQ(run.shown, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(pages.ComboBox1Index, 3);
    // 2003 is the need of network 3, so the grids were filled again for the restored selection.
    EXPECT_EQ(pages.StringGrid7.Cell(4, 1), "   2003");
    EXPECT_EQ(run.checked.size(), 3u);
}

TEST(NetworkReport, NetworksAreChosenByPosition) {
    Pages pages = NetworkPages({"Twin", "Twin"});
    // The networks print in the order given, not in list order. A lookup by name would find the
    // same Twin twice and print equal figures in both halves.
    const LoopRun run = PrintNetworks(pages, {1, 0});
    const auto printed = test::TracePages(run.canvas.Lines());
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_TRUE(test::Holds(printed[0], "text 1750 250 \"   2001\""));
    EXPECT_TRUE(test::Holds(printed[0], "text 1750 1750 \"   2000\""));
}

TEST(NetworkReport, OneNetworkOnePageAndNoneNothing) {
    Pages pages = NetworkPages({"Doraora", "Ederford"});
    const LoopRun one = PrintNetworks(pages, {1});
    EXPECT_EQ(test::TracePages(one.canvas.Lines()).size(), 1u);
    EXPECT_EQ(one.canvas.Lines().back(), "end");
    EXPECT_EQ(one.events.size(), 1u);
    const LoopRun none = PrintNetworks(pages, {});
    // With nothing chosen not even "begin" is traced, so no print job is opened and no message is
    // shown.
    EXPECT_TRUE(none.canvas.Lines().empty());
    EXPECT_TRUE(none.events.empty());
    EXPECT_EQ(pages.ComboBox1Index, 0);
}

TEST(NetworkReport, AnErrorStopsTheLoopHandsOverThePagesAndRestoresTheSelection) {
    Pages pages = NetworkPages({"Doraora", "Ederford", "Faloora"});
    // The page after the second network cannot be started.
    const LoopRun run = PrintNetworks(pages, {0, 1, 2}, 1);
    const auto& lines = run.canvas.Lines();
    // The job is still ended after the failure, so the page holding the first two networks is
    // handed over.
    EXPECT_EQ(lines.back(), "end");
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(),
                             [](const std::string& line) { return line.find("Faloora") != std::string::npos; }));
    // The waiting message comes after the first network, well before the page that fails, so it
    // precedes the error.
    ASSERT_EQ(run.events.size(), 2u);
    EXPECT_EQ(run.events[0].text, "info Please wait, the Network summary is being printed...");
    EXPECT_EQ(run.events[1].text, "error The device failed.");
    EXPECT_EQ(pages.ComboBox1Index, 0);
    // The callback also runs for the restored position, which keeps whoever listens in step after
    // an error.
    EXPECT_EQ(run.shown.back(), 0);
}

TEST(NetworkReport, AJobThatCannotBeOpenedStillRestoresTheSelection) {
    Pages pages = NetworkPages({"Doraora", "Ederford"});
    test::FailingCanvas canvas;
    // Set before the command runs, since this failure comes at the very start of the job;
    // PrintNetworks has no parameter for it, so the run is built by hand.
    canvas.FailBeginJob = "No printer is installed.";
    test::RecordingHost host(canvas);
    ReportLayout layout(canvas, host, pages);
    // The callback is left out here, so the restore has to work without one. A false result means
    // the command ended in an error.
    EXPECT_FALSE(RunReportCommand(host, [&] { PrintNetworkSummary(layout, pages, {1, 0}); }));
    EXPECT_TRUE(canvas.Lines().empty());
    ASSERT_EQ(host.events.size(), 1u);
    EXPECT_EQ(host.events[0].text, "error No printer is installed.");
    EXPECT_EQ(pages.ComboBox1Index, 0);
    EXPECT_EQ(pages.StringGrid7.Cell(4, 1), "   2000");
}

} // namespace
} // namespace zm
