// SPDX-License-Identifier: MIT
// Text <-> number conversions: nothing crashes, every double and every calculator number
// survives the round-trip form exactly, and every accepted text reads back from its own printed
// form.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "calculator/real.h"
#include "platform/services/numbers.h"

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

// The calculator's numbers: the shown text fits and reads back as itself, the exact text is
// exact.
void CheckPrinted(const calculator::Real& value) {
    const std::string shown = value.Text();
    Check(shown.size() <= 21);
    const auto read = calculator::Real::FromText(shown);
    Check(read.has_value());
    Check(read->Text() == shown);

    const auto back = calculator::Real::FromText(value.ExactText());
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
    if (const auto value = calculator::Real::FromText(text)) {
        Check(calculator::WithinDoubleRange(*value) == value);
        CheckPrinted(*value);
        CheckPrinted(value->RoundedToPlaces(9));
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
