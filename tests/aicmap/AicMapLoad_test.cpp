// The AIC map as the load leaves it: the map of a report whose cities cannot
// all be placed, the progress of the whole load, and a report without cities.
#include "load/ReportLoader.h"
#include "networks/NetworkPageFill.h"

#include "support/ReportText.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace zm {
namespace {

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(AicMapLoad, UnplaceableCitiesAreListedAfterTheMapAndJoinNoNetwork) {
    // Levels 0 and 4, a link to a missing city, a link cycle and an AIC3 directly
    // under an AIC1.
    const std::string dir = ZM_TEST_DATA_DIR;
    const Pages pages = test::LoadText(ReadBytes(dir + "/aic-unplaceable-cities.txt"));
    EXPECT_EQ(pages.Memo3, Lines(ReadBytes(dir + "/aic-unplaceable-cities.memo3.txt")));
    EXPECT_EQ(pages.ComboBox1, std::vector<std::string>{"Capital"});
    ASSERT_EQ(pages.Networks.size(), 1u);
    // AIR stocks of Capital, Mill and Farm; Orphan's are left out.
    EXPECT_EQ(NetworkPageGrids(pages, 0).StringGrid6.Cell(1, 8), "       11");
}

TEST(AicMapLoad, TheMapPassTakesTheProgressWindowOver) {
    test::RecordingObserver observer;
    PlentyOfMemory memory;
    LoadServices services{observer, memory};
    std::vector<std::string> lines = test::HeadingLines();
    lines.push_back(test::CityLine({.name = "A", .aicLevel = 1}));
    lines.push_back(test::CityLine({.name = "B", .aicLevel = 2, .aicLink = "A"}));
    LoadReportBytes(test::Report(lines), "r", {}, services);
    const std::vector<std::string> tail(observer.events.end() - 14, observer.events.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"gauge 15", "gauge 25", "gauge 40", "gauge 55", "gauge 70", "gauge 80",
                                              "gauge 100", "caption Constructing AIC network map...", "gauge 0",
                                              "gauge 50", "gauge 100", "gauge 0", "caption ", "close"}));
}

TEST(AicMapLoad, AReportWithoutCitiesHasAnEmptyMapAndNoNetworks) {
    const Pages pages = test::LoadText(test::Report(test::HeadingLines()));
    EXPECT_TRUE(pages.Memo3.empty());
    EXPECT_TRUE(pages.ComboBox1.empty());
    EXPECT_TRUE(pages.Networks.empty());
    EXPECT_EQ(pages.ComboBox1Index, -1);
    EXPECT_EQ(pages.StringGrid6, PreparedPages().StringGrid6);
    EXPECT_EQ(pages.StringGrid7, PreparedPages().StringGrid7);
}

} // namespace
} // namespace zm
