// Which figure a cell or a label of the pages shows, and the one-line legend
// of each page's marks and signs.
#pragma once

#include "explain/Explanation.h"
#include "pages/Pages.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace zm {

// The city figures of the Partisans and IMDL & ADL grids, column by column
// after the name.
inline constexpr std::array<FigureField, 3> kPartisansColumns = {FigureField::Partisans, FigureField::Security,
                                                                 FigureField::Build};
inline constexpr std::array<FigureField, 4> kDefenceColumns = {FigureField::Pop, FigureField::Imdl, FigureField::Adl,
                                                               FigureField::Raise};

// By row of a city grid (StringGrid1, StringGrid2): the city the row shows,
// or -1 for a heading, a blank row or an occupied section's title, as the load
// recorded it (TurnFacts::rows); no rows for the other grids.
const std::vector<int>& CityOfRows(const TurnFacts& facts, GridName grid);

// The figure of a cell; empty for a heading, a city name or a blank cell.
// `cityOfRows` is CityOfRows of the same grid (unused for the other grids);
// the network grids show the network at `network`.
std::optional<FigureRef> FigureAtCell(const Pages& pages, GridName grid, int column, int row,
                                      const std::vector<int>& cityOfRows, int network);

// The labels of the pages that show a figure, each explained by FigureOfLabel.
inline constexpr std::array<LabelName, 6> kFigureLabels = {LabelName::Label8,  LabelName::Label10, LabelName::Label14,
                                                           LabelName::Label15, LabelName::Label16, LabelName::Label22};

// The figure of a label of kFigureLabels; empty for any other label and for
// one the load left blank.
std::optional<FigureRef> FigureOfLabel(const Pages& pages, LabelName label);

// The legend of the page at `page` (0..4, the notebook's order).
std::string_view PageLegend(int page);

// The part of a page's legend that is about the figure ("" for none): the
// note on results under a balance figure, not under every figure of its page.
std::string_view FigureNote(const FigureRef& figure);

} // namespace zm
