// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace platform {

// Whether a modal window (a message box) keeps input from the window of `widget`, as Qt keeps
// the mouse and the keyboard from it: an application-modal window blocks every other window
// but those it opened, a window-modal one only the windows it belongs to.
bool BlockedByModalWindow(const QWidget* widget);

}  // namespace platform
