// SPDX-License-Identifier: MIT
#include "platform/services/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace platform {

namespace {

// Only the ASCII digits, whatever the C locale says.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads text that IsDecimalText accepted, without its sign.
std::optional<double> ReadUnsigned(std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // IsDecimalText has already required digits after any 'e', so text[e + 1] is in range;
    // "1e-400" reads as 0, "1e400" has no value.
    if (error == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow has no value.
        const auto e = text.find_first_of("eE");
        if (e == std::string_view::npos || text[e + 1] != '-')
            return std::nullopt;
        return 0.0;
    }
    // A read that stops short of the end, or gives an infinity, is no number.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// 15 significant digits, rounded once, as a digit string without trailing zeros and the
// decimal exponent of the first digit. Where the exponent has three digits, 14 significant
// digits keep the text as short as the others.
void SignificantDigits(double magnitude, std::string& digits, int& exponent) {
    // Scientific precision counts the digits after the point, so 14 gives 15 significant digits;
    // 1/3 gives "3.33333333333333e-01", digits "333333333333333" and exponent -1. Only when the
    // exponent has three digits does the loop try 13.
    for (int precision : {14, 13}) {
        std::array<char, 64> buf{};
        const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude,
                                       std::chars_format::scientific, precision);
        const std::string_view sci(buf.data(), size_t(res.ptr - buf.data()));
        const auto e = sci.find('e');
        digits.clear();
        for (char c : sci.substr(0, e))
            if (c != '.')
                digits += c;
        std::string_view exponentText = sci.substr(e + 1);
        if (exponentText.front() == '+')
            exponentText.remove_prefix(1);
        std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
        // Two exponent digits keep the 15 digits; after 13 the loop ends anyway.
        if (exponent > -100 && exponent < 100)
            break;
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

}  // namespace

// The grammar we accept; from_chars alone would also take "inf" and "nan".
bool IsDecimalText(std::string_view s) {
    // Accepts ".5", "5." and "-1.5E+3"; refuses ".", "1e", "inf" and "nan", and anything after the
    // exponent's digits.
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    }
    // Counts the digits on both sides of the point, so one side alone is enough.
    if (digits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        size_t exponentDigits = 0;
        while (i < s.size() && IsDigit(s[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0)
            return false;
    }
    return i == s.size();
}

// The sign is taken off here because from_chars refuses a leading '+'; "-0" gives negative zero.
std::optional<double> TextToNumber(std::string_view text) {
    if (!IsDecimalText(text))
        return std::nullopt;
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const auto value = ReadUnsigned(text);
    if (!value)
        return std::nullopt;
    return negative ? -*value : *value;
}

namespace {

// Characters people's numbers come wrapped in, and those that separate digit groups, in UTF-8.
constexpr std::string_view kGroupSpaces[] = {" ", "\u00A0", "\u2007", "\u2009", "\u202F"};
constexpr std::string_view kLineSpaces[] = {"\t", "\n", "\r", "\v", "\f"};
constexpr std::string_view kUnicodeMinus = "\u2212";

// The length of the group space or, where `orLine`, line space that `text` starts with, or 0.
size_t SpaceAt(std::string_view text, bool orLine) {
    for (std::string_view space : kGroupSpaces)
        if (text.starts_with(space))
            return space.size();
    if (orLine)
        for (std::string_view space : kLineSpaces)
            if (text.starts_with(space))
                return space.size();
    return 0;
}

// Digits in groups: the first of one to three digits, every other of three, `separator` (a
// space, or ',') between them. Writes the digits alone.
bool JoinGroups(std::string_view text, char separator, std::string& digits) {
    // "1 234 567" writes "1234567"; "12 34" fails on a later group that is not three digits, "1234
    // 567" on a first group of four, and a trailing separator or empty text leaves group 0 and
    // fails.
    size_t group = 0;
    bool first = true;
    for (char c : text) {
        if (IsDigit(c)) {
            digits += c;
            ++group;
            continue;
        }
        if (c != separator || group == 0 || group > 3 || (!first && group != 3))
            return false;
        first = false;
        group = 0;
    }
    return group == 3 || (first && group > 0);
}

}  // namespace

// Turns a number as a person types it into text IsDecimalText accepts, or nothing; blank text
// reads as "0".
std::optional<std::string> TypedNumberText(std::string_view text) {
    // Spaces of every kind become ' ', the Unicode minus '-'; the ends are trimmed.
    std::string plain;
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (const size_t n = SpaceAt(text.substr(i), false)) {
            plain += ' ';
            i += n;
        } else if (text.substr(i).starts_with(kUnicodeMinus)) {
            plain += '-';
            i += kUnicodeMinus.size();
        } else {
            plain += text[i++];
        }
    }
    // Only one-byte spaces are trimmed here; the multibyte ones were already made ' ' above.
    const auto trimmed = [](std::string_view s) {
        while (!s.empty() && SpaceAt(s, true) == 1) s.remove_prefix(1);
        while (!s.empty() && SpaceAt(s.substr(s.size() - 1), true) == 1) s.remove_suffix(1);
        return s;
    }(plain);
    if (trimmed.empty())
        return "0";

    std::string_view rest = trimmed;
    std::string out;
    if (rest.front() == '+' || rest.front() == '-') {
        out += rest.front();
        rest.remove_prefix(1);
    }
    // Everything from the first 'e' or 'E' is the exponent and is copied unchanged.
    const size_t exponentAt = std::min(rest.find_first_of("eE"), rest.size());
    const std::string_view exponent = rest.substr(exponentAt);
    const std::string_view mantissa = rest.substr(0, exponentAt);
    const size_t point = mantissa.find('.');
    const size_t comma = mantissa.find(',');
    const bool singleComma =
        comma != std::string_view::npos && mantissa.find(',', comma + 1) == std::string_view::npos;
    // The decimal separator: the point, else a single comma.
    const size_t decimal = point != std::string_view::npos ? point : singleComma ? comma : point;
    const std::string_view whole = mantissa.substr(0, decimal);
    const std::string_view fraction =
        decimal == std::string_view::npos ? std::string_view() : mantissa.substr(decimal + 1);

    // Spaces group digits whatever the decimal separator: "1 234,5" becomes "1234.5".
    if (whole.find(' ') != std::string_view::npos) {
        if (!JoinGroups(whole, ' ', out))
            return std::nullopt;
    } else if (point != std::string_view::npos && whole.find(',') != std::string_view::npos) {
        if (!JoinGroups(whole, ',', out))
            return std::nullopt;
    } else {
        // Left as typed; anything stray in it is refused by the final check.
        out += whole;
    }
    if (decimal != std::string_view::npos) {
        out += '.';
        out += fraction;
    }
    out += exponent;
    // Catches what no step above rejected, such as letters, two points or an empty exponent.
    if (!IsDecimalText(out))
        return std::nullopt;
    return out;
}

// Positional from exponent -4 to 14, scientific otherwise: digits "15" give "150" at exponent 2,
// "1.5" at 0, "0.00015" at -4 and "1.5E-05" at -5.
std::string DecimalText(bool negative, std::string_view digits, int exponent) {
    std::string out = negative ? "-" : "";
    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            out += "0.";
            out.append(size_t(-exponent - 1), '0');
            out += digits;
        } else if (size_t(exponent) + 1 >= digits.size()) {
            out += digits;
            out.append(size_t(exponent) + 1 - digits.size(), '0');
        } else {
            out += digits.substr(0, size_t(exponent) + 1);
            out += '.';
            out += digits.substr(size_t(exponent) + 1);
        }
        return out;
    }
    out += digits.substr(0, 1);
    if (digits.size() > 1) {
        out += '.';
        out += digits.substr(1);
    }
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(exponent);
    // The exponent has at least two digits: "E+20", "E-05".
    if (magnitude < 10)
        out += '0';
    out += IntegerToText(magnitude);
    return out;
}

