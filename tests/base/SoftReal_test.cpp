// The software 80-bit real against the processor's: every operation the
// formulas use, on random operands and on the edges where rounding decides
// (exact halves, cancellation, operands far apart), bit for bit; and the exact
// decimal text against the C library's.
#include "base/HardReal.h"
#include "base/RealText.h"
#include "base/SoftReal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace zm {
namespace {

// Runs each operation on a SoftReal and a HardReal made from the same sign, significand and
// exponent, and compares the results through PartsOf. An Operand carries both forms of one number;
// Make builds it and Operands draws it from a seeded generator. Comparing parts instead of values
// also tells -0 from +0, which == does not. The last test uses the same operands to hold FixedText
// to snprintf. The random loops lean on kRounds, so changing it changes the running time of nearly
// the whole file.
constexpr int kRounds = 400000;

// The significand is written as a whole number, so the parts {false, 3, -1} read "+3*2^-1", which
// is 1.5.
std::string Show(const RealParts& p) {
    return std::string(p.negative ? "-" : "+") + std::to_string(p.significand) + "*2^" + std::to_string(p.exponent);
}

// One operand in both types.
struct Operand {
    SoftReal soft;
    HardReal hard;
};

// The parts need not be normalized: 3 and -1 make 1.5. The sign is applied after ldexp, so a
// significand of 0 with negative set gives -0 in the hardware form too. The conversion to long
// double is exact only where that type has a 64-bit significand.
Operand Make(bool negative, std::uint64_t significand, int exponent) {
    const long double magnitude = std::ldexp(static_cast<long double>(significand), exponent);
    return {SoftReal::FromParts({negative, significand, exponent}),
            HardReal::FromHardware(negative ? -magnitude : magnitude)};
}

// Each test seeds its own instance, so a failure comes back on the next run and one test's draws
// do not shift another's.
class Operands {
public:
    explicit Operands(unsigned seed) : random_(seed) {}

    // Mostly full random significands; some short ones (small integers and
    // simple fractions), some zeros, exponents spread or close together.
    Operand Next(int exponentSpread = 70) {
        // Of the 16 kinds, 0 is a zero of either sign, 1 to 3 are short significands, 4 lies just
        // above a power of two, and the other eleven use all 64 bits.
        const unsigned kind = Below(16);
        const bool negative = Below(2) == 0;
        if (kind == 0) return Make(negative, 0, 0);
        std::uint64_t significand = random_() | (std::uint64_t{1} << 63);
        if (kind <= 3) significand = (random_() % 100000) + 1;
        if (kind == 4) significand = (std::uint64_t{1} << 63) | (random_() & 0xFF); // near a power of two
        // The draw lies between -exponentSpread and +exponentSpread. A full significand is at
        // least 2^63, so 63 is taken off to bring its value to about 2^draw; a short one is
        // already a small integer and keeps the draw as it is.
        const int exponent = static_cast<int>(Below(static_cast<unsigned>(2 * exponentSpread + 1))) - exponentSpread -
                             (kind <= 3 ? 0 : 63);
        return Make(negative, significand, exponent);
    }

    // An operand close to `a`: a few low bits changed, for cancellation.
    Operand Near(const Operand& a) {
        RealParts p = PartsOf(a.soft);
        // A zero is handed back unchanged, since setting the top bit below would turn it into a
        // large number.
        if (p.significand == 0) return a;
        p.significand ^= random_() & 0xFFFF;
        p.significand |= std::uint64_t{1} << 63;
        // The random sign makes both the sum and the difference meet cancellation, and the
        // exponent lowered by one half the time gives a neighbour of about half the size.
        return Make(Below(2) == 0, p.significand, p.exponent - static_cast<int>(Below(2)));
    }

    std::int64_t Integer() {
        // 0 to 63 bits of magnitude: a shift by 64 would be undefined.
        const unsigned bits = 1 + Below(64);
        // With bits = 10 the two shifts come to 55 and leave 9 bits, at most 511. The magnitude
        // never passes 2^63 - 1, so negating it cannot overflow; the smallest int64 has to be
        // tested by hand.
        const auto magnitude = static_cast<std::int64_t>(random_() >> (64 - bits) >> 1);
        return Below(2) == 0 ? -magnitude : magnitude;
    }

