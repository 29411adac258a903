// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/model/form.h"

namespace calculator {

// The calculator window: its keys, the display and the hidden registers.
platform::FormTable Form1Table();

// The display as a screen reader says it: its text, with a point that no digit follows or leads
// named ("12 point"), since screen readers pass over a lone "." in a number. And the angle mode
// in words ("Angle mode: degrees").
std::string DisplayInWords(const platform::Form& form);
std::string AngleModeInWords(const platform::Form& form);

}  // namespace calculator
