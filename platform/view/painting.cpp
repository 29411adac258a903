// SPDX-License-Identifier: MIT
#include "platform/view/painting.h"

#include <QHash>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "platform/view/qt_look.h"

namespace platform {

namespace {

// The frame of `box` in device pixels: its outer edges and its width, all whole pixels.
struct DeviceFrame {
    qreal left, top, right, bottom;  // the first pixel of each line
    qreal width;
};

DeviceFrame FrameOf(const QTransform& toDevice, const QRectF& box, qreal width) {
    const qreal scale = std::hypot(toDevice.m11(), toDevice.m12());
    const QPointF topLeft = toDevice.map(box.topLeft());
    const QPointF lastLine = toDevice.map(box.bottomRight() - QPointF(width, width));
    return {std::round(topLeft.x()), std::round(topLeft.y()), std::round(lastLine.x()),
            std::round(lastLine.y()), std::max<qreal>(1, std::round(scale * width))};
}

}  // namespace

void DrawFrame(QPainter& painter, const QRectF& box, const QColor& color, qreal width) {
    const QTransform toDevice = painter.deviceTransform();
    bool invertible = false;
    const QTransform fromDevice = toDevice.inverted(&invertible);
    if (!invertible)
        return;
    const DeviceFrame f = FrameOf(toDevice, box, width);
    const qreal across = f.right + f.width - f.left;
    const qreal height = f.bottom + f.width - f.top;
    painter.save();
    painter.setWorldTransform(fromDevice);
    painter.fillRect(QRectF(f.left, f.top, across, f.width), color);
    painter.fillRect(QRectF(f.left, f.bottom, across, f.width), color);
    painter.fillRect(QRectF(f.left, f.top, f.width, height), color);
    painter.fillRect(QRectF(f.right, f.top, f.width, height), color);
    painter.restore();
}

QRectF FrameInside(const QPainter& painter, const QRectF& box, qreal width) {
    const QTransform toDevice = painter.deviceTransform();
    const DeviceFrame f = FrameOf(toDevice, box, width);
    const QRectF inside(QPointF(f.left + f.width, f.top + f.width), QPointF(f.right, f.bottom));
    return toDevice.inverted().mapRect(inside);
}

namespace {

// A bar of width `width` from `a` to `b`, with square ends.
QPainterPath Bar(QPointF a, QPointF b, qreal width) {
    const QLineF line(a, b);
    QPainterPath bar;
    bar.addRect(QRectF(0, -width / 2, line.length(), width));
    return QTransform().translate(a.x(), a.y()).rotate(-line.angle()).map(bar);
}

QPainterPath Disc(QPointF centre, qreal radius) {
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    return disc;
}

// A bone from `a` to `b`: a bar with two knobs at each end.
QPainterPath Bone(QPointF a, QPointF b, qreal width) {
    QPainterPath bone = Bar(a, b, width);
    const QLineF line(a, b);
    const QPointF across = QLineF(line.normalVector().unitVector()).p2() - a;
    for (const QPointF end : {a, b})
        for (const qreal side : {-1.0, 1.0})
            bone = bone.united(Disc(end + across * side * width * 0.45, width * 0.62));
    return bone;
}

// The pictograms the programs use, drawn as shapes for where no installed font has them: a
// skull and crossbones (a hit) and a heavy X (a miss). Their features are made large enough to
// stay apart at the size of a board cell. Empty for any other text.
QPainterPath PictogramShape(const QString& text) {
    QPainterPath shape;
    if (text == QStringLiteral("\u2716")) {
        shape = Bar({12, 12}, {88, 88}, 24).united(Bar({88, 12}, {12, 88}, 24));
    } else if (text == QStringLiteral("\u2620")) {
        QPainterPath skull = Disc({50, 36}, 30);
        QPainterPath jaw;
        jaw.addRoundedRect(QRectF(32, 44, 36, 28), 8, 8);
        skull = skull.united(jaw);
        QPainterPath nose;
        nose.moveTo(50, 50);
        nose.lineTo(45, 60);
        nose.lineTo(55, 60);
        nose.closeSubpath();
        skull = skull.subtracted(Disc({38, 38}, 9)).subtracted(Disc({62, 38}, 9)).subtracted(nose);
        // The bones cross under the jaw, kept apart from the skull by a gap.
        QPainterPath bones = Bone({14, 68}, {86, 96}, 12).united(Bone({86, 68}, {14, 96}, 12));
        QPainterPathStroker gap;
        gap.setWidth(6);
        QPainterPath outline = Disc({50, 36}, 30);
        outline.addRoundedRect(QRectF(32, 44, 36, 28), 8, 8);
        outline = outline.simplified();
        bones = bones.subtracted(outline.united(gap.createStroke(outline)));
        shape = skull.united(bones);
    }
    return shape.simplified();
}

// A pictogram's outline thickened for a box of a given size, in the font's own units; or, where
// the fonts lack it, its shape. Building it (a union of paths) takes milliseconds; a window
// shows a few pictograms in one or two sizes, each many times.
const QPainterPath& BoldPictogram(const QString& text, const QFont& font, QSizeF box) {
    static QHash<QString, QPainterPath> cache;
    const QString key = text + QLatin1Char('\n') + font.key() + QLatin1Char('\n') +
                        QString::number(box.width()) + QLatin1Char('x') +
                        QString::number(box.height());
    if (auto it = cache.constFind(key); it != cache.cend())
        return *it;
    QPainterPath glyph;
    if (FontsDraw(font, text))
        glyph.addText(0, 0, font, text);
    // No font has it, or the one that has it draws no outline (a colour emoji font).
    if (glyph.boundingRect().isEmpty()) {
        if (QPainterPath shape = PictogramShape(text); !shape.isEmpty())
            return *cache.insert(key, shape);
        glyph.addText(0, 0, font, text);  // whatever the fonts make of it
    }
    const QRectF ink = glyph.boundingRect();
    QPainterPath bold;
    if (ink.width() > 0 && ink.height() > 0) {
        // Pictogram fonts draw some signs in hairlines (the skull) that small sizes wash out to
        // a faint grey: an outline a sixteenth of the box wide thickens them. It is part of the
        // ink that must fit, so it is added to the shape rather than stroked over it.
        const qreal scale = std::min(box.width() / ink.width(), box.height() / ink.height());
        QPainterPathStroker stroker;
        stroker.setWidth(std::min(box.width(), box.height()) / 16 / scale);
        stroker.setJoinStyle(Qt::RoundJoin);
        stroker.setCapStyle(Qt::RoundCap);
        bold = glyph.united(stroker.createStroke(glyph)).simplified();
    }
    return *cache.insert(key, bold);
}

}  // namespace

void DrawPictogram(QPainter& painter, const QRectF& frame, const QString& text, const QFont& font,
                   const QColor& color) {
    // Placed in device pixels, whatever the screen's scale.
    const QTransform toDevice = painter.deviceTransform();
    bool invertible = false;
    const QTransform fromDevice = toDevice.inverted(&invertible);
    if (!invertible)
        return;
    const QRectF inside = toDevice.mapRect(frame);
    const QRectF box(QPointF(std::ceil(inside.left()) + 1, std::ceil(inside.top()) + 1),
                     QPointF(std::floor(inside.right()) - 1, std::floor(inside.bottom()) - 1));
    if (box.width() <= 0 || box.height() <= 0)
        return;
    const QPainterPath& bold = BoldPictogram(text, font, box.size());
    const QRectF ink = bold.boundingRect();
    if (ink.width() <= 0 || ink.height() <= 0)
        return;
    const qreal scale = std::min(box.width() / ink.width(), box.height() / ink.height());
    // The larger extent fills the box to its whole-pixel edges; the other is centred.
    const QPointF origin(box.left() + (box.width() - ink.width() * scale) / 2,
                         box.top() + (box.height() - ink.height() * scale) / 2);
    QTransform place;
    place.translate(origin.x(), origin.y());
    place.scale(scale, scale);
    place.translate(-ink.left(), -ink.top());

    painter.save();
    painter.setWorldTransform(place * fromDevice);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(bold, color);
    painter.restore();
}

void DrawFocusMark(QPainter& painter, const QRectF& box, qreal width) {
    const qreal half = width / 2;
    const QRectF ring = box.adjusted(half, half, -half, -half);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, width));
    painter.drawRect(ring);
    QPen dashes(Qt::black, width, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    dashes.setDashPattern({1, 1});
    painter.setPen(dashes);
    painter.drawRect(ring);
    painter.restore();
}

