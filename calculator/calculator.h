// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calculator/real.h"
#include "calculator/vocabulary.h"
#include "platform/model/form.h"

namespace calculator {

// The keys that put a constant on the display, and the functions of the display.
enum class Constant { Pi, Euler };
enum class Function { Square, Reciprocal, Root, Sine, Cosine, Tangent, Log, Ln };

// What the calculator's keys finish, told as they finish it: what a record of the calculations
// (the tape) writes down. Each number comes as the display showed it when the key read it.
class Steps {
  public:
    // The display as a key read it: its text, and the exact value behind it where a key wrote it
    // there (a result, a constant); "" where it was typed or pasted.
    struct Operand {
        std::string shown;
        std::string exact;
    };
    // What a step left on the display: its text, or "ERROR" on show where the step failed.
    struct Result {
        bool failed = false;
        std::string shown;
    };

    // π or e put on the display.
    virtual void Keyed(Constant constant, const Operand& shown) = 0;
    // "C" abandoned the calculation in progress.
    virtual void Cleared() = 0;
    // An operator took `left` as the left operand of `operation`.
    virtual void Began(const Operand& left, Operation operation) = 0;
    // The pending operation finished with `right` as its right operand: by "=" (`next` None), or
    // by the operator `next`, which goes on with the result as its left operand (a chain).
    virtual void Finished(Operation pending, const Operand& right, const Result& result,
                          Operation next) = 0;
    // "=" again: `pending` applied once more, with its right operand, to the result `shown`.
    virtual void Repeated(Operation pending, const Operand& shown, const Result& result) = 0;
    // A function of `x`, an angle in radians where `radians` is true.
    virtual void Applied(Function function, const Operand& x, bool radians,
                         const Result& result) = 0;
    // A key failed before it finished anything, and the calculation in progress stays as it was:
    // the operator `key` (None for "="), with the display `x` and the pending operation it would
    // have finished (None for none).
    virtual void Refused(Operation key, const Operand& x, Operation pending) = 0;

  protected:
    ~Steps() = default;
};

// The calculator's keys. The working state lives as text in the display `Calc` and the
// hidden registers `Hidd1`, `Maththingy`, `store`, `Acted`, `Crunch`, `Repeat`, `CalcExact`,
// the exact value of a result on the display, and `Taken`, "1" right after an operator key.
// Beside them the class counts the keys that failed (errors()).
class Calculator {
  public:
    Calculator();
    Calculator(const Calculator&) = delete;
    Calculator& operator=(const Calculator&) = delete;

    platform::Form& form() { return form_; }
    const platform::Form& form() const { return form_; }

    // How many times a key has failed and written "ERROR", which stays on show until "C": a
    // key failed when this count changed across it.
    int errors() const { return errors_; }

    // The one listener to the steps the keys finish (a second is an error), or nullptr.
    void tellSteps(Steps* steps) { platform::Subscribe(steps_, steps, "the steps' listener"); }

  private:
    // Number entry.
    void Digit(char digit);
    void Decimal();
    void PlusOrMinus();
    void ClearEntry();
    void Restart();
    void Pi();
    void Euler();

    // Binary operations; lgx is an operator too.
    void Operator(Operation operation);
    void Calculate();

    // Functions of the display.
    void Squared();
    void Invert();
    void Root();
    void Sine();
    void Cosine();
    void Tangent();
    void Logarithm();
    void Natural();
    void ModeButn();
    void CalcEdited();

    // The display as a key reads it (nothing while nobody listens), and what a step left there,
    // for the steps' listener, which is told `tell` where there is one.
    Steps::Operand Entry() const;
    Steps::Result Left(bool failed) const;
    template <class Telling>
    void Tell(const Telling& tell) const {
        if (steps_ != nullptr)
            tell(*steps_);
    }

    void NewNumber();
    bool ShowsResult() const;
    bool StartsNewNumber() const;
    void EndRepeat();
    std::optional<Real> Read(std::string_view name) const;
    void Set(std::string_view name, std::string_view text);
    bool IsOn(std::string_view flag) const;
    Operation Pending() const;
    const std::string& Text(std::string_view name) const;

    // The display's value: the exact result behind it while its text is still that result's,
    // otherwise the number its text means as typed or pasted.
    std::optional<Real> Display() const;
    std::optional<std::string> DisplayText() const;
    // The display's value as an angle in the current mode, if it is a number.
    std::optional<Real::SineCosine> DisplayAngle() const;
    void Show(const Real& value);
    void ShowText(std::string text);
    void ShowConstant(const Real& value);
    // Shows a function's value; one beyond the double's range shows 0 and "ERROR", one without
    // any value fails.
    void ShowFunction(const Real& value);
    // "ERROR" on show.
    void Error();
    void Fail();

    platform::Form form_;
    int errors_ = 0;
    Steps* steps_ = nullptr;
};

}  // namespace calculator
