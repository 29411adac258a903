// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/calculator.h"
#include "calculator/vocabulary.h"
#include "platform/model/form.h"
#include "platform/model/lines.h"

namespace calculator {

// The tape: one line for every finished calculation, written as a person writes it on paper,
// with the result as the display showed it. The words of every kind of line:
//   an operation            "12.5 × 3 = 37.5"       operators + − × ÷ ^ lgx
//   a chain                 "10 + 3 − 4 = 9", "(2 + 3) × 4 = 20": worked left to right as the
//                           calculator works it, bracketed where the usual order would differ
//   "=" again               "5 + 3 = 8": the last result with the operation repeated
//   a function              "45 sin = 0.707106781186548", "0.5 rad sin = …" in radians, and
//                           "3 x² = 9", "4 x⁻¹ = 0.25", "9 √ = 3", "100 log = 2", "1 ln = 0"
//   a failed calculation    "9 ÷ 0 = ERROR", "-5 lgx = ERROR", "abc sin = ERROR"
// A negative number after an operator, or before "^", is bracketed: "5 × (-3) = -15"; π and e
// keyed as such are written "π" and "e"; a number typed or pasted is written as the calculator
// read it ("1 234,5" as "1234.5"). Digits, the point, the sign, "CE", π, e and "°/R" write no
// line; "C" abandons the calculation in progress; "=" with nothing pending writes none.
class Tape final : public platform::Lines {
  public:
    // Lines a session keeps; beyond, the oldest goes.
    static constexpr size_t kMostLines = 10'000;
    // Lines kept between sessions: the newest.
    static constexpr size_t kMostKeptLines = 1'000;
    // No line is longer: a chain of operations longer than this is cut at its start ("… + 1").
    static constexpr size_t kLongestLine = 4 * size_t(kDisplayLength) + 100;

    explicit Tape(size_t mostLines = kMostLines);
    ~Tape() = default;

    size_t size() const override { return lines_.size(); }
    const std::string& operator[](size_t i) const override { return lines_[i]; }
    const std::string& back() const { return lines_.back(); }

    void add(std::string line);
    void clear();
    // Takes the lines in place of the tape's own (the newest ones, if there are too many).
    void replace(std::vector<std::string> lines);
    // The newest `count` lines, oldest first.
    std::vector<std::string> newest(size_t count) const;

  private:
    size_t mostLines_;
    std::deque<std::string> lines_;
};

// The number a line's result shows, as decimal text ready to be put into the display; none for
// a failed calculation or a result no key reads ("2i").
std::optional<std::string> ResultOf(std::string_view line);

// Whether text can be a line of the tape: one line of printable text, not too long, with a
// result. Lines kept between sessions are checked with it when they are read back.
bool IsTapeLine(std::string_view text);

// Writes the tape as the calculator's keys are pressed, however they are pressed: the calculator
// tells it each step it finishes (Steps), and it writes them down as the tape states. It keeps only
// what the writing needs: the calculation in progress as written so far, how the last "=" wrote
// its right operand, and which constant the display shows.
class TapeWriter final : private Steps {
  public:
    TapeWriter(Calculator& calculator, Tape& tape);
    ~TapeWriter();
    TapeWriter(const TapeWriter&) = delete;
    TapeWriter& operator=(const TapeWriter&) = delete;

  private:
    void Keyed(Constant constant, const Operand& shown) override;
    void Cleared() override;
    void Began(const Operand& left, Operation operation) override;
    void Finished(Operation pending, const Operand& right, const Result& result,
                  Operation next) override;
    void Repeated(Operation pending, const Operand& shown, const Result& result) override;
    void Applied(Function function, const Operand& x, bool radians, const Result& result) override;
    void Refused(Operation key, const Operand& x, Operation pending) override;

    // A number as a line writes it.
    std::string Written(const Operand& operand) const;
    // The calculation in progress with `operand` after `pending`, and the lowest precedence
    // among its operators outside brackets.
    std::string Joined(const std::string& operand, Operation pending) const;
    int JoinedPrecedence(Operation pending) const;
    // Holds `left` as the calculation in progress before `next`, bracketed where it must be and
    // cut where it is too long.
    void Hold(std::string left, int precedence, Operation next);
    void Add(std::string line);

    Calculator& calculator_;
    Tape& tape_;

    // The calculation in progress: what is keyed before the pending operator, and the lowest
    // precedence among its operators outside brackets (for bracketing).
    std::string left_;
    int leftPrecedence_ = 0;
    // The operation "=" repeats and its right operand, as the last line wrote them.
    Operation repeatOperation_ = Operation::None;
    std::string repeatOperand_;
    // π or e, while the display still shows the value the key put there.
    std::string_view constant_;
    Operand constantShown_;
};

}  // namespace calculator
