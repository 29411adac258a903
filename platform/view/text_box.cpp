// SPDX-License-Identifier: MIT
#include "platform/view/text_box.h"

#include <QKeyEvent>
#include <QPainter>

#include "platform/view/painting.h"

namespace platform {

TextBox::TextBox(QWidget* parent, bool framed) : QLineEdit(parent), framed_(framed) {
    setFrame(false);
}

bool TextBox::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) && !hasSelectedText()) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void TextBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!framed_ && !hasFocus())
        return;
    // QLineEdit keeps its text two pixels from each side, clear of the frame and the focus mark.
    QPainter painter(this);
    if (hasFocus())
        DrawFocusMark(painter, rect());
    else
        DrawFrame(painter, rect(), palette().color(QPalette::Shadow));
}

}  // namespace platform
