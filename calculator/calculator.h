// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/form.h"

namespace calculator {

// The calculator's keys. All working state lives as text in the display `Calc` and the
// hidden registers `Hidd1`, `Maththingy`, `store`, `Acted`, `Crunch` and `Repeat`.
class Calculator {
  public:
    Calculator();
    Calculator(const Calculator&) = delete;
    Calculator& operator=(const Calculator&) = delete;

    platform::Form& form() { return form_; }
    const platform::Form& form() const { return form_; }

  private:
    // Number entry.
    void Digit(char digit);
    void Decimal();
    void PlusOrMinus();
    void ClearEntry();
    void Restart();
    void Pi();
    void Euler();

    // Binary operations; `code` is the operation's code in `Maththingy`.
    void Operator(std::string_view code);
    void BaseLog();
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

    void NewNumber();
    std::optional<double> Read(std::string_view name) const;
    void Write(std::string_view name, double value);
    void Set(std::string_view name, std::string text);
    const std::string& Text(std::string_view name) const;
    // Shows a value as the display; one without a value in doubles fails instead.
    void ShowFunction(double value);
    void Fail();

    platform::Form form_;
};

}  // namespace calculator
