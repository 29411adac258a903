// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/model/form.h"

namespace platform {

// The text a person sees on a control: symbol-font characters become the pictograms they
// show, a "Marlett" caption shows nothing, and an enabled label whose text colour equals its
// background shows nothing either. A run of characters that the form's text fonts show as
// other characters (FormTable::textGlyphs) is replaced only where `shows` says the replacement
// can be drawn (always, without it); otherwise it stays as written.
std::string DisplayedText(const Control& control,
                          const std::function<bool(std::string_view)>& shows = {});

}  // namespace platform
