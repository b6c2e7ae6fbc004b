// The string grid of the pages.
#include "report/Pages.h"

#include "report/TextRules.h"

#include <algorithm>
#include <utility>

namespace zm {
Grid::Grid(int columns, int rows) : columns_(columns) { SetRowCount(rows); }

std::string_view Grid::Cell(int column, int row) const {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return {};
    return cells_[Index(column, row)].view();
}

void Grid::SetCell(int column, int row, std::string_view text) {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return;
    cells_[Index(column, row)] = text;
}

void Grid::SetRowCount(int rows) {
    rows_ = std::max(rows, 0);
    cells_.resize(Index(0, rows_));
}

void Grid::AppendRow(std::initializer_list<std::string_view> cells) {
    if (rows_ == 0) SetRowCount(1);
    const int row = rows_ - 1;
    int column = 0;
    for (std::string_view text : cells) {
        if (column == columns_) break;
        cells_[Index(column++, row)] = text;
    }
    SetRowCount(rows_ + 1);
}

void Grid::WriteNumbers(int column, int firstRow, std::span<const std::int64_t> values, std::size_t width) {
    int row = firstRow;
    for (std::int64_t value : values) {
        if (column >= 0 && column < columns_ && row >= 0 && row < rows_) {
            cells_[Index(column, row)] = std::string_view(NumberChars(value, width));
        }
        ++row;
    }
}

void Grid::RemoveLastRow() {
    if (rows_ > 0) SetRowCount(rows_ - 1);
}

std::vector<std::vector<std::string>> Grid::Rows() const {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(static_cast<std::size_t>(rows_));
    for (int r = 0; r < rows_; ++r) {
        std::vector<std::string>& row = rows.emplace_back();
        for (int c = 0; c < columns_; ++c) row.emplace_back(cells_[Index(c, r)].view());
    }
    return rows;
}

} // namespace zm
