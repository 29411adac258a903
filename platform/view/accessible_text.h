// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QRect>
#include <QString>

#include <vector>

class QLineEdit;

namespace platform {

class DocumentView;

// Where a piece of text lies: from `start` up to, not including, `end`; both -1 where the offset
// asked about lies outside the text.
struct TextRange {
    int start = -1;
    int end = -1;
    bool operator==(const TextRange&) const = default;
};

enum class TextQuery { At, Before, After };

// The piece of `text` that assistive technology asks for by a boundary kind and an offset, as
// AT-SPI defines them: a character; a word from its first character to the next word's (the
// spaces after it included); a sentence likewise; a line from where it starts to where the next
// one does (`lineStarts`: where each shown line begins, {0} for one line); a paragraph up to and
// with its line break; the whole text for no boundary. At the end of the text (an offset equal
// to its length, or -1) the piece at the offset is the last one (no character there: none), and
// the piece after it none; -2 stands for `caret`. Any other offset outside the text has no piece
// (-1, -1). Before is the piece that ends where the one at the offset starts, after the one that
// starts where it ends; none at the text's start or end is an empty range there.
//
// Qt's own line edit loops for ever when asked at the end of its text by words or sentences;
// every text of the programs is answered by this instead, at once.
TextRange FindText(const QString& text, int offset, int caret, QAccessible::TextBoundaryType type,
                   TextQuery query, const std::vector<int>& lineStarts = {0});

// What assistive technology reads of a text that no one edits and that has no caret of its own
// (a line of a list): every text call answered from `shownText()`, the characters laid out
// evenly across `textRect()`.
class ReadOnlyTextInterface : public QAccessibleTextInterface {
  public:
    virtual QString shownText() const = 0;
    virtual QRect textRect() const = 0;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
};

// Makes assistive technology read and edit a text box (the calculator's display, the hidden
// boxes of the forms) through the window's own text, editable text and value interface. Text
// that assistive technology inserts, deletes or replaces reaches the box once the event loop
// runs, as a paste does, and is refused while a modal window blocks the box's window. Call it
// right after creating the box: Qt keeps the first description it makes of a widget.
void ExposeTextBox(QLineEdit* box);

// Makes assistive technology read a document (DocumentView) as a document of headings,
// paragraphs and tables, each table cell by cell, and its whole text line by line as it shows its
// lines.
void ExposeDocument(DocumentView* view);

// Sets the text of a box that is not shown (a form's hidden register) without telling assistive
// technology: no screen reader reads a hidden box as it changes, and it would work through each
// such event before the speech that follows. What the box holds is read live all the same.
void SetTextQuietly(QLineEdit* box, const QString& text);

}  // namespace platform
