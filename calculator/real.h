// SPDX-License-Identifier: MIT
#pragma once

#include <mpfr.h>

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace calculator {

// A number as the calculator computes with it: a binary floating-point number of 256 bits
// (MPFR), about 77 significant decimal digits, every operation and function correctly rounded
// to them. A typed decimal is held to those 77 digits, so sums of money and everyday checks come
// out right in every digit shown. 256 bits are four machine words, no slower than the 200 that
// 60 digits would need, and leave room for what chains and cancellations lose.
//
// What the calculator trusts of a result is its first 40 significant digits: a chain of
// operations or a function loses a few of the 77, a difference of near-equal numbers as many as
// the numbers had in common. Two rules follow from that:
// - Zero to working precision is zero: a sum or difference below 1E-40 of its larger operand is
//   0 (1.1 - 1 - 0.1 gives 0, yet 1E-20 + 1 - 1 gives 1E-20), and an angle within 1E-40 of a
//   right angle of a multiple of a right angle (but 0) is that multiple, however large the
//   angle, so its sine, cosine or tangent is exact (OfRadians, OfDegrees).
// - The display rounds the 40 trusted digits, so a result that is a tie to 40 digits is one.
//
// The range is the double's: beyond the largest double a result has no value (Overflows),
// below the smallest subnormal double it is 0 (WithinDoubleRange).
class Real {
  public:
    static constexpr mpfr_prec_t kBits = 256;
    static constexpr int kTrustedDigits = 40;

    Real();  // zero
    explicit Real(long whole);
    ~Real();
    Real(const Real& other);
    Real& operator=(const Real& other);
    // A moved-from value may only be assigned to or destroyed.
    Real(Real&& other) noexcept;
    Real& operator=(Real&& other) noexcept;

    static Real Pi();
    static Real E();

    // Decimal text (platform::IsDecimalText: "-1.5", ".5", "1E+20") to the nearest value, within
    // the double's range. Any other text, or a value beyond the largest double, is no number.
    static std::optional<Real> FromText(std::string_view text);

    // The display's text: the value rounded once to 15 significant digits (14 where the exponent
    // has three digits), halves away from zero, laid out as platform::DecimalText does. At most
    // 21 characters; it reads back as a number whose text it is. Only a finite value has one:
    // any other is a fault of the caller, which asserts in a build with assertions and reads
    // "ERROR" in one without.
    std::string Text() const;
    // A text that reads back to exactly this value: the shortest decimal when one of fewer than
    // 40 digits does (0.1, 3, 1E-320), otherwise all 79 digits MPFR needs. Finite values only,
    // as for Text.
    std::string ExactText() const;
    // Both, from one conversion to decimal digits.
    struct Texts {
        std::string shown;
        std::string exact;
    };
    Texts TextAndExactText() const;

    // Rounded to a number of decimal places, halves to the even neighbour.
    Real RoundedToPlaces(int places) const;

    int Sign() const { return mpfr_sgn(value_); }
    Real operator-() const;
    friend Real operator+(const Real& a, const Real& b);
    friend Real operator-(const Real& a, const Real& b);
    friend Real operator*(const Real& a, const Real& b);
    // Divisions by zero give a result WithinDoubleRange refuses.
    friend Real operator/(const Real& a, const Real& b);
    friend bool operator==(const Real& a, const Real& b) {
        return mpfr_equal_p(a.value_, b.value_);
    }
    friend std::partial_ordering operator<=>(const Real& a, const Real& b);

    // Results without a real value (a negative base to a fractional power, the root or
    // logarithm of a negative number) are NaN, which WithinDoubleRange refuses. An exponent
    // whole to working precision is whole.
    friend Real Pow(const Real& base, const Real& exponent);
    friend Real Square(const Real& x);
    friend Real Sqrt(const Real& x);
    friend Real Ln(const Real& x);
    friend Real Log10(const Real& x);

    struct SineCosine;
    friend std::optional<SineCosine> OfRadians(const Real& angle);
    friend std::optional<SineCosine> OfDegrees(const Real& angle);

    friend std::optional<Real> WithinDoubleRange(Real value);
    friend bool Overflows(const Real& value);

  private:
    // The correctly rounded value of an MPFR function of one or two values.
    template <int (*F)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t)>
    static Real Of(const Real& x) {
        Real result;
        F(result.value_, x.value_, MPFR_RNDN);
        return result;
    }
    template <int (*F)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t)>
    static Real Of(const Real& a, const Real& b) {
        Real result;
        F(result.value_, a.value_, b.value_, MPFR_RNDN);
        return result;
    }

    struct Digits;
    Digits DecimalDigits(size_t count) const;
    static std::string Shown(Digits trusted);
    std::string ExactText(Digits trusted) const;
    // The shortest decimal of fewer than kTrustedDigits digits that reads back to this value.
    std::optional<std::string> ShortText(Digits trusted) const;
    static Real Parse(std::string_view text);
    static const Real& Negligible();
    friend SineCosine Turned(const Real& reduced, long quarterTurns);
    friend class ExactAngle;

    mpfr_t value_;
    bool owned_ = true;
};

struct Real::SineCosine {
    Real sine;
    Real cosine;
};

// The sine and cosine of an angle in radians or in degrees, correctly rounded. An angle is the
// number its text in the registers says: a result held as the 256-bit number nearest to 1E+200
// is 1E+200 degrees, reduced exactly. An angle without so short a text is the 256-bit number
// itself, and those bits place it within a right angle only while it is below 2^200 right
// angles (which leaves 56 bits, 17 digits, for the place within it): beyond, nullopt, no value.
// Every angle up to 1E+60 degrees or radians has one.
std::optional<Real::SineCosine> OfRadians(const Real& angle);
std::optional<Real::SineCosine> OfDegrees(const Real& angle);
std::optional<Real> WithinDoubleRange(Real value);
// Whether a value lies beyond the double's range, infinite ones included (a division by zero
// gives one); NaN, a result without any value, does not.
bool Overflows(const Real& value);

// The version of the MPFR library that computes ("4.2.0"), for the credits.
std::string_view MpfrVersion();

}  // namespace calculator
