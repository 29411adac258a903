// SPDX-License-Identifier: MIT
#pragma once

#include <QPainter>
#include <QWidget>

#include "platform/view/painting.h"

namespace platform {

// A standard widget that also marks the keyboard focus with DrawFocusMark: the style's own
// focus frame is too faint on some of the windows' colours to be seen.
template <class Widget>
class FocusMarked : public Widget {
  public:
    using Widget::Widget;

    // The mark's width in pixels: two, more in a zoomed window.
    qreal markWidth = 2;

  protected:
    void paintEvent(QPaintEvent* event) override {
        Widget::paintEvent(event);
        if (!this->hasFocus())
            return;
        QPainter painter(this);
        DrawFocusMark(painter, this->rect(), markWidth);
    }
};

}  // namespace platform
