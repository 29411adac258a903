// SPDX-License-Identifier: MIT
#include "calculator/testing/random_text.h"

#include <cstddef>
#include <cstdint>

#include "platform/services/numbers.h"

namespace calculator::testing {
namespace {

// One code point as UTF-8.
void AppendUtf8(std::string& out, char32_t c) {
    // Uses one to four bytes by range. For example, 0x20AC is below 0x10000, so it becomes E2 82
    // AC.
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string RandomText(std::mt19937_64& random, char32_t maxCodePoint) {
    // Draws uniformly from 0 to n-1, so n must be at least 1.
    auto below = [&random](size_t n) {
        return std::uniform_int_distribution<size_t>(0, n - 1)(random);
    };
    std::string out;
    // Draws seven values, but no case handles 5, so it falls to default and small numbers come up
    // in two of seven draws.
    switch (below(7)) {
        case 0:
            return std::string(kAwkward[below(std::size(kAwkward))]);
        case 1: {  // a long run of digits, maybe with a point and a sign
            // One draw in eight makes a run of 1000 to 20999 digits; the rest make 16 to 315
            // digits.
            const size_t n = below(8) == 0 ? 1000 + below(20000) : 16 + below(300);
            if (below(2))
                out += '-';
            for (size_t i = 0; i < n; ++i) out += char('0' + below(10));
            if (below(2))
                out.insert(out.begin() + std::ptrdiff_t(1 + below(n - 1)), '.');
            return out;
        }
        case 2: {  // any characters, as valid UTF-8
            const size_t n = below(24);
            for (size_t i = 0; i < n; ++i) {
                char32_t c;
                // Three draws in four are printable ASCII from 0x20 to 0x7E. The rest range from 1
                // to maxCodePoint, so NUL never appears.
                do c = char32_t(below(4) ? 0x20 + below(0x5F) : 1 + below(size_t(maxCodePoint)));
                while (c >= 0xD800 && c <= 0xDFFF);
                AppendUtf8(out, c);
            }
            return out;
        }
        case 3: {  // number-like characters in any order
            static constexpr std::string_view kChars = "0123456789.-+eE";
            const size_t n = 1 + below(30);
            for (size_t i = 0; i < n; ++i) out += kChars[below(kChars.size())];
            return out;
        }
        case 4: {  // any double at all, exactly
            // Any 64 random bits are taken as a double, so infinities, NaN patterns, subnormals
            // and negative zero all come up.
            std::uint64_t bits = random();
            double value;
            static_assert(sizeof value == sizeof bits);
            __builtin_memcpy(&value, &bits, sizeof value);
            return platform::NumberToRoundTripText(value);
        }
        case 6: {  // a number written as people copy it: groups, a decimal comma, a minus sign
            // The group separator is a space, a comma, a no-break space or a thin space.
            static constexpr std::string_view kSeparators[] = {" ", ",", "\u00A0", "\u2009"};
            const std::string_view group = kSeparators[below(std::size(kSeparators))];
            // A decimal comma is used only when commas are not the group separator, and then half
            // the time. Otherwise a point is used.
            const bool comma = group != "," && below(2);
            if (below(3) == 0)
                out += below(2) ? "-" : "\u2212";
            // The leading digit is 1 to 9, followed by zero to three groups of three digits, for
            // example "1 234,5".
            out += char('1' + below(9));
            for (size_t groups = below(4); groups > 0; --groups) {
                out += group;
                for (int d = 0; d < 3; ++d) out += char('0' + below(10));
            }
            if (below(2)) {
                out += comma ? "," : ".";
                for (size_t d = 1 + below(4); d > 0; --d) out += char('0' + below(10));
            }
            if (below(3) == 0)
                out = " " + out + (below(2) ? "\n" : " ");
            return out;
        }
        default: {  // a small number
            // The value is uniform in [-1000, 1000). It is scaled by 1e12 with odds 1/4, by 1e-9
            // with odds 3/16, and otherwise left as it is.
            const double value = std::uniform_real_distribution<double>(-1000, 1000)(random) *
                                 (below(4) == 0   ? 1e12
                                  : below(4) == 0 ? 1e-9
                                                  : 1);
            return below(2) ? platform::NumberToText(value) : platform::IntegerToText(int(value));
        }
    }
}

}  // namespace calculator::testing
