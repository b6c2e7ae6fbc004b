// The fast ways of two text rules, for the passes that read the report's
// tables: FieldPair converts two figure fields of a line at once, TrimmedName
// trims a name field sixteen characters at a time. Each gives exactly what the
// plain rule in report/TextRules.h gives (the tests hold them to it); only the
// table passes include this file.
#pragma once

#include "base/FieldText.h"
#include "report/TextRules.h"

#include <cstdint>
#include <cstring>
#include <emmintrin.h>
#include <string_view>

namespace zm {
namespace kernel {

// All ones in the bytes that are DigitChars, or LetterChars (ASCII only, as one by one).
inline __m128i DigitBytes(__m128i v) {
    return _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8('0' - 1)), _mm_cmplt_epi8(v, _mm_set1_epi8('9' + 1)));
}
inline __m128i LetterBytes(__m128i v) {
    const __m128i lower = _mm_or_si128(v, _mm_set1_epi8(0x20)); // letters of either case
    return _mm_and_si128(_mm_cmpgt_epi8(lower, _mm_set1_epi8('a' - 1)), _mm_cmplt_epi8(lower, _mm_set1_epi8('z' + 1)));
}
inline __m128i Blanks(__m128i v) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(' ')); }
inline __m128i Dashes(__m128i v) { return _mm_cmpeq_epi8(v, _mm_set1_epi8('-')); }
// A bit for each of sixteen bytes.
inline unsigned Bits(__m128i mask) { return static_cast<unsigned>(_mm_movemask_epi8(mask)); }

// The first `count` characters, the rest zero.
inline __m128i FirstChars(__m128i v, int count, int offset) {
    const __m128i ramp = _mm_add_epi8(_mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15),
                                      _mm_set1_epi8(static_cast<char>(offset)));
    return _mm_and_si128(v, _mm_cmplt_epi8(ramp, _mm_set1_epi8(static_cast<char>(count))));
}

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
// Both fields' verdicts at once, without a branch between them.
inline bool Both(bool first, bool second) { return first & second; }
// The characters a cleaned short way refuses: letters and "-".
inline __m128i RefusedByCleaning(__m128i v) { return _mm_or_si128(LetterBytes(v), Dashes(v)); }
// Blanks to "0".
inline __m128i BlanksToZeros(__m128i v, __m128i blanks) {
    return _mm_add_epi8(v, _mm_and_si128(blanks, _mm_set1_epi8(0x10)));
}
// The digits where `digits` marks them, "0" for every other character.
inline __m128i DigitsElseZeros(__m128i v, __m128i digits) {
    return _mm_or_si128(_mm_and_si128(v, digits), _mm_andnot_si128(digits, _mm_set1_epi8('0')));
}
// The characters 0 to `at` of eight, as a mask (none for `at` 8).
inline std::uint64_t CharsUpTo(int at) {
    static constexpr std::uint64_t kMasks[9] = {
        0xFF, 0xFFFF, 0xFFFFFF, 0xFFFFFFFF, 0xFFFFFFFFFF, 0xFFFFFFFFFFFF, 0xFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0};
    return kMasks[at];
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

// A cleaned field of at most this many characters holds at most this many
// digits: each digit's weight (a power of ten) fits sixteen bits.
inline constexpr std::size_t kWeighedWidth = 5;

// By the digits of eight characters (a bit each, the first the lowest): the
// weight of each character in the field's value, 10 to the number of digits
// after it for a digit, 0 for any other character. Rows of more than
// kWeighedWidth digits are never asked for.
struct DigitWeights {
    alignas(16) std::int16_t of[256][8];
};
constexpr DigitWeights MakeDigitWeights() {
    DigitWeights table{};
    for (unsigned digits = 0; digits < 256; ++digits) {
        std::int16_t weight = 1;
        int after = 0;
        for (int at = 7; at >= 0; --at) {
            if ((digits >> at & 1) == 0) continue;
            table.of[digits][at] = after < static_cast<int>(kWeighedWidth) ? weight : 0;
            if (++after < static_cast<int>(kWeighedWidth)) weight = static_cast<std::int16_t>(weight * 10);
        }
    }
    return table;
}
inline constexpr DigitWeights kDigitWeights = MakeDigitWeights();

// The values of two cleaned fields of at most kWeighedWidth characters, one
// in each half of `chars` (their digits marked in `digitBits`): each digit
// times its weight, summed; the characters between the digits count for
// nothing, as the cleaning takes them out.
inline void WeighedDigitsPair(__m128i chars, __m128i digits, unsigned digitBits, std::int64_t& first,
                              std::int64_t& second) {
    const __m128i d = _mm_and_si128(_mm_sub_epi8(chars, _mm_set1_epi8('0')), digits);
    const __m128i zero = _mm_setzero_si128();
    const auto weights = [](unsigned bits) {
        return _mm_load_si128(reinterpret_cast<const __m128i*>(kDigitWeights.of[bits & 0xFF]));
    };
    const __m128i p1 = _mm_madd_epi16(_mm_unpacklo_epi8(d, zero), weights(digitBits));
    const __m128i p2 = _mm_madd_epi16(_mm_unpackhi_epi8(d, zero), weights(digitBits >> 8));
    // Four sums of each field to one: the two halves added, then their pairs.
    const __m128i halves = _mm_add_epi32(_mm_unpacklo_epi64(p1, p2), _mm_unpackhi_epi64(p1, p2));
    const __m128i sums = _mm_add_epi32(halves, _mm_shuffle_epi32(halves, _MM_SHUFFLE(2, 3, 0, 1)));
    first = _mm_cvtsi128_si32(sums);
    second = _mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums));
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

} // namespace kernel

