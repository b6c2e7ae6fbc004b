// The rules for reading fixed-column report text: line tests, field cutting,
// CleanField, TrimName, the integer conversion and number texts.
#pragma once

#include "base/FieldText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace zm {

// DigitChars and LetterChars: fixed sets, ASCII only (accented letters are not letters).
constexpr bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsLetterChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Columns are counted from 1.
// "begins with": the first occurrence of the marker starts at column 1.
inline bool BeginsWith(std::string_view line, std::string_view marker) {
    return line.substr(0, marker.size()) == marker;
}
// "contains": the marker occurs anywhere.
inline bool Contains(std::string_view line, std::string_view marker) {
    // A line without the marker's last character cannot hold it, and one quick
    // scan for it rules out most lines (a marker's first letter is common).
    if (!marker.empty() && line.find(marker.back()) == std::string_view::npos) return false;
    return line.find(marker) != std::string_view::npos;
}
// "at column k": the first occurrence of the marker starts exactly at column k.
inline bool MarkerAtColumn(std::string_view line, std::string_view marker, std::size_t column) {
    if (column < 1 || column - 1 > line.size()) return false;
    if (marker.empty()) return column == 1;
    // The marker at the column, the cheap test that nearly every line fails,
    // and then nowhere before it.
    if (line.substr(column - 1, marker.size()) != marker) return false;
    return line.substr(0, column - 2 + marker.size()).find(marker) == std::string_view::npos;
}
// The k-th character is c; a line shorter than k has no k-th character.
inline bool CharAtColumn(std::string_view line, std::size_t column, char c) {
    return column >= 1 && column <= line.size() && line[column - 1] == c;
}
inline bool DigitAtColumn(std::string_view line, std::size_t column) {
    return column >= 1 && column <= line.size() && IsDigitChar(line[column - 1]);
}

// The field at column p, width w: shorter when the line ends inside it, empty
// when the line ends before column p. Never padded.
inline std::string_view Field(std::string_view line, std::size_t column, std::size_t width) {
    if (column < 1 || column > line.size()) return {};
    return line.substr(column - 1, width);
}

// The text without its blanks on either side.
inline std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Keeps digits, letters and "-" only.
std::string CleanField(std::string_view text);
// Right trim for names: stops at a digit or a letter, keeps a trailing "-".
std::string TrimName(std::string_view text);
// TrimName written to `out`, which has room for text.size() characters;
// returns the length of the trimmed name.
std::size_t TrimNameTo(std::string_view text, char* out);

// The integer conversion without throwing: leading spaces, optional sign,
// decimal digits or "$" and hexadecimal digits, nothing after; the value must
// fit 32 bits.
bool TryToInteger(std::string_view text, std::int64_t& value);
// The decimal case of TryToInteger, written out here because a report has about
// a million such fields: `false` for anything else, hexadecimal included, which
// then takes the full conversion.
inline bool TryToDecimal(std::string_view text, std::int64_t& value) {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end && *p == ' ') ++p;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    if (p == end) return false;
    // The magnitude may reach 2^31 only for a negative value.
    const std::int64_t limit = std::int64_t{2147483647} + (negative ? 1 : 0);
    std::int64_t magnitude = 0;
    for (; p != end; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
        if (digit > 9) return false;
        magnitude = magnitude * 10 + digit;
        if (magnitude > limit) return false;
    }
    value = negative ? -magnitude : magnitude;
    return true;
}
// Throws UserError "'%s' is not a valid integer value" for a text.
[[noreturn]] void ThrowConversionError(std::string_view text);
// The integer conversion, throwing the conversion error.
inline std::int64_t ToInteger(std::string_view text) {
    std::int64_t value = 0;
    if (!TryToDecimal(text, value) && !TryToInteger(text, value)) ThrowConversionError(text);
    return value;
}
// Throws the conversion error of a field that starts at `column`, which a
// refusal names.
[[noreturn]] void ThrowFieldError(std::string_view text, std::size_t column);
// The field at column p, width w, converted as it stands (no cleaning).
inline std::int64_t IntegerField(std::string_view line, std::size_t column, std::size_t width) {
    const std::string_view text = Field(line, column, width);
    std::int64_t value = 0;
    if (!TryToDecimal(text, value) && !TryToInteger(text, value)) ThrowFieldError(text, column);
    return value;
}
// ToInteger(CleanField(field)), the whole rule with its message, building the
// cleaned text on the stack (fields hold at most a line's 255 characters).
std::int64_t CleanedIntegerOfAnyField(std::string_view field);
// The cleaned text converted in the same walk that cleans it: what CleanField
// keeps can only convert as an optional "-" and decimal digits (it drops the
// blanks, "+" and "$"; a letter or a later "-" cannot convert). False when it
// does not convert, or would not fit: CleanedIntegerOfAnyField then gives the message.
inline bool TryCleanedDecimal(std::string_view field, std::int64_t& value) {
    bool negative = false, kept = false, digits = false;
    std::int64_t magnitude = 0;
    for (char c : field) {
        const unsigned digit = static_cast<unsigned char>(c) - unsigned{'0'};
        if (digit <= 9) {
            magnitude = magnitude * 10 + digit;
            if (magnitude > std::int64_t{1} << 31) return false;
            kept = digits = true;
        } else if (c == '-') {
            if (kept) return false;
            negative = kept = true;
        } else if (IsLetterChar(c)) {
            return false;
        }
    }
    if (!digits || (!negative && magnitude > std::int64_t{2147483647})) return false;
    value = negative ? -magnitude : magnitude;
    return true;
}
inline std::int64_t CleanedInteger(std::string_view field) {
    std::int64_t value;
    if (TryCleanedDecimal(field, value)) return value;
    return CleanedIntegerOfAnyField(field);
}
// CleanedIntegerOfAnyField for a field that starts at `column`.
std::int64_t CleanedIntegerOfFieldAt(std::string_view field, std::size_t column);
// The field at column p, width w, cleaned and converted.
inline std::int64_t CleanedIntegerField(std::string_view line, std::size_t column, std::size_t width) {
    const std::string_view field = Field(line, column, width);
    std::int64_t value;
    if (TryCleanedDecimal(field, value)) return value;
    return CleanedIntegerOfFieldAt(field, column);
}
// The conversion error's message for a text.
std::string ConversionErrorMessage(std::string_view text);

// Number text of width w: right-aligned with spaces to at least w characters.
std::string NumberText(std::int64_t value, std::size_t width = 0);
// The same text held in place, for a cell that copies it at once: the grids
// take hundreds of thousands of them. Widths beyond kMaxWidth are cut to it.
class NumberChars {
public:
    static constexpr std::size_t kMaxWidth = 24;
    NumberChars(std::int64_t value, std::size_t width);
    operator std::string_view() const { return {chars_, size_}; }

private:
    char chars_[kMaxWidth];
    std::size_t size_;
};

// The first `count` characters (all of them when the text is shorter).
inline std::string_view Left(std::string_view text, std::size_t count) { return text.substr(0, count); }
// Characters first..last, counted from 1 (fewer when the text is shorter).
std::string_view Chars(std::string_view text, std::size_t first, std::size_t last);

} // namespace zm
