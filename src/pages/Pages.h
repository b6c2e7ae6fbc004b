// The contents of the five pages of the main window as plain data: the eight
// grids, the label captions, the lines of the map memo, the network list and the
// window caption. A load fills one Pages value; the shell shows it, the CLI
// exports it and the printed reports draw it.
#pragma once

#include "base/TextLines.h"
#include "pages/CellText.h"
#include "report/Messages.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

// A string grid addressed as (column, row), both from 0; row 0 holds the headings.
class Grid {
public:
    Grid(int columns, int rows);

    int ColCount() const { return columns_; }
    int RowCount() const { return rows_; }

    // A cell never written, or outside the grid, is "". The view holds until
    // the cell or the grid's shape changes.
    std::string_view Cell(int column, int row) const;
    // Writing outside the grid is ignored, as the page's grids do.
    void SetCell(int column, int row, std::string_view text);
    // Rows beyond the new count are dropped; new rows are empty.
    void SetRowCount(int rows);

    // Appends a row the way the passes do: writes the cells of row RowCount - 1,
    // then grows the grid by one empty row.
    void AppendRow(std::initializer_list<std::string_view> cells);
    // Removes the trailing row (the empty row an appending pass leaves).
    void RemoveLastRow();
    // Writes the values down one column from `firstRow` on, each as a number
    // text of `width`.
    void WriteNumbers(int column, int firstRow, std::span<const std::int64_t> values, std::size_t width);
    void WriteNumbers(int column, int firstRow, std::initializer_list<std::int64_t> values, std::size_t width) {
        WriteNumbers(column, firstRow, std::span(values.begin(), values.size()), width);
    }
    // Room for this many rows, so that appending them moves no cells.
    void ReserveRows(int rows) { cells_.reserve(Index(0, std::max(rows, 0))); }

    // Every row with its cells, row 0 first (a copy, for tests and checks).
    std::vector<std::vector<std::string>> Rows() const;

    // Equal shapes and cells.
    bool operator==(const Grid& other) const;

private:
    std::size_t Index(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
    }
    // Makes the cells of rows up to `row` real.
    void Materialize(int row);

    int columns_;
    int rows_ = 0;
    // Row by row in one block: a grid of 30,000 rows is one allocation, not
    // 30,000. Rows after the last one written hold no cells: every row an
    // appending pass adds is first empty, and its cells are then made with
    // their texts instead of being cleared and written again.
    std::vector<CellText> cells_;
    LongTexts longTexts_; // the cells' texts of more than 23 characters
};

// One network as the network summary page shows it: its name and the figures
// of the three grids, column by column. The grids are written from them when
// the network is shown: a report of thousands of networks keeps no grids for
// each of them.
struct NetworkPage {
    std::string name;
    std::array<std::int64_t, 14> Stocks{};                  // StringGrid6 column 1, rows 1-14
    std::array<std::array<std::int64_t, 5>, 4> Balance{};   // StringGrid7 columns 1-4, rows 1-5
    std::array<std::array<std::int64_t, 7>, 2> Factories{}; // StringGrid8 columns 1-2, rows 1-7

    bool operator==(const NetworkPage&) const = default;
};

struct Pages {
    // Window caption.
    std::string Caption = std::string(kApplicationTitle);

    // "&Partisans && Sec."
    Grid StringGrid1{4, 2};
    std::string Label22 = " ";
    // "&IMDL && ADL"
    Grid StringGrid2{5, 2};
    // "&National summary"
    Grid StringGrid3{3, 8};
    Grid StringGrid4{2, 16};
    Grid StringGrid5{4, 7};
    std::string Label8 = "Label8";
    std::string Label10 = "Label10";
    std::string Label14 = "Label14";
    std::string Label15 = "Label15";
    std::string Label16 = "Label16";
    std::string Label18 = "Label18";
    std::string Label19 = "Label19";
    // "&AIC network map"
    TextLines Memo3;
    // "Network &summary": the page as the load leaves it, the items of
    // ComboBox1 and the selected one, and every network's page by position.
    Grid StringGrid6{2, 15};
    Grid StringGrid7{5, 6};
    Grid StringGrid8{3, 8};
    std::vector<std::string> ComboBox1;
    int ComboBox1Index = -1;
    std::vector<NetworkPage> Networks;

    // Heading values of the loaded report that the printed titles use: the
    // stored (shortened) country name and the turn as printed.
    std::string CountryName;
    std::string TurnText;
    // Full name of the loaded report file.
    std::string ReportFileName;
};

// The grids and the labels a load writes, by their design names: a view says
// which one it shows by these ids, never by a text.
enum class GridName : std::uint8_t {
    StringGrid1,
    StringGrid2,
    StringGrid3,
    StringGrid4,
    StringGrid5,
    StringGrid6,
    StringGrid7,
    StringGrid8
};
inline constexpr std::array<GridName, 8> kGridNames = {
    GridName::StringGrid1, GridName::StringGrid2, GridName::StringGrid3, GridName::StringGrid4,
    GridName::StringGrid5, GridName::StringGrid6, GridName::StringGrid7, GridName::StringGrid8};
enum class LabelName : std::uint8_t { Label8, Label10, Label14, Label15, Label16, Label18, Label19, Label22 };
inline constexpr std::array<LabelName, 8> kLabelNames = {LabelName::Label8,  LabelName::Label10, LabelName::Label14,
                                                         LabelName::Label15, LabelName::Label16, LabelName::Label18,
                                                         LabelName::Label19, LabelName::Label22};

// The design name ("StringGrid1", "Label8"): the object name of its control
// and its key in the exports.
std::string_view NameOf(GridName grid);
std::string_view NameOf(LabelName label);
const Grid& GridOf(const Pages& pages, GridName grid);
const std::string& LabelOf(const Pages& pages, LabelName label);

} // namespace zm
