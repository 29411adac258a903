// SPDX-License-Identifier: MIT
#include "key_presses.h"

#include <QKeyEvent>

#include <utility>

namespace platform {

KeyPresses::KeyPresses(QObject* parent, Press press) : QObject(parent), press_(std::move(press)) {}

void KeyPresses::add(const std::string& key, int controlId) {
    controls_[key] = controlId;
}

std::string KeyPresses::KeyName(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return "Enter";
        case Qt::Key_Escape:
            return "Escape";
        case Qt::Key_Delete:
            return "Delete";
        default:
            break;
    }
    // Shortcuts with Ctrl, Alt or Meta (Ctrl+V pastes) stay the focused widget's.
    const Qt::KeyboardModifiers chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if ((event.modifiers() & chords) != 0 || event.text().size() != 1)
        return {};
    return event.text().toStdString();
}

bool KeyPresses::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto found = controls_.find(KeyName(*static_cast<QKeyEvent*>(event)));
        if (found != controls_.end()) {
            press_(found->second);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace platform
