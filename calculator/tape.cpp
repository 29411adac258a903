// SPDX-License-Identifier: MIT
#include "calculator/tape.h"

#include <algorithm>
#include <array>
#include <utility>

#include "calculator/calculator.h"
#include "platform/services/numbers.h"

namespace calculator {

namespace {

// A line's result follows the last of these.
constexpr std::string_view kEquals = " = ";
constexpr std::string_view kFailed = "ERROR";
// Stands for the start of a chain cut short, or one the tape did not see begin.
constexpr std::string_view kElided = "\u2026";
// A chain keeps this much of its start; the rest is cut (kLongestLine).
constexpr size_t kLongestChain = 2 * size_t(kDisplayLength);

enum class KeyKind { Other, Operator, Equals, Function, Restart, Constant };

struct Key {
    std::string_view name;
    KeyKind kind;
    Operation operation = Operation::None;
    std::string_view symbol{};
    bool angle = false;  // reads its number as an angle
};

constexpr std::array kKeys = {
    Key{control::Add, KeyKind::Operator, Operation::Add, "+"},
    Key{control::Subtract, KeyKind::Operator, Operation::Subtract, "\u2212"},
    Key{control::Multiply, KeyKind::Operator, Operation::Multiply, "\u00D7"},
    Key{control::Divide, KeyKind::Operator, Operation::Divide, "\u00F7"},
    Key{control::Power, KeyKind::Operator, Operation::Power, "^"},
    Key{control::baselog, KeyKind::Operator, Operation::BaseLog, "lgx"},
    Key{control::Calculate, KeyKind::Equals},
    Key{control::Squared, KeyKind::Function, Operation::None, "x\u00B2"},
    Key{control::Invert, KeyKind::Function, Operation::None, "x\u207B\u00B9"},
    Key{control::Root, KeyKind::Function, Operation::None, "\u221A"},
    Key{control::sine, KeyKind::Function, Operation::None, "sin", true},
    Key{control::cosine, KeyKind::Function, Operation::None, "cos", true},
    Key{control::tangent, KeyKind::Function, Operation::None, "tan", true},
    Key{control::logarithm, KeyKind::Function, Operation::None, "log"},
    Key{control::natural, KeyKind::Function, Operation::None, "ln"},
    Key{control::Restart, KeyKind::Restart},
    Key{control::Pi, KeyKind::Constant, Operation::None, "\u03C0"},
    Key{control::Euler, KeyKind::Constant, Operation::None, "e"},
};

const Key& KeyOf(std::string_view name) {
    static constexpr Key kOther{{}, KeyKind::Other};
    for (const Key& key : kKeys)
        if (key.name == name)
            return key;
    return kOther;
}

std::string_view SymbolOf(Operation operation) {
    for (const Key& key : kKeys)
        if (key.kind == KeyKind::Operator && key.operation == operation)
            return key.symbol;
    return kElided;
}

// How tightly an operator binds when a person reads a line: powers and logarithms first, then
// products and quotients, then sums and differences.
constexpr int kOperand = 4;
int Precedence(Operation operation) {
    switch (operation) {
        case Operation::Add:
        case Operation::Subtract:
            return 1;
        case Operation::Multiply:
        case Operation::Divide:
            return 2;
        case Operation::Power:
        case Operation::BaseLog:
            return 3;
        case Operation::None:
            break;
    }
    return kOperand;
}

// Whether what comes before `operation`, with operators of `precedence` outside brackets, needs
// brackets to be read as the calculator works it: left to right. Powers and logarithms of a
// power or a logarithm need them too ("(2 ^ 3) ^ 2").
bool NeedsBrackets(int precedence, Operation operation) {
    const int next = Precedence(operation);
    return precedence < next || (precedence == next && next == Precedence(Operation::Power));
}

bool IsNegative(std::string_view operand) {
    return operand.starts_with('-');
}

std::string Bracketed(std::string_view text) {
    return "(" + std::string(text) + ")";
}

// A negative number after an operator, as people write it: "5 × (-3)".
std::string RightOperand(std::string operand) {
    return IsNegative(operand) ? Bracketed(operand) : std::move(operand);
}

// A negative number raised to a power: "(-2) ^ 2", which "-2 ^ 2" would not say.
std::string LeftOperand(std::string operand, Operation operation) {
    return operation == Operation::Power && IsNegative(operand) ? Bracketed(operand)
                                                                : std::move(operand);
}

// Length of the UTF-8 character starting with `lead`, or 0 if it cannot start one.
size_t CharacterLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead < 0xE0)
        return 2;
    if (lead >= 0xE0 && lead < 0xF0)
        return 3;
    if (lead >= 0xF0 && lead < 0xF5)
        return 4;
    return 0;
}