    // n must not be 0, as it is the divisor.
    unsigned Below(unsigned n) { return static_cast<unsigned>(random_() % n); }

private:
    std::mt19937_64 random_;
};

// ASSERT_EQ returns from this helper only, so the calling loop goes on after a mismatch, while an
// ASSERT written in the loop itself ends the test. For a negation, b only appears in the message.
void ExpectSame(SoftReal soft, HardReal hard, const char* what, const Operand& a, const Operand& b) {
    ASSERT_EQ(PartsOf(soft), PartsOf(hard))
        << what << " of " << Show(PartsOf(a.soft)) << " and " << Show(PartsOf(b.soft)) << ": " << Show(PartsOf(soft))
        << " against " << Show(PartsOf(hard));
}

TEST(SoftReal, ArithmeticRoundsAsTheHardwareDoes) {
    Operands operands(1);
    for (int k = 0; k < kRounds; ++k) {
        const Operand a = operands.Next();
        // Every fourth round cancels against a near copy, as k = 12 does. Of the others, multiples
        // of 3 such as k = 3 draw exponents from -2 to 2, and the rest spread up to 70 either way,
        // where the smaller operand can lie wholly below the last bit of the larger.
        const Operand b = k % 4 == 0 ? operands.Near(a) : operands.Next(k % 3 == 0 ? 2 : 70);
        ExpectSame(a.soft + b.soft, a.hard + b.hard, "sum", a, b);
        ExpectSame(a.soft - b.soft, a.hard - b.hard, "difference", a, b);
        ExpectSame(a.soft * b.soft, a.hard * b.hard, "product", a, b);
        ExpectSame(-a.soft, -a.hard, "negation", a, b);
        if (PartsOf(b.soft).significand != 0) ExpectSame(a.soft / b.soft, a.hard / b.hard, "quotient", a, b);
        ASSERT_EQ(a.soft == b.soft, a.hard == b.hard) << Show(PartsOf(a.soft)) << " == " << Show(PartsOf(b.soft));
        ASSERT_EQ(a.soft < b.soft, a.hard < b.hard) << Show(PartsOf(a.soft)) << " < " << Show(PartsOf(b.soft));
        ASSERT_EQ(a.soft <= b.soft, a.hard <= b.hard);
        ASSERT_EQ(a.soft > b.soft, a.hard > b.hard);
    }
}

// Random draws seldom pair these values. In round-to-nearest 1 + -1 is +0 while -0 + -0 is -0, and
// the two zeros compare equal although their parts differ.
TEST(SoftReal, SignedZerosAndEqualOperands) {
    const Operand zero = Make(false, 0, 0), minusZero = Make(true, 0, 0), one = Make(false, 1, 0);
    const Operand cases[] = {zero, minusZero, one, Make(true, 1, 0), Make(false, 3, -1)};
    for (const Operand& a : cases) {
        for (const Operand& b : cases) {
            ExpectSame(a.soft + b.soft, a.hard + b.hard, "sum", a, b);
            ExpectSame(a.soft - b.soft, a.hard - b.hard, "difference", a, b);
            ExpectSame(a.soft * b.soft, a.hard * b.hard, "product", a, b);
            if (PartsOf(b.soft).significand != 0) ExpectSame(a.soft / b.soft, a.hard / b.hard, "quotient", a, b);
            EXPECT_EQ(a.soft == b.soft, a.hard == b.hard);
            EXPECT_EQ(a.soft < b.soft, a.hard < b.hard);
        }
    }
}

TEST(SoftReal, IntegersConvertBothWays) {
    Operands operands(2);
    const std::int64_t edges[] = {
        0, 1, -1, std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min(), 9999, -999};
    // The smallest int64 has a magnitude of 2^63, which int64 itself cannot hold, so a conversion
    // that simply negates would overflow.
    for (const std::int64_t n : edges) {
        EXPECT_EQ(PartsOf(SoftReal(n)), PartsOf(HardReal(n))) << n;
        EXPECT_EQ(Trunc(SoftReal(n)), n);
    }
    // Unsigned arguments are tried on their own: the largest uint64 fills all 64 significand bits
    // and would be -1 if taken as signed.
    EXPECT_EQ(PartsOf(SoftReal(std::size_t{30000})), PartsOf(HardReal(std::size_t{30000})));
    EXPECT_EQ(PartsOf(SoftReal(std::numeric_limits<std::uint64_t>::max())),
              PartsOf(HardReal(std::numeric_limits<std::uint64_t>::max())));
    for (int k = 0; k < kRounds; ++k) {
        const std::int64_t n = operands.Integer();
        ASSERT_EQ(PartsOf(SoftReal(n)), PartsOf(HardReal(n))) << n;
        // The remainder keeps the sign of n, so the int conversion sees -99999 to 99999.
        ASSERT_EQ(PartsOf(SoftReal(static_cast<int>(n % 100000))), PartsOf(HardReal(static_cast<int>(n % 100000))));
    }
}

TEST(SoftReal, TruncAndRoundAsTheHardwareDoes) {
    Operands operands(3);
    for (int k = 0; k < kRounds; ++k) {
        // Values that fit a Figure; every fourth an exact half.
        const bool negative = operands.Below(2) == 0;
        // The exponent runs from -127 to -1, which with the top bit set gives values from 2^-64 to
        // just under 2^63.
        const int exponent = static_cast<int>(operands.Below(127)) - 127; // values below 2^63
        std::uint64_t significand = (std::uint64_t{1} << 63) | (std::uint64_t{0x9E3779B97F4A7C15} * (k + 1));
        // With exponent -3 the low three bits are the fraction: they are cleared and bit 2, worth
        // 4/8, is set. Below -63 the shift would reach 64 bits, so those values stay as drawn.
        if (k % 4 == 0 && exponent < 0 && exponent > -64) {
            significand &= ~((std::uint64_t{1} << -exponent) - 1); // a whole number ...
            significand |= std::uint64_t{1} << (-exponent - 1);    // ... and a half
            significand |= std::uint64_t{1} << 63;
        }
        const Operand a = Make(negative, significand, exponent);
        ASSERT_EQ(Trunc(a.soft), Trunc(a.hard)) << Show(PartsOf(a.soft));
        ASSERT_EQ(Round(a.soft), Round(a.hard)) << Show(PartsOf(a.soft));
    }
    // 1.5 and 2.5 together show the tie rule: to even gives 2 and 2, away from zero 2 and 3. The
    // value just under 0.5 needs its L suffix, because as a double it would be 0.5 itself, which
    // is also how the message shows it.
    const long double halves[] = {0.5L, 1.5L, 2.5L, -0.5L, -2.5L, 24.5L, 0.49999999999999999995L, 0};
    for (const long double h : halves) {
        const HardReal hard = HardReal::FromHardware(h);
        const SoftReal soft = SoftReal::FromParts(PartsOf(hard));
        EXPECT_EQ(Round(soft), Round(hard)) << static_cast<double>(h);
        EXPECT_EQ(Trunc(soft), Trunc(hard)) << static_cast<double>(h);
    }
}

TEST(SoftReal, ToDoubleRoundsAsTheHardwareDoes) {
    Operands operands(4);
    for (int k = 0; k < kRounds; ++k) {
        // A spread of 900 stays inside the range of normal doubles, so neither overflow nor
        // subnormal results come into play.
        const Operand a = operands.Next(900);
        const double soft = ToDouble(a.soft), hard = ToDouble(a.hard);
        // The signs are compared apart because 0.0 == -0.0 holds.
        ASSERT_EQ(std::signbit(soft), std::signbit(hard));
        ASSERT_EQ(soft, hard) << Show(PartsOf(a.soft));
    }
    // An exact half between two doubles goes to the even one, either way.
    const Operand ties[] = {Make(false, (std::uint64_t{1} << 63) | 0x400, 0),
                            Make(false, (std::uint64_t{1} << 63) | 0xC00, 0), Make(false, ~std::uint64_t{0}, 0)};
    // Doubles just above 2^63 are 0x800 apart. 2^63 + 0x400 is half-way and goes down to 2^63;
    // 2^63 + 0xC00 goes up to 2^63 + 0x1000. The third, 2^64 - 1, is no tie but rounds up to 2^64,
    // so the carry must reach the exponent.
    for (const Operand& a : ties) EXPECT_EQ(ToDouble(a.soft), ToDouble(a.hard)) << Show(PartsOf(a.soft));
}

// 0.25, 0.75 and the whole numbers are exact in binary; 0.02, 0.05, 0.005 and 0.1 are not, so
// there the last of the 64 bits depends on the rounding.
TEST(SoftReal, ConstantsAreTheHardwareLiterals) {
    EXPECT_EQ(PartsOf(SoftReal(0.02L)), PartsOf(HardReal(0.02L)));
    EXPECT_EQ(PartsOf(SoftReal(0.05L)), PartsOf(HardReal(0.05L)));
    EXPECT_EQ(PartsOf(SoftReal(0.005L)), PartsOf(HardReal(0.005L)));
    EXPECT_EQ(PartsOf(SoftReal(0.25L)), PartsOf(HardReal(0.25L)));
    EXPECT_EQ(PartsOf(SoftReal(0.75L)), PartsOf(HardReal(0.75L)));
    EXPECT_EQ(PartsOf(SoftReal(1.0L)), PartsOf(HardReal(1.0L)));
    EXPECT_EQ(PartsOf(SoftReal(10.0L)), PartsOf(HardReal(10.0L)));
    EXPECT_EQ(PartsOf(SoftReal(100.0L)), PartsOf(HardReal(100.0L)));
    EXPECT_EQ(PartsOf(SoftReal(0.0L)), PartsOf(HardReal(0.0L)));
    EXPECT_EQ(PartsOf(SoftReal(-0.1L)), PartsOf(HardReal(-0.1L)));
}

// snprintf cuts what does not fit in 128 characters. The longest fixed case, 1e30 with 20
// decimals, takes 52.
std::string Printed(long double value, int decimals) {
    char text[128];
    std::snprintf(text, sizeof text, "%.*Lf", decimals, value);
    return text;
}

TEST(RealText, FixedTextIsThePrintfText) {
    Operands operands(5);
    for (int k = 0; k < kRounds / 4; ++k) {
        const Operand a = operands.Next(k % 2 == 0 ? 10 : 60);
        const int decimals = static_cast<int>(operands.Below(9));
        // The text of the soft parts is checked as well as that of the hard ones, both against the
        // same printf output.
        ASSERT_EQ(FixedText(PartsOf(a.soft), decimals), Printed(a.hard.Hardware(), decimals)) << Show(PartsOf(a.soft));
        ASSERT_EQ(FixedText(PartsOf(a.hard), decimals), Printed(a.hard.Hardware(), decimals));
    }
    // Halves of the last digit go to the even digit; huge and tiny values in full.
    const long double cases[] = {0.00005L, 0.00015L, 0.00025L, -0.00005L, 14.40875L, 1e30L, -0.0L, 1e-30L, 0.0L};
    // 14.40875 is 11527/800 and has no finite binary form, so the stored value lies a little off
    // the decimal half and its exact digits decide the rounding.
    for (const long double v : cases) {
        EXPECT_EQ(FixedText(PartsOf(HardReal::FromHardware(v)), 4), Printed(v, 4)) << Printed(v, 20);
    }
    // 24.5 is exact in binary and so a true tie; rounding away from zero would give "25".
    EXPECT_EQ(FixedText(PartsOf(HardReal(24.5L)), 0), "24");
}

} // namespace
} // namespace zm
