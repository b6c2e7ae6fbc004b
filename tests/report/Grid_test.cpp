// The grid cells: every length of text, in place or on the heap, kept as
// written through copies, moves, rewrites and a cell's own text.
#include "report/Pages.h"

#include <gtest/gtest.h>

#include <string>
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
