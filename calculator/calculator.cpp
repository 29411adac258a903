// SPDX-License-Identifier: MIT
#include "calculator.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "form_table.h"
#include "services/numbers.h"

namespace calculator {

using platform::NumberToRoundTripText;
using platform::NumberToText;

namespace {

constexpr std::string_view kDegrees = "\u00B0";

struct Outcome {
    double value;
    bool error;
};

// The operation recorded in `Maththingy`, applied to the accumulator b and the entry a.
// For a base-x logarithm the accumulator already holds ln of the left operand.
Outcome Apply(std::string_view code, double b, double a) {
    if (code == "0")
        return {b + a, false};
    if (code == "1")
        return {b - a, false};
    if (code == "2")
        return {b * a, false};
    if (code == "3")
        return a != 0 ? Outcome{b / a, false} : Outcome{0, true};
    if (code == "4")
        return {std::pow(b, a), false};
    if (code == "5")
        return a <= 0 || a == 1 ? Outcome{0, true} : Outcome{b / std::log(a), false};
    if (code == "None")
        return {a, false};
    return {0, false};
}

// Whole quarter turns (0 to 3) for an angle in degrees that is a multiple of 90, so that
// 180 sin gives exactly 0 rather than the sine of a rounded pi.
std::optional<int> QuarterTurns(double degrees) {
    const double turn = std::fmod(degrees, 360.0);  // exact
    if (std::fmod(turn, 90.0) != 0)
        return std::nullopt;
    const int quarters = int(turn / 90.0);
    return quarters < 0 ? quarters + 4 : quarters;
}

double DegreesToRadians(double degrees) {
    // Whole turns come off exactly first, so large angles keep their precision.
    return std::fmod(degrees, 360.0) / 180.0 * std::numbers::pi;
}

}  // namespace

Calculator::Calculator() : form_(FormTable()) {
    constexpr std::array<const char*, 10> digits = {"Zero", "One", "Two",   "Three", "Four",
                                                    "Five", "Six", "Seven", "Eight", "Nine"};
    for (size_t d = 0; d < digits.size(); ++d)
        form_.onClick(digits[d], [this, d](int) { Digit(char('0' + d)); });
    form_.onClick("Decimal", [this](int) { Decimal(); });
    form_.onClick("PlusOrMinus", [this](int) { PlusOrMinus(); });
    form_.onClick("ClearEntry", [this](int) { ClearEntry(); });
    form_.onClick("Restart", [this](int) { Restart(); });
    form_.onClick("Pi", [this](int) { Pi(); });
    form_.onClick("Euler", [this](int) { Euler(); });

    form_.onClick("Add", [this](int) { Operator("0"); });
    form_.onClick("Subtract", [this](int) { Operator("1"); });
    form_.onClick("Multiply", [this](int) { Operator("2"); });
    form_.onClick("Divide", [this](int) { Operator("3"); });
    form_.onClick("Power", [this](int) { Operator("4"); });
    form_.onClick("baselog", [this](int) { BaseLog(); });
    form_.onClick("Calculate", [this](int) { Calculate(); });

    form_.onClick("Squared", [this](int) { Squared(); });
    form_.onClick("Invert", [this](int) { Invert(); });
    form_.onClick("Root", [this](int) { Root(); });
    form_.onClick("sine", [this](int) { Sine(); });
    form_.onClick("cosine", [this](int) { Cosine(); });
    form_.onClick("tangent", [this](int) { Tangent(); });
    form_.onClick("logarithm", [this](int) { Logarithm(); });
    form_.onClick("natural", [this](int) { Natural(); });
    form_.onClick("ModeButn", [this](int) { ModeButn(); });
}

std::optional<double> Calculator::Read(std::string_view name) const {
    return platform::TextToNumber(Text(name));
}

void Calculator::Write(std::string_view name, double value) {
    Set(name, NumberToText(value));
}

void Calculator::Set(std::string_view name, std::string text) {
    form_(name).setText(std::move(text));
}

const std::string& Calculator::Text(std::string_view name) const {
    return form_(name).text();
}

// Text that is no number, or a result without a value, leaves everything but the display
// and the error label as it was.
void Calculator::Fail() {
    Set("errorbox", "ERROR");
    Set("Calc", "0");
}

void Calculator::NewNumber() {
    if (Read("Acted") == 1.0) {
        Set("Calc", "0");
        Set("Acted", "0");
    }
}

void Calculator::Digit(char digit) {
    NewNumber();
    const std::string& shown = Text("Calc");
    Set("Calc", shown == "0" ? std::string(1, digit) : shown + digit);
}

void Calculator::Decimal() {
    NewNumber();
    const std::string& shown = Text("Calc");
    if (shown.find('.') == std::string::npos)
        Set("Calc", shown + '.');
}

void Calculator::PlusOrMinus() {
    // Negates what is shown, a result too; `Acted` stays, so a digit still starts anew.
    const auto x = Read("Calc");
    if (!x)
        return Fail();
    Write("Calc", -*x);
}

void Calculator::ClearEntry() {
    Set("Calc", "0");
}

void Calculator::Restart() {
    Set("Calc", "0");
    Set("store", "0");
    Set("Repeat", "0");
    Set("Maththingy", "None");
    Set("errorbox", "");
}

void Calculator::Pi() {
    Write("Calc", std::numbers::pi);
    Set("Acted", "1");
    Set("Repeat", "0");
}

void Calculator::Euler() {
    Write("Calc", std::numbers::e);
    Set("Acted", "1");
    Set("Repeat", "0");
}

void Calculator::Operator(std::string_view code) {
    const auto a = Read("Calc");
    const auto repeat = Read("Repeat");
    const auto store = Read("store");
    if (!a || !repeat || !store)
        return Fail();
    if (*repeat != 0 || *store == 0) {
        Set("Hidd1", NumberToRoundTripText(*a));
        Set("Acted", "1");
        Set("store", "1");
    } else {
        // A left operand is held: finish the pending operation before recording this one.
        const auto b = Read("Hidd1");
        if (!b)
            return Fail();
        const Outcome v = Apply(Text("Maththingy"), *b, *a);
        if (!std::isfinite(v.value))
            return Fail();
        if (v.error)
            Set("errorbox", "ERROR");
        Set("Hidd1", NumberToRoundTripText(v.value));
        Write("Calc", v.value);
        Set("Acted", "1");
    }
    Set("Maththingy", std::string(code));
    Set("Repeat", "0");
}

void Calculator::BaseLog() {
    const auto a = Read("Calc");
    if (!a)
        return Fail();
    if (*a > 0) {
        Set("Hidd1", NumberToRoundTripText(std::log(*a)));
        Set("Maththingy", "5");
        Set("store", "1");
    } else {
        Set("errorbox", "ERROR");
        Set("Calc", "0");
    }
    Set("Acted", "1");
    Set("Repeat", "0");
}

void Calculator::Calculate() {
    // A repeated "=" applies the remembered right operand to the result shown.
    const bool repeated = Text("Repeat") == "1";
    const auto a = Read(repeated ? "Crunch" : "Calc");
    const auto b = Read(repeated ? "Calc" : "Hidd1");
    if (!a || !b)
        return Fail();
    const Outcome v = Apply(Text("Maththingy"), *b, *a);
    if (!std::isfinite(v.value))
        return Fail();
    if (!repeated) {
        Set("Crunch", Text("Calc"));
        Set("Repeat", "1");
    }
    if (v.error)
        Set("errorbox", "ERROR");
    Write("Calc", v.value);
    Set("Acted", "1");
}

void Calculator::ShowFunction(double value) {
    if (!std::isfinite(value))
        return Fail();
    Write("Calc", value);
    Set("Acted", "1");
    Set("Repeat", "0");
}

void Calculator::Squared() {
    const auto x = Read("Calc");
    if (!x)
        return Fail();
    ShowFunction(*x * *x);
}

void Calculator::Invert() {
    const auto x = Read("Calc");
    if (!x)
        return Fail();
    if (*x == 0) {
        Set("errorbox", "ERROR");
        return ShowFunction(0);
    }
    ShowFunction(1 / *x);
}

void Calculator::Root() {
    const auto x = Read("Calc");
    if (!x)
        return Fail();
    if (*x >= 0)
        return ShowFunction(std::sqrt(*x));
    // The root of a negative number is shown as imaginary; no key can read it back.
    Set("Calc", NumberToText(std::sqrt(-*x)) + "i");
    Set("Acted", "1");
    Set("Repeat", "0");
}

void Calculator::Sine() {
    const auto x = Read("Calc");
    if (!x)
        return Fail();
    if (Text("Mode") != kDegrees)
        return ShowFunction(std::sin(*x));
    if (const auto q = QuarterTurns(*x))
        return ShowFunction(std::array{0.0, 1.0, 0.0, -1.0}[*q]);
    ShowFunction(std::sin(DegreesToRadians(*x)));
}

void Calculator::Cosine() {
    const auto x = Read("Calc");
    if (!x)
        return Fail();
    if (Text("Mode") != kDegrees)
        return ShowFunction(std::cos(*x));
    if (const auto q = QuarterTurns(*x))
        return ShowFunction(std::array{1.0, 0.0, -1.0, 0.0}[*q]);
    ShowFunction(std::cos(DegreesToRadians(*x)));
}

void Calculator::Tangent() {
    const auto x = Read("Calc");
    if (!x)
        return Fail();
    double angle = *x;
    if (Text("Mode") == kDegrees) {
        if (const auto q = QuarterTurns(*x)) {
            // The tangent of a right angle has no value.
            if (*q % 2 == 1)
                return Fail();
            return ShowFunction(0);
        }
        angle = DegreesToRadians(*x);
    }
    ShowFunction(platform::Round(std::sin(angle) / std::cos(angle), 9));
}

void Calculator::Logarithm() {
    const auto x = Read("Calc");
    if (!x)
        return Fail();
    if (*x > 0)
        return ShowFunction(std::log(*x) / std::log(10.0));
    // Unlike ln, log keeps the rejected number on show.
    Set("errorbox", "ERROR");
    Set("Acted", "1");
    Set("Repeat", "0");
}

void Calculator::Natural() {
    const auto x = Read("Calc");
    if (!x)
        return Fail();
    if (*x > 0)
        return ShowFunction(std::log(*x));
    Set("errorbox", "ERROR");
    ShowFunction(0);
}

void Calculator::ModeButn() {
    Set("Mode", Text("Mode") == kDegrees ? "R" : std::string(kDegrees));
}

}  // namespace calculator
