// SPDX-License-Identifier: MIT
#include "numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace platform {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads text that IsDecimalText accepted, without its sign.
std::optional<double> ReadUnsigned(std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow has no value.
        const auto e = text.find_first_of("eE");
        if (e == std::string_view::npos || text[e + 1] != '-')
            return std::nullopt;
        return 0.0;
    }
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// 15 significant digits, rounded once, as a digit string without trailing zeros and the
// decimal exponent of the first digit. Where the exponent has three digits, 14 significant
// digits keep the text as short as the others.
void SignificantDigits(double magnitude, std::string& digits, int& exponent) {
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
        if (exponent > -100 && exponent < 100)
            break;
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

}  // namespace

// The grammar we accept; from_chars alone would also take "inf" and "nan".
bool IsDecimalText(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    }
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
    if (magnitude < 10)
        out += '0';
    out += IntegerToText(magnitude);
    return out;
}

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

std::string NumberToRoundTripText(double value) {
    if (!std::isfinite(value))
        return NumberToText(value);
    if (value == 0)
        return "0";
    std::array<char, 64> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return std::string(buf.data(), res.ptr);
}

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

std::string IntegerToText(int value) {
    std::array<char, 16> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return std::string(buf.data(), res.ptr);
}

double RoundHalfEven(double value) {
    // nearbyint follows the rounding mode, which is to-nearest-even unless someone changed it.
    return std::nearbyint(value);
}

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
