// SPDX-License-Identifier: MIT
#include "platform/services/numbers.h"
#include "platform/services/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace platform {
namespace {

// A value and the text it is written as or read from.
struct TextCase {
    double value;
    const char* text;
};

// Values are rounded to 15 significant digits and trailing zeros are dropped. 2/3 becomes
// 0.666666666666667. Text is plain from 0.0001 up to 999999999999999. Beyond that it is written
// with an exponent of at least two digits, as in 1E-05. 9999999999999999 rounds to sixteen digits
// and so switches to 1E+16. -0 shows as 0.
TEST(NumberToText, WritesPlainDecimalsAndExponentsAtFifteenDigits) {
    const TextCase cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-7, "-7"},
        {0.5, "0.5"},
        {-2.25, "-2.25"},
        {100000, "100000"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {3.141592653589793, "3.14159265358979"},
        {2.0794415416798357, "2.07944154167984"},
        {999999999999999, "999999999999999"},
        {1e15, "1E+15"},
        {9999999999999999.0, "1E+16"},
        {1.5e20, "1.5E+20"},
        {-1.5e20, "-1.5E+20"},
        {1e100, "1E+100"},
        {9.999999999999999e99, "1E+100"},
        {-4.705272128739461e100, "-4.7052721287395E+100"},
        {1e-4, "0.0001"},
        {0.000123, "0.000123"},
        {9.99999999999999999e-5, "0.0001"},
        {1e-5, "1E-05"},
        {-1.0 / 30000, "-3.33333333333333E-05"},
        {1e-7, "1E-07"},
        {1.25e-300, "1.25E-300"},
        {4.9e-324, "4.9406564584125E-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623E+308"},
        {-std::numeric_limits<double>::max(), "-1.7976931348623E+308"},
        {-4882434420.6, "-4882434420.6"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberToText(c.value), c.text) << c.value;
}

// A three-digit exponent costs one digit of precision: -4.705272128739461e100 is written with 14
// digits, "-4.7052721287395E+100", which is exactly 21 characters.
TEST(NumberToText, NoTextIsLongerThanTwentyOneCharacters) {
    // The longest of each form: plain small, plain large, two- and three-digit exponents.
    const double longest[] = {-0.000123456789012345,
                              -123456789012345.0,
                              -12345678901234.5,
                              -1.23456789012345e-99,
                              -1.23456789012345e-100,
                              -1.23456789012345e+300,
                              -std::numeric_limits<double>::denorm_min()};
    for (double v : longest) EXPECT_LE(NumberToText(v).size(), 21u) << NumberToText(v);
}

// The text written for infinities and NaN must not read back as a number.
TEST(NumberToText, NonFiniteValuesGiveTextThatIsNoNumber) {
    for (double v :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(TextToNumber(NumberToText(v)).has_value()) << NumberToText(v);
    }
}

// Sign, a point with digits missing on either side, exponents and leading zeros are all read.
// 1e-400 underflows to 0 and is accepted.
TEST(TextToNumber, ReadsDecimalTextWithSignPointAndExponent) {
    const TextCase cases[] = {
        {0, "0"},    {1, "1"},      {-5, "-5"},           {5, "+5"},           {5, "5."},
        {0.5, ".5"}, {-0.5, "-.5"}, {0.098, "9.8e-2"},    {1.5e20, "1.5E+20"}, {1e-7, "1E-07"},
        {7, "007"},  {0, "1e-400"}, {123.456, "123.456"},
    };
    for (const auto& c : cases) {
        auto v = TextToNumber(c.text);
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_EQ(*v, c.value) << c.text;
    }
}

// Surrounding spaces, inf, nan, hex, a comma and an overflowing exponent (1e999) are all rejected.
TEST(TextToNumber, RejectsTextThatIsNoNumber) {
    for (const char* text :
         {"",     " ",        "-",   "+",   ".",     "e5",     "1e",    "1e+",   "inf",
          "-inf", "Infinity", "nan", "NaN", "0x10",  "2i",     "1..",   "1.2.3", "--5",
          "+-5",  "5 ",       " 5",  "1,5", "1e999", "-1e999", "12abc", "\u00BD"}) {
        EXPECT_FALSE(TextToNumber(text).has_value()) << '"' << text << '"';
    }
}

// TypedNumberText cleans pasted or typed text into text that TextToNumber reads. It trims spaces,
// including no-break and thin spaces, and line ends. Empty text becomes "0". The Unicode minus
// becomes "-".
TEST(TypedNumberText, ReadsNumbersAsPeopleTypeAndCopyThem) {
    struct Case {
        const char* typed;
        const char* number;  // nullptr: no number
    };
    // A lone comma is the decimal point, so "1,234" is 1.234. Commas group digits only when a
    // point follows them, so "1,234,567" has no reading. Every group separator must be followed by
    // exactly three digits.
    const Case cases[] = {
        // As the calculator writes them, and as people type them.
        {"42", "42"},
        {"-1.5E+20", "-1.5E+20"},
        {"+5", "+5"},
        {"3.", "3."},
        {".5", ".5"},
        {"007.50", "007.50"},
        {"1e3", "1e3"},
        // Padding and line ends around the number.
        {" 42 ", "42"},
        {"42\n", "42"},
        {"42\r\n", "42"},
        {"\t-7\t", "-7"},
        {"\u00A042\u2009", "42"},
        {"", "0"},
        {"  ", "0"},
        {"\n", "0"},
        // The Unicode minus.
        {"\u22125", "-5"},
        {"\u22121.5E\u22123", "-1.5E-3"},
        // A comma is the decimal point when it is the only one.
        {"1,5", "1.5"},
        {"-0,25", "-0.25"},
        {",5", ".5"},
        {"1,234", "1.234"},
        // Group separators between groups of three digits.
        {"12 345", "12345"},
        {"1 234 567", "1234567"},
        {"1,234.5", "1234.5"},
        {"1,234,567.89", "1234567.89"},
        {"1 234,5", "1234.5"},
        {"1\u00A0234\u00A0567", "1234567"},
        {"1\u2009234,5", "1234.5"},
        {"1\u202F234", "1234"},
        {"-12 345.5", "-12345.5"},
        {" 1,234.5\n", "1234.5"},
        // Still no number.
        {"abc", nullptr},
        {"1..", nullptr},
        {"1.2.3", nullptr},
        {"1,2,3", nullptr},
        {"1,234,567", nullptr},
        {"1.234,5", nullptr},
        {"1,23.5", nullptr},
        {"12 34", nullptr},
        {"1 2345", nullptr},
        {"1234 567", nullptr},
        {" 234", "234"},
        {"1 , 5", nullptr},
        {"1.234 5", nullptr},
        {"1 234.5 6", nullptr},
        {"- 5", nullptr},
        {"5-", nullptr},
        {"--5", nullptr},
        {"4\n2", nullptr},
        {"4\t2", nullptr},
        {"2i", nullptr},
        {".", nullptr},
        {"-", nullptr},
        {"inf", nullptr},
        {"0x10", nullptr},
        {"1e", nullptr},
        {"1 e5", nullptr},
        {"\uFF11\uFF12", nullptr},
        {"\u2013"
         "5",
         nullptr},
    };
    for (const auto& c : cases) {
        const auto number = TypedNumberText(c.typed);
        if (c.number == nullptr) {
            // GoogleTest builds the message only when the check fails, which happens only when the
            // optional holds a value, so the dereference is valid.
            EXPECT_FALSE(number.has_value()) << '"' << c.typed << "\" gave " << *number;
            continue;
        }
        ASSERT_TRUE(number.has_value()) << '"' << c.typed << '"';
        EXPECT_EQ(*number, c.number) << '"' << c.typed << '"';
        // Each cleaned text must itself be accepted by TextToNumber.
        EXPECT_TRUE(TextToNumber(*number).has_value()) << *number;
    }
}

// Text written at 15 digits may lose bits, but reading and writing it again must give the same
// text. Round-trip text must give back the exact double.
TEST(NumberText, EveryWrittenTextReadsBackAndRoundTripTextIsExact) {
    const double values[] = {0.1,      1.0 / 3,
                             -2.5e-8,  6.02214076e23,
                             1e15,     123456789.125,
                             4.9e-324, 1.7976931348623157e308,
                             -0.0,     42};
    for (double v : values) {
        auto shown = TextToNumber(NumberToText(v));
        ASSERT_TRUE(shown.has_value()) << NumberToText(v);
        EXPECT_EQ(NumberToText(*shown), NumberToText(v));
        auto exact = TextToNumber(NumberToRoundTripText(v));
        ASSERT_TRUE(exact.has_value()) << NumberToRoundTripText(v);
        EXPECT_EQ(*exact, v) << NumberToRoundTripText(v);
    }
    // Here 15 digits give 2.07944154167984, while the round-trip text keeps 17.
    EXPECT_EQ(NumberToRoundTripText(2.0794415416798357), "2.0794415416798357");
}

// TextToInteger covers exactly the int16 range. Trailing spaces, fractions and doubled signs are
// rejected.
TEST(IntegerText, ConvertsSixteenBitCounts) {
    EXPECT_EQ(TextToInteger("0"), std::int16_t(0));
    EXPECT_EQ(TextToInteger("-1"), std::int16_t(-1));
    EXPECT_EQ(TextToInteger("+18"), std::int16_t(18));
    EXPECT_EQ(TextToInteger("32767"), std::int16_t(32767));
    EXPECT_EQ(TextToInteger("-32768"), std::int16_t(-32768));
    for (const char* bad : {"", "32768", "-32769", "1.5", "x", "++1", "1 "})
        EXPECT_FALSE(TextToInteger(bad).has_value()) << bad;
    EXPECT_EQ(IntegerToText(-12345), "-12345");
}

// TextToCount reads counts only as they are written: digits with no sign and no leading zero, up
// to the int32 maximum 2147483647.
TEST(IntegerText, ReadsKeptCountsOnlyAsTheyAreWritten) {
    EXPECT_EQ(TextToCount("0"), 0);
    EXPECT_EQ(TextToCount("112"), 112);
    EXPECT_EQ(TextToCount("2147483647"), 2147483647);
    for (const char* bad : {"", "-1", "+1", "007", "1.5", "12a", " 1", "2147483648", "1e3"})
        EXPECT_FALSE(TextToCount(bad).has_value()) << bad;
}

// Round(x, 9) rounds to nine decimals.
TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(10.5), 10);
    EXPECT_EQ(RoundHalfEven(2.4999), 2);
    EXPECT_EQ(Round(0.9999999999, 9), 1);
    EXPECT_EQ(Round(1.0000000004, 9), 1);
    EXPECT_EQ(Round(-4882434420.61234567891, 9), -4882434420.612345679);
    // 1e300 must come back unchanged, even though 1e300 times 10^9 would exceed the double range.
    EXPECT_EQ(Round(1e300, 9), 1e300);
}

