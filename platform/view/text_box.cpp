// SPDX-License-Identifier: MIT
#include "text_box.h"

#include <QPainter>

namespace platform {

TextBox::TextBox(QWidget* parent, bool framed) : QLineEdit(parent), framed_(framed) {
    setFrame(false);
}

void TextBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!framed_ && !hasFocus())
        return;
    // QLineEdit keeps its text two pixels from each side, clear of this border.
    QPainter painter(this);
    painter.setBrush(Qt::NoBrush);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    } else {
        painter.setPen(QPen(palette().color(QPalette::Shadow), 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace platform
