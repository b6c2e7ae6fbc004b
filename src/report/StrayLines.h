// The lines inside a table that are none of its rows (a mail footer, a
// signature, a page-break line), as one scan of the report meets them.
#pragma once

#include <cstddef>
#include <vector>

namespace zm {

// Every line between two rows of a table is inside it: unless it was allowed
// (the table's own heading there), it is a stray line. A line after the last
// row is after the table, so only the row after it tells.
class StrayLines {
public:
    // A row of the table at `line`: the lines since the row before are inside.
    void Row(std::size_t line) {
        if (lastRow_ != 0) {
            std::size_t allowed = 0;
            for (std::size_t between = lastRow_ + 1; between < line; ++between) {
                if (allowed < allowed_.size() && allowed_[allowed] == between) {
                    ++allowed;
                    continue;
                }
                found_.push_back(between);
            }
        }
        allowed_.clear();
        lastRow_ = line;
    }
    // A line the table may hold between its rows (a heading inside it).
    void Allow(std::size_t line) {
        if (lastRow_ != 0) allowed_.push_back(line);
    }
    // The stray lines, in line order.
    const std::vector<std::size_t>& Found() const { return found_; }
    std::vector<std::size_t> Take() { return std::move(found_); }

private:
    std::size_t lastRow_ = 0;
    std::vector<std::size_t> allowed_; // since the last row, in line order
    std::vector<std::size_t> found_;
};

} // namespace zm
