// The rules for reading fixed-column report text: line tests, field cutting,
// CleanField, TrimName, the integer conversion and number texts.
#pragma once

#include "base/FieldText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Keeps digits, letters and "-" only.
std::string CleanField(std::string_view text);
// Right trim for names: stops at a digit or a letter, keeps a trailing "-".
std::string TrimName(std::string_view text);
// TrimName written to `out`, which has room for text.size() characters;
// returns the length of the trimmed name.
std::size_t TrimNameTo(std::string_view text, char* out);
#if defined(__SSE2__)
// Sixteen characters at a time: all ones in the bytes that are DigitChars or
// LetterChars (ASCII only, as one by one).
inline __m128i DigitBytes(__m128i v) {
    return _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8('0' - 1)), _mm_cmplt_epi8(v, _mm_set1_epi8('9' + 1)));
}
inline __m128i LetterBytes(__m128i v) {
    const __m128i lower = _mm_or_si128(v, _mm_set1_epi8(0x20)); // letters of either case
    return _mm_and_si128(_mm_cmpgt_epi8(lower, _mm_set1_epi8('a' - 1)), _mm_cmplt_epi8(lower, _mm_set1_epi8('z' + 1)));
}
// The digits and letters, and the "-" signs, among sixteen characters: a bit each.
inline unsigned AlnumBits(__m128i v) {
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(DigitBytes(v), LetterBytes(v))));
}
inline unsigned DashBits(__m128i v) {
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('-'))));
}
// The first `count` characters, the rest zero.
inline __m128i FirstChars(__m128i v, int count, int offset) {
    const __m128i ramp = _mm_add_epi8(_mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15),
                                      _mm_set1_epi8(static_cast<char>(offset)));
    return _mm_and_si128(v, _mm_cmplt_epi8(ramp, _mm_set1_epi8(static_cast<char>(count))));
}
#endif

// TrimName of a field of at most `Capacity` characters, held in place.
template <std::size_t Capacity>
FieldText<Capacity> TrimmedField(std::string_view text) {
    text = text.substr(0, Capacity);
#if defined(__SSE2__)
    static_assert(Capacity == 17, "sixteen characters and one");
    // A whole name field, or one without its leading marker, with no "-" after
    // its last digit or letter: nearly every name. It stays as it is up to that
    // character. Sixteen characters are read at once, the seventeenth apart.
    if (text.size() == Capacity || text.size() + 1 == Capacity) {
        const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data()));
        const __m128i hi = _mm_cvtsi32_si128(text.size() > 16 ? static_cast<unsigned char>(text[16]) : 0);
        const unsigned alnum = AlnumBits(lo) | (AlnumBits(hi) << 16);
        const unsigned dashes = DashBits(lo) | (DashBits(hi) << 16);
        const int kept = alnum == 0 ? 0 : 32 - __builtin_clz(alnum);
        if ((dashes >> kept) == 0) {
            alignas(16) char padded[32];
            _mm_store_si128(reinterpret_cast<__m128i*>(padded), FirstChars(lo, kept, 0));
            _mm_store_si128(reinterpret_cast<__m128i*>(padded + 16), FirstChars(hi, kept, 16));
            return FieldText<Capacity>::FromPadded(padded, static_cast<std::size_t>(kept));
        }
    }
