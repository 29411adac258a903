// SPDX-License-Identifier: MIT
#include "platform/view/text_box.h"

#include <QPainter>

#include "platform/view/painting.h"

namespace platform {

TextBox::TextBox(QWidget* parent, bool framed) : QLineEdit(parent), framed_(framed) {
    setFrame(false);
}

void TextBox::setFrameColor(const QColor& color) {
    if (color == frameColor_)
        return;
    frameColor_ = color;
    update();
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
        DrawFrame(painter, rect(),
                  frameColor_.isValid() ? frameColor_ : palette().color(QPalette::Shadow));
}

}  // namespace platform
