// The rules for reading fixed-column report text.
#include "report/TextRules.h"

#include "base/Encoding.h"
#include "base/UserError.h"
#include "report/Messages.h"

#include <array>
#include <cstring>
#include <limits>

namespace zm {

std::string CleanField(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (IsDigitChar(c) || IsLetterChar(c) || c == '-') out.push_back(c);
    }
    return out;
}

std::size_t TrimNameTo(std::string_view text, char* out) {
    // Up to the last digit or letter the name stands as it is; of what follows
    // only the "-" signs stay.
    std::size_t kept = text.size();
    while (kept > 0 && !IsDigitChar(text[kept - 1]) && !IsLetterChar(text[kept - 1])) --kept;
    if (kept > 0) std::memcpy(out, text.data(), kept); // an empty view may have no data at all
    std::size_t n = kept;
    for (std::size_t i = kept; i < text.size(); ++i) {
        if (text[i] == '-') out[n++] = '-';
    }
    return n;
}

std::string TrimName(std::string_view text) {
    // A name field is trimmed aside first: the string is then made at the
    // trimmed length, and a short name needs no block of its own.
    constexpr std::size_t kAside = 64;
    if (text.size() <= kAside) {
        char trimmed[kAside];
        return std::string(trimmed, TrimNameTo(text, trimmed));
    }
    std::string out(text.size(), '\0');
    out.resize(TrimNameTo(text, out.data()));
    return out;
}

namespace {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

bool TryToInteger(std::string_view text, std::int64_t& value) {
    if (TryToDecimal(text, value)) return true;
    // Otherwise only "$" and hexadecimal digits, after the blanks and the sign.
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == n || text[i] != '$') return false;
    if (++i == n) return false;
    // The magnitude may reach 2^31 only for a negative value.
    const std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
    std::int64_t magnitude = 0;
    for (; i < n; ++i) {
        const int digit = HexDigitValue(text[i]);
        if (digit < 0) return false;
        magnitude = magnitude * 16 + digit;
        if (magnitude > limit) return false;
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

void ThrowConversionError(std::string_view text) { throw FieldError(ConversionErrorMessage(text), 0); }

void ThrowFieldError(std::string_view text, std::size_t column) {
    throw FieldError(ConversionErrorMessage(text), column);
}

std::int64_t CleanedIntegerOfFieldAt(std::string_view field, std::size_t column) {
    try {
        return CleanedIntegerOfAnyField(field);
    } catch (const FieldError& e) {
        throw FieldError(e.what(), column);
    }
}

std::string ConversionErrorMessage(std::string_view text) {
    std::string message = "'";
    for (char c : Cp1252ToUtf8(text)) {
        // A NUL would end the message wherever it is shown as C text: show it
        // as the symbol for null.
        if (c == '\0') {
            message.append("\xE2\x90\x80");
        } else {
            message.push_back(c);
        }
    }
    message.append("'").append(kNotAValidIntegerSuffix);
    return message;
}

std::int64_t CleanedIntegerOfAnyField(std::string_view field) {
    std::int64_t value = 0;
    char cleaned[256];
    std::size_t n = 0;
    for (char c : field) {
        if (n < sizeof cleaned && (IsDigitChar(c) || IsLetterChar(c) || c == '-')) cleaned[n++] = c;
    }
    if (n == sizeof cleaned) return ToInteger(CleanField(field)); // longer than any line: the slow way
    if (!TryToInteger(std::string_view(cleaned, n), value)) throw FieldError(ConversionErrorMessage({cleaned, n}), 0);
    return value;
}

namespace {

// "00" to "99".
constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

std::size_t DigitCount(std::uint64_t magnitude) {
    std::size_t digits = 1;
    for (std::uint64_t bound = 10; digits < 20 && magnitude >= bound; bound *= 10) ++digits;
    return digits;
}

} // namespace

NumberChars::NumberChars(std::int64_t value, std::size_t width) {
    // Blanks to the width, the sign, then the digits from the right two at a time.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const std::size_t n = DigitCount(magnitude) + (value < 0 ? 1 : 0); // at most 20
    size_ = std::max(n, std::min(width, kMaxWidth));
    std::size_t at = size_;
    for (; magnitude >= 100; magnitude /= 100) {
        at -= 2;
        chars_[at] = kDigitPairs[2 * (magnitude % 100)];
        chars_[at + 1] = kDigitPairs[2 * (magnitude % 100) + 1];
    }
    if (magnitude >= 10) {
        at -= 2;
        const auto pair = static_cast<std::size_t>(2 * magnitude); // below 20
        chars_[at] = kDigitPairs[pair];
        chars_[at + 1] = kDigitPairs[pair + 1];
    } else {
        chars_[--at] = static_cast<char>('0' + magnitude);
    }
    if (value < 0) chars_[--at] = '-';
    while (at > 0) chars_[--at] = ' ';
}

std::string NumberText(std::int64_t value, std::size_t width) {
    if (width > NumberChars::kMaxWidth) {
        std::string text = NumberText(value);
        if (text.size() < width) text.insert(0, width - text.size(), ' ');
        return text;
    }
    return std::string(std::string_view(NumberChars(value, width)));
}

std::string_view Chars(std::string_view text, std::size_t first, std::size_t last) {
    if (first < 1 || first > text.size() || last < first) return {};
    return text.substr(first - 1, last - first + 1);
}

} // namespace zm
