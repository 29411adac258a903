// SPDX-License-Identifier: MIT
#include "calculator/tape.h"

#include <algorithm>
#include <array>
#include <utility>

#include "calculator/calculator.h"
#include "platform/model/translation.h"
#include "platform/services/numbers.h"

namespace calculator {

namespace {

// A line's result follows the last of these.
constexpr std::string_view kEquals = " = ";
// A failed calculation's result, written in the user's language.
constexpr std::string_view kFailed = platform::N_("ERROR");
// Stands for the start of a chain cut short, or one the tape did not see begin.
constexpr std::string_view kElided = "\u2026";
// A chain keeps this much of its start; the rest is cut (kLongestLine).
constexpr size_t kLongestChain = 2 * size_t(kDisplayLength);

// How each operator, function and constant is written.
constexpr std::pair<Operation, std::string_view> kOperators[] = {
    {Operation::Add, "+"},         {Operation::Subtract, "\u2212"}, {Operation::Multiply, "\u00D7"},
    {Operation::Divide, "\u00F7"}, {Operation::Power, "^"},         {Operation::BaseLog, "lgx"},
};

struct FunctionSymbol {
    Function function;
    std::string_view symbol;
    bool angle = false;  // reads its number as an angle
};

constexpr FunctionSymbol kFunctions[] = {
    {Function::Square, "x\u00B2"},   {Function::Reciprocal, "x\u207B\u00B9"},
    {Function::Root, "\u221A"},      {Function::Sine, "sin", true},
    {Function::Cosine, "cos", true}, {Function::Tangent, "tan", true},
    {Function::Log, "log"},          {Function::Ln, "ln"},
};

std::string_view SymbolOf(Operation operation) {
    for (const auto& [op, symbol] : kOperators)
        if (op == operation)
            return symbol;
    return kElided;
}

const FunctionSymbol& SymbolOf(Function function) {
    for (const FunctionSymbol& f : kFunctions)
        if (f.function == function)
            return f;
    return kFunctions[0];
}

std::string_view SymbolOf(Constant constant) {
    return constant == Constant::Pi ? "\u03C0" : "e";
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
    calculator_.tellSteps(this);
}

TapeWriter::~TapeWriter() {
    calculator_.tellSteps(nullptr);
}

std::string TapeWriter::Written(const Operand& operand) const {
    if (!constant_.empty() && operand.shown == constantShown_.shown &&
        operand.exact == constantShown_.exact)
        return std::string(constant_);
    if (!operand.exact.empty())
        return operand.shown;  // a result, as shown
    // A number typed or pasted, as the calculator reads it; text that is none, as it stands.
    if (auto typed = platform::TypedNumberText(operand.shown))
        return std::move(*typed);
    return OneLine(operand.shown);
}

std::string TapeWriter::Joined(const std::string& operand, Operation pending) const {
    std::string joined = left_.empty() ? std::string(kElided) : left_;
    joined += ' ';
    joined += SymbolOf(pending);
    joined += ' ';
    joined += RightOperand(operand);
    return joined;
}

int TapeWriter::JoinedPrecedence(Operation pending) const {
    return std::min(left_.empty() ? kOperand : leftPrecedence_, Precedence(pending));
}

void TapeWriter::Hold(std::string left, int precedence, Operation next) {
    if (NeedsBrackets(precedence, next)) {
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

void TapeWriter::Add(std::string line) {
    tape_.add(std::move(line));
}

namespace {

std::string ResultText(const Steps::Result& result) {
    return result.failed ? std::string(platform::Tr(kFailed)) : OneLine(result.shown);
}

}  // namespace

void TapeWriter::Keyed(Constant constant, const Operand& shown) {
    constant_ = SymbolOf(constant);
    constantShown_ = shown;
}

void TapeWriter::Cleared() {
    left_.clear();
}

void TapeWriter::Began(const Operand& left, Operation operation) {
    Hold(LeftOperand(Written(left), operation), kOperand, operation);
}

void TapeWriter::Finished(Operation pending, const Operand& right, const Result& result,
                          Operation next) {
    const std::string operand = Written(right);
    std::string line = Joined(operand, pending);
    if (next == Operation::None) {
        // "=": the calculation is done, and "=" again repeats its operation.
        Add(line + std::string(kEquals) + ResultText(result));
        left_.clear();
        repeatOperation_ = pending;
        repeatOperand_ = RightOperand(operand);
        return;
    }
    // A chain: the operator goes on with the result. Where it failed on its way (a division by
    // zero), the line ends there and the operator goes on with the result shown.
    int precedence = JoinedPrecedence(pending);
    if (result.failed) {
        Add(line + std::string(kEquals) + ResultText(result));
        line = LeftOperand(OneLine(result.shown), next);
        precedence = kOperand;
    }
    Hold(std::move(line), precedence, next);
}

void TapeWriter::Repeated(Operation pending, const Operand& shown, const Result& result) {
    // The result shown, with the operation and right operand of the last "=".
    const std::string right = repeatOperation_ == pending && !repeatOperand_.empty()
                                  ? repeatOperand_
                                  : std::string(kElided);
    Add(LeftOperand(Written(shown), pending) + ' ' + std::string(SymbolOf(pending)) + ' ' + right +
        std::string(kEquals) + ResultText(result));
}

void TapeWriter::Applied(Function function, const Operand& x, bool radians, const Result& result) {
    const FunctionSymbol& f = SymbolOf(function);
    std::string line = Written(x);
    if (f.angle && radians)
        line += " rad";
    line += ' ';
    line += f.symbol;
    Add(line + std::string(kEquals) + ResultText(result));
}

void TapeWriter::Refused(Operation key, const Operand& x, Operation pending) {
    const std::string operand = Written(x);
    const std::string failed = std::string(kEquals) + std::string(platform::Tr(kFailed));
    if (key == Operation::None) {
        Add((pending == Operation::None ? operand : Joined(operand, pending)) + failed);
        return;
    }
    // An operator: what it would have taken as its left operand, failed.
    const bool chain = pending != Operation::None;
    const std::string left = chain ? Joined(operand, pending) : LeftOperand(operand, key);
    // A number refused as a base's argument is written as one, with the key ("-5 lgx").
    const bool number = !x.exact.empty() || platform::TypedNumberText(x.shown).has_value();
    if (key == Operation::BaseLog && number)
        Add((chain ? Bracketed(left) : left) + " lgx" + failed);
    else
        Add(left + failed);
}

}  // namespace calculator