#endif
    char trimmed[Capacity];
    return FieldText<Capacity>(std::string_view(trimmed, TrimNameTo(text, trimmed)));
}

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
// Throws LoadError "'%s' is not a valid integer value" for a text.
[[noreturn]] void ThrowConversionError(std::string_view text);
// The integer conversion, throwing the conversion error.
inline std::int64_t ToInteger(std::string_view text) {
    std::int64_t value = 0;
    if (!TryToDecimal(text, value) && !TryToInteger(text, value)) ThrowConversionError(text);
    return value;
}
#if defined(__SSE2__)
// The eight characters that end with the field at column p, width w (shorter
// where the line ends), those before the field read as blanks. False for a
// field wider than eight or within the first eight characters of its line.
inline bool LoadFieldEnd(std::string_view line, std::size_t column, std::size_t width, std::uint64_t& chars) {
    // A whole field, the usual case, is read where its column and width say
    // (both are constants where the passes read their tables, and the
    // compiler folds all but the one test of the line's length).
    const auto load = [&](std::size_t n) {
        if (n == 0 || n > 8 || column - 1 + n < 8) return false;
        std::memcpy(&chars, line.data() + (column - 1 + n - 8), 8);
        const std::uint64_t before = n == 8 ? 0 : ~std::uint64_t{0} >> (8 * n);
        chars = (chars & ~before) | (0x2020202020202020ULL & before);
        return true;
    };
    if (column < 1 || column > line.size()) return false;
    if (line.size() - (column - 1) >= width) return load(width);
    return load(line.size() - (column - 1)); // the line ends inside the field
}
// The characters 0 to `at` of eight, as a mask (none for `at` 8).
inline std::uint64_t CharsUpTo(int at) {
    static constexpr std::uint64_t kMasks[9] = {
        0xFF, 0xFFFF, 0xFFFFFF, 0xFFFFFFFF, 0xFFFFFFFFFF, 0xFFFFFFFFFFFF, 0xFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0};
    return kMasks[at];
}
inline unsigned ByteBits(__m128i mask) { return static_cast<unsigned>(_mm_movemask_epi8(mask)) & 0xFF; }
// The value of eight decimal digits, the first at the lowest address.
inline std::int64_t EightDigits(std::uint64_t d) {
    d = ((d & 0x0F0F0F0F0F0F0F0FULL) * 2561) >> 8;
    d = ((d & 0x00FF00FF00FF00FFULL) * 6553601) >> 16;
    return static_cast<std::int64_t>(((d & 0x0000FFFF0000FFFFULL) * 42949672960001ULL) >> 32);
}
// The values of two sets of eight decimal digits, "0" to "9", one in each half,
// the first digit of each at the lowest address.
inline void EightDigitsPair(__m128i chars, std::int64_t& first, std::int64_t& second) {
    const __m128i d = _mm_sub_epi8(chars, _mm_set1_epi8('0'));
    // Two digits to 0..99 in each sixteen bits (the earlier one the tens),
    // four to 0..9999 in each thirty-two, then eight.
    const __m128i tens = _mm_and_si128(d, _mm_set1_epi16(0x00FF));
    const __m128i pairs = _mm_add_epi16(_mm_mullo_epi16(tens, _mm_set1_epi16(10)), _mm_srli_epi16(d, 8));
    const __m128i fours = _mm_madd_epi16(pairs, _mm_set1_epi32(0x00010064));
    const __m128i packed = _mm_packs_epi32(fours, fours);
    const __m128i eights = _mm_madd_epi16(packed, _mm_set1_epi32(0x00012710));
    first = _mm_cvtsi128_si32(eights);
    second = _mm_cvtsi128_si32(_mm_srli_si128(eights, 4));
}

// The rules of the short ways, for the eight characters of one field given
// as a bit each. Plain: every character a blank or a digit, the blanks
// first, at least one digit.
inline bool BlanksThenDigits(unsigned blankBits, unsigned digitBits) {
    return ((blankBits | digitBits) == 0xFF) & ((blankBits & (blankBits + 1)) == 0) & (digitBits != 0);
}
// Cleaned: no letter, no "-" (`refusedBits`), at least one digit.
inline bool CleanedDigits(unsigned refusedBits, unsigned digitBits) { return (refusedBits == 0) & (digitBits != 0); }
inline __m128i Blanks(__m128i v) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(' ')); }
// The characters a cleaned short way refuses: letters and "-".
inline __m128i RefusedByCleaning(__m128i v) {
    return _mm_or_si128(LetterBytes(v), _mm_cmpeq_epi8(v, _mm_set1_epi8('-')));
}
// Blanks to "0".
inline __m128i BlanksToZeros(__m128i v, __m128i blanks) {
    return _mm_add_epi8(v, _mm_and_si128(blanks, _mm_set1_epi8(0x10)));
}
#endif

// The figure of a field that holds blanks and then digits, as nearly every
// figure of a report does, read eight characters at a time: both the plain and
// the cleaned conversion give its digits' value. False for any other field
// (and for one within the first eight characters of its line, or wider than
// eight), which then takes the full conversion.
inline bool TryBlanksThenDigits(std::string_view line, std::size_t column, std::size_t width, std::int64_t& value) {
#if defined(__SSE2__)
    std::uint64_t chars;
    if (!LoadFieldEnd(line, column, width, chars)) return false;
    const __m128i v = _mm_cvtsi64_si128(static_cast<long long>(chars));
    const __m128i blanks = Blanks(v);
    if (!BlanksThenDigits(ByteBits(blanks), ByteBits(DigitBytes(v)))) return false;
    value = EightDigits(static_cast<std::uint64_t>(_mm_cvtsi128_si64(BlanksToZeros(v, blanks))));
    return true;
#else
    (void)line, (void)column, (void)width, (void)value;
    return false;
#endif
}

#if defined(__SSE2__)
// The digits where `digits` marks them, "0" for every other character.
inline __m128i DigitsElseZeros(__m128i v, __m128i digits) {
    return _mm_or_si128(_mm_and_si128(v, digits), _mm_andnot_si128(digits, _mm_set1_epi8('0')));
}
// Eight characters, digits or "0" (the bits of the digits in `digitBits`, at
// least one): those after the first digit that stood for no digit are taken
// out, the characters before each moved up and a "0" put in front.
inline void TakeOutBetweenDigits(std::uint64_t& d, unsigned digitBits) {
    unsigned between = ~digitBits & 0xFF & ~((1u << __builtin_ctz(digitBits)) - 1);
    const auto takeOut = [&d](int at) {
        const std::uint64_t upTo = CharsUpTo(at);
        d = (d & ~upTo) | (((d << 8) | '0') & upTo);
    };
    // The first one without a branch (none, "at" 8, takes nothing out): a
    // figure's thousands separator comes and goes from line to line, too
    // irregularly for a branch on it to be foreseen.
    takeOut(__builtin_ctz(between | 0x100));
    for (between &= between - 1; between != 0; between &= between - 1) takeOut(__builtin_ctz(between));
}
#endif

