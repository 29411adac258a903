// SPDX-License-Identifier: MIT
#include "calculator/calculator.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "calculator/form_table.h"
#include "services/numbers.h"

namespace calculator {

using platform::NumberToRoundTripText;
using platform::NumberToText;

namespace {

constexpr std::string_view kDegrees = "\u00B0";
constexpr std::string_view kNoOperation = "None";
constexpr std::string_view kBaseLog = "5";

struct Outcome {
    Real value;
    bool error;
};

// The operation recorded in `Maththingy`, applied to the accumulator b and the entry a.
// For a base-x logarithm the accumulator already holds ln of the left operand.
Outcome Apply(std::string_view code, Real b, Real a) {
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
    if (code == kBaseLog)
        return a <= 0 || a == 1 ? Outcome{0, true} : Outcome{b / std::log(a), false};
    return {0, false};
}

// Whole quarter turns (0 to 3) for an angle in degrees that is a multiple of 90, so that
// 180 sin gives exactly 0 rather than the sine of a rounded pi.
std::optional<int> QuarterTurns(Real degrees) {
    const Real turn = std::fmod(degrees, Real(360));  // exact
    if (std::fmod(turn, Real(90)) != 0)
        return std::nullopt;
    const int quarters = int(turn / 90);
    return quarters < 0 ? quarters + 4 : quarters;
}

Real DegreesToRadians(Real degrees) {
    // Whole turns come off exactly first, so large angles keep their precision.
    return std::fmod(degrees, Real(360)) / 180 * std::numbers::pi_v<Real>;
}

}  // namespace

Calculator::Calculator() : form_(Form1Table()) {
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
    form_.onEdit("Calc", [this](int) { CalcEdited(); });
}

std::optional<Real> Calculator::Read(std::string_view name) const {
    return platform::TextToExtended(Text(name));
}

void Calculator::Set(std::string_view name, std::string text) {
    form_(name).setText(std::move(text));
}

const std::string& Calculator::Text(std::string_view name) const {
    return form_(name).text();
}

// `CalcExact` holds the exact value of a result a key wrote to the display, until the display
// is typed into or edited; then the text is the value.
std::string Calculator::DisplayText() const {
    const std::string& exact = Text("CalcExact");
    return exact.empty() ? Text("Calc") : exact;
}

std::optional<Real> Calculator::Display() const {
    return platform::TextToExtended(DisplayText());
}

void Calculator::Show(Real value) {
    Set("Calc", NumberToText(value));
    Set("CalcExact", NumberToRoundTripText(value));
}

void Calculator::ShowText(std::string text) {
    Set("Calc", std::move(text));
    Set("CalcExact", "");
}

void Calculator::CalcEdited() {
    Set("CalcExact", "");
}

// Text that is no number, or a result without a value, leaves everything but the display
// and the error label as it was.
void Calculator::Fail() {
    Set("errorbox", "ERROR");
    ShowText("0");
}

bool Calculator::ShowsResult() const {
    return Read("Acted") == 1;
}

void Calculator::NewNumber() {
    if (ShowsResult()) {
        ShowText("0");
        Set("Acted", "0");
    }
}

void Calculator::Digit(char digit) {
    NewNumber();
    const std::string& shown = Text("Calc");
    if (shown == "0" || shown == "-0")
        return ShowText(shown.substr(0, shown.size() - 1) + digit);
    ShowText(shown + digit);
}

void Calculator::Decimal() {
    NewNumber();
    const std::string& shown = Text("Calc");
    if (shown.find('.') == std::string::npos)
        ShowText(shown + '.');
}

void Calculator::PlusOrMinus() {
    const auto x = Display();
    if (!x)
        return Fail();
    // A result is negated; `Acted` stays, so a digit still starts anew.
    if (ShowsResult())
        return Show(-*x);
    // A number being typed keeps its text: only the sign in front changes.
    const std::string& typed = Text("Calc");
    if (typed.front() == '-')
        return ShowText(typed.substr(1));
    ShowText('-' + (typed.front() == '+' ? typed.substr(1) : typed));
}

void Calculator::ClearEntry() {
    ShowText("0");
}

void Calculator::Restart() {
    ShowText("0");
    Set("store", "0");
    Set("Repeat", "0");
    Set("Maththingy", std::string(kNoOperation));
    Set("errorbox", "");
}

// A function key or constant shows a new value. Pressed right after "=" it also ends the
// operation "=" finished: the next operator starts a new one and "=" shows the entry.
void Calculator::EndRepeat() {
    if (Text("Repeat") == "1")
        Set("Maththingy", std::string(kNoOperation));
    Set("Repeat", "0");
}

void Calculator::ShowConstant(Real value) {
    Show(value);
    Set("Acted", "1");
    EndRepeat();
}

void Calculator::Pi() {
    ShowConstant(std::numbers::pi_v<Real>);
}

void Calculator::Euler() {
    ShowConstant(std::numbers::e_v<Real>);
}

void Calculator::Operator(std::string_view code) {
    const auto a = Display();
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
        const std::string_view pending = Text("Maththingy");
        const Outcome v = pending == kNoOperation ? Outcome{*a, false} : Apply(pending, *b, *a);
        const auto result = platform::WithinDoubleRange(v.value);
        if (!result)
            return Fail();
        if (v.error)
            Set("errorbox", "ERROR");
        Set("Hidd1", NumberToRoundTripText(*result));
        Show(*result);
        Set("Acted", "1");
    }
    Set("Maththingy", std::string(code));
    Set("Repeat", "0");
}

