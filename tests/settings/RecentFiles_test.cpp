// The recent-file list: a new name shifts the list, a listed one keeps its order.
#include "settings/RecentFiles.h"

#include <gtest/gtest.h>

namespace zm {
namespace {

// Two tables of cases drive the list functions. Each row holds the two recent names, the name
// passed in, the names expected afterwards and the expected return value. A test builds five
// settings lines from the row with MakeSettings, makes one call and compares the lines in place.
// The most recent name is in Lines[3], the older one in Lines[4], and "(empty)" fills a place
// without a file.
struct RecentCase {
    const char* name;
    std::string recent1, recent2, loaded;
    std::string after1, after2;
    bool changed;
};

class AddRecentFileTest : public ::testing::TestWithParam<RecentCase> {};

TEST_P(AddRecentFileTest, UpdatesLinesFourAndFive) {
    const RecentCase& c = GetParam();
    SettingsLines settings = MakeSettings(15, c.recent1, c.recent2);
    // A text other than the usual heading shows that the call leaves line three as it finds it.
    settings.Lines[2] = "[files, as the player left them]";
    // The result is false when the name is already in either place, and then both names must stay
    // as they were.
    EXPECT_EQ(AddRecentFile(settings, c.loaded), c.changed);
    EXPECT_EQ(settings.Lines[0], "[AIR FACTORIES]");
    EXPECT_EQ(settings.Lines[1], "15");
    EXPECT_EQ(settings.Lines[2], "[files, as the player left them]");
    EXPECT_EQ(settings.Lines[3], c.after1);
    EXPECT_EQ(settings.Lines[4], c.after2);
}

// With /r/B and /r/A listed, /r/C takes the first place, /r/B moves to the second and /r/A drops
// off.
INSTANTIATE_TEST_SUITE_P(
    Loads, AddRecentFileTest,
    ::testing::Values(RecentCase{"FirstFile", "(empty)", "(empty)", "/r/A", "/r/A", "(empty)", true},
                      RecentCase{"NewFileDropsTheOldest", "/r/B", "/r/A", "/r/C", "/r/C", "/r/B", true},
                      RecentCase{"MostRecentAgain", "/r/B", "/r/A", "/r/B", "/r/B", "/r/A", false},
                      // A, B, then A again: A stays second, the list is not reordered.
                      RecentCase{"OlderOfTheTwoKeepsItsPlace", "/r/B", "/r/A", "/r/A", "/r/B", "/r/A", false},
                      RecentCase{"LetterCaseCounts", "/r/turn", "(empty)", "/r/TURN", "/r/TURN", "/r/turn", true},
                      RecentCase{"TheWholeNameCounts", "/r/turn12", "(empty)", "/r/turn1", "/r/turn1", "/r/turn12",
                                 true}),
    [](const auto& row) { return std::string(row.param.name); });

struct RemoveCase {
    const char* name;
    std::string recent1, recent2, gone;
    std::string after1, after2;
    bool changed;
};

class RemoveRecentFileTest : public ::testing::TestWithParam<RemoveCase> {};

TEST_P(RemoveRecentFileTest, TakesTheNameOffAndKeepsTheOtherFirst) {
    const RemoveCase& c = GetParam();
    SettingsLines settings = MakeSettings(10, c.recent1, c.recent2);
    // False means that the name was in neither place.
    EXPECT_EQ(RemoveRecentFile(settings, c.gone), c.changed);
    EXPECT_EQ(settings.Lines[1], "10");
    EXPECT_EQ(settings.Lines[3], c.after1);
    EXPECT_EQ(settings.Lines[4], c.after2);
}

// Taking off the first name moves the second up, so /r/B, /r/A without /r/B becomes /r/A,
// "(empty)". Names match by exact letter case: /r/b does not remove /r/B.
INSTANTIATE_TEST_SUITE_P(Gone, RemoveRecentFileTest,
                         ::testing::Values(RemoveCase{"MostRecent", "/r/B", "/r/A", "/r/B", "/r/A", "(empty)", true},
                                           RemoveCase{"Older", "/r/B", "/r/A", "/r/A", "/r/B", "(empty)", true},
                                           RemoveCase{"OnlyOne", "/r/B", "(empty)", "/r/B", "(empty)", "(empty)", true},
                                           RemoveCase{"NotListed", "/r/B", "/r/A", "/r/b", "/r/B", "/r/A", false}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace zm
