// SPDX-License-Identifier: MIT
#include "calculator/real.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace calculator {
namespace {

// A text that does not read fails the current test, and Real() is returned instead, the value
// these tests compare zero results with, so callers always get a value.
Real Typed(const char* text) {
    const auto value = Real::FromText(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(Real());
}

TEST(Real, TheDisplayShowsFifteenDigitsRoundedOnceHalvesAwayFromZero) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    // Display text has at most fifteen significant digits, switching to exponent form from 1E+15
    // up and below 0.0001, with at least two exponent digits. Where the exponent takes three
    // digits, the mantissa shows fourteen digits, as "1.7976931348623E+308" does.
    const Case cases[] = {
        {"0", "0"},
        {"-0", "0"},
        {"0.1", "0.1"},
        {"-2.25", "-2.25"},
        {"100000", "100000"},
        {"0.333333333333333333333", "0.333333333333333"},
        {"0.666666666666666666666", "0.666666666666667"},
        {"999999999999999", "999999999999999"},
        {"999999999999999.5", "1E+15"},
        {"1e15", "1E+15"},
        {"1.5e20", "1.5E+20"},
        {"0.0001", "0.0001"},
        {"0.00009999999999999995", "0.0001"},
        {"1e-5", "1E-05"},
        {"-0.0000333333333333333333", "-3.33333333333333E-05"},
        {"1e100", "1E+100"},
        {"9.999999999999995e99", "1E+100"},
        {"-4.705272128739461e100", "-4.7052721287395E+100"},
        {"1.7976931348623157e308", "1.7976931348623E+308"},
        {"4.9406564584124655e-324", "4.9406564584125E-324"},
        {"4.9406564584124654e-324", "0"},  // below the smallest subnormal double
        {"1e-320", "1E-320"},
        // Ties, exact in decimal though not in binary: the half goes away from zero.
        {"2393882153109225", "2.39388215310923E+15"},
        {"-2393882153109225", "-2.39388215310923E+15"},
        {"0.1234567890123445", "0.123456789012345"},
        {"9.999999999999995", "10"},
        {"1.23456789012345e-100", "1.2345678901235E-100"},
        {"1.0000000000000004999", "1"},
    };
    // Each tie is rounded from the exact value: 9.999999999999995 has a 5 after its fifteenth
    // digit, so it goes up to 10.
    for (const auto& c : cases) EXPECT_EQ(Typed(c.typed).Text(), c.shown) << c.typed;
}

TEST(Real, NoDisplayTextIsLongerThanTwentyOneCharacters) {
    for (const char* longest :
         {"-0.000123456789012345", "-123456789012345", "-12345678901234.5", "-1.23456789012345e-99",
          "-1.23456789012345e-100", "-1.23456789012345e+300", "-4.9406564584125e-324"}) {
        // The worst case is a sign, fifteen digits and a point, 17 characters, plus "E-05", making
        // 21; with a three-digit exponent, one digit fewer keeps "-1.2345678901235E-100" at 21.
        // Each shown text must also read back to itself.
        const std::string shown = Typed(longest).Text();
        EXPECT_LE(shown.size(), 21u) << shown;
        EXPECT_EQ(Typed(shown.c_str()).Text(), shown);
    }
}

// Text below the double range reads as zero, while text above it is refused. A leading +, a point
// with no digit on one side and an upper-case E are accepted; spaces, a comma, special values, hex
// and a bare "e" are refused.
TEST(Real, ReadsDecimalTextWithinTheDoublesRange) {
    EXPECT_EQ(Typed("1e-400"), Real()) << "below the smallest subnormal double";
    EXPECT_EQ(Typed("2e-324"), Real());
    EXPECT_EQ(Typed("5e-324").Text(), "5E-324");
    EXPECT_EQ(Typed("+5"), Real(5));
    EXPECT_EQ(Typed(".5"), Typed("0.5"));
    EXPECT_EQ(Typed("5."), Real(5));
    EXPECT_EQ(Typed("-2.5E+3"), Real(-2500));
    for (const char* none :
         {"", " 5", "5 ", "1,5", "inf", "-inf", "nan", "@nan@", "0x10", "1..", "abc", "1e",
          "1.7976931348623159e308", "1.8e308", "-1e309", "1e5000", "1e99999999999999999999"})
        EXPECT_FALSE(Real::FromText(none).has_value()) << '"' << none << '"';
}

TEST(Real, TheExactTextReadsBackToTheSameValueAndIsShortWhereTheValueIs) {
    struct Case {
        const char* typed;
        const char* exact;
    };
    const Case shortest[] = {
        {"7", "7"},
        {"0.1", "0.1"},
        {"-123456.789", "-123456.789"},
        {"1e-320", "1E-320"},
        {"2393882153109225", "2.393882153109225E+15"},
        {"0.1000", "0.1"},
    };
    // Short values give their shortest text, with trailing zeros dropped, so "0.1000" gives "0.1".
    for (const auto& c : shortest) EXPECT_EQ(Typed(c.typed).ExactText(), c.exact) << c.typed;

    const Real values[] = {Real(1) / Real(3),
                           Ln(Real(8)),
                           Real::Pi(),
                           Real::E(),
                           Sqrt(Real(2)),
                           -Real(2) / Real(7),
                           Pow(Real(10), Typed("-300.5"))};
    // Values with no short form give text longer than 70 characters, which still reads back to an
    // equal value.
    for (const Real& v : values) {
        const std::string exact = v.ExactText();
        EXPECT_EQ(Real::FromText(exact), v) << exact;
        EXPECT_GT(exact.size(), 70u) << exact;
    }
}

TEST(Real, SumsFarBelowTheirOperandsAreZero) {
    struct Case {
        const char* a;
        const char* b;
        const char* sum;
    };
    // The last nonzero cases bracket where cancellation becomes zero: a difference 1E-37 below the
    // operands is kept, while one 1E-41 below is exactly 0.
    const Case cases[] = {
        {"1.1", "-1", "0.1"},
        {"0.1", "0.2", "0.3"},
        {"1e-20", "1", "1"},
        {"1", "-0.99999999999999999999", "1E-20"},
        {"1", "-0.9999999999999999999999999999999999999", "1E-37"},
        {"1", "-0.99999999999999999999999999999999999999999", "0"},
        {"1e300", "-1e300", "0"},
        {"-5", "5", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((Typed(c.a) + Typed(c.b)).Text(), c.sum) << c.a << " + " << c.b;
        // Subtracting the negated operand must give the same text as adding it.
        EXPECT_EQ((Typed(c.a) - -Typed(c.b)).Text(), c.sum) << c.a << " - -" << c.b;
    }
    // What cancels to working precision is exactly zero, so it stays zero in what follows.
    EXPECT_EQ(Typed("1.1") - Real(1) - Typed("0.1"), Real());
    EXPECT_EQ((Real(1) / Real(3)) * Real(3) - Real(1), Real());
}

TEST(Real, RightAnglesHaveExactSinesAndCosinesInDegreesAndRadians) {
    for (long quarter = -8; quarter <= 8; ++quarter) {
        SCOPED_TRACE(quarter);
        const Real sine[] = {Real(0), Real(1), Real(0), Real(-1)};
        // The +4 before the second % keeps the index in 0..3 for negative quarters, since C++ %
        // keeps the sign: quarter -1 gives -1 % 4 = -1, so index 3, sine -1.
        const Real& expectedSine = sine[((quarter % 4) + 4) % 4];
        // The cosine is the sine one quarter later, hence 5 in place of 4: quarter -1 gives index
        // 0, cosine 0.
        const Real& expectedCosine = sine[((quarter % 4) + 5) % 4];
        const auto degrees = OfDegrees(Real(90 * quarter));
        ASSERT_TRUE(degrees.has_value());
        EXPECT_EQ(degrees->sine, expectedSine);
        EXPECT_EQ(degrees->cosine, expectedCosine);
        const auto radians = OfRadians(Real::Pi() / Real(2) * Real(quarter));
        ASSERT_TRUE(radians.has_value());
        EXPECT_EQ(radians->sine, expectedSine);
        EXPECT_EQ(radians->cosine, expectedCosine);
    }
    // Near a right angle every digit stays: the sine of 180.000001 degrees is the sine of
    // -0.000001 degrees.
    EXPECT_EQ(OfDegrees(Typed("180.000001"))->sine.Text(), "-1.74532925199433E-08");
    // 10^22 leaves 280 degrees after whole turns of 360, so 10^22 + 20 is 300 degrees, whose
    // cosine is 0.5; the 20 would be lost in a double, whose spacing near 10^22 is millions.
    EXPECT_EQ(OfDegrees(Typed("10000000000000000000020"))->cosine.Text(), "0.5");
}

// Whether an angle is a multiple of a right angle is measured against the right angle: a large
// angle is no closer to one for being large.
TEST(Real, LargeAnglesKeepTheirPlaceWithinTheTurn) {
    struct Case {
        const char* angle;
        bool degrees;
        const char* sine;
    };
    const Case cases[] = {
        {"1e40", false, "-0.569633400953636"},
        {"1e41", true, "-0.984807753012208"},
        {"9e60", true, "0"},  // 9E+60 is a whole number of turns
        {"1e300", true, "-0.984807753012208"},
        {"1e-41", false, "1E-41"},
        {"1e-39", true, "1.74532925199433E-41"},
    };
    for (const auto& c : cases) {
        const auto angle = c.degrees ? OfDegrees(Typed(c.angle)) : OfRadians(Typed(c.angle));
        ASSERT_TRUE(angle.has_value()) << c.angle;
        // Every power of ten from 10^3 up leaves 280 degrees after whole turns, so 1e41 and 1e300
        // degrees both have the sine of 280 degrees, -0.984807753012208.
        EXPECT_EQ(angle->sine.Text(), c.sine) << c.angle << (c.degrees ? " degrees" : "");
    }
    // A number held as the one nearest to a short text is the angle that text says.
    EXPECT_EQ(OfDegrees(Pow(Real(10), Real(200)))->sine.Text(), "-0.984807753012208");
    EXPECT_EQ(OfRadians(Pow(Real(10), Real(100)))->sine.Text(), "-0.372376123661277");
}

// 256 bits place an angle within a right angle while it is below 2^200 right angles; beyond,
// only an angle its short text says exactly has a sine.
TEST(Real, AnglesBeyondWhatTheBitsPlaceHaveNoSine) {
    const Real third = Real(1) / Real(3);
    EXPECT_TRUE(OfRadians(third * Pow(Real(2), Real(200))).has_value());
    // The degree limits lie about six doublings above the radian ones because a right angle is 90
    // in degrees but π/2 in radians, about 57 times less.
    EXPECT_FALSE(OfRadians(third * Pow(Real(2), Real(203))).has_value());
    EXPECT_TRUE(OfDegrees(third * Pow(Real(2), Real(206))).has_value());
    EXPECT_FALSE(OfDegrees(third * Pow(Real(2), Real(209))).has_value());
    EXPECT_FALSE(OfDegrees(Pow(Real(2), Real(700))).has_value());
    // 2^700 has no short decimal text, unlike 1.5e300, so only 1.5e300 degrees has a sine.
    EXPECT_TRUE(OfDegrees(Typed("1.5e300")).has_value());
}

TEST(Real, OverflowsAreValuesBeyondTheLargestDoubleInfinitiesIncluded) {
    EXPECT_TRUE(Overflows(Real(1) / Real()));
    EXPECT_TRUE(Overflows(-Real(1) / Real()));
    EXPECT_TRUE(Overflows(Pow(Real(2), Real(1024))));
    EXPECT_TRUE(Overflows(-Pow(Real(10), Real(400))));
    // 9007199254740991 is 2^53 - 1, so this product is the largest double itself, which does not
    // overflow; 10^-400, far below the range, is not an overflow either.
    EXPECT_FALSE(Overflows(Pow(Real(2), Real(971)) * Typed("9007199254740991")));
    EXPECT_FALSE(Overflows(Real() / Real())) << "NaN has no value at all";
    EXPECT_FALSE(Overflows(Pow(Real(10), Real(400) - Real(800))));
}

// A value that is not finite has no text: a caller that asks for one is stopped where
// assertions are on, and reads "ERROR" where they are off.
TEST(RealDeathTest, AValueThatIsNotFiniteHasNoText) {
    // 1/0 and 0/0 are the two kinds of non-finite value; Text must stop with "not finite" in
    // builds with assertions, and the NDEBUG branch checks each text accessor's "ERROR".
    for (const Real& none : {Real(1) / Real(), Real() / Real()}) {
        std::string text;
        EXPECT_DEBUG_DEATH(text = none.Text(), "not finite");
#ifdef NDEBUG
        EXPECT_EQ(text, "ERROR");
        EXPECT_EQ(none.ExactText(), "ERROR");
        EXPECT_EQ(none.TextAndExactText().shown, "ERROR");
#endif
    }
}

TEST(Real, RoundsToDecimalPlacesHalvesToEven) {
    struct Case {
        const char* value;
        const char* rounded;
    };
    const Case cases[] = {
        {"0.0000000005", "0"},
        {"0.0000000015", "0.000000002"},
        {"0.0000000025", "0.000000002"},
        {"-0.0000000025", "-0.000000002"},
        {"0.00000000051", "0.000000001"},
        {"0.00000000049", "0"},
        {"1.9999999995", "2"},
        {"0.9999999999", "1"},
        {"1.0000000004", "1"},
        {"-4882434420.61234567891", "-4882434420.612345679"},
        {"572957795.1308232334", "572957795.130823233"},
        {"1e300", "1e300"},
    };
    // With nine places, a tie goes to the even ninth digit: 0.0000000015 and 0.0000000025 both
    // give 0.000000002, and 0.0000000005 gives 0. A value with no digits beyond the ninth place,
    // such as 1e300, is unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(Typed(c.value).RoundedToPlaces(9), Typed(c.rounded)) << c.value;
}

TEST(Real, CopiesAreIndependentAndMovesHandTheValueOn) {
    Real a = Typed("2.5");
    Real copy = a;
    // Assigning to a after the copy leaves copy at 2.5, so a copy shares no value with its source.
    a = Real(3);
    EXPECT_EQ(copy, Typed("2.5"));
    Real moved = std::move(copy);
    EXPECT_EQ(moved, Typed("2.5"));
    copy = Real(4);  // a moved-from value takes a new one
    EXPECT_EQ(copy, Real(4));
    moved = std::move(a);
    EXPECT_EQ(moved, Real(3));
    a = moved;
    EXPECT_EQ(a, Real(3));
}

}  // namespace
}  // namespace calculator
