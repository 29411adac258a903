// SPDX-License-Identifier: MIT
#pragma once

#include <QPalette>

#include <string>
#include <vector>

#include "platform/view/accessibility.h"
#include "platform/view/form_window.h"
#include "platform/view/qt_look.h"

// Whether every widget of a real window shows what its control holds in the model.
namespace viewmatch {

inline QColor Expected(platform::Color color, const QPalette& palette) {
    if (platform::colors::IsSystem(color))
        return platform::ToQColor(color, palette);
    return QColor(platform::colors::Red8(color), platform::colors::Green8(color),
                  platform::colors::Blue8(color));
}

// Whether a widget shows its control enabled: a label that keeps the focus while the model
// refuses its clicks (a board cell already played) is enabled for Qt, yet unavailable.
inline bool ShowsEnabled(const QWidget* w) {
    return w->isEnabled() && !platform::IsUnavailable(w);
}

// Each widget that differs from its control, and each control whose accessible properties,
// asked at once, differ from what the model holds, in words; empty when the window and its
// accessibility tree are up to date.
std::vector<std::string> Mismatches(const platform::FormWindow& window);

}  // namespace viewmatch
