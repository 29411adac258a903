// SPDX-License-Identifier: MIT
#include "calculator/calculator.h"

#include <utility>

#include "calculator/form_table.h"

namespace calculator {

namespace {

struct Outcome {
    Real value;
    bool error;
};

// The pending operation applied to the accumulator b and the entry a. For a base-x
// logarithm the accumulator already holds ln of the left operand.
Outcome Apply(Operation operation, const Real& b, const Real& a) {
    switch (operation) {
        case Operation::Add:
            return {b + a, false};
        case Operation::Subtract:
            return {b - a, false};
        case Operation::Multiply:
            return {b * a, false};
        case Operation::Divide:
            return a != Real() ? Outcome{b / a, false} : Outcome{Real(), true};
        case Operation::Power:
            return {Pow(b, a), false};
        case Operation::BaseLog:
            return a <= Real() || a == Real(1) ? Outcome{Real(), true} : Outcome{b / Ln(a), false};
        case Operation::None:
            break;
    }
    return {Real(), false};
}

Real::SineCosine OfAngle(const Real& x, bool degrees) {
    return degrees ? OfDegrees(x) : OfRadians(x);
}

}  // namespace

Calculator::Calculator() : form_(Form1Table()) {
    using namespace control;
    for (size_t d = 0; d < Digits.size(); ++d)
        form_.onClick(Digits[d], [this, d](int) { Digit(char('0' + d)); });
    form_.onClick(control::Decimal, [this](int) { Decimal(); });
    form_.onClick(control::PlusOrMinus, [this](int) { PlusOrMinus(); });
    form_.onClick(control::ClearEntry, [this](int) { ClearEntry(); });
    form_.onClick(control::Restart, [this](int) { Restart(); });
    form_.onClick(control::Pi, [this](int) { Pi(); });
    form_.onClick(control::Euler, [this](int) { Euler(); });

    form_.onClick(Add, [this](int) { Operator(Operation::Add); });
    form_.onClick(Subtract, [this](int) { Operator(Operation::Subtract); });
    form_.onClick(Multiply, [this](int) { Operator(Operation::Multiply); });
    form_.onClick(Divide, [this](int) { Operator(Operation::Divide); });
    form_.onClick(Power, [this](int) { Operator(Operation::Power); });
    form_.onClick(baselog, [this](int) { BaseLog(); });
    form_.onClick(control::Calculate, [this](int) { Calculate(); });

    form_.onClick(control::Squared, [this](int) { Squared(); });
    form_.onClick(control::Invert, [this](int) { Invert(); });
    form_.onClick(control::Root, [this](int) { Root(); });
    form_.onClick(sine, [this](int) { Sine(); });
    form_.onClick(cosine, [this](int) { Cosine(); });
    form_.onClick(tangent, [this](int) { Tangent(); });
    form_.onClick(logarithm, [this](int) { Logarithm(); });
    form_.onClick(natural, [this](int) { Natural(); });
    form_.onClick(control::ModeButn, [this](int) { ModeButn(); });
    form_.onEdit(Calc, [this](int) { CalcEdited(); });
}

std::optional<Real> Calculator::Read(std::string_view name) const {
    return Real::FromText(Text(name));
}

void Calculator::Set(std::string_view name, std::string_view text) {
    form_(name).setText(std::string(text));
}

bool Calculator::IsOn(std::string_view flag) const {
    return Text(flag) == kOn;
}

Operation Calculator::Pending() const {
    return OperationOf(Text(control::Maththingy)).value_or(Operation::None);
}

const std::string& Calculator::Text(std::string_view name) const {
    return form_(name).text();
}

// `CalcExact` holds the exact value of a result a key wrote to the display, until the display
// is typed into or edited; then the text is the value.
std::string Calculator::DisplayText() const {
    const std::string& exact = Text(control::CalcExact);
    return exact.empty() ? Text(control::Calc) : exact;
}

std::optional<Real> Calculator::Display() const {
    return Real::FromText(DisplayText());
}

void Calculator::Show(const Real& value) {
    Set(control::Calc, value.Text());
    Set(control::CalcExact, value.ExactText());
}

void Calculator::ShowText(std::string text) {
    Set(control::Calc, std::move(text));
    Set(control::CalcExact, "");
}

void Calculator::CalcEdited() {
    Set(control::CalcExact, "");
}

// Text that is no number, or a result without a value, leaves everything but the display
// and the error label as it was.
void Calculator::Fail() {
    Set(control::errorbox, kError);
    ShowText("0");
}

bool Calculator::ShowsResult() const {
    return IsOn(control::Acted);
}

void Calculator::NewNumber() {
    if (ShowsResult()) {
        ShowText("0");
        Set(control::Acted, kOff);
    }
}

void Calculator::Digit(char digit) {
    NewNumber();
    const std::string& shown = Text(control::Calc);
    if (shown == "0" || shown == "-0")
        return ShowText(shown.substr(0, shown.size() - 1) + digit);
    ShowText(shown + digit);
}

void Calculator::Decimal() {
    NewNumber();
    const std::string& shown = Text(control::Calc);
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
    const std::string& typed = Text(control::Calc);
    if (typed.front() == '-')
        return ShowText(typed.substr(1));
    ShowText('-' + (typed.front() == '+' ? typed.substr(1) : typed));
}

void Calculator::ClearEntry() {
    ShowText("0");
}

void Calculator::Restart() {
    ShowText("0");
    Set(control::store, kOff);
    Set(control::Repeat, kOff);
    Set(control::Maththingy, CodeOf(Operation::None));
    Set(control::errorbox, "");
}

// A function key or constant shows a new value. Pressed right after "=" it also ends the
// operation "=" finished: the next operator starts a new one and "=" shows the entry.
void Calculator::EndRepeat() {
    if (IsOn(control::Repeat))
        Set(control::Maththingy, CodeOf(Operation::None));
    Set(control::Repeat, kOff);
}

void Calculator::ShowConstant(const Real& value) {
    Show(value);
    Set(control::Acted, kOn);
    EndRepeat();
}

void Calculator::Pi() {
    ShowConstant(Real::Pi());
}

void Calculator::Euler() {
    ShowConstant(Real::E());
}

void Calculator::Operator(Operation operation) {
    const auto a = Display();
    if (!a)
        return Fail();
    if (IsOn(control::Repeat) || !IsOn(control::store)) {
        Set(control::Hidd1, a->ExactText());
        Set(control::Acted, kOn);
        Set(control::store, kOn);
    } else {
        // A left operand is held: finish the pending operation before recording this one.
        const auto b = Read(control::Hidd1);
        if (!b)
            return Fail();
        const Operation pending = Pending();
        const Outcome v = pending == Operation::None ? Outcome{*a, false} : Apply(pending, *b, *a);
        const auto result = WithinDoubleRange(v.value);
        if (!result)
            return Fail();
        if (v.error)
            Set(control::errorbox, kError);
        Set(control::Hidd1, result->ExactText());
        Show(*result);
        Set(control::Acted, kOn);
    }
    Set(control::Maththingy, CodeOf(operation));
    Set(control::Repeat, kOff);
}

void Calculator::BaseLog() {
    const auto a = Display();
    if (!a)
        return Fail();
    if (*a > Real()) {
        Set(control::Hidd1, Ln(*a).ExactText());
        Set(control::Maththingy, CodeOf(Operation::BaseLog));
        Set(control::store, kOn);
    } else {
        Set(control::errorbox, kError);
        ShowText("0");
    }
    Set(control::Acted, kOn);
    Set(control::Repeat, kOff);
}

void Calculator::Calculate() {
    const bool repeated = IsOn(control::Repeat);
    const Operation pending = Pending();
    const auto shown = Display();
    if (!shown)
        return Fail();
    // Nothing pending: "=" shows the entry, however often it is pressed.
    Outcome v{*shown, false};
    if (pending != Operation::None) {
        // A repeated "=" applies the remembered right operand to the result shown.
        const auto a = repeated ? Read(control::Crunch) : shown;
        const auto b = repeated ? shown : Read(control::Hidd1);
        if (!a || !b)
            return Fail();
        if (!repeated || pending != Operation::BaseLog)
            v = Apply(pending, *b, *a);
        else if (*b > Real())
            v = Apply(pending, Ln(*b), *a);  // the logarithm of the result, to the same base
        else
            v = {Real(), true};
    }
    const auto result = WithinDoubleRange(v.value);
    if (!result)
        return Fail();
    if (!repeated) {
        Set(control::Crunch, DisplayText());
        Set(control::Repeat, kOn);
    }
    if (v.error)
        Set(control::errorbox, kError);
    Show(*result);
    Set(control::Acted, kOn);
}

void Calculator::ShowFunction(const Real& value) {
    const auto result = WithinDoubleRange(value);
    if (!result)
        return Fail();
    ShowConstant(*result);
}

void Calculator::Squared() {
    const auto x = Display();
    if (!x)
        return Fail();
    ShowFunction(Square(*x));
}

void Calculator::Invert() {
    const auto x = Display();
    if (!x)
        return Fail();
    if (*x == Real()) {
        Set(control::errorbox, kError);
        return ShowFunction(Real());
    }
    ShowFunction(Real(1) / *x);
}

void Calculator::Root() {
    const auto x = Display();
    if (!x)
        return Fail();
    if (*x >= Real())
        return ShowFunction(Sqrt(*x));
    // The root of a negative number is shown as imaginary; no key can read it back.
    ShowText(Sqrt(-*x).Text() + "i");
    Set(control::Acted, kOn);
    EndRepeat();
}

void Calculator::Sine() {
    const auto x = Display();
    if (!x)
        return Fail();
    ShowFunction(OfAngle(*x, Text(control::Mode) == kDegrees).sine);
}

void Calculator::Cosine() {
    const auto x = Display();
    if (!x)
        return Fail();
    ShowFunction(OfAngle(*x, Text(control::Mode) == kDegrees).cosine);
}

void Calculator::Tangent() {
    const auto x = Display();
    if (!x)
        return Fail();
    const auto [sine, cosine] = OfAngle(*x, Text(control::Mode) == kDegrees);
    // The tangent of a right angle has no value.
    if (cosine == Real())
        return Fail();
    ShowFunction((sine / cosine).RoundedToPlaces(9));
}

void Calculator::Logarithm() {
    const auto x = Display();
    if (!x)
        return Fail();
    if (*x > Real())
        return ShowFunction(Log10(*x));
    // Unlike ln, log keeps the rejected number on show.
    Set(control::errorbox, kError);
    Set(control::Acted, kOn);
    EndRepeat();
}

void Calculator::Natural() {
    const auto x = Display();
    if (!x)
        return Fail();
    if (*x > Real())
        return ShowFunction(Ln(*x));
    Set(control::errorbox, kError);
    ShowFunction(Real());
}

void Calculator::ModeButn() {
    Set(control::Mode, Text(control::Mode) == kDegrees ? kRadians : kDegrees);
}

}  // namespace calculator
