// SPDX-License-Identifier: MIT
#include "calculator/calculator.h"

#include <functional>
#include <utility>

#include "calculator/form_table.h"
#include "calculator/words.h"
#include "platform/services/numbers.h"

namespace calculator {

namespace {

struct Outcome {
    Real value;
    bool error;
};

// A division by zero has no value, and neither has a result beyond the largest double: both
// finish as 0 with "ERROR".
const Outcome kNoValue{Real(), true};

Outcome Finished(Real value) {
    if (Overflows(value))
        return kNoValue;
    return {std::move(value), false};
}

// The pending operation applied to the accumulator b and the entry a. For a base-x
// logarithm the accumulator already holds ln of the left operand.
Outcome Apply(Operation operation, const Real& b, const Real& a) {
    switch (operation) {
        case Operation::Add:
            return Finished(b + a);
        case Operation::Subtract:
            return Finished(b - a);
        case Operation::Multiply:
            return Finished(b * a);
        case Operation::Divide:
            return a != Real() ? Finished(b / a) : kNoValue;
        case Operation::Power:
            return Finished(Pow(b, a));
        case Operation::BaseLog:
            return a <= Real() || a == Real(1) ? kNoValue : Finished(b / Ln(a));
        case Operation::None:
            break;
    }
    return {Real(), false};
}

std::optional<Real::SineCosine> OfAngle(const Real& x, bool degrees) {
    return degrees ? OfDegrees(x) : OfRadians(x);
}

}  // namespace

Calculator::Calculator() : form_(Form1Table()) {
    using namespace control;
    // Every key but the operators and the angle mode ends the moment right after an operator.
    const auto key = [this](std::string_view name, std::function<void()> action) {
        form_.onClick(name, [this, action = std::move(action)](int) {
            action();
            Set(control::Taken, kOff);
        });
    };
    for (size_t d = 0; d < Digits.size(); ++d) key(Digits[d], [this, d] { Digit(char('0' + d)); });
    key(control::Decimal, [this] { Decimal(); });
    key(control::PlusOrMinus, [this] { PlusOrMinus(); });
    key(control::ClearEntry, [this] { ClearEntry(); });
    key(control::Restart, [this] { Restart(); });
    key(control::Pi, [this] { Pi(); });
    key(control::Euler, [this] { Euler(); });

    form_.onClick(Add, [this](int) { Operator(Operation::Add); });
    form_.onClick(Subtract, [this](int) { Operator(Operation::Subtract); });
    form_.onClick(Multiply, [this](int) { Operator(Operation::Multiply); });
    form_.onClick(Divide, [this](int) { Operator(Operation::Divide); });
    form_.onClick(Power, [this](int) { Operator(Operation::Power); });
    form_.onClick(baselog, [this](int) { Operator(Operation::BaseLog); });
    key(control::Calculate, [this] { Calculate(); });

    // A function key tells what it applied to what it read, and what it left on the display.
    const auto function = [this, key](std::string_view name, calculator::Function f,
                                      void (Calculator::*procedure)()) {
        key(name, [this, f, procedure] {
            const Steps::Operand x = Entry();
            const bool radians = Text(control::Mode) == kRadians;
            const int errors = errors_;
            (this->*procedure)();
            Tell([&](Steps& steps) { steps.Applied(f, x, radians, Left(errors_ != errors)); });
        });
    };
    function(control::Squared, Function::Square, &Calculator::Squared);
    function(control::Invert, Function::Reciprocal, &Calculator::Invert);
    function(control::Root, Function::Root, &Calculator::Root);
    function(sine, Function::Sine, &Calculator::Sine);
    function(cosine, Function::Cosine, &Calculator::Cosine);
    function(tangent, Function::Tangent, &Calculator::Tangent);
    function(logarithm, Function::Log, &Calculator::Logarithm);
    function(natural, Function::Ln, &Calculator::Natural);
    form_.onClick(control::ModeButn, [this](int) { ModeButn(); });
    form_.onEdit(Calc, [this](int) { CalcEdited(); });
    form_.onNewEntry(Calc, [this](int) { return StartsNewNumber(); });
    form_.onReview(review::Display,
                   [this](const platform::Control*) { return words::DisplayReview(form_); });
    form_.onReview(review::AngleMode,
                   [this](const platform::Control*) { return words::AngleModeInWords(form_); });
}

Steps::Operand Calculator::Entry() const {
    if (steps_ == nullptr)
        return {};
    return {Text(control::Calc), Text(control::CalcExact)};
}

Steps::Result Calculator::Left(bool failed) const {
    return {failed, Text(control::Calc)};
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
// is typed into or edited; then the text is the value, read as people type and paste numbers.
std::optional<std::string> Calculator::DisplayText() const {
    const std::string& exact = Text(control::CalcExact);
    if (!exact.empty())
        return exact;
    return platform::TypedNumberText(Text(control::Calc));
}

std::optional<Real> Calculator::Display() const {
    const auto text = DisplayText();
    return text ? Real::FromText(*text) : std::nullopt;
}

void Calculator::Show(const Real& value) {
    auto [shown, exact] = value.TextAndExactText();
    Set(control::Calc, std::move(shown));
    Set(control::CalcExact, std::move(exact));
}

void Calculator::ShowText(std::string text) {
    Set(control::Calc, std::move(text));
    Set(control::CalcExact, "");
}

// Whatever was shown before, an edited display is an entry: the next digit extends it.
void Calculator::CalcEdited() {
    Set(control::CalcExact, "");
    Set(control::Acted, kOff);
    Set(control::Taken, kOff);
}

void Calculator::Error() {
    Set(control::errorbox, kError);
    ++errors_;
}

// Text that is no number, or a result without any value (a negative base to a fractional
// power), leaves everything but the display and the error label as it was.
void Calculator::Fail() {
    Error();
    ShowText("0");
}

bool Calculator::ShowsResult() const {
    return IsOn(control::Acted);
}

// The next digit starts a new number on a result, a constant or the left operand after an
// operator (`Acted`), and on the "0" that the display starts with and that "C", "CE" and an
// error leave ("-0" after the sign key). Then a digit or point typed into the display, or a
// paste, replaces it whole wherever its caret is, as a click on the digit key does
// (Form::onNewEntry); only a number being typed is edited where the caret is.
bool Calculator::StartsNewNumber() const {
    const std::string& shown = Text(control::Calc);
    return ShowsResult() || shown == "0" || shown == "-0";
}

void Calculator::NewNumber() {
    if (ShowsResult()) {
        ShowText("0");
        Set(control::Acted, kOff);
    }
}

void Calculator::Digit(char digit) {
    const bool starts = StartsNewNumber();
    NewNumber();
    const std::string& shown = Text(control::Calc);
    if (starts)  // "0" becomes the digit, "-0" its negative
        return ShowText(shown.substr(0, shown.size() - 1) + digit);
    ShowText(shown + digit);
}

// A number that has its decimal point, or a pasted decimal comma, takes no second one.
void Calculator::Decimal() {
    NewNumber();
    const std::string& shown = Text(control::Calc);
    if (shown.find_first_of(".,") == std::string::npos)
        ShowText(shown + '.');
}

void Calculator::PlusOrMinus() {
    const auto x = Display();
    if (!x)
        return Fail();
    // Right after an operator the display shows the left operand, which the operation already
    // holds: the sign starts the right one.
    if (IsOn(control::Taken)) {
        ShowText("-0");
        Set(control::Acted, kOff);
        return;
    }
    // A result is negated; `Acted` stays, so a digit still starts anew.
    if (ShowsResult())
        return Show(-*x);
    // A number being typed keeps its text, as the calculator reads it: only the sign in front
    // changes.
    const auto typed = platform::TypedNumberText(Text(control::Calc));
    if (!typed)
        return Fail();
    if (typed->front() == '-')
        return ShowText(typed->substr(1));
    std::string negative = '-' + (typed->front() == '+' ? typed->substr(1) : *typed);
    // A full display takes no "-" in front, as it takes no further digit: its last digit would
    // fall off.
    if (negative.size() > size_t(kDisplayLength))
        return;
    ShowText(std::move(negative));
}

// "CE" and "C" start a fresh entry: a sign typed next belongs to it.
void Calculator::ClearEntry() {
    ShowText("0");
    Set(control::Acted, kOff);
}

void Calculator::Restart() {
    ShowText("0");
    Set(control::Acted, kOff);
    Set(control::store, kOff);
    Set(control::Repeat, kOff);
    Set(control::Maththingy, CodeOf(Operation::None));
    Set(control::errorbox, "");
    Tell([](Steps& steps) { steps.Cleared(); });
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
    Tell([this](Steps& steps) { steps.Keyed(Constant::Pi, Entry()); });
}

void Calculator::Euler() {
    ShowConstant(Real::E());
    Tell([this](Steps& steps) { steps.Keyed(Constant::Euler, Entry()); });
}

// + - x / ^ and lgx: the display becomes the left operand, taken as it is or, while a left
// operand is held, as the pending operation's result with it. lgx holds ln of it and fails for
// one at or below zero, changing only the display, the error and the entry flags.
void Calculator::Operator(Operation operation) {
    Set(control::Taken, kOff);
    const Steps::Operand entry = Entry();
    const bool take = IsOn(control::Repeat) || !IsOn(control::store);
    // The pending operation this operator finishes first (a chain), if any.
    const Operation finishes = take ? Operation::None : Pending();
    const auto refused = [&] {
        Tell([&](Steps& steps) { steps.Refused(operation, entry, finishes); });
    };
    // Fails: the calculation in progress stays as it was.
    const auto fail = [&] {
        Fail();
        refused();
    };
    const auto a = Display();
    if (!a)
        return fail();
    Outcome held{*a, false};
    if (finishes != Operation::None) {
        const auto b = Read(control::Hidd1);
        if (!b)
            return fail();
        held = Apply(finishes, *b, *a);
    }
    const auto left = WithinDoubleRange(held.value);
    if (!left)
        return fail();
    if (operation == Operation::BaseLog && !(*left > Real())) {
        Error();
        ShowText("0");
        Set(control::Acted, kOn);
        Set(control::Repeat, kOff);
        return refused();
    }
    if (held.error)
        Error();
    if (!take)
        Show(*left);
    if (operation == Operation::BaseLog)
        Set(control::Hidd1, Ln(*left).ExactText());
    else
        Set(control::Hidd1, take ? left->ExactText() : Text(control::CalcExact));
    Set(control::Acted, kOn);
    Set(control::store, kOn);
    Set(control::Maththingy, CodeOf(operation));
    Set(control::Repeat, kOff);
    Set(control::Taken, kOn);
    Tell([&](Steps& steps) {
        if (finishes == Operation::None)
            steps.Began(entry, operation);
        else
            steps.Finished(finishes, entry, Left(held.error), operation);
    });
}

void Calculator::Calculate() {
    const bool repeated = IsOn(control::Repeat);
    const Operation pending = Pending();
    const Steps::Operand entry = Entry();
    const auto shown = Display();
    // What "=" did with the pending operation: applied it again to the result shown, finished it,
    // or failed before it could, the calculation in progress left as it was.
    const auto tell = [&](bool done, bool failed) {
        Tell([&](Steps& steps) {
            if (repeated && pending != Operation::None)
                steps.Repeated(pending, entry, Left(failed));
            else if (!done)
                steps.Refused(Operation::None, entry, pending);
            else if (pending != Operation::None)
                steps.Finished(pending, entry, Left(failed), Operation::None);
        });
    };
    const auto fail = [&] {
        Fail();
        tell(false, true);
    };
    if (!shown)
        return fail();
    // Nothing pending: "=" shows the entry, however often it is pressed.
    Outcome v{*shown, false};
    if (pending != Operation::None) {
        // A repeated "=" applies the remembered right operand to the result shown.
        const auto a = repeated ? Read(control::Crunch) : shown;
        const auto b = repeated ? shown : Read(control::Hidd1);
        if (!a || !b)
            return fail();
        if (!repeated || pending != Operation::BaseLog)
            v = Apply(pending, *b, *a);
        else if (*b > Real())
            v = Apply(pending, Ln(*b), *a);  // the logarithm of the result, to the same base
        else
            v = {Real(), true};
    }
    const auto result = WithinDoubleRange(v.value);
    if (!result)
        return fail();
    if (!repeated) {
        Set(control::Crunch, *DisplayText());
        Set(control::Repeat, kOn);
    }
    if (v.error)
        Error();
    Show(*result);
    Set(control::Acted, kOn);
    tell(true, v.error);
}

// A function's result beyond the largest double finishes as 0 x-1 does: "ERROR" and 0.
void Calculator::ShowFunction(const Real& value) {
    if (Overflows(value)) {
        Error();
        return ShowConstant(Real());
    }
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
        Error();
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

std::optional<Real::SineCosine> Calculator::DisplayAngle() const {
    const auto x = Display();
    return x ? OfAngle(*x, Text(control::Mode) == kDegrees) : std::nullopt;
}

// Text that is no number, and an angle too large for its place within a turn to be known,
// have no sine, cosine or tangent.
void Calculator::Sine() {
    const auto angle = DisplayAngle();
    if (!angle)
        return Fail();
    ShowFunction(angle->sine);
}

void Calculator::Cosine() {
    const auto angle = DisplayAngle();
    if (!angle)
        return Fail();
    ShowFunction(angle->cosine);
}

void Calculator::Tangent() {
    const auto angle = DisplayAngle();
    // The tangent of a right angle has no value.
    if (!angle || angle->cosine == Real())
        return Fail();
    ShowFunction((angle->sine / angle->cosine).RoundedToPlaces(9));
}

void Calculator::Logarithm() {
    const auto x = Display();
    if (!x)
        return Fail();
    if (*x > Real())
        return ShowFunction(Log10(*x));
    // Unlike ln, log keeps the rejected number on show.
    Error();
    Set(control::Acted, kOn);
    EndRepeat();
}

void Calculator::Natural() {
    const auto x = Display();
    if (!x)
        return Fail();
    if (*x > Real())
        return ShowFunction(Ln(*x));
    Error();
    ShowFunction(Real());
}

void Calculator::ModeButn() {
    Set(control::Mode, Text(control::Mode) == kDegrees ? kRadians : kDegrees);
}

}  // namespace calculator
