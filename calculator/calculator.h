// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calculator/real.h"
#include "calculator/vocabulary.h"
#include "platform/model/form.h"

namespace calculator {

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
};

}  // namespace calculator
