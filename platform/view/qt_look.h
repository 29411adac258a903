// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include "model/form.h"

namespace platform {

// A colour of the form tables on this desktop: plain 0x00BBGGRR values as they are, the
// system colours from the application palette or fixed equivalents.
QColor ToQColor(Color color, const QPalette& palette);

// The Windows families the forms name, mapped to installed look-alikes: the metric-compatible
// Liberation fonts where they exist, a close sans elsewhere. Symbol fonts map to a font with
// the Unicode pictograms that DisplayedText puts in their place.
QFont ToQFont(const FontSpec& spec, const std::string& family);

}  // namespace platform
