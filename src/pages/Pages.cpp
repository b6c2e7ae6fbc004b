// The string grid of the pages.
#include "pages/Pages.h"

#include "report/TextRules.h"

#include <algorithm>
#include <utility>

namespace zm {
// Keeps a grid's cells row by row in one block that may be shorter than the grid: rows without
// cells count towards RowCount and read as empty. Writers make the missing cells first, and cells
// that are dropped give their long texts back to longTexts_. The tables at the end tie the grid
// and label ids to their names and to the members of Pages.
Grid::Grid(int columns, int rows) : columns_(columns) { SetRowCount(rows); }

std::string_view Grid::Cell(int column, int row) const {
    // The column needs its own check, because Index would run on into the next row: in a grid of 5
    // columns, (5, 0) has the same index as (0, 1).
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return {};
    const std::size_t index = Index(column, row);
    return index < cells_.size() ? cells_[index].view(longTexts_) : std::string_view();
}

void Grid::Materialize(int row) {
    // Index(0, row + 1) is the number of cells up to the end of the row, 15 for row 2 of 5
    // columns. The block only grows here.
    if (cells_.size() < Index(0, row + 1)) cells_.resize(Index(0, row + 1));
}

void Grid::SetCell(int column, int row, std::string_view text) {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return;
    Materialize(row);
    cells_[Index(column, row)].Assign(text, longTexts_);
}

void Grid::SetRowCount(int rows) {
    rows_ = std::max(rows, 0);
    const std::size_t kept = Index(0, rows_);
    // Growing the grid stops here, as new rows need no cells until they are written.
    if (cells_.size() <= kept) return;
    // A cell has no destructor that frees its long text, so without this step the store would keep
    // the text and its number would not be used again.
    for (std::size_t i = kept; i < cells_.size(); ++i) cells_[i].Release(longTexts_);
    cells_.resize(kept);
}

void Grid::AppendRow(std::initializer_list<std::string_view> cells) {
    // An empty grid first gets a row to write to, so one append leaves it with two rows.
    if (rows_ == 0) rows_ = 1;
    const int row = rows_ - 1;
    // True when all earlier rows have their cells and this one has none, such as 12 cells at row 3
    // of 4 columns.
    if (cells_.size() == Index(0, row)) {
        // The row has no cells yet: they are made with their texts.
        int column = 0;
        for (std::string_view text : cells) {
            // Texts beyond the last column are dropped.
            if (column++ == columns_) break;
            cells_.emplace_back().AssignToEmpty(text, longTexts_);
        }
        // A short row is filled up with empty cells; otherwise the block would end inside a row
        // and the size test above would fail on the next append.
        for (; column < columns_; ++column) cells_.emplace_back();
    } else {
        // Here cells of this row exist already or earlier rows lack theirs. Columns without a text
        // keep what they held.
        Materialize(row);
        int column = 0;
        for (std::string_view text : cells) {
            if (column == columns_) break;
            cells_[Index(column++, row)].Assign(text, longTexts_);
        }
    }
    ++rows_;
}

void Grid::WriteNumbers(int column, int firstRow, std::span<const std::int64_t> values, std::size_t width) {
    int row = firstRow;
    for (std::int64_t value : values) {
        // A value outside the grid is skipped but still uses up its row: from firstRow -1, the
        // second value lands in row 0.
        if (column >= 0 && column < columns_ && row >= 0 && row < rows_) {
            Materialize(row);
            cells_[Index(column, row)].Assign(std::string_view(NumberChars(value, width)), longTexts_);
        }
        ++row;
    }
}

void Grid::RemoveLastRow() {
    if (rows_ > 0) SetRowCount(rows_ - 1);
}

bool Grid::operator==(const Grid& other) const {
    if (columns_ != other.columns_ || rows_ != other.rows_) return false;
    // Cells not made are empty, as are cells made but never written.
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            // Texts are compared, not the cells' bytes, since equal long texts can have different
            // numbers in the two stores.
            if (Cell(column, row) != other.Cell(column, row)) return false;
        }
    }
    return true;
}

std::vector<std::vector<std::string>> Grid::Rows() const {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(static_cast<std::size_t>(rows_));
    for (int r = 0; r < rows_; ++r) {
        std::vector<std::string>& row = rows.emplace_back();
        for (int c = 0; c < columns_; ++c) row.emplace_back(Cell(c, r));
    }
    return rows;
}

namespace {

// This table and the three below are indexed by the enumerator's value, so their order must match
// the enums: GridName::StringGrid3 has the value 2 and finds the third entry.
constexpr std::array<std::string_view, kGridNames.size()> kGridTexts = {"StringGrid1", "StringGrid2", "StringGrid3",
                                                                        "StringGrid4", "StringGrid5", "StringGrid6",
                                                                        "StringGrid7", "StringGrid8"};
constexpr std::array<std::string_view, kLabelNames.size()> kLabelTexts = {"Label8",  "Label10", "Label14", "Label15",
                                                                          "Label16", "Label18", "Label19", "Label22"};
// An entry left out would be a null member pointer, which GridOf must not apply.
constexpr std::array<Grid Pages::*, kGridNames.size()> kGrids = {
    &Pages::StringGrid1, &Pages::StringGrid2, &Pages::StringGrid3, &Pages::StringGrid4,
    &Pages::StringGrid5, &Pages::StringGrid6, &Pages::StringGrid7, &Pages::StringGrid8};
constexpr std::array<std::string Pages::*, kLabelNames.size()> kLabels = {
    &Pages::Label8,  &Pages::Label10, &Pages::Label14, &Pages::Label15,
    &Pages::Label16, &Pages::Label18, &Pages::Label19, &Pages::Label22};

} // namespace

std::string_view NameOf(GridName grid) { return kGridTexts[static_cast<std::size_t>(grid)]; }
std::string_view NameOf(LabelName label) { return kLabelTexts[static_cast<std::size_t>(label)]; }
const Grid& GridOf(const Pages& pages, GridName grid) { return pages.*kGrids[static_cast<std::size_t>(grid)]; }
const std::string& LabelOf(const Pages& pages, LabelName label) {
    return pages.*kLabels[static_cast<std::size_t>(label)];
}

} // namespace zm
