// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

#include <functional>
#include <optional>

namespace platform {

// A text box whose border is a single line of its own, as the form tables draw frames, rather
// than the style's frame and padding: the whole width less a pixel each side holds text. The
// focus mark takes the border's place while the box has the focus.
//
// While `startsNewEntry` says so (Form::onNewEntry), text pasted into it, by the keyboard, its
// context menu or the middle mouse button, dropped on it or committed by an input method
// replaces its whole text, wherever the caret or the selection is.
//
// A box that is hidden (a form's register) holds its text without laying it out: QLineEdit
// shapes its text at every change, shown or not, which cost a calculator key about a third of
// its time. It lays it out again before it shows; what it holds, its caret, selection, undo
// steps and input method hints stay as they are.
class TextBox : public QLineEdit {
  public:
    explicit TextBox(QWidget* parent, bool framed);
    void setVisible(bool visible) override;
    // Where a point of the box falls in its text, as `cursorPositionAt` answers while it is
    // shown, hidden or not.
    int textPositionAt(const QPoint& point);
    void setFrameColor(const QColor& color);
    // The border's width in pixels: one, more in a zoomed window (the focus mark twice that).
    void setLineWidth(qreal width);

    std::function<bool()> startsNewEntry;
    // What pasted or dropped text stands for (Form::onPaste): the box's whole new text, "" for
    // nothing, or none where it is pasted as it stands.
    std::function<std::optional<QString>(const QString& pasted)> pastedAs;

    // Pastes the clipboard as QLineEdit::paste does, over the whole text while a new entry
    // starts.
    void pasteText();

  protected:
    void paintEvent(QPaintEvent* event) override;
    // Copy with nothing selected is the window's (a menu's Copy of the whole box), not the
    // box's, which would copy nothing.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

  private:
    // Lays the text out as QLineEdit does, or lays out none (while hidden).
    void layOutText(bool laidOut);
    bool newEntry() const { return !isReadOnly() && startsNewEntry && startsNewEntry(); }
    // Selects the whole text when `incoming` text is about to be inserted while a new entry
    // starts, so that it replaces the text.
    void takeWhole(const QString& incoming);
    // Pastes what `incoming` stands for, if it stands for other text; whether it did.
    bool pasteInstead(const QString& incoming);

    bool framed_;
    QColor frameColor_;
    qreal lineWidth_ = 1;
};

}  // namespace platform
