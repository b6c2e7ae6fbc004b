// The IMDL and ADL decision and rows.
#include "defence/ImdlAdlRows.h"

#include <gtest/gtest.h>

namespace zm {
namespace {

// Checks which defence level a city can raise, and how cities become grid rows. PossibleIncrease
// weighs the population against what the present levels need and prefers IMDL when both can rise.
// AddImdlAdlRow puts that answer in the last column and writes a waiting heading before the first
// city that gets a row.
TEST(ImdlAdl, Decisions) {
    struct Case {
        Figure imdl, adl, population;
        DefenceIncrease increase;
    };
    using D = DefenceIncrease;
    // The order is IMDL, ADL, population, result. Levels 3 and 3 need 10 people and the next IMDL
    // level 3 more, so 13 gives IMDL. From 10 to 12 only the free ADL level is left, and 9 is
    // below the need. Levels that add up to 10 allow no increase, whatever the population.
    const Case cases[] = {
        {0, 0, 3, D::Imdl},    {0, 0, 2, D::Adl},   {0, 0, 1, D::Adl},   {3, 3, 13, D::Imdl},
        {3, 3, 10, D::Adl},    {3, 3, 12, D::Adl},  {3, 3, 9, D::None},  {9, 0, 50, D::Imdl},
        {5, 5, 99, D::None},   {4, 5, 90, D::Imdl}, {4, 4, 13, D::None}, // ADL 4 to 5 is not free, unlike 3 to 4
        {2, 5, 9, D::Adl},                                               // ADL 5 to 6 is free
        {10, -1, 60, D::Imdl}, {-2, 0, 5, D::Imdl},                      // levels outside 0..10 need nothing
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PossibleIncrease(c.imdl, c.adl, c.population), c.increase)
            << c.imdl << " " << c.adl << " " << c.population;
    }
}

TEST(ImdlAdl, RowsAndTheOccupiedHeading) {
    Grid grid(5, 2);
    OccupiedHeading occupied{true, "Ruritania"};
    AddImdlAdlRow(DefenceFields{.Name = "xEmpty", .Population = 0}, occupied, grid);
    EXPECT_TRUE(occupied.OccupiedPending); // no row, the heading waits
    AddImdlAdlRow(DefenceFields{.Name = "xTown", .Imdl = 3, .Adl = 3, .Population = 5}, occupied, grid);
    EXPECT_FALSE(occupied.OccupiedPending);
    // The heading follows the blank row 1, the city comes next, and an empty row stays last for
    // the next city to fill. The build cell is empty because 5 people are fewer than the 10 that
    // levels 3 and 3 need.
    EXPECT_EQ(grid.Rows(), (std::vector<std::vector<std::string>>{{"", "", "", "", ""},
                                                                  {"", "", "", "", ""},
                                                                  {"Ruritania", "", "", "", ""},
                                                                  {"xTown", "   5", "   3", "   3", ""},
                                                                  {"", "", "", "", ""}}));
    // Lands in row 4, directly below xTown, since the heading is no longer pending.
    AddImdlAdlRow(DefenceFields{.Name = "xBig", .Population = 3}, occupied, grid);
    EXPECT_EQ(grid.Cell(4, 4), "    IMDL");
    AddImdlAdlRow(DefenceFields{.Name = "xSmall", .Population = 1}, occupied, grid);
    EXPECT_EQ(grid.Cell(4, 5), "     ADL");
}

} // namespace
} // namespace zm
