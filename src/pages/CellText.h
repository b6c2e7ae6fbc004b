// The text of one grid cell. A report's grids hold hundreds of thousands of
// cells, nearly all a city name or a number: texts of up to 23 characters are
// held in the cell itself, a longer one (a heading) in the grid's store of long
// texts, which the cell names by number. A cell takes 24 bytes and owns
// nothing, so a grid of them is freed, copied and moved as one block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

// The texts of more than 23 characters of one grid, by number.
class LongTexts {
public:
    std::uint32_t Add(std::string text) {
        if (free_.empty()) {
            texts_.push_back(std::move(text));
            return static_cast<std::uint32_t>(texts_.size() - 1);
        }
        const std::uint32_t number = free_.back();
        free_.pop_back();
        texts_[number] = std::move(text);
        return number;
    }
    void Remove(std::uint32_t number) {
        texts_[number] = std::string();
        free_.push_back(number);
    }
    std::string_view operator[](std::uint32_t number) const { return texts_[number]; }

private:
    std::vector<std::string> texts_;
    std::vector<std::uint32_t> free_; // numbers of removed texts, used again first
};

class CellText {
public:
    static constexpr std::size_t kInlineCapacity = 23;

    std::string_view view(const LongTexts& longTexts) const {
        if (!IsLong()) return {bytes_, Tag()};
        std::uint32_t number;
        std::memcpy(&number, bytes_, sizeof number);
        return longTexts[number];
    }

    // A cell that holds no text yet (made empty, or released).
    void AssignToEmpty(std::string_view text, LongTexts& longTexts) {
        if (text.size() <= kInlineCapacity) {
            if (!text.empty()) std::memcpy(bytes_, text.data(), text.size()); // an empty view may have no data at all
            bytes_[kTagAt] = static_cast<char>(text.size());
        } else {
            AssignLong(text, longTexts);
        }
    }
    // The text may be the cell's own, or a part of it.
    void Assign(std::string_view text, LongTexts& longTexts) {
        if (!IsLong() && !Aliases(text)) {
            AssignToEmpty(text, longTexts);
            return;
        }
        const std::string copy(text); // before the cell's own text changes
        Release(longTexts);
        AssignToEmpty(copy, longTexts);
    }
    // Gives the long text back to the store; the cell is empty afterwards.
    void Release(LongTexts& longTexts) {
        if (IsLong()) {
            std::uint32_t number;
            std::memcpy(&number, bytes_, sizeof number);
            longTexts.Remove(number);
        }
        bytes_[kTagAt] = 0;
    }
    bool IsLong() const { return Tag() == kLong; }

private:
    // The last byte: the inline length, or kLong with the long text's number
    // in the first four bytes.
    static constexpr unsigned char kLong = 255;
    static constexpr std::size_t kTagAt = kInlineCapacity;

    unsigned char Tag() const { return static_cast<unsigned char>(bytes_[kTagAt]); }
    // Apart from the short way, which is then small enough to be inlined
    // wherever cells are written.
    [[gnu::noinline]] void AssignLong(std::string_view text, LongTexts& longTexts) {
        SetLong(longTexts.Add(std::string(text)));
    }
    void SetLong(std::uint32_t number) {
        std::memcpy(bytes_, &number, sizeof number);
        bytes_[kTagAt] = static_cast<char>(kLong);
    }
    bool Aliases(std::string_view text) const {
        const auto at = reinterpret_cast<std::uintptr_t>(text.data());
        const auto begin = reinterpret_cast<std::uintptr_t>(bytes_);
        return at >= begin && at < begin + sizeof bytes_;
    }

    alignas(std::size_t) char bytes_[kInlineCapacity + 1] = {};
};

} // namespace zm
