// The exact decimal text of a real number.
#include "base/RealText.h"

#include <algorithm>
#include <cassert>

namespace zm {
namespace {

// Turns a sign, significand and power of two into decimal text with integers alone, so that no
// digit depends on a floating-point conversion. FixedText chooses by the exponent: from zero up
// the value is whole and WholeDigits doubles its decimal digits, below zero ScaledRounded scales
// by 10^decimals in 128 bits and rounds the binary fraction away. Both give one run of digits,
// into which FixedText sets the point.
__extension__ typedef unsigned __int128 Wide;

std::string DecimalDigits(Wide value) {
    std::string digits;
    do {
        digits += static_cast<char>('0' + static_cast<int>(value % 10));
        value /= 10;
    } while (value != 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

// The decimal digits of significand x 2^exponent, a whole number.
std::string WholeDigits(std::uint64_t significand, int exponent) {
    std::string digits = DecimalDigits(significand); // most significant first
    for (int k = 0; k < exponent; ++k) {
        int carry = 0;
        for (auto d = digits.rbegin(); d != digits.rend(); ++d) {
            const int twice = 2 * (*d - '0') + carry;
            *d = static_cast<char>('0' + twice % 10);
            carry = twice / 10;
        }
        // The carry is at most 1, as 2 x 9 + 1 = 19.
        if (carry != 0) digits.insert(digits.begin(), '1');
    }
    return digits;
}

// round(significand x 10^decimals x 2^exponent) for a negative exponent.
Wide ScaledRounded(std::uint64_t significand, int decimals, int exponent) {
    Wide power = 1;
    for (int k = 0; k < decimals; ++k) power *= 10;
    const Wide scaled = Wide{significand} * power; // below 2^128 for up to 19 decimals
    const int shift = -exponent;
    if (shift > 128) return 0; // below a half
    // Shifting a 128-bit value by 128 is undefined, so that case is written out.
    const Wide kept = shift == 128 ? 0 : scaled >> shift;
    const Wide rest = shift == 128 ? scaled : scaled & ((Wide{1} << shift) - 1);
    const Wide half = Wide{1} << (shift - 1);
    // With no decimals 2.5 stays at the even 2, and 3.5 goes up to 4.
    return rest > half || (rest == half && (kept & 1) != 0) ? kept + 1 : kept;
}

} // namespace

std::string FixedText(const RealParts& value, int decimals) {
    assert(decimals >= 0 && decimals <= 19);
    std::string digits;
    if (value.exponent >= 0) {
        digits = WholeDigits(value.significand, value.exponent) + std::string(static_cast<std::size_t>(decimals), '0');
    } else {
        digits = DecimalDigits(ScaledRounded(value.significand, decimals, value.exponent));
    }
    const auto width = static_cast<std::size_t>(decimals) + 1;
    // Zeros in front leave a digit before the point: "5" with two decimals becomes "005", then
    // "0.05".
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    const std::size_t point = digits.size() - static_cast<std::size_t>(decimals);
    std::string text = value.negative ? "-" : "";
    text.append(digits, 0, point);
    if (decimals > 0) text.append(".").append(digits, point);
    return text;
}

} // namespace zm