void Calculator::BaseLog() {
    const auto a = Display();
    if (!a)
        return Fail();
    if (*a > 0) {
        Set("Hidd1", NumberToRoundTripText(std::log(*a)));
        Set("Maththingy", std::string(kBaseLog));
        Set("store", "1");
    } else {
        Set("errorbox", "ERROR");
        ShowText("0");
    }
    Set("Acted", "1");
    Set("Repeat", "0");
}

void Calculator::Calculate() {
    const bool repeated = Text("Repeat") == "1";
    const std::string_view code = Text("Maththingy");
    const auto shown = Display();
    if (!shown)
        return Fail();
    // Nothing pending: "=" shows the entry, however often it is pressed.
    Outcome v{*shown, false};
    if (code != kNoOperation) {
        // A repeated "=" applies the remembered right operand to the result shown.
        const auto a = repeated ? Read("Crunch") : shown;
        const auto b = repeated ? shown : Read("Hidd1");
        if (!a || !b)
            return Fail();
        if (!repeated || code != kBaseLog)
            v = Apply(code, *b, *a);
        else if (*b > 0)
            v = Apply(code, std::log(*b), *a);  // the logarithm of the result, to the same base
        else
            v = {0, true};
    }
    const auto result = platform::WithinDoubleRange(v.value);
    if (!result)
        return Fail();
    if (!repeated) {
        Set("Crunch", DisplayText());
        Set("Repeat", "1");
    }
    if (v.error)
        Set("errorbox", "ERROR");
    Show(*result);
    Set("Acted", "1");
}

void Calculator::ShowFunction(Real value) {
    const auto result = platform::WithinDoubleRange(value);
    if (!result)
        return Fail();
    ShowConstant(*result);
}

void Calculator::Squared() {
    const auto x = Display();
    if (!x)
        return Fail();
    ShowFunction(*x * *x);
}

void Calculator::Invert() {
    const auto x = Display();
    if (!x)
        return Fail();
    if (*x == 0) {
        Set("errorbox", "ERROR");
        return ShowFunction(0);
    }
    ShowFunction(1 / *x);
}

void Calculator::Root() {
    const auto x = Display();
    if (!x)
        return Fail();
    if (*x >= 0)
        return ShowFunction(std::sqrt(*x));
    // The root of a negative number is shown as imaginary; no key can read it back.
    ShowText(NumberToText(std::sqrt(-*x)) + "i");
    Set("Acted", "1");
    EndRepeat();
}

void Calculator::Sine() {
    const auto x = Display();
    if (!x)
        return Fail();
    if (Text("Mode") != kDegrees)
        return ShowFunction(std::sin(*x));
    if (const auto q = QuarterTurns(*x))
        return ShowFunction(std::array<Real, 4>{0, 1, 0, -1}[*q]);
    ShowFunction(std::sin(DegreesToRadians(*x)));
}

void Calculator::Cosine() {
    const auto x = Display();
    if (!x)
        return Fail();
    if (Text("Mode") != kDegrees)
        return ShowFunction(std::cos(*x));
    if (const auto q = QuarterTurns(*x))
        return ShowFunction(std::array<Real, 4>{1, 0, -1, 0}[*q]);
    ShowFunction(std::cos(DegreesToRadians(*x)));
}

void Calculator::Tangent() {
    const auto x = Display();
    if (!x)
        return Fail();
    Real angle = *x;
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
    const auto x = Display();
    if (!x)
        return Fail();
    if (*x > 0)
        return ShowFunction(std::log10(*x));
    // Unlike ln, log keeps the rejected number on show.
    Set("errorbox", "ERROR");
    Set("Acted", "1");
    EndRepeat();
}

void Calculator::Natural() {
    const auto x = Display();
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
