// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace platform {

// A box's single frame, `width` pixels wide (one, or more in a zoomed window) at any screen
// scale (rounded to whole device pixels), on the box's first and last `width` rows and columns
// of pixels: boxes on a grid that overlap by that width share their lines. Coordinates are the
// painter's.
void DrawFrame(QPainter& painter, const QRectF& box, const QColor& color, qreal width = 1);
// What lies inside that frame.
QRectF FrameInside(const QPainter& painter, const QRectF& box, qreal width = 1);

// Draws a pictogram (a character of a pictogram font) as large as fits inside `frame`, the
// inside of a framed box in the painter's coordinates, with one device pixel of `frame` left
// clear on every side, centred, and with its larger extent on whole device pixels.
void DrawPictogram(QPainter& painter, const QRectF& frame, const QString& text, const QFont& font,
                   const QColor& color);

// Marks the control that has the keyboard focus: a ring `width` pixels wide (two, more in a
// zoomed window) along the inside of `box`, in alternating black and white dashes, so that it
// stands out at 3:1 or more on any background.
void DrawFocusMark(QPainter& painter, const QRectF& box, qreal width = 2);

// Draws a line `width` wide from `from` to `to` (painter coordinates) with flat ends. A line
// along an axis lands on whole device pixels: its width rounded to whole device pixels, centred as
// close to its place as that allows, so that its edges are sharp at any screen scale.
void DrawStraightLine(QPainter& painter, QPointF from, QPointF to, qreal width,
                      const QColor& color);

}  // namespace platform