// Line ends, tabs and other control characters (C0, DEL, C1, and the Unicode line and paragraph
// separators) at `at`: their length, or 0.
size_t ControlAt(std::string_view text, size_t at) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x20 || c == 0x7F)
        return 1;
    const std::string_view rest = text.substr(at);
    if (c == 0xC2 && rest.size() >= 2 && static_cast<unsigned char>(rest[1]) >= 0x80 &&
        static_cast<unsigned char>(rest[1]) < 0xA0)
        return 2;  // C1 controls, U+0080 to U+009F
    if (rest.starts_with("\u2028") || rest.starts_with("\u2029"))
        return 3;
    return 0;
}

// Length of the whole UTF-8 character at `at`, or 0 where none starts.
size_t CharacterAt(std::string_view text, size_t at) {
    const size_t length = CharacterLength(static_cast<unsigned char>(text[at]));
    if (length == 0 || at + length > text.size())
        return 0;
    for (size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80)
            return 0;
    return length;
}

// Text typed into the display as one line of text: each control character becomes a space, and
// bytes that are no UTF-8 the replacement character.
std::string OneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (const size_t control = ControlAt(text, i)) {
            out += ' ';
            i += control;
        } else if (const size_t length = CharacterAt(text, i)) {
            out.append(text, i, length);
            i += length;
        } else {
            out += "\uFFFD";
            ++i;
        }
    }
    return out;
}

bool IsUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t length = CharacterAt(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

}  // namespace

Tape::Tape(size_t mostLines) : mostLines_(std::max<size_t>(mostLines, 1)) {}

void Tape::add(std::string line) {
    if (lines_.size() == mostLines_) {
        notify(true, Change::OldestDropped);
        lines_.pop_front();
        notify(false, Change::OldestDropped);
    }
    notify(true, Change::Added);
    lines_.push_back(std::move(line));
    notify(false, Change::Added);
}

void Tape::clear() {
    notify(true, Change::Cleared);
    lines_.clear();
    notify(false, Change::Cleared);
}

void Tape::replace(std::vector<std::string> lines) {
    notify(true, Change::Replaced);
    const size_t skip = lines.size() > mostLines_ ? lines.size() - mostLines_ : 0;
    lines_.assign(std::make_move_iterator(lines.begin() + std::ptrdiff_t(skip)),
                  std::make_move_iterator(lines.end()));
    notify(false, Change::Replaced);
}

std::vector<std::string> Tape::newest(size_t count) const {
    const size_t skip = lines_.size() > count ? lines_.size() - count : 0;
    return {lines_.begin() + std::ptrdiff_t(skip), lines_.end()};
}

std::optional<std::string> ResultOf(std::string_view line) {
    const size_t equals = line.rfind(kEquals);
    if (equals == std::string_view::npos)
        return std::nullopt;
    const std::string_view shown = line.substr(equals + kEquals.size());
    // Empty text reads as 0, which no line shows.
    if (shown.empty() || shown.front() == ' ')
        return std::nullopt;
    return platform::TypedNumberText(shown);
}

bool IsTapeLine(std::string_view text) {
    if (text.empty() || text.size() > Tape::kLongestLine || !IsUtf8(text))
        return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (ControlAt(text, i) != 0)
            return false;
    const size_t equals = text.rfind(kEquals);
    return equals != std::string_view::npos && equals + kEquals.size() < text.size();
}

TapeWriter::TapeWriter(Calculator& calculator, Tape& tape) : calculator_(calculator), tape_(tape) {
    calculator_.form().setClickWatcher(this);
}

TapeWriter::~TapeWriter() {
    calculator_.form().setClickWatcher(nullptr);
}

void TapeWriter::beforeClick(const platform::Control& control) {
    const Key& key = KeyOf(control.name());
    if (key.kind != KeyKind::Operator && key.kind != KeyKind::Equals &&
        key.kind != KeyKind::Function)
        return;
    const platform::Form& form = calculator_.form();
    before_.display = form(control::Calc).text();
    before_.constant = !constant_.empty() && before_.display == constantShown_ &&
                               form(control::CalcExact).text() == constantExact_
                           ? constant_
                           : std::string_view();
    before_.exact = !form(control::CalcExact).text().empty();
    before_.pending = OperationOf(form(control::Maththingy).text()).value_or(Operation::None);
    before_.repeat = form(control::Repeat).text() == kOn;
    before_.store = form(control::store).text() == kOn;
    before_.radians = form(control::Mode).text() == kRadians;
    before_.errors = calculator_.errors();
}

