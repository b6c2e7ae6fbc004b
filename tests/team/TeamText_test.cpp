// The team's text: columns aligned by their characters, and a table too wide
// for a line cut into parts that each keep the figure column.
#include "team/TeamText.h"

#include <gtest/gtest.h>

namespace zm {
namespace {

TEST(TeamText, ColumnsAlignByCharactersNotBytes) {
    const std::vector<TextRow> rows = {{"figure", "K\xc3\xb6ring", "Team"}, {"stock.HVY", "5", ""}};
    EXPECT_EQ(AlignedLines(rows, {true}),
              (std::vector<std::string>{"figure     K\xc3\xb6ring  Team", "stock.HVY       5"}));
}

TEST(TeamText, AWideTableGoesOnInPartsEachWithTheFigureColumn) {
    // Columns 10, 4, 4, 4 and 20 characters wide.
    const std::vector<TextRow> rows = {{"0123456789", "aaaa", "bbbb", "cccc", std::string(20, 'd')}};
    const struct {
        std::size_t width;
        std::vector<std::vector<std::size_t>> groups;
    } cases[] = {
        {100, {{0, 1, 2, 3, 4}}},          // all on one line
        {22, {{0, 1, 2}, {0, 3}, {0, 4}}}, // 10 + 2 + 4 + 2 + 4 = 22 fits, one more does not
        {21, {{0, 1}, {0, 2}, {0, 3}, {0, 4}}},
        {5, {{0, 1}, {0, 2}, {0, 3}, {0, 4}}}, // a column wider than the line still comes, alone
    };
    for (const auto& c : cases) EXPECT_EQ(ColumnGroups(rows, c.width), c.groups) << c.width;
    EXPECT_EQ(ColumnsOf({{"a", "b", "c"}, {"d", "e"}}, {0, 2}), (std::vector<TextRow>{{"a", "c"}, {"d", ""}}));
}

} // namespace
} // namespace zm
