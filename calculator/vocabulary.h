// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include <utility>
#include "platform/model/program_identity.h"

// The calculator's names: its controls as the form table names them, the operation codes kept
// in `Maththingy`, and the texts of its flags and labels. Everything that spells one of them
// (the form table, the keys, the tests, the benchmark floor, the fuzz target) takes it from here.
namespace calculator {

using platform::N_;

// Who the program is: its command (which names the file of what it keeps), the id of its desktop
// entry, metainfo and icon, and its name and summary. The one place that names the program.
inline constexpr platform::ProgramIdentity kIdentity{
    "krovolisk-calculator", "org.krovolisk.calculator",
    N_("A scientific calculator: the four operations, powers and logarithms to any base, square\n"
       "roots, and trigonometry in degrees or radians, with a tape of every calculation."),
    // TRANSLATORS: the calculator's name, as its desktop entry and its windows give it.
    N_("Krovolisk Calculator"),
    // Kept in calculator.ini, as before its command was named apart from other calculators.
    "calculator"};

namespace control {
// The display and the hidden registers.
inline constexpr std::string_view Calc = "Calc";
inline constexpr std::string_view Hidd1 = "Hidd1";
inline constexpr std::string_view Maththingy = "Maththingy";
inline constexpr std::string_view store = "store";
inline constexpr std::string_view Acted = "Acted";
inline constexpr std::string_view Crunch = "Crunch";
inline constexpr std::string_view Repeat = "Repeat";
inline constexpr std::string_view CalcExact = "CalcExact";
inline constexpr std::string_view Taken = "Taken";
// The labels.
inline constexpr std::string_view errorbox = "errorbox";
inline constexpr std::string_view Mode = "Mode";
// The keys.
inline constexpr std::array<std::string_view, 10> Digits = {
    "Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
inline constexpr std::string_view Decimal = "Decimal";
inline constexpr std::string_view PlusOrMinus = "PlusOrMinus";
inline constexpr std::string_view ClearEntry = "ClearEntry";
inline constexpr std::string_view Restart = "Restart";
inline constexpr std::string_view Pi = "Pi";
inline constexpr std::string_view Euler = "Euler";
inline constexpr std::string_view Add = "Add";
inline constexpr std::string_view Subtract = "Subtract";
inline constexpr std::string_view Multiply = "Multiply";
inline constexpr std::string_view Divide = "Divide";
inline constexpr std::string_view Power = "Power";
inline constexpr std::string_view baselog = "baselog";
inline constexpr std::string_view Calculate = "Calculate";
inline constexpr std::string_view Squared = "Squared";
inline constexpr std::string_view Invert = "Invert";
inline constexpr std::string_view Root = "Root";
inline constexpr std::string_view sine = "sine";
inline constexpr std::string_view cosine = "cosine";
inline constexpr std::string_view tangent = "tangent";
inline constexpr std::string_view logarithm = "logarithm";
inline constexpr std::string_view natural = "natural";
inline constexpr std::string_view ModeButn = "ModeButn";
}  // namespace control

// The keys that tell a screen-reader user about the calculator, pressing nothing (letters are
// text in the display).
namespace review {
inline constexpr std::string_view Display = "F2";
inline constexpr std::string_view AngleMode = "F3";
}  // namespace review

// The most characters the display holds; a longer paste keeps its first part, and a digit on a
// full display is not added. Room for any number the calculator can hold written out in full
// with group separators (the largest double has 309 digits), and little enough that the display
// lays its text out again at every key and cursor blink without lag.
inline constexpr int kDisplayLength = 1000;

// The pending operation, kept in `Maththingy` as its code.
enum class Operation { None, Add, Subtract, Multiply, Divide, Power, BaseLog };

inline constexpr std::array<std::pair<Operation, std::string_view>, 7> kOperationCodes = {{
    {Operation::None, "None"},
    {Operation::Add, "0"},
    {Operation::Subtract, "1"},
    {Operation::Multiply, "2"},
    {Operation::Divide, "3"},
    {Operation::Power, "4"},
    {Operation::BaseLog, "5"},
}};

constexpr std::string_view CodeOf(Operation operation) {
    for (const auto& [op, code] : kOperationCodes)
        if (op == operation)
            return code;
    return {};
}

constexpr std::optional<Operation> OperationOf(std::string_view code) {
    for (const auto& [op, text] : kOperationCodes)
        if (text == code)
            return op;
    return std::nullopt;
}

// What the flags `store`, `Acted` and `Repeat` hold.
inline constexpr std::string_view kOff = "0";
inline constexpr std::string_view kOn = "1";
// The angle modes `Mode` shows.
inline constexpr std::string_view kDegrees = "\u00B0";
inline constexpr std::string_view kRadians = "R";
// What `errorbox` shows after a failed operation.
inline constexpr std::string_view kError = N_("ERROR");

}  // namespace calculator