// Negative zero also gives "0", since it compares equal to 0.
std::string NumberToText(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0)
        return "0";
    std::string digits;
    int exponent = 0;
    SignificantDigits(std::fabs(value), digits, exponent);
    return DecimalText(value < 0, digits, exponent);
}

// to_chars with no format gives the shortest text that reads back as the same double; zero of
// either sign gives "0".
std::string NumberToRoundTripText(double value) {
    if (!std::isfinite(value))
        return NumberToText(value);
    if (value == 0)
        return "0";
    std::array<char, 64> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return std::string(buf.data(), res.ptr);
}

// One leading '+' is allowed and a second refused; values outside int, or outside int16, have no
// value, as do "" and "-".
std::optional<std::int16_t> TextToInteger(std::string_view text) {
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (value < INT16_MIN || value > INT16_MAX)
        return std::nullopt;
    return std::int16_t(value);
}

// Digits only, with no sign and no leading zero except "0" itself; "007" and "-1" are refused, as
// is a count beyond int.
std::optional<int> TextToCount(std::string_view text) {
    if (text.empty() || text.front() < '0' || text.front() > '9' ||
        (text.size() > 1 && text.front() == '0'))
        return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string IntegerToText(int value) {
    // 16 bytes hold any int's text, at most 11 characters.
    std::array<char, 16> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return std::string(buf.data(), res.ptr);
}

// 2.5 gives 2 and 3.5 gives 4 in the default rounding mode.
double RoundHalfEven(double value) {
    // nearbyint follows the rounding mode, which is to-nearest-even unless someone changed it.
    return std::nearbyint(value);
}

// Round(1.25, 1): scaled 12.5 rounds to even 12, so 1.2; a negative `places` rounds to tens,
// hundreds and so on.
double Round(double value, int places) {
    if (!std::isfinite(value))
        return value;
    const double scale = std::pow(10.0, places);
    const double scaled = value * scale;
    // Beyond 2^52 every double is already a whole number at this scale.
    if (std::fabs(scaled) >= std::ldexp(1.0, std::numeric_limits<double>::digits - 1))
        return value;
    return std::nearbyint(scaled) / scale;
}

}  // namespace platform
