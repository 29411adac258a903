// SPDX-License-Identifier: MIT
#include "platform/view/key_presses.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include <utility>

namespace platform {

// `press` is called with a control id; `startsNewEntry` is asked about a text box before a key
// that edits text is taken from it.
KeyPresses::KeyPresses(QObject* parent, Press press, StartsNewEntry startsNewEntry)
    : QObject(parent), press_(std::move(press)), startsNewEntry_(std::move(startsNewEntry)) {}

void KeyPresses::add(const std::string& key, int controlId, bool editsText) {
    // One control per key: adding the same key again replaces the earlier control.
    controls_[key] = {controlId, editsText};
}

void KeyPresses::ignore(const QObject* textBox, const std::string& key) {
    // Per text box: the key is swallowed there before any control could take it.
    ignored_[textBox].insert(key);
}

void KeyPresses::keep(const QObject* widget, const std::string& key, std::function<bool()> keeps) {
    // An empty `keeps` means the widget keeps the key at all times.
    kept_[widget][key] = std::move(keeps);
}

// Both Return and keypad Enter are "Enter"; anything with Ctrl, Alt or Meta, or whose text is not
// exactly one character (arrows, Shift alone), is "". With a locale whose decimal point is a
// comma, typing "," gives "."; so does the keypad's decimal key on any layout.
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
    // The keypad's decimal key, whatever the layout writes with it, and the decimal separator of
    // the user's locale are the point.
    const bool keypadDecimal = (event.modifiers() & Qt::KeypadModifier) != 0 &&
                               (event.key() == Qt::Key_Period || event.key() == Qt::Key_Comma);
    if (keypadDecimal || event.text() == QLocale().decimalPoint())
        return ".";
    return event.text().toStdString();
}

// The checks run in order: ignored keys are swallowed first, then keys the widget keeps are passed
// on to it, and only then does a listed key press its control.
bool KeyPresses::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const std::string key = KeyName(*static_cast<QKeyEvent*>(event));
        if (const auto ignored = ignored_.find(watched);
            ignored != ignored_.end() && ignored->second.contains(key))
            return true;
        if (const auto kept = kept_.find(watched); kept != kept_.end()) {
            const auto keeps = kept->second.find(key);
            if (keeps != kept->second.end() && (!keeps->second || keeps->second()))
                return QObject::eventFilter(watched, event);
        }
        const auto found = controls_.find(key);
        if (found != controls_.end()) {
            // In the middle of an entry being typed the key is text, as in any text box.
            const auto* edit = qobject_cast<const QLineEdit*>(watched);
            // With an entry "12" and the caret between 1 and 2, typing a digit goes into the box;
            // with the caret at the end and nothing selected, the same key presses its control.
            if (found->second.editsText && edit != nullptr && !startsNewEntry_(edit) &&
                (edit->hasSelectedText() || edit->cursorPosition() < edit->text().size()))
                return QObject::eventFilter(watched, event);
            press_(found->second.controlId);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    // Enter or Delete typed into the focused text box is reported through echoedIn, yet the event
    // goes on to the checks below and is not consumed by this alone.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
         (key->key() == Qt::Key_Delete && (key->modifiers() & chords) == 0)) &&
        qobject_cast<QLineEdit*>(watched) != nullptr && static_cast<QWidget*>(watched)->hasFocus())
        echoedIn(static_cast<QWidget*>(watched), key->key() == Qt::Key_Delete);
    // In a text box a key that types text is text.
    if (qobject_cast<QLineEdit*>(watched) != nullptr && !key->text().isEmpty() &&
        key->text().at(0).isPrint())
        return false;
    // Review keys count only without Ctrl, Alt or Meta; events other than key presses were passed
    // on above.
    return (key->modifiers() & chords) == 0 && review(key->key(), key->isAutoRepeat());
}

}  // namespace platform
