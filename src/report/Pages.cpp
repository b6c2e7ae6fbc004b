// The string grid of the pages.
#include "report/Pages.h"

#include <utility>

namespace zm {
namespace {
const std::string kEmpty;
}

Grid::Grid(int columns, int rows)
    : columns_(columns), rows_(static_cast<std::size_t>(rows), std::vector<std::string>(static_cast<std::size_t>(columns))) {}

const std::string& Grid::Cell(int column, int row) const {
    if (column < 0 || column >= columns_ || row < 0 || row >= RowCount()) return kEmpty;
    return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void Grid::SetCell(int column, int row, std::string text) {
    if (column < 0 || column >= columns_ || row < 0 || row >= RowCount()) return;
    rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = std::move(text);
}

void Grid::SetRowCount(int rows) {
    if (rows < 0) rows = 0;
    rows_.resize(static_cast<std::size_t>(rows), std::vector<std::string>(static_cast<std::size_t>(columns_)));
}

void Grid::AppendRow(std::vector<std::string> cells) {
    if (rows_.empty()) SetRowCount(1);
    cells.resize(static_cast<std::size_t>(columns_));
    rows_.back() = std::move(cells);
    rows_.emplace_back(static_cast<std::size_t>(columns_));
}

void Grid::RemoveLastRow() {
    if (!rows_.empty()) rows_.pop_back();
}

} // namespace zm
