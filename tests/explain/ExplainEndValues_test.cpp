// Every explanation ends in the figure its cell shows: every derived cell and
// label of every page and of every network, on the golden reports and on
// generated ones; and every input that names a figure can be explained too.
#include "explain/Explain.h"
#include "explain/FigureNames.h"
#include "explain/PageCells.h"
#include "load/ReportLoader.h"
#include "networks/NetworkPageFill.h"
#include "report/TextRules.h"
#include "support/TestServices.h"
#include "tools/ReportGenerator.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zm {
namespace {

namespace fs = std::filesystem;

// Runs two checks on each report named at the bottom, whether read from the golden folder or
// generated from a seed. The first goes from what the pages show to the figure behind it and asks
// Explain for the same text. The second goes the other way: it collects figures, explains them,
// follows their inputs one link deep and turns names back into figures. Both load the report anew,
// so they share no state. Cell text is compared without its outer spaces.
std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// A name such as "generated-2" carries its seed after the ten characters of the prefix: seed 2
// gives 150 + 2 x 40 = 230 cities and 3 + 2 x 2 = 7 networks. Another name is a folder under
// golden.
LoadedTurn Load(const std::string& name) {
    test::RecordingObserver observer;
    // The 1 is widened to 64 bits before the shift, since shifting a 32-bit int by 40 is
    // undefined.
    test::FixedMemory memory(std::uint64_t{1} << 40);
    LoadServices services{observer, memory};
    if (name.starts_with("generated-")) {
        tools::GeneratorOptions options;
        options.seed = std::stoull(name.substr(10));
        options.cities = 150 + static_cast<int>(options.seed) * 40;
        options.networks = 3 + static_cast<int>(options.seed) * 2;
        // The remainder keeps the cast within 0 to 3 for a larger seed too, as the one below keeps
        // the security level within 0 to 9.
        options.season = static_cast<tools::Season>(options.seed % 4);
        options.missingDetailPercent = 10;
        options.securityLevel = static_cast<int>(options.seed % 10);
        return LoadTurnBytes(tools::GenerateReport(options), name, LoadOptions{}, services);
    }
    const fs::path path = fs::path(ZM_TEST_DATA_DIR) / "golden" / name / "report.txt";
    return LoadTurnFile(path.string(), LoadOptions{}, services);
}

// Checks one grid: every cell of a figure column is explained, and the
// explanation ends in the cell's text. Returns how many were explained.
int CheckGrid(const LoadedTurn& turn, GridName name, const Grid& grid, int network) {
    const std::vector<int>& cityOfRows = CityOfRows(turn.facts, name);
    int explained = 0;
    // Row 0 and column 0 are left out. Cell and FigureAtCell take the column before the row, the
    // reverse of the loops' nesting.
    for (int row = 1; row < grid.RowCount(); ++row) {
        const bool cityRow = !grid.Cell(1, row).empty();
        for (int column = 1; column < grid.ColCount(); ++column) {
            const std::string cell = Trimmed(grid.Cell(column, row));
            const std::optional<FigureRef> figure = FigureAtCell(turn.pages, name, column, row, cityOfRows, network);
            // Every figure cell has its figure; a city row's empty BUILD (no level to raise) too.
            const bool expected = !cell.empty() || (name == GridName::StringGrid2 && cityRow && column == 4);
            // The check works both ways: a cell with text must have a figure, and a blank one must
            // have none, apart from the BUILD case above.
            EXPECT_EQ(figure.has_value(), expected)
                << NameOf(name) << " (" << column << ", " << row << ") \"" << cell << "\"";
            if (!figure) continue;
            const std::optional<Explanation> why = Explain(turn.facts, *figure);
            EXPECT_TRUE(why) << FigureName(turn.facts, *figure);
            // EXPECT_TRUE does not stop the function, so a missing explanation must be skipped
            // before it is dereferenced. ASSERT_TRUE cannot be used here because it needs a
            // function that returns void.
            if (!why) continue;
            EXPECT_EQ(why->shown, cell) << FigureName(turn.facts, *figure);
            // For an empty BUILD cell the last step is therefore "= " with nothing after it.
            EXPECT_EQ(why->steps.back(), "= " + cell);
            EXPECT_FALSE(why->summary.empty());
            ++explained;
        }
    }
    return explained;
}

class EndValues : public testing::TestWithParam<std::string> {};

TEST_P(EndValues, EveryDerivedCellEndsInItsFigure) {
    const LoadedTurn turn = Load(GetParam());
    const Pages& pages = turn.pages;
    int explained = 0;
    // These five grids belong to no network, which the index -1 tells FigureAtCell.
    for (const GridName grid : {GridName::StringGrid1, GridName::StringGrid2, GridName::StringGrid3,
                                GridName::StringGrid4, GridName::StringGrid5})
        explained += CheckGrid(turn, grid, GridOf(pages, grid), -1);
    for (std::size_t n = 0; n < pages.Networks.size(); ++n) {
        const NetworkGrids grids = NetworkPageGrids(pages, n);
        explained += CheckGrid(turn, GridName::StringGrid6, grids.StringGrid6, static_cast<int>(n));
        explained += CheckGrid(turn, GridName::StringGrid7, grids.StringGrid7, static_cast<int>(n));
        explained += CheckGrid(turn, GridName::StringGrid8, grids.StringGrid8, static_cast<int>(n));
    }
    for (const LabelName label : kFigureLabels) {
        const std::optional<FigureRef> figure = FigureOfLabel(pages, label);
        const std::string& text = LabelOf(pages, label);
        // A blank label must have no figure, so the loop may pass over it below without hiding a
        // lost one.
        ASSERT_EQ(figure.has_value(), !Trimmed(text).empty()) << NameOf(label);
        if (!figure) continue;
        const std::optional<Explanation> why = Explain(turn.facts, *figure);
        ASSERT_TRUE(why) << NameOf(label);
        // The employment is shown with its percentage beside it.
        const std::string shown = label == LabelName::Label8 ? text + " " + pages.Label10 : Trimmed(text);
        // Label8 is the one label compared untrimmed, with Label10 added after a space.
        EXPECT_EQ(why->shown, shown) << NameOf(label);
    }
    // Without this, a report whose grids came out empty would pass with nothing compared. Labels
    // are not counted.
    EXPECT_GT(explained, 0);
}

TEST_P(EndValues, EveryLinkedInputIsExplainedAndNamed) {
    const LoadedTurn turn = Load(GetParam());
    const Pages& pages = turn.pages;
    std::vector<FigureRef> figures;
    for (std::size_t c = 0; c < turn.facts.cities.size(); ++c) {
        for (FigureRef& f : CityPageFigures(turn.facts, c)) figures.push_back(std::move(f));
    }
    // The bounds are fixed at rows 1 to 15 and columns 1 to 4, and a position without a figure
    // adds nothing. The row-to-city list is left empty, and the network grids are tried for the
    // first network alone, or with -1 when the report has none.
    for (const GridName grid : {GridName::StringGrid3, GridName::StringGrid4, GridName::StringGrid5,
                                GridName::StringGrid6, GridName::StringGrid7, GridName::StringGrid8})
        for (int row = 1; row < 16; ++row)
            for (int column = 1; column < 5; ++column)
                if (auto f = FigureAtCell(pages, grid, column, row, {}, pages.Networks.empty() ? -1 : 0))
                    figures.push_back(*f);
    for (const FigureRef& figure : figures) {
        const std::optional<Explanation> why = Explain(turn.facts, figure);
        ASSERT_TRUE(why) << FigureName(turn.facts, figure);
        // Its name leads back to it.
        EXPECT_EQ(FigureNamed(turn.facts, FigureName(turn.facts, figure)), figure) << FigureName(turn.facts, figure);
        for (const ExplainedInput& input : why->inputs) {
            // An input may be a plain value with no figure of its own, and then there is nothing
            // to follow.
            if (!input.figure) continue;
            const std::optional<Explanation> inner = Explain(turn.facts, *input.figure);
            ASSERT_TRUE(inner) << FigureName(turn.facts, figure) << " -> " << FigureName(turn.facts, *input.figure);
            // The input's value is the figure it links to (the season factor and the like link nowhere).
            if (const auto* value = std::get_if<Figure>(&inner->value)) {
                // The figure is converted to Real because the input holds its value in that type.
                // An explanation whose value is not a Figure skips this comparison but still has
                // its name checked.
                EXPECT_EQ(Real(*value), input.value)
                    << FigureName(turn.facts, figure) << " -> " << FigureName(turn.facts, *input.figure);
            }
            EXPECT_EQ(FigureNamed(turn.facts, FigureName(turn.facts, *input.figure)), input.figure);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Reports, EndValues,
                         testing::Values("sample", "duplicates", "many-networks", "occupied-lf", "cr-only",
                                         "generated-1", "generated-2", "generated-3"),
                         [](const testing::TestParamInfo<std::string>& param) {
                             // GoogleTest accepts just letters, digits and underscores in a test
                             // name, so "many-networks" becomes "many_networks".
                             std::string name = param.param;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

} // namespace
} // namespace zm
