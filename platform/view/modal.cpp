// SPDX-License-Identifier: MIT
#include "platform/view/modal.h"

#include <QApplication>
#include <QWidget>

namespace platform {

namespace {

// Whether `window` is `ancestor` or was opened from it.
bool WithinWindow(const QWidget* window, const QWidget* ancestor) {
    // Walks up through parent widgets, comparing each one's top-level window, so a dialog opened
    // from `ancestor` counts as within it.
    for (const QWidget* w = window; w != nullptr; w = w->parentWidget())
        if (w->window() == ancestor)
            return true;
    return false;
}

}  // namespace

QWidget* ModalWindowBlocking(const QWidget* widget) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr)
        return nullptr;
    const QWidget* window = widget->window();
    // Neither the modal window itself nor any window opened from it is blocked by it.
    if (WithinWindow(window, modal))
        return nullptr;
    // An application-modal window blocks every other window; a window-modal one blocks only when
    // it was opened from `window`.
    return modal->windowModality() != Qt::WindowModal || WithinWindow(modal, window) ? modal
                                                                                     : nullptr;
}

std::string RefusedWhileOpen(const QWidget* modal) {
    QString words = QStringLiteral("Close the open window first: {title}.");
    return words.replace(QStringLiteral("{title}"), modal->windowTitle()).toStdString();
}

}  // namespace platform
