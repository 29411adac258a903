// SPDX-License-Identifier: MIT
#include "calculator/real.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdlib>
#include <limits>
#include <utility>

#include "calculator/vocabulary.h"
#include "platform/services/numbers.h"

namespace calculator {

// A value's leading decimal digits, correctly rounded: value = 0.digits x 10^exponent.
struct Real::Digits {
    bool negative = false;
    std::string digits;
    long exponent = 0;
};

namespace {

constexpr mpfr_rnd_t kNearest = MPFR_RNDN;

// Rounds a digit string to its first `keep` digits; a carry out of the first digit becomes a
// new leading 1 and raises the exponent. Trailing zeros go.
void RoundDigits(std::string& digits, long& exponent, size_t keep, bool up) {
    digits.resize(keep);
    if (up) {
        size_t i = keep;
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[i - 1];
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// Digits and the exponent of the first as platform::DecimalText lays them out.
std::string Laid(bool negative, const std::string& digits, long exponent) {
    return platform::DecimalText(negative, digits, int(exponent - 1));
}

// What the text writers give a value that is not finite. Every key checks its result first, so
// a caller that gets here is at fault.
std::string NoText() {
    assert(!"a value that is not finite has no text");
    return std::string(kError);
}

}  // namespace

Real::Real() {
    mpfr_init2(value_, kBits);
    mpfr_set_zero(value_, 1);
}

Real::Real(long whole) {
    mpfr_init2(value_, kBits);
    mpfr_set_si(value_, whole, kNearest);
}

Real::~Real() {
    if (owned_)
        mpfr_clear(value_);
}

Real::Real(const Real& other) {
    mpfr_init2(value_, kBits);
    mpfr_set(value_, other.value_, kNearest);
}

Real& Real::operator=(const Real& other) {
    if (this == &other)
        return *this;
    if (!owned_) {
        mpfr_init2(value_, kBits);
        owned_ = true;
    }
    mpfr_set(value_, other.value_, kNearest);
    return *this;
}

// The limbs change hands: the struct is copied and only the new owner clears it.
Real::Real(Real&& other) noexcept : owned_(other.owned_) {
    value_[0] = other.value_[0];
    other.owned_ = false;
}

Real& Real::operator=(Real&& other) noexcept {
    if (this == &other)
        return *this;
    if (owned_)
        mpfr_clear(value_);
    value_[0] = other.value_[0];
    owned_ = other.owned_;
    other.owned_ = false;
    return *this;
}

Real Real::Pi() {
    Real pi;
    mpfr_const_pi(pi.value_, kNearest);
    return pi;
}

Real Real::E() {
    Real e(1);
    mpfr_exp(e.value_, e.value_, kNearest);
    return e;
}

Real Real::Parse(std::string_view text) {
    // mpfr_strtofr wants a terminated string; it takes "." as the point whatever the locale.
    const std::string terminated(text);
    Real value;
    mpfr_strtofr(value.value_, terminated.c_str(), nullptr, 10, kNearest);
    return value;
}

std::optional<Real> Real::FromText(std::string_view text) {
    if (!platform::IsDecimalText(text))
        return std::nullopt;
    return WithinDoubleRange(Parse(text));
}

const Real& Real::Negligible() {
    static const Real negligible = Parse("1e-40");
    return negligible;
}

Real::Digits Real::DecimalDigits(size_t count) const {
    std::array<char, 96> buffer{};  // mpfr_get_str needs count + 2 characters at least
    mpfr_exp_t exponent = 0;
    mpfr_get_str(buffer.data(), &exponent, 10, count, value_, kNearest);
    Digits d;
    std::string_view text(buffer.data());
    if (text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    d.digits = text;
    d.exponent = exponent;
    return d;
}

// The display's text from a value's trusted digits.
std::string Real::Shown(Digits trusted) {
    for (size_t keep : {15, 14}) {
        Digits d = trusted;
        // Halves away from zero: a following digit of 5 or more rounds the magnitude up.
        RoundDigits(d.digits, d.exponent, keep, d.digits[keep] >= '5');
        if (std::abs(d.exponent - 1) < 100 || keep == 14)
            return Laid(d.negative, d.digits, d.exponent);
    }
    return {};
}

std::string Real::Text() const {
    if (mpfr_zero_p(value_))
        return "0";
    if (!mpfr_number_p(value_))
        return NoText();
    return Shown(DecimalDigits(kTrustedDigits));
}

std::string Real::ExactText() const {
    if (mpfr_zero_p(value_))
        return "0";
    if (!mpfr_number_p(value_))
        return NoText();
    return ExactText(DecimalDigits(kTrustedDigits));
}

Real::Texts Real::TextAndExactText() const {
    if (mpfr_zero_p(value_))
        return {"0", "0"};
    if (!mpfr_number_p(value_))
        return {NoText(), NoText()};
    Digits trusted = DecimalDigits(kTrustedDigits);
    std::string shown = Shown(trusted);
    return {std::move(shown), ExactText(std::move(trusted))};
}

std::optional<std::string> Real::ShortText(Digits d) const {
    RoundDigits(d.digits, d.exponent, d.digits.size(), false);
    if (d.digits.size() >= size_t(kTrustedDigits))
        return std::nullopt;
    std::string shortest = Laid(d.negative, d.digits, d.exponent);
    if (Parse(shortest) != *this)
        return std::nullopt;
    return shortest;
}

std::string Real::ExactText(Digits d) const {
    if (auto shortest = ShortText(d))
        return std::move(*shortest);
    d = DecimalDigits(mpfr_get_str_ndigits(10, kBits));
    RoundDigits(d.digits, d.exponent, d.digits.size(), false);
    return Laid(d.negative, d.digits, d.exponent);
}

Real Real::RoundedToPlaces(int places) const {
    if (mpfr_zero_p(value_) || !mpfr_number_p(value_))
        return *this;
    Digits d = DecimalDigits(kTrustedDigits);
    // The digit of 10^-places is digits[exponent + places].
    const long keep = d.exponent + places;
    if (keep >= long(d.digits.size()))
        return *this;
    if (keep < 0)
        return Real();
    const std::string_view rest = std::string_view(d.digits).substr(size_t(keep));
    const bool tie = rest.front() == '5' && rest.find_first_not_of('0', 1) == std::string::npos;
    const bool oddBefore = keep > 0 && (d.digits[size_t(keep) - 1] - '0') % 2 == 1;
    const bool up = rest.front() > '5' || (rest.front() == '5' && (!tie || oddBefore));
    if (keep == 0) {
        // Nothing before the place: the result is 0 or one unit of the place.
        if (!up)
            return Real();
        d.digits.assign(1, '1');
        ++d.exponent;
    } else {
        RoundDigits(d.digits, d.exponent, size_t(keep), up);
    }
    return Parse(Laid(d.negative, d.digits, d.exponent));
}

Real Real::operator-() const {
    Real negated;
    mpfr_neg(negated.value_, value_, kNearest);
    return negated;
}

namespace {

// Zero to working precision: a sum far below the larger of its operands.
bool Cancelled(const mpfr_t sum, const mpfr_t a, const mpfr_t b, const mpfr_t negligible) {
    if (mpfr_zero_p(sum) || !mpfr_number_p(sum))
        return false;
    mpfr_t bound;
    mpfr_init2(bound, Real::kBits);
    mpfr_mul(bound, mpfr_cmpabs(a, b) >= 0 ? a : b, negligible, kNearest);
    const bool cancelled = mpfr_cmpabs(sum, bound) < 0;
    mpfr_clear(bound);
    return cancelled;
}

}  // namespace

Real operator+(const Real& a, const Real& b) {
    Real sum = Real::Of<mpfr_add>(a, b);
    if (Cancelled(sum.value_, a.value_, b.value_, Real::Negligible().value_))
        mpfr_set_zero(sum.value_, 1);
    return sum;
}

Real operator-(const Real& a, const Real& b) {
    return a + -b;
}

Real operator*(const Real& a, const Real& b) {
    return Real::Of<mpfr_mul>(a, b);
}

Real operator/(const Real& a, const Real& b) {
    return Real::Of<mpfr_div>(a, b);
}

std::partial_ordering operator<=>(const Real& a, const Real& b) {
    if (mpfr_unordered_p(a.value_, b.value_))
        return std::partial_ordering::unordered;
    const int c = mpfr_cmp(a.value_, b.value_);
    return c < 0   ? std::partial_ordering::less
           : c > 0 ? std::partial_ordering::greater
                   : std::partial_ordering::equivalent;
}

Real Pow(const Real& base, const Real& exponent) {
    // A negative base has a real power only for a whole exponent, and one that is whole to
    // working precision (2 sqrt x2 shows 2) counts as whole.
    if (base.Sign() < 0) {
        const Real whole = Real::Of<mpfr_rint>(exponent);
        if (exponent - whole == Real())
            return Real::Of<mpfr_pow>(base, whole);
    }
    return Real::Of<mpfr_pow>(base, exponent);
}

Real Square(const Real& x) {
    return Real::Of<mpfr_sqr>(x);
}

Real Sqrt(const Real& x) {
    return Real::Of<mpfr_sqrt>(x);
}

Real Ln(const Real& x) {
    return Real::Of<mpfr_log>(x);
}

Real Log10(const Real& x) {
    return Real::Of<mpfr_log10>(x);
}

// The sine and cosine of a whole number of quarter turns plus a small angle in radians.
Real::SineCosine Turned(const Real& reduced, long quarterTurns) {
    Real s, c;
    mpfr_sin_cos(s.value_, c.value_, reduced.value_, kNearest);
    switch (((quarterTurns % 4) + 4) % 4) {
        case 1:
            return {std::move(c), -s};
        case 2:
            return {-s, -c};
        case 3:
            return {-c, std::move(s)};
        default:
            return {std::move(s), std::move(c)};
    }
}

namespace {

// The exponents of the right angles, pi / 2 = 0.785 x 2^1 and 90 = 0.703 x 2^7: an angle below
// 2^(exponent + kBitsBeyondRightAngle) keeps 56 of its 256 bits below the right angle.
constexpr mpfr_exp_t kHalfPiExponent = 1;
constexpr mpfr_exp_t kNinetyExponent = 7;
constexpr mpfr_exp_t kBitsBeyondRightAngle = Real::kBits - 56;
// Below 2^64 an angle's 256-bit number and its short text differ by less than 2^-192, far below
// anything a sine shows: there the number serves.
constexpr mpfr_exp_t kShortTextFrom = 64;

const Real& NegligibleRightAngle(bool degrees) {
    static const Real radians = Real::Pi() / Real(2) * *Real::FromText("1e-40");
    static const Real ninety = Real(90) * *Real::FromText("1e-40");
    return degrees ? ninety : radians;
}

}  // namespace

// An angle as the number its text says (OfRadians), to so many bits that taking the nearest
// multiple of a right angle off keeps the rest exact to 320 bits below the right angle.
class ExactAngle {
  public:
    ExactAngle(const Real& angle, mpfr_exp_t rightAngleExponent) {
        const mpfr_exp_t exponent =
            mpfr_zero_p(angle.value_) ? 0 : std::max<mpfr_exp_t>(mpfr_get_exp(angle.value_), 0);
        bits_ = Real::kBits + 64 + exponent;
        mpfr_init2(value_, bits_);
        if (exponent > kShortTextFrom) {
            if (const auto text = angle.ShortText(angle.DecimalDigits(Real::kTrustedDigits))) {
                mpfr_strtofr(value_, text->c_str(), nullptr, 10, kNearest);
                known_ = true;
                return;
            }
        }
        mpfr_set(value_, angle.value_, kNearest);
        known_ = exponent <= rightAngleExponent + kBitsBeyondRightAngle;
    }
    ~ExactAngle() { mpfr_clear(value_); }
    ExactAngle(const ExactAngle&) = delete;
    ExactAngle& operator=(const ExactAngle&) = delete;

    bool known() const { return known_; }
    mpfr_srcptr value() const { return value_; }
    mpfr_prec_t bits() const { return bits_; }

  private:
    mpfr_t value_;
    mpfr_prec_t bits_;
    bool known_ = false;
};

// What is left of an angle once the nearest multiple of a right angle is off is zero to working
// precision within 1E-40 of a right angle; an angle nearest to 0 is itself and stays.
std::optional<Real::SineCosine> OfRadians(const Real& angle) {
    const ExactAngle exact(angle, kHalfPiExponent);
    if (!exact.known())
        return std::nullopt;
    // The nearest multiple of a right angle comes off with pi to more bits than the angle has,
    // so that the rest is right to the last bit even for large angles.
    mpfr_t halfPi, turns, rest;
    mpfr_inits2(exact.bits(), halfPi, turns, rest, static_cast<mpfr_ptr>(nullptr));
    mpfr_const_pi(halfPi, kNearest);
    mpfr_div_2ui(halfPi, halfPi, 1, kNearest);
    mpfr_div(turns, exact.value(), halfPi, kNearest);
    mpfr_rint(turns, turns, kNearest);
    const bool nearMultiple = !mpfr_zero_p(turns);
    mpfr_mul(rest, turns, halfPi, kNearest);
    mpfr_sub(rest, exact.value(), rest, kNearest);
    // turns is a whole number below 2^(bits); only its last two bits matter.
    mpfr_fmod_ui(turns, turns, 4, kNearest);
    const long quarterTurns = mpfr_get_si(turns, kNearest);
    Real reduced;
    mpfr_set(reduced.value_, rest, kNearest);
    mpfr_clears(halfPi, turns, rest, static_cast<mpfr_ptr>(nullptr));
    if (nearMultiple && mpfr_cmpabs(reduced.value_, NegligibleRightAngle(false).value_) <= 0)
        mpfr_set_zero(reduced.value_, 1);
    return Turned(reduced, quarterTurns);
}

std::optional<Real::SineCosine> OfDegrees(const Real& angle) {
    const ExactAngle exact(angle, kNinetyExponent);
    if (!exact.known())
        return std::nullopt;
    // Whole turns and the nearest multiple of 90 degrees come off exactly before converting.
    Real rest;
    long quotient = 0;
    mpfr_remquo(rest.value_, &quotient, exact.value(), Real(90).value_, kNearest);
    const bool nearMultiple = mpfr_cmpabs_ui(exact.value(), 45) > 0;
    if (nearMultiple && mpfr_cmpabs(rest.value_, NegligibleRightAngle(true).value_) <= 0)
        mpfr_set_zero(rest.value_, 1);
    return Turned(rest / Real(180) * Real::Pi(), quotient);
}

std::optional<Real> WithinDoubleRange(Real value) {
    if (!mpfr_number_p(value.value_))
        return std::nullopt;
    static const Real largest = [] {
        Real r;
        mpfr_set_d(r.value_, std::numeric_limits<double>::max(), kNearest);
        return r;
    }();
    static const Real smallest = [] {
        Real r;
        mpfr_set_d(r.value_, std::numeric_limits<double>::denorm_min(), kNearest);
        return r;
    }();
    if (mpfr_cmpabs(value.value_, largest.value_) > 0)
        return std::nullopt;
    if (mpfr_cmpabs(value.value_, smallest.value_) < 0)
        return Real();
    return value;
}

bool Overflows(const Real& value) {
    return !mpfr_nan_p(value.value_) && !WithinDoubleRange(value);
}

std::string_view MpfrVersion() {
    return mpfr_get_version();
}

}  // namespace calculator
