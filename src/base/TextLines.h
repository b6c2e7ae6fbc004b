// Lines of text held in one block: the AIC network map has a line for every
// city, and a heap string for each line would cost more to build and to free
// than the rest of the map. A line is read as a view, which holds until lines
// are added or cleared.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

class TextLines {
public:
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        std::string_view operator*() const { return (*lines_)[index_]; }
        std::string_view operator[](difference_type n) const { return (*lines_)[index_ + static_cast<std::size_t>(n)]; }
        const_iterator& operator++() { return ++index_, *this; }
        const_iterator operator++(int) { return {lines_, index_++}; }
        const_iterator& operator--() { return --index_, *this; }
        const_iterator operator--(int) { return {lines_, index_--}; }
        const_iterator& operator+=(difference_type n) { return index_ += static_cast<std::size_t>(n), *this; }
        const_iterator& operator-=(difference_type n) { return index_ -= static_cast<std::size_t>(n), *this; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.index_ == b.index_; }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.index_ <=> b.index_; }

    private:
        friend class TextLines;
        const_iterator(const TextLines* lines, std::size_t index) : lines_(lines), index_(index) {}
        const TextLines* lines_ = nullptr;
        std::size_t index_ = 0;
    };
    using value_type = std::string_view;
    using iterator = const_iterator;

    TextLines() = default;
    TextLines(std::initializer_list<std::string_view> lines) {
        for (std::string_view line : lines) push_back(line);
    }
    TextLines(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) push_back(line);
    }

    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::string_view operator[](std::size_t i) const {
        const std::size_t start = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(chars_).substr(start, ends_[i] - start);
    }
    std::string_view back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    void push_back(std::string_view line) {
        chars_.append(line);
        ends_.push_back(chars_.size());
    }
    void emplace_back(std::string_view line = {}) { push_back(line); }
    // A line of `blanks` blanks and then `text`.
    void push_back_indented(std::size_t blanks, std::string_view text) {
        chars_.append(blanks, ' ').append(text);
        ends_.push_back(chars_.size());
    }
    void clear() {
        chars_.clear();
        ends_.clear();
    }
    // Room for `lines` more lines of `chars` characters in all.
    void reserve(std::size_t lines, std::size_t chars) {
        ends_.reserve(ends_.size() + lines);
        chars_.reserve(chars_.size() + chars);
    }
    std::vector<std::string> ToVector() const { return {begin(), end()}; }

    bool operator==(const TextLines&) const = default;
    friend bool operator==(const TextLines& lines, const std::vector<std::string>& other) {
        if (lines.size() != other.size()) return false;
        for (std::size_t i = 0; i < other.size(); ++i) {
            if (lines[i] != other[i]) return false;
        }
        return true;
    }
    friend std::ostream& operator<<(std::ostream& out, const TextLines& lines) {
        out << '{';
        for (std::string_view line : lines) out << " \"" << line << '"';
        return out << " }";
    }

private:
    std::string chars_;             // every line's characters, one line after another
    std::vector<std::size_t> ends_; // where each line ends in chars_
};

} // namespace zm
