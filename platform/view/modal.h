// SPDX-License-Identifier: MIT
#pragma once

#include <string>

class QWidget;

namespace platform {

// The modal window (a message box, a document, a question) that keeps input from the window of
// `widget`, as Qt keeps the mouse and the keyboard from it, or nullptr: an application-modal
// window blocks every other window but those it opened, a window-modal one only the windows it
// belongs to.
QWidget* ModalWindowBlocking(const QWidget* widget);

inline bool BlockedByModalWindow(const QWidget* widget) {
    return ModalWindowBlocking(widget) != nullptr;
}

// Why a press is refused while `modal` is open, in words: "Close the open window first: Records."
std::string RefusedWhileOpen(const QWidget* modal);

}  // namespace platform
