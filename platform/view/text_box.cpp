// SPDX-License-Identifier: MIT
#include "platform/view/text_box.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>

#include <cmath>

#include "platform/view/painting.h"

namespace platform {

TextBox::TextBox(QWidget* parent, bool framed) : QLineEdit(parent), framed_(framed) {
    setFrame(false);
}

void TextBox::setVisible(bool visible) {
    // Laid out before it shows, and no more once it has gone (and lost any focus it had).
    if (visible)
        layOutText(true);
    QLineEdit::setVisible(visible);
    if (!visible)
        layOutText(false);
}

void TextBox::layOutText(bool laidOut) {
    // With no echo the line control lays out an empty text. The input method hints that the
    // echo mode sets are put back: they stay the box's own.
    const QLineEdit::EchoMode echo = laidOut ? QLineEdit::Normal : QLineEdit::NoEcho;
    if (echoMode() == echo)
        return;
    const Qt::InputMethodHints hints = inputMethodHints();
    setEchoMode(echo);
    setInputMethodHints(hints);
}

int TextBox::textPositionAt(const QPoint& point) {
    if (echoMode() == QLineEdit::Normal)
        return cursorPositionAt(point);
    layOutText(true);
    const int position = cursorPositionAt(point);
    layOutText(false);
    return position;
}

void TextBox::setFrameColor(const QColor& color) {
    if (color == frameColor_)
        return;
    frameColor_ = color;
    update();
}

void TextBox::setLineWidth(qreal width) {
    if (width == lineWidth_)
        return;
    lineWidth_ = width;
    // Text stays clear of a wider focus mark, as of the two-pixel one.
    const int margin = int(std::lround(2 * width)) - 2;
    setTextMargins(margin, 0, margin, 0);
    update();
}

bool TextBox::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) && !hasSelectedText()) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void TextBox::takeWhole(const QString& incoming) {
    // Nothing to paste leaves the text alone, as QLineEdit does.
    if (!incoming.isEmpty() && newEntry())
        selectAll();
}

bool TextBox::pasteInstead(const QString& incoming) {
    if (isReadOnly() || !pastedAs)
        return false;
    const std::optional<QString> instead = pastedAs(incoming);
    if (!instead)
        return false;
    if (!instead->isEmpty()) {
        selectAll();
        insert(*instead);
    }
    return true;
}

void TextBox::pasteText() {
    const QString text = QGuiApplication::clipboard()->text();
    if (pasteInstead(text))
        return;
    takeWhole(text);
    paste();
}

void TextBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!framed_ && !hasFocus())
        return;
    // QLineEdit keeps its text two pixels from each side, clear of the frame and the focus mark.
    QPainter painter(this);
    if (hasFocus())
        DrawFocusMark(painter, rect(), 2 * lineWidth_);
    else
        DrawFrame(painter, rect(),
                  frameColor_.isValid() ? frameColor_ : palette().color(QPalette::Shadow),
                  lineWidth_);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && !isReadOnly())
        return pasteText();
    QLineEdit::keyPressEvent(event);
}

// QLineEdit's own menu, its paste going through pasteText. The paste item is the one connected
// to QLineEdit::paste, whatever its text in the user's language; Qt 6.4 connects it by name,
// later versions by pointer.
void TextBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (menu == nullptr)
        return;
    for (QAction* item : menu->actions())
        if (disconnect(item, &QAction::triggered, this, &QLineEdit::paste) ||
            disconnect(item, SIGNAL(triggered()), this, SLOT(paste())))
            connect(item, &QAction::triggered, this, &TextBox::pasteText);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// The middle button pastes the selection where the platform has one.
void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        const QString selection = clipboard->text(QClipboard::Selection);
        if (pasteInstead(selection))
            return;
        if (!selection.isEmpty() && newEntry()) {
            takeWhole(selection);
            insert(selection);
            return;
        }
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextBox::dropEvent(QDropEvent* event) {
    const QMimeData* dropped = event->mimeData();
    if (event->source() != this && dropped->hasText() && pasteInstead(dropped->text())) {
        event->acceptProposedAction();
        return;
    }
    if (event->source() != this && dropped->hasText() && newEntry()) {
        event->acceptProposedAction();
        takeWhole(dropped->text());
        insert(dropped->text());
        return;
    }
    QLineEdit::dropEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    if (event->replacementLength() == 0)
        takeWhole(event->commitString());
    QLineEdit::inputMethodEvent(event);
}

}  // namespace platform
