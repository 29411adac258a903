// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QRect>
#include <QSize>
#include <QTextBrowser>

#include <vector>

#include "platform/model/dialogs.h"

class QLabel;
class QLineEdit;
class QTextTable;

namespace platform {

// A document's blocks as a reader sees them: headings, paragraphs and tables with a row of
// column headings, in the desktop's colours (drawn again when they change). It is read-only and
// draws no caret: Up and Down move a reading place line by line (in a table cell by cell, as its
// rows read) and scroll the text so that its line is the top one shown. Assistive technology reads
// it as a document whose children are its headings, paragraphs and tables, each table by its cells,
// and its whole text line by line (accessible_text.h).
class DocumentView final : public QTextBrowser {
  public:
    explicit DocumentView(QWidget* parent = nullptr);

    // Shows `blocks` in place of what the view showed.
    void showBlocks(const Blocks& blocks);
    const Blocks& blocks() const { return blocks_; }
    // Counts the times the view has shown other blocks, so that what describes them can tell
    // that it is out of date.
    int generation() const { return generation_; }

    // Drawn on the window's colours without a frame (an about box), not on a text field's.
    void setOnWindow(bool onWindow);

    // Where block `index` lies in the document: from `start` up to `end` for a heading or a
    // paragraph; its table for a table.
    struct Placed {
        int start = 0;
        int end = 0;
        QTextTable* table = nullptr;
    };
    const Placed& placed(size_t index) const { return placed_[index]; }
    // The screen rectangle of the text from `start` to `end`, or of `table`'s cell at `row`,
    // `column` (row 0 the column headings); empty where it is scrolled out of sight.
    QRect screenRect(int start, int end) const;
    QRect cellRect(const QTextTable* table, int row, int column) const;
    QRect tableRect(const QTextTable* table) const;

    // The size that shows lines of about `characters` characters and the whole document, but no
    // more than `lines` lines of it; the view's size from then on.
    QSize fittingSize(int characters, int lines);
    QSize sizeHint() const override;

  protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void build();
    QRect toScreen(const QRectF& inDocument) const;

    Blocks blocks_;
    std::vector<Placed> placed_;
    int generation_ = 0;
    bool onWindow_ = false;
    QSize fitting_;
};

// A document's window: the document (DocumentView) with its buttons and Close. Ctrl+F opens a
// find bar below it (Enter or F3 finds the next place, Shift+F3 the one before, Escape closes the
// bar); Escape closes the window.
class DocumentWindow final : public QDialog {
  public:
    DocumentWindow(const Document& document, QWidget* parent);

    DocumentView* view() const { return view_; }
    // Shows the find bar with the keyboard focus in it.
    void openFind();
    // Finds the text of the find bar after the place found last (before it, `backwards`),
    // going round the document's end; says "Not found." where it is nowhere.
    bool findNext(bool backwards = false);

    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    DocumentView* view_;
    QWidget* findBar_;
    QLineEdit* findText_;
    QLabel* notFound_;
};

// Help → About: the program's icon beside its name as a heading, its version, what it is, its
// copyright, licence and credits, and Close.
class AboutWindow final : public QDialog {
  public:
    AboutWindow(const AboutBox& about, QWidget* parent);

    DocumentView* view() const { return view_; }

  private:
    DocumentView* view_;
};

}  // namespace platform