// Two fields of a line converted at once, as IntegerField (`Cleaned` false) or
// CleanedIntegerField (true) converts each: a table line has a dozen figures,
// and two fields fill one SSE register. The short way reads fields of blanks
// then digits, and for the cleaned conversion fields of digits with anything
// but letters and "-" between them (blanks, thousands separators). A pair that
// either field keeps from the short way is converted field by field, the first
// first, so that a bad field stops the load with the same message as alone.
// Always inlined: the columns and widths are constants where the passes read
// their tables.
template <bool Cleaned, typename Out>
[[gnu::always_inline]] inline void FieldPair(std::string_view line, std::size_t column1, std::size_t width1, Out& first,
                                             std::size_t column2, std::size_t width2, Out& second) {
    using namespace kernel;
    std::uint64_t chars1, chars2;
    if (LoadFieldEnd(line, column1, width1, chars1) && LoadFieldEnd(line, column2, width2, chars2)) {
        const __m128i v = _mm_set_epi64x(static_cast<long long>(chars2), static_cast<long long>(chars1));
        const __m128i digits = DigitBytes(v);
        const unsigned digitBits = Bits(digits);
        const unsigned low = digitBits & 0xFF, high = digitBits >> 8;
        // Each field by the rule of its conversion, then both converted at once.
        __m128i digitChars = v;
        bool read;
        if constexpr (Cleaned) {
            const unsigned refused = Bits(RefusedByCleaning(v));
            read = Both(CleanedDigits(refused & 0xFF, low), CleanedDigits(refused >> 8, high));
            if (read && width1 <= kWeighedWidth && width2 <= kWeighedWidth) {
                std::int64_t value1, value2;
                WeighedDigitsPair(v, digits, digitBits, value1, value2);
                first = value1;
                second = value2;
                return;
            }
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
            const unsigned blankBits = Bits(blanks);
            read = Both(BlanksThenDigits(blankBits & 0xFF, low), BlanksThenDigits(blankBits >> 8, high));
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
    FieldsOneByOne<Cleaned>(line, column1, width1, first, column2, width2, second);
}

// TrimName of a name field (its first 17 characters), held in place. A whole
// field, or one without its leading marker, with no "-" after its last digit
// or letter, is nearly every name: it stays as it is up to that character,
// found among the first sixteen characters at once and the seventeenth apart.
inline NameText TrimmedName(std::string_view text) {
    using namespace kernel;
    static_assert(kNameFieldWidth == 17, "sixteen characters and one");
    text = text.substr(0, kNameFieldWidth);
    if (text.size() + 1 >= kNameFieldWidth) {
        const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data()));
        const __m128i hi = _mm_cvtsi32_si128(text.size() > 16 ? static_cast<unsigned char>(text[16]) : 0);
        const auto alnum = [](__m128i v) { return Bits(_mm_or_si128(DigitBytes(v), LetterBytes(v))); };
        const unsigned alnumBits = alnum(lo) | (alnum(hi) << 16);
        const unsigned dashBits = Bits(Dashes(lo)) | (Bits(Dashes(hi)) << 16);
        const int kept = alnumBits == 0 ? 0 : 32 - __builtin_clz(alnumBits);
        if ((dashBits >> kept) == 0) {
            alignas(16) char padded[32];
            _mm_store_si128(reinterpret_cast<__m128i*>(padded), FirstChars(lo, kept, 0));
            _mm_store_si128(reinterpret_cast<__m128i*>(padded + 16), FirstChars(hi, kept, 16));
            return NameText::FromPadded(padded, static_cast<std::size_t>(kept));
        }
    }
    char trimmed[kNameFieldWidth];
    return NameText(std::string_view(trimmed, TrimNameTo(text, trimmed)));
}

} // namespace zm