// The cleaned conversion of a field without a letter or a "-", eight
// characters at a time: its digits, with whatever stands between them (blanks,
// thousands separators) dropped as cleaning drops it. False for any other
// field, and where TryBlanksThenDigits cannot read a field.
inline bool TryCleanedDigitsField(std::string_view line, std::size_t column, std::size_t width, std::int64_t& value) {
#if defined(__SSE2__)
    std::uint64_t chars;
    if (!LoadFieldEnd(line, column, width, chars)) return false;
    const __m128i v = _mm_cvtsi64_si128(static_cast<long long>(chars));
    const __m128i digits = DigitBytes(v);
    const unsigned digitBits = ByteBits(digits);
    if (!CleanedDigits(ByteBits(RefusedByCleaning(v)), digitBits)) return false;
    // Every other character to "0"; those after the first digit then taken
    // out, the characters before each moved up and a "0" put in front.
    std::uint64_t d = static_cast<std::uint64_t>(_mm_cvtsi128_si64(DigitsElseZeros(v, digits)));
    TakeOutBetweenDigits(d, digitBits);
    value = EightDigits(d);
    return true;
#else
    (void)line, (void)column, (void)width, (void)value;
    return false;
#endif
}

// The field at column p, width w, converted as it stands (no cleaning).
inline std::int64_t IntegerField(std::string_view line, std::size_t column, std::size_t width) {
    std::int64_t value;
    if (TryBlanksThenDigits(line, column, width, value)) return value;
    return ToInteger(Field(line, column, width));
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
// The field at column p, width w, cleaned and converted.
inline std::int64_t CleanedIntegerField(std::string_view line, std::size_t column, std::size_t width) {
    std::int64_t value;
    if (TryCleanedDigitsField(line, column, width, value)) return value;
    return CleanedInteger(Field(line, column, width));
}
// The two fields of FieldPair one by one, the first first.
template <bool Cleaned, typename Out>
[[gnu::noinline]] void FieldsOneByOne(std::string_view line, std::size_t column1, std::size_t width1, Out& first,
                                      std::size_t column2, std::size_t width2, Out& second) {
    if constexpr (Cleaned) {
        first = CleanedIntegerField(line, column1, width1);
        second = CleanedIntegerField(line, column2, width2);
    } else {
        first = IntegerField(line, column1, width1);
        second = IntegerField(line, column2, width2);
    }
}
// Two fields of a line converted at once, as IntegerField (`Cleaned` false) or
// CleanedIntegerField (true) converts each: a table line has a dozen figures,
// and two fields fill one SSE register. A pair that either field keeps from the
// short way is converted field by field, the first first, so that a bad field
// stops the load with the same message as alone. Always inlined: the columns
// and widths are constants where the passes read their tables.
template <bool Cleaned, typename Out>
[[gnu::always_inline]] inline void FieldPair(std::string_view line, std::size_t column1, std::size_t width1, Out& first,
                                             std::size_t column2, std::size_t width2, Out& second) {
#if defined(__SSE2__)
    std::uint64_t chars1, chars2;
    if (LoadFieldEnd(line, column1, width1, chars1) && LoadFieldEnd(line, column2, width2, chars2)) {
        const __m128i v = _mm_set_epi64x(static_cast<long long>(chars2), static_cast<long long>(chars1));
        const __m128i digits = DigitBytes(v);
        const unsigned digitBits = static_cast<unsigned>(_mm_movemask_epi8(digits));
        const unsigned low = digitBits & 0xFF, high = digitBits >> 8;
        // Each field by the rule of its conversion, then both converted at once.
        __m128i digitChars = v;
        bool read;
        if constexpr (Cleaned) {
            const auto refused = static_cast<unsigned>(_mm_movemask_epi8(RefusedByCleaning(v)));
            read = CleanedDigits(refused & 0xFF, low) & CleanedDigits(refused >> 8, high);
            if (read) {
                const __m128i d = DigitsElseZeros(v, digits);
                auto d1 = static_cast<std::uint64_t>(_mm_cvtsi128_si64(d));
                auto d2 = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(d, d)));
                TakeOutBetweenDigits(d1, low);
                TakeOutBetweenDigits(d2, high);
                digitChars = _mm_set_epi64x(static_cast<long long>(d2), static_cast<long long>(d1));
            }
        } else {
            const __m128i blanks = Blanks(v);
            const auto blankBits = static_cast<unsigned>(_mm_movemask_epi8(blanks));
            read = BlanksThenDigits(blankBits & 0xFF, low) & BlanksThenDigits(blankBits >> 8, high);
            if (read) digitChars = BlanksToZeros(v, blanks);
        }
        if (read) {
            std::int64_t value1, value2;
            EightDigitsPair(digitChars, value1, value2);
            first = value1;
            second = value2;
            return;
        }
    }
#endif
    FieldsOneByOne<Cleaned>(line, column1, width1, first, column2, width2, second);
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
