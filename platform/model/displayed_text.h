// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "model/form.h"

namespace platform {

// The text a person sees on a control: symbol-font characters become the pictograms they
// show, a "Marlett" caption shows nothing, and an enabled label whose text colour equals its
// background shows nothing either.
std::string DisplayedText(const Control& control);

}  // namespace platform
