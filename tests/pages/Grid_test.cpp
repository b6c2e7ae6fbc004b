// The grid cells: every length of text, in place or on the heap, kept as
// written through copies, moves, rewrites and a cell's own text.
#include "pages/Pages.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

namespace zm {
namespace {

std::string TextOfLength(std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text.push_back(static_cast<char>('a' + i % 26));
    return text;
}

TEST(Grid, CellsKeepTextsOfEveryLength) {
    Grid grid(2, 1);
    for (std::size_t n = 0; n <= 40; ++n) {
        const std::string text = TextOfLength(n);
        grid.SetCell(0, 0, text);
        grid.SetCell(1, 0, grid.Cell(0, 0)); // from another cell
        grid.SetCell(0, 0, grid.Cell(0, 0)); // from its own text
        EXPECT_EQ(grid.Cell(0, 0), text) << n;
        EXPECT_EQ(grid.Cell(1, 0), text) << n;
        Grid copy = grid;
        Grid moved = std::move(copy);
        EXPECT_EQ(moved.Cell(1, 0), text) << n;
        EXPECT_EQ(moved, grid);
    }
    // A long text replaced by a short one, and the other way round.
    grid.SetCell(0, 0, TextOfLength(30));
    grid.SetCell(0, 0, "short");
    EXPECT_EQ(grid.Cell(0, 0), "short");
    grid.SetCell(0, 0, TextOfLength(30));
    EXPECT_EQ(grid.Cell(0, 0), TextOfLength(30));
}

TEST(Grid, AppendedRowsKeepTheirCellsAsTheGridGrows) {
    Grid grid(3, 1);
    for (int r = 0; r < 1000; ++r) {
        grid.AppendRow({TextOfLength(static_cast<std::size_t>(r % 30)), std::to_string(r)});
    }
    ASSERT_EQ(grid.RowCount(), 1001);
    for (int r = 0; r < 1000; ++r) {
        EXPECT_EQ(grid.Cell(0, r), TextOfLength(static_cast<std::size_t>(r % 30)));
        EXPECT_EQ(grid.Cell(1, r), std::to_string(r));
        EXPECT_EQ(grid.Cell(2, r), "");
    }
    EXPECT_EQ(grid.Cell(0, 1000), "");
    EXPECT_EQ(grid.Cell(5, 0), ""); // outside the grid
}

} // namespace
} // namespace zm

namespace zm {
namespace {

// Appended rows, rows made empty by a new row count and rows written cell by
// cell are the same grid whichever way they came.
TEST(Grid, RowsReadTheSameHoweverTheyWereMade) {
    Grid appended(3, 2); // the headings and the row the first append writes
    appended.SetCell(0, 0, "heading");
    appended.AppendRow({"a", "1"});
    appended.AppendRow({"b", "2", "x", "ignored: no fourth column"});
    appended.AppendRow({});

    Grid written(3, 5);
    written.SetCell(0, 0, "heading");
    for (auto [row, name, number] : {std::tuple{1, "a", "1"}, {2, "b", "2"}}) {
        written.SetCell(0, row, name);
        written.SetCell(1, row, number);
    }
    written.SetCell(2, 2, "x");
    written.SetCell(2, 4, ""); // a cell written empty is an empty cell
    EXPECT_EQ(appended.RowCount(), 5);
    EXPECT_EQ(appended, written);
    EXPECT_EQ(appended.Rows(), written.Rows());
    EXPECT_EQ(appended.Cell(1, 4), "");
    EXPECT_EQ(appended.Cell(1, 5), ""); // outside the grid

    // Rows dropped and made again are empty; numbers can go into any of them.
    appended.SetRowCount(2);
    appended.SetRowCount(4);
    EXPECT_EQ(appended.Cell(0, 2), "");
    appended.WriteNumbers(1, 2, {7, 8, 9}, 3);
    EXPECT_EQ(appended.Rows(), (std::vector<std::vector<std::string>>{
                                   {"heading", "", ""}, {"a", "1", ""}, {"", "  7", ""}, {"", "  8", ""}}));
    appended.AppendRow({"c"});
    EXPECT_EQ(appended.Cell(0, 3), "c");
    EXPECT_EQ(appended.Cell(1, 3), "  8");
    EXPECT_NE(appended, written);

    // A long text in a dropped row is given up; a later one takes its place.
    appended.SetCell(2, 3, std::string(30, 'L'));
    appended.SetRowCount(3);
    appended.SetRowCount(4);
    EXPECT_EQ(appended.Cell(2, 3), "");
    appended.SetCell(0, 3, std::string(40, 'M'));
    appended.SetCell(1, 3, std::string(25, 'N'));
    EXPECT_EQ(appended.Cell(0, 3), std::string(40, 'M'));
    EXPECT_EQ(appended.Cell(1, 3), std::string(25, 'N'));
}

} // namespace
} // namespace zm
