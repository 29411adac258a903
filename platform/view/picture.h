// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QWidget>

namespace platform {

// What a widget shows, in device pixels: what the render command writes to its PNG files and
// what the tests that look at the windows measure.
inline QImage Picture(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace platform