// Two default RandomSequence objects give the same values. Each value lies in [0, 1) and is a
// multiple of 2^-24. More than 9900 of 10000 values must be distinct.
TEST(RandomSequence, StartsAlikeEveryTimeWithSinglePrecisionValuesInRange) {
    RandomSequence first, second;
    std::set<float> distinct;
    for (int i = 0; i < 10000; ++i) {
        const float v = first.NextRandom();
        EXPECT_EQ(v, second.NextRandom());
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        // 16777216 is 2^24. Scaling by it must leave a whole number.
        const float scaled = v * 16777216.0f;
        ASSERT_EQ(scaled, std::floor(scaled)) << "not k / 2^24";
        distinct.insert(v);
    }
    EXPECT_GT(distinct.size(), 9900u);
}

// With the same seed the draws match. A different seed may agree at most four times in 1000 draws.
TEST(SeededRandom, TheSameSeedDrawsAlikeOthersDifferAndEveryNumberBelowComesUp) {
    SeededRandom a(42), b(42), c(43);
    int same = 0;
    for (int i = 0; i < 1000; ++i) {
        const std::uint32_t x = a.Next();
        EXPECT_EQ(x, b.Next());
        same += x == c.Next();
    }
    EXPECT_LT(same, 5);

    SeededRandom random(7);
    int counts[7] = {};
    const int draws = 70000;
    for (int i = 0; i < draws; ++i) {
        const int n = random.Below(7);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 7);
        ++counts[n];
    }
    // Each of the 7 values expects 10000 of the 70000 draws, give or take 1000.
    for (int n : counts) EXPECT_NEAR(n, draws / 7, draws / 70);
    EXPECT_EQ(random.Below(1), 0);
    // Two clock seeds taken one after the other must differ.
    EXPECT_NE(ClockSeed(), ClockSeed());
}

// 10v+1 lies in [1, 11). With half-even rounding, [1, 1.5) gives 1, and 10.5 goes to 10, so only
// (10.5, 11) gives 11. Those two ends expect 10000 each, give or take 1000. The values 2 to 10
// expect 20000 each, give or take 2000. Together: 2 × 10000 + 9 × 20000 = 200000.
TEST(RandomSequence, TenTimesADrawPlusOneRoundsEvenlyOverTheRange) {
    RandomSequence random;
    int counts[12] = {};
    const int draws = 200000;
    // The rounded values run from 1 to 11, so a 12-slot array holds them, with slot 0 never
    // filled.
    for (int i = 0; i < draws; ++i) ++counts[int(RoundHalfEven(10.0 * random.NextRandom() + 1))];
    EXPECT_EQ(counts[0], 0);
    // 1 and 11 take half a slot each, 2 to 10 a whole one.
    EXPECT_NEAR(counts[1], draws / 20, draws / 200);
    EXPECT_NEAR(counts[11], draws / 20, draws / 200);
    for (int k = 2; k <= 10; ++k) EXPECT_NEAR(counts[k], draws / 10, draws / 100) << k;
}

}  // namespace
}  // namespace platform