std::string TapeWriter::Operand() const {
    if (!before_.constant.empty())
        return std::string(before_.constant);
    if (before_.exact)
        return before_.display;  // a result, as shown
    // A number typed or pasted, as the calculator reads it; text that is none, as it stands.
    if (auto typed = platform::TypedNumberText(before_.display))
        return std::move(*typed);
    return OneLine(before_.display);
}

std::string TapeWriter::Joined(const std::string& operand) const {
    std::string joined = left_.empty() ? std::string(kElided) : left_;
    joined += ' ';
    joined += SymbolOf(before_.pending);
    joined += ' ';
    joined += RightOperand(operand);
    return joined;
}

void TapeWriter::Add(std::string line) {
    tape_.add(std::move(line));
}

void TapeWriter::afterClick(const platform::Control& control) {
    const Key& key = KeyOf(control.name());
    const platform::Form& form = calculator_.form();
    switch (key.kind) {
        case KeyKind::Other:
            return;
        case KeyKind::Constant:
            constant_ = key.symbol;
            constantShown_ = form(control::Calc).text();
            constantExact_ = form(control::CalcExact).text();
            return;
        case KeyKind::Restart:
            left_.clear();
            return;
        default:
            break;
    }
    const bool failed = calculator_.errors() != before_.errors;
    const std::string result = failed ? std::string(kFailed) : OneLine(form(control::Calc).text());
    const std::string operand = Operand();

    if (key.kind == KeyKind::Function) {
        std::string line = operand;
        if (key.angle && before_.radians)
            line += " rad";
        line += ' ';
        line += key.symbol;
        Add(line + std::string(kEquals) + result);
        return;
    }

    if (key.kind == KeyKind::Equals) {
        if (before_.pending == Operation::None) {
            if (failed)
                Add(operand + std::string(kEquals) + result);
            return;
        }
        if (before_.repeat) {
            // The result shown, with the operation and right operand of the last "=".
            const std::string right = repeatOperation_ == before_.pending && !repeatOperand_.empty()
                                          ? repeatOperand_
                                          : std::string(kElided);
            Add(LeftOperand(operand, before_.pending) + ' ' +
                std::string(SymbolOf(before_.pending)) + ' ' + right + std::string(kEquals) +
                result);
            return;
        }
        Add(Joined(operand) + std::string(kEquals) + result);
        // Unless the calculation failed before it was done, "=" finished it.
        if (form(control::Repeat).text() == kOn) {
            left_.clear();
            repeatOperation_ = before_.pending;
            repeatOperand_ = RightOperand(operand);
        }
        return;
    }

    // An operator: the display becomes the left operand, or finishes the pending operation
    // first (a chain) while a left operand is held.
    const bool chain = !before_.repeat && before_.store && before_.pending != Operation::None;
    std::string left = chain ? Joined(operand) : LeftOperand(operand, key.operation);
    int precedence =
        chain ? std::min(left_.empty() ? kOperand : leftPrecedence_, Precedence(before_.pending))
              : kOperand;
    const bool taken = form(control::Taken).text() == kOn;
    if (!taken) {
        // The operator failed; the calculation in progress stays as it was.
        const bool displayIsNumber = before_.exact || !before_.constant.empty() ||
                                     platform::TypedNumberText(before_.display).has_value();
        if (key.operation == Operation::BaseLog && displayIsNumber)
            Add((precedence < kOperand ? Bracketed(left) : left) + " lgx" + std::string(kEquals) +
                result);
        else
            Add(left + std::string(kEquals) + result);
        return;
    }
    if (failed) {
        // A chain that failed on its way (a division by zero): the operator goes on with the
        // result shown.
        Add(left + std::string(kEquals) + result);
        left = LeftOperand(OneLine(form(control::Calc).text()), key.operation);
        precedence = kOperand;
    }
    if (NeedsBrackets(precedence, key.operation)) {
        left = Bracketed(left);
        precedence = kOperand;
    }
    if (left.size() > kLongestChain) {
        const size_t cut = left.find(' ', left.size() - kLongestChain);
        left = std::string(kElided) + left.substr(cut == std::string::npos ? 0 : cut);
    }
    left_ = std::move(left);
    leftPrecedence_ = precedence;
}

}  // namespace calculator
