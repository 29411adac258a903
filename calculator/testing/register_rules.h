// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/vocabulary.h"
#include "platform/model/form.h"
#include "platform/testing/soak.h"

// What must hold after any key of the calculator or any text typed into its display, read off
// the display and the registers alone. Used by the soak tests and the fuzz target.
namespace calculator::rules {

// The display, the registers and the two labels, in this order.
inline constexpr std::array<std::string_view, 11> kRegisters{
    control::Calc,       control::Hidd1,     control::store,  control::Acted,
    control::Maththingy, control::Repeat,    control::Crunch, control::errorbox,
    control::Mode,       control::CalcExact, control::Taken};
enum Register {
    Calc,
    Hidd1,
    Store,
    Acted,
    Maththingy,
    Repeat,
    Crunch,
    Errorbox,
    Mode,
    Exact,
    Taken
};
inline constexpr std::string_view kLetters = "CHSAMRUEDXT";

using Registers = std::array<std::string, kRegisters.size()>;

// The longest text the display writes for a number.
inline constexpr size_t kLongestNumber = 21;

Registers Read(const platform::Form& form);

// Which registers a key may write: letters of kLetters, in the order of kRegisters.
enum class KeyKind { Entry, Constant, Operator, Equals, Function, Other };
struct Key {
    std::string_view name;
    std::string_view writes;
    bool readsDisplay;  // converts the display to a number
    KeyKind kind;
};

inline constexpr Key kKeys[] = {
    {control::Digits[0], "CAXT", false, KeyKind::Entry},
    {control::Digits[1], "CAXT", false, KeyKind::Entry},
    {control::Digits[2], "CAXT", false, KeyKind::Entry},
    {control::Digits[3], "CAXT", false, KeyKind::Entry},
    {control::Digits[4], "CAXT", false, KeyKind::Entry},
    {control::Digits[5], "CAXT", false, KeyKind::Entry},
    {control::Digits[6], "CAXT", false, KeyKind::Entry},
    {control::Digits[7], "CAXT", false, KeyKind::Entry},
    {control::Digits[8], "CAXT", false, KeyKind::Entry},
    {control::Digits[9], "CAXT", false, KeyKind::Entry},
    {control::Decimal, "CAXT", false, KeyKind::Entry},
    {control::PlusOrMinus, "CEXAT", true, KeyKind::Other},
    {control::ClearEntry, "CXAT", false, KeyKind::Other},
    {control::Restart, "CSMREXAT", false, KeyKind::Other},
    {control::Pi, "CAMRXT", false, KeyKind::Constant},
    {control::Euler, "CAMRXT", false, KeyKind::Constant},
    {control::Add, "CHSAMREXT", true, KeyKind::Operator},
    {control::Subtract, "CHSAMREXT", true, KeyKind::Operator},
    {control::Multiply, "CHSAMREXT", true, KeyKind::Operator},
    {control::Divide, "CHSAMREXT", true, KeyKind::Operator},
    {control::Power, "CHSAMREXT", true, KeyKind::Operator},
    {control::baselog, "CHSAMREXT", true, KeyKind::Operator},
    {control::Calculate, "CARUEXT", true, KeyKind::Equals},
    {control::Squared, "CAMREXT", true, KeyKind::Function},
    {control::Invert, "CAMREXT", true, KeyKind::Function},
    {control::Root, "CAMREXT", true, KeyKind::Function},
    {control::sine, "CAMREXT", true, KeyKind::Function},
    {control::cosine, "CAMREXT", true, KeyKind::Function},
    {control::tangent, "CAMREXT", true, KeyKind::Function},
    {control::logarithm, "CAMREXT", true, KeyKind::Function},
    {control::natural, "CAMREXT", true, KeyKind::Function},
    {control::ModeButn, "D", false, KeyKind::Other},
};

const Key* FindKey(std::string_view name);

// How the soaks press keys: keys only, digits and "C" less often than in real use so that
// results grow large; 15 in 100 presses on any control, the hidden registers too.
soak::ClickWeights SoakWeights();

// The rules of one key press (or typed text, key ""), given the registers before and after.
std::vector<std::string> BrokenRules(const Registers& before, const Registers& after,
                                     std::string_view keyName, const std::string& typed = {});

}  // namespace calculator::rules
