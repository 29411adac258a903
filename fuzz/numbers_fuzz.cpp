// SPDX-License-Identifier: MIT
// Text <-> number conversions: nothing crashes, every double and every extended value survives
// the round-trip form exactly, and every accepted text reads back from its own printed form.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "services/numbers.h"

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

void CheckPrinted(double value) {
    const std::string shown = platform::NumberToText(value);
    Check(shown.size() <= 21);
    const auto read = platform::TextToNumber(shown);
    Check(read.has_value());
    Check(platform::NumberToText(*read) == shown);

    const std::string exact = platform::NumberToRoundTripText(value);
    const auto back = platform::TextToNumber(exact);
    Check(back.has_value());
    Check(*back == value);
}

// The calculator's extended values: the shown text fits and reads back, the exact text is
// exact.
void CheckPrinted(long double value) {
    const std::string shown = platform::NumberToText(value);
    Check(shown.size() <= 21);
    const auto read = platform::TextToExtended(shown);
    Check(read.has_value());
    Check(platform::NumberToText(*read) == shown);

    const auto back = platform::TextToExtended(platform::NumberToRoundTripText(value));
    Check(back.has_value());
    Check(*back == value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto value = platform::TextToNumber(text)) {
        Check(std::isfinite(*value));
        CheckPrinted(*value);
    }
    if (const auto value = platform::TextToExtended(text)) {
        Check(platform::WithinDoubleRange(*value) == value);
        CheckPrinted(*value);
    }
    if (const auto count = platform::TextToInteger(text))
        Check(platform::TextToInteger(platform::IntegerToText(*count)) == count);
    if (size >= sizeof(double)) {
        double value;
        std::memcpy(&value, data, sizeof value);
        if (std::isfinite(value)) {
            CheckPrinted(value);
            (void)platform::Round(value, 9);
            (void)platform::RoundHalfEven(value);
        } else {
            Check(!platform::TextToNumber(platform::NumberToText(value)).has_value());
        }
    }
    return 0;
}
