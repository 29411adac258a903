// SPDX-License-Identifier: MIT
#include "platform/view/modal.h"

#include <QApplication>
#include <QWidget>

namespace platform {

namespace {

// Whether `window` is `ancestor` or was opened from it.
bool WithinWindow(const QWidget* window, const QWidget* ancestor) {
    for (const QWidget* w = window; w != nullptr; w = w->parentWidget())
        if (w->window() == ancestor)
            return true;
    return false;
}

}  // namespace

bool BlockedByModalWindow(const QWidget* widget) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr)
        return false;
    const QWidget* window = widget->window();
    if (WithinWindow(window, modal))
        return false;
    return modal->windowModality() != Qt::WindowModal || WithinWindow(modal, window);
}

}  // namespace platform