void DrawStraightLine(QPainter& painter, QPointF from, QPointF to, qreal width,
                      const QColor& color) {
    const QTransform toDevice = painter.deviceTransform();
    bool invertible = false;
    const QTransform fromDevice = toDevice.inverted(&invertible);
    const QPointF a = toDevice.map(from);
    const QPointF b = toDevice.map(to);
    const bool vertical = std::abs(a.x() - b.x()) < 1e-6;
    const bool horizontal = std::abs(a.y() - b.y()) < 1e-6;
    painter.save();
    if (invertible && (vertical || horizontal)) {
        const qreal pixels =
            std::max<qreal>(1, std::round(width * std::hypot(toDevice.m11(), toDevice.m12())));
        const qreal across = std::round((vertical ? a.x() : a.y()) - pixels / 2);
        const qreal start = std::round(vertical ? std::min(a.y(), b.y()) : std::min(a.x(), b.x()));
        const qreal end = std::round(vertical ? std::max(a.y(), b.y()) : std::max(a.x(), b.x()));
        const QRectF line = vertical ? QRectF(across, start, pixels, end - start)
                                     : QRectF(start, across, end - start, pixels);
        painter.setWorldTransform(fromDevice);
        painter.fillRect(line, color);
    } else {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(from, to);
    }
    painter.restore();
}

}  // namespace platform
