// The string grid of the pages.
#include "report/Pages.h"

#include "report/TextRules.h"

#include <algorithm>
#include <utility>

namespace zm {
Grid::Grid(int columns, int rows) : columns_(columns) { SetRowCount(rows); }

// A place outside the grid and a cell not made yet both read as empty text.
std::string_view Grid::Cell(int column, int row) const {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return {};
    const std::size_t index = Index(column, row);
    return index < cells_.size() ? cells_[index].view() : std::string_view();
}

// Makes the cells of all rows up to this one; callers check first that the row is in the grid.
void Grid::Materialize(int row) {
    if (cells_.size() < Index(0, row + 1)) cells_.resize(Index(0, row + 1));
}

void Grid::SetCell(int column, int row, std::string_view text) {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return;
    Materialize(row);
    cells_[Index(column, row)] = text;
}

// Added rows get no cells until something is written. Removed rows lose theirs, so growing again
// later shows them empty. A negative count becomes 0.
void Grid::SetRowCount(int rows) {
    rows_ = std::max(rows, 0);
    if (cells_.size() > Index(0, rows_)) cells_.resize(Index(0, rows_));
}

// The texts go into the last row, and a new last row is then added for the next call. From 0 rows,
// the first call fills row 0 and leaves a count of 2.
void Grid::AppendRow(std::initializer_list<std::string_view> cells) {
    if (rows_ == 0) rows_ = 1;
    const int row = rows_ - 1;
    // True only when every earlier row has its cells and this one has none, so appending at the
    // end lands in this row.
    if (cells_.size() == Index(0, row)) {
        // The row has no cells yet: they are made with their texts.
        int column = 0;
        for (std::string_view text : cells) {
            // Surplus texts are dropped. The increment leaves column past columns_ here, so the
            // padding loop below adds nothing; with 2 texts for 4 columns it adds 2 empty cells.
            if (column++ == columns_) break;
            cells_.emplace_back(text);
        }
        for (; column < columns_; ++column) cells_.emplace_back();
    } else {
        // Here a row that already holds text keeps it in the columns beyond the given texts.
        Materialize(row);
        int column = 0;
        for (std::string_view text : cells) {
            if (column == columns_) break;
            cells_[Index(column++, row)] = text;
        }
    }
    ++rows_;
}

void Grid::WriteNumbers(int column, int firstRow, std::span<const std::int64_t> values, std::size_t width) {
    int row = firstRow;
    for (std::int64_t value : values) {
        if (column >= 0 && column < columns_ && row >= 0 && row < rows_) {
            Materialize(row);
            cells_[Index(column, row)] = std::string_view(NumberChars(value, width));
        }
        // Counts skipped values too, so each value keeps its own row: with firstRow -2, the third
        // value lands in row 0.
        ++row;
    }
}

void Grid::RemoveLastRow() {
    if (rows_ > 0) SetRowCount(rows_ - 1);
}

bool Grid::operator==(const Grid& other) const {
    if (columns_ != other.columns_ || rows_ != other.rows_) return false;
    // Cells not made are empty, as are cells made but never written.
    const std::size_t common = std::min(cells_.size(), other.cells_.size());
    const auto empty = [](const CellText& cell) { return cell.view().empty(); };
    // At most one of the two tails past the common part has cells; a written text there makes the
    // grids differ, an empty cell does not.
    return std::equal(cells_.begin(), cells_.begin() + static_cast<std::ptrdiff_t>(common), other.cells_.begin()) &&
           std::all_of(cells_.begin() + static_cast<std::ptrdiff_t>(common), cells_.end(), empty) &&
           std::all_of(other.cells_.begin() + static_cast<std::ptrdiff_t>(common), other.cells_.end(), empty);
}

// Copies the texts out row by row, with cells never made as empty strings, so every row has
// columns_ entries.
std::vector<std::vector<std::string>> Grid::Rows() const {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(static_cast<std::size_t>(rows_));
    for (int r = 0; r < rows_; ++r) {
        std::vector<std::string>& row = rows.emplace_back();
        for (int c = 0; c < columns_; ++c) row.emplace_back(Cell(c, r));
    }
    return rows;
}

} // namespace zm
