// SPDX-License-Identifier: MIT
#include "platform/view/document_view.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/model/fill_in.h"
#include "platform/model/translation.h"
#include "platform/model/words.h"
#include "platform/view/accessible_text.h"
#include "platform/view/qt_look.h"

namespace platform {

namespace {

// Starts the next block of text: in the block the cursor is in where that is still empty (the
// document's first, the one after a table), else in a new one.
void StartBlock(QTextCursor& cursor, const QTextBlockFormat& format, const QTextCharFormat& chars) {
    // An empty block is filled rather than followed: without this the document would open, and
    // each table be followed, by a blank line. Setting the cursor's character format as well as
    // the block's makes the text inserted next take `chars`.
    if (cursor.block().text().isEmpty()) {
        cursor.setBlockFormat(format);
        cursor.setBlockCharFormat(chars);
        cursor.setCharFormat(chars);
    } else {
        cursor.insertBlock(format, chars);
    }
}

// Whether a cell holds a number ("12", "41.7") or nothing.
bool IsCount(const std::string& cell) {
    // All of no characters holds, so an empty cell counts; "12" and "41.7" count, "-4" and "1,200"
    // do not.
    return std::all_of(cell.begin(), cell.end(),
                       [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

// The platform's own bindings come first; `own` is added only where the platform does not bind it
// already, so that it works on any desktop and is not listed twice.
QList<QKeySequence> Keys(QKeySequence::StandardKey standard, const QKeySequence& own) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    if (!keys.contains(own))
        keys.append(own);
    return keys;
}

}  // namespace

DocumentView::DocumentView(QWidget* parent) : QTextBrowser(parent) {
    ExposeDocument(this);
    setReadOnly(true);
    // No caret is drawn; the reading place it stands for moves with the arrow keys, and the view
    // scrolls with it, so that a screen reader following it reads line by line.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setCursorWidth(0);
    // Tab leaves the view for the next widget instead of being taken as text.
    setTabChangesFocus(true);
    // A link clicked leaves the shown document in place.
    setOpenLinks(false);
}

void DocumentView::showBlocks(const Blocks& blocks) {
    // Shown and read in the user's language: a text of the catalogue is translated, a number, a
    // key or a text already filled in stays as it is.
    blocks_ = blocks;
    for (Block& block : blocks_) {
        // Every text goes through Tr, headings and cells alike; one that is not in the catalogue
        // comes back as it is.
        block.text = Tr(block.text);
        for (std::string& column : block.table.columns) column = Tr(column);
        for (auto& row : block.table.rows)
            for (std::string& cell : row) cell = Tr(cell);
    }
    // Raised before the view is built again, so that anything holding Placed values or cells of
    // the old blocks can see they are gone.
    ++generation_;
    build();
    // Its parts are others now.
    QAccessibleEvent reordered(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reordered);
}

void DocumentView::setOnWindow(bool onWindow) {
    onWindow_ = onWindow;
    // Colours and frame both follow `onWindow_`, so the text is built again with the new ink and
    // paper.
    setFrameShape(onWindow ? QFrame::NoFrame : QFrame::StyledPanel);
    // Without its own fill the viewport lets the window's colour show through.
    viewport()->setAutoFillBackground(!onWindow);
    build();
}

void DocumentView::changeEvent(QEvent* event) {
    // The base class handles the event first, so that palette() and font() already hold the new
    // values when build() reads them.
    QTextBrowser::changeEvent(event);
    // The colours and sizes of the text are the desktop's as they are now.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange ||
        event->type() == QEvent::StyleChange)
        build();
}

// Everything is made again from `blocks_`: the document is cleared and `placed_` holds one default
// entry per block, so placed(i) is valid for each index even where a block adds nothing.
void DocumentView::build() {
    QTextDocument* document = this->document();
    document->clear();
    placed_.assign(blocks_.size(), {});
    const QPalette colours = palette();
    const QColor ink = colours.color(onWindow_ ? QPalette::WindowText : QPalette::Text);
    const QColor paper = colours.color(onWindow_ ? QPalette::Window : QPalette::Base);
    // One line of the font is the unit of every margin: with 17 px, a heading gets 12.75 above and
    // 5.95 below, a paragraph 8.5 below.
    const qreal line = QFontMetricsF(font()).lineSpacing();

    QTextCharFormat plain;
    plain.setForeground(ink);
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    QFont larger = font();
    // A font sized in pixels has no point size (pointSizeF() is -1), so the pixel size is scaled
    // instead: 10 pt becomes 12.5 pt, 16 px becomes 20 px.
    if (larger.pointSizeF() > 0)
        larger.setPointSizeF(larger.pointSizeF() * 1.25);
    else
        larger.setPixelSize(int(std::lround(larger.pixelSize() * 1.25)));
    larger.setBold(true);
    QTextCharFormat heading = plain;
    // Only the properties set on `larger` go into the heading's format, and the ink of `plain`
    // stays.
    heading.setFont(larger, QTextCharFormat::FontPropertiesSpecifiedOnly);

    QTextCursor cursor(document);
    for (size_t i = 0; i < blocks_.size(); ++i) {
        const Block& block = blocks_[i];
        switch (block.kind) {
            case Block::Kind::Heading:
            case Block::Kind::Paragraph: {
                QTextBlockFormat format;
                const bool isHeading = block.kind == Block::Kind::Heading;
                if (isHeading) {
                    // Marks the block as a heading in the document's structure, not only by its
                    // look.
                    format.setHeadingLevel(2);
                    // The first block starts at the top of the view with no gap above it.
                    format.setTopMargin(i == 0 ? 0 : line * 0.75);
                    format.setBottomMargin(line * 0.35);
                } else {
                    format.setBottomMargin(line * 0.5);
                }
                StartBlock(cursor, format, isHeading ? heading : plain);
                // Positions are character offsets in the document, taken on each side of the
                // inserted text; screenRect() uses them later.
                placed_[i].start = cursor.position();
                cursor.insertText(ToQString(block.text), isHeading ? heading : plain);
                placed_[i].end = cursor.position();
                break;
            }
            case Block::Kind::KeyTable:
            case Block::Kind::CountTable: {
                const Table& table = block.table;
                const int columns = int(table.columns.size());
                // A table without columns adds nothing, and its Placed stays empty, with no table.
                if (columns == 0)
                    break;
                QTextTableFormat format;
                format.setHeaderRowCount(1);
                format.setBorder(1);
                format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                format.setBorderBrush(ReadableLine(colours.color(QPalette::Mid), {paper}));
                format.setBorderCollapse(true);
                format.setCellSpacing(0);
                format.setCellPadding(line * 0.2);
                format.setBottomMargin(line * 0.5);
                format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
                if (block.kind == Block::Kind::KeyTable) {
                    // What a key does takes the most room; the keys and names keep theirs.
                    QList<QTextLength> widths(columns, QTextLength(QTextLength::VariableLength, 0));
                    // With three columns the first two take what they need and the last takes half
                    // the width; with one or two the last takes 60%.
                    widths.back() =
                        QTextLength(QTextLength::PercentageLength, columns > 2 ? 50 : 60);
                    format.setColumnWidthConstraints(widths);
                }
                // One row more than the data, for the column headings in row 0.
                QTextTable* shown = cursor.insertTable(int(table.rows.size()) + 1, columns, format);
                placed_[i].table = shown;
                // Columns of counts line up on the right, under their heading.
                std::vector<bool> right(size_t(columns), false);
                // Column 0 always stays on the left. Another column is aligned right only if each
                // row's cell in it is a count or missing: "12" and "" line up right, "12" and
                // "n/a" do not. Its heading cell follows the same alignment.
                for (int column = 1; block.kind == Block::Kind::CountTable && column < columns;
                     ++column)
                    right[size_t(column)] = std::all_of(
                        table.rows.begin(), table.rows.end(), [column](const auto& cells) {
                            return size_t(column) >= cells.size() || IsCount(cells[size_t(column)]);
                        });
                // Cells beyond the column count are not shown; a short row leaves its last cells
                // empty.
                for (int row = 0; row <= int(table.rows.size()); ++row) {
                    const std::vector<std::string>& cells =
                        row == 0 ? table.columns : table.rows[size_t(row) - 1];
                    for (int column = 0; column < columns; ++column) {
                        QTextCursor at = shown->cellAt(row, column).firstCursorPosition();
                        QTextBlockFormat alignment;
                        alignment.setAlignment(right[size_t(column)] ? Qt::AlignRight
                                                                     : Qt::AlignLeft);
                        at.setBlockFormat(alignment);
                        if (size_t(column) < cells.size())
                            at.insertText(ToQString(cells[size_t(column)]),
                                          row == 0 ? bold : plain);
                    }
                }
                // insertTable leaves the cursor in the first cell; End is the empty block after
                // the table, which StartBlock fills with the next block.
                cursor.movePosition(QTextCursor::End);
                break;
            }
        }
    }
    // The whole of a new text is read from its start.
    setTextCursor(QTextCursor(document));
}

void DocumentView::keyPressEvent(QKeyEvent* event) {
    const bool down = event->key() == Qt::Key_Down;
    // Only plain Up and Down are taken over; with Shift they still extend a selection as the base
    // class does.
    if ((!down && event->key() != Qt::Key_Up) || event->modifiers() != Qt::NoModifier) {
        QTextBrowser::keyPressEvent(event);
        return;
    }
    // The next line; in a table the next cell as a row reads, entering it at its first cell
    // (going down) or its last (going up).
    QTextCursor cursor = textCursor();
    // Moving starts afresh from the cursor, not from the end of a text selected before.
    cursor.clearSelection();
    QTextTable* from = cursor.currentTable();
    // Each cell is a block of its own, so the next block is the next cell of the row, then the
    // first of the next row.
    if (from != nullptr)
        cursor.movePosition(down ? QTextCursor::NextBlock : QTextCursor::PreviousBlock);
    else
        cursor.movePosition(down ? QTextCursor::Down : QTextCursor::Up);
    // Entering another table (also straight from one table into the next) lands in reading order,
    // not in whichever cell lies below or above the line left.
    if (QTextTable* into = cursor.currentTable(); into != nullptr && into != from)
        cursor = down ? into->cellAt(0, 0).firstCursorPosition()
                      : into->cellAt(into->rows() - 1, into->columns() - 1).firstCursorPosition();
    cursor.movePosition(QTextCursor::StartOfLine);
    setTextCursor(cursor);
    // The line read is the top line shown, as far as the text scrolls.
    QScrollBar* bar = verticalScrollBar();
    // cursorRect() is in viewport coordinates, so adding its top to the scroll value brings the
    // line to the top: value 100, top 244, margin 4 gives 340. The scroll bar stops at its maximum
    // near the end.
    bar->setValue(bar->value() + cursorRect().top() - int(document()->documentMargin()));
    event->accept();
}

QSize DocumentView::sizeHint() const {
    // Until fittingSize() is called, `fitting_` is invalid and the base class decides.
    return fitting_.isValid() ? fitting_ : QTextBrowser::sizeHint();
}

QRect DocumentView::toScreen(const QRectF& inDocument) const {
    // Document coordinates less the scroll offsets are viewport coordinates, which are then mapped
    // to the screen.
    const QRect shown = inDocument.toAlignedRect().translated(-horizontalScrollBar()->value(),
                                                              -verticalScrollBar()->value());
    return QRect(viewport()->mapToGlobal(shown.topLeft()), shown.size());
}

QRect DocumentView::screenRect(int start, int end) const {
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    QRectF area;
    // Whole blocks are united, from the one holding `start` through each block starting at or
    // before the larger end: with blocks at 0, 25 and 50, the span 10 to 40 covers the first two.
    for (QTextBlock block = document()->findBlock(start);
         block.isValid() && block.position() <= std::max(start, end); block = block.next())
        area = area.united(layout->blockBoundingRect(block));
    return toScreen(area);
}

QRect DocumentView::cellRect(const QTextTable* table, int row, int column) const {
    // An index outside the table gives an empty rectangle rather than asking Qt for a cell that is
    // not there.
    if (table == nullptr || row < 0 || column < 0 || row >= table->rows() ||
        column >= table->columns())
        return {};
    const QTextTableCell cell = table->cellAt(row, column);
    return screenRect(cell.firstPosition(), cell.lastPosition());
}

QRect DocumentView::tableRect(const QTextTable* table) const {
    if (table == nullptr)
        return {};
    // The layout takes a non-const frame but only measures it.
    return toScreen(
        document()->documentLayout()->frameBoundingRect(const_cast<QTextTable*>(table)));
}

QSize DocumentView::fittingSize(int characters, int lines) {
    const QFontMetrics metrics(font());
    const int frame = 2 * frameWidth();
    const int bar = verticalScrollBar()->sizeHint().width();
    // For 72 characters of 7 px with a margin of 4 the text is 7 × 72 + 8 = 512 px wide; room for
    // the scroll bar is added whether it shows or not.
    const int textWidth =
        metrics.averageCharWidth() * characters + int(2 * document()->documentMargin());
    // Laid out whole in a copy: the view's own document is laid out as it scrolls.
    const std::unique_ptr<QTextDocument> whole(document()->clone());
    whole->setTextWidth(textWidth);
    const int height = int(std::ceil(whole->size().height()));
    const int most = metrics.lineSpacing() * lines;
    // Kept so that sizeHint() gives the same size from then on.
    fitting_ = {textWidth + bar + frame, std::min(height, most) + frame};
    return fitting_;
}

DocumentWindow::DocumentWindow(const Document& document, QWidget* parent) : QDialog(parent) {
    setWindowTitle(ToQString(Tr(document.title)));
    auto* layout = new QVBoxLayout(this);
    view_ = new DocumentView(this);
    view_->setAccessibleName(ToQString(Tr(document.title)));
    view_->showBlocks(document.blocks);
    // Lines of about 72 characters, and the whole document up to 30 lines of it.
    view_->setMinimumSize(view_->fittingSize(72, 30));
    // The view takes any height the window gains.
    layout->addWidget(view_, 1);

    findBar_ = new QWidget(this);
    auto* find = new QHBoxLayout(findBar_);
    find->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(ToQString(Tr(words::kFind)), findBar_);
    findText_ = new QLineEdit(findBar_);
    ExposeTextBox(findText_);  // read as the forms' boxes are: Qt's own hangs at the text's end
    label->setBuddy(findText_);
    // The filter sees Enter before the line edit and the dialog do (eventFilter).
    findText_->installEventFilter(this);
    auto* next = new QPushButton(ToQString(Tr(words::kFindNext)), findBar_);
    auto* previous = new QPushButton(ToQString(Tr(words::kFindPrevious)), findBar_);
    // Not auto-default, so that focus on one of them does not make Enter press it.
    for (QPushButton* button : {next, previous}) button->setAutoDefault(false);
    notFound_ = new QLabel(findBar_);
    find->addWidget(label);
    find->addWidget(findText_, 1);
    find->addWidget(next);
    find->addWidget(previous);
    find->addWidget(notFound_);
    findBar_->hide();
    layout->addWidget(findBar_);
    connect(next, &QPushButton::clicked, this, [this] { findNext(); });
    connect(previous, &QPushButton::clicked, this, [this] { findNext(true); });
    // Typing finds from where the text found last begins, so that a longer text stays there.
    connect(findText_, &QLineEdit::textEdited, this, [this] {
        QTextCursor cursor = view_->textCursor();
        // The selection of the last match collapses to its start, and the search runs again from
        // there: with "ab" found at 10, typing "abc" finds a match that starts at 10 again.
        cursor.setPosition(cursor.selectionStart());
        view_->setTextCursor(cursor);
        findNext();
    });
    auto* open = new QShortcut(this);
    open->setKeys(Keys(QKeySequence::Find, QKeySequence(Qt::CTRL | Qt::Key_F)));
    connect(open, &QShortcut::activated, this, &DocumentWindow::openFind);
    auto* again = new QShortcut(this);
    again->setKeys(Keys(QKeySequence::FindNext, QKeySequence(Qt::Key_F3)));
    connect(again, &QShortcut::activated, this, [this] { findNext(); });
    auto* back = new QShortcut(this);
    back->setKeys(Keys(QKeySequence::FindPrevious, QKeySequence(Qt::SHIFT | Qt::Key_F3)));
    connect(back, &QShortcut::activated, this, [this] { findNext(true); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    for (const Document::Button& b : document.buttons) {
        QPushButton* button =
            buttons->addButton(ToQString(Tr(b.text)), QDialogButtonBox::ActionRole);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, press = b.press] {
            // The callback may run after the window is gone; the QPointer is null then, and
            // nothing is shown.
            press([window = QPointer<DocumentWindow>(this)](const Blocks& blocks) {
                if (window == nullptr)
                    return;
                window->view_->showBlocks(blocks);
                window->view_->setFocus(Qt::OtherFocusReason);  // where the reader hears it
            });
        });
    }
    // Enter in the text closes the window rather than pressing another button.
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    // reject() is virtual, so Close and Escape both go through DocumentWindow::reject() and close
    // an open find bar first.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    view_->setFocus(Qt::OtherFocusReason);
}

void DocumentWindow::openFind() {
    findBar_->show();
    findText_->setFocus(Qt::ShortcutFocusReason);
    // Selected, so that typing replaces the text looked for last.
    findText_->selectAll();
}

bool DocumentWindow::findNext(bool backwards) {
    const QString text = findText_->text();
    // Nothing to find: the old "Not found." is cleared and the bar is opened for the text.
    if (text.isEmpty()) {
        notFound_->clear();
        findText_->setAccessibleDescription({});
        openFind();
        return false;
    }
    const QTextDocument::FindFlags flags =
        backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool found = view_->find(text, flags);
    // Not found from the cursor on: the search starts once more from the start (backwards, the
    // end). If the text is nowhere, the cursor stays there.
    if (!found) {
        QTextCursor cursor = view_->textCursor();
        cursor.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
        view_->setTextCursor(cursor);
        found = view_->find(text, flags);
    }
    // An empty text clears the label and description, so that a later match removes "Not found.";
    // the description lets the find box itself say it.
    const QString said = found ? QString() : ToQString(Tr(words::kNotFound));
    notFound_->setText(said);
    findText_->setAccessibleDescription(said);
    return found;
}

void DocumentWindow::reject() {
    // With the find bar open, Escape or Close only hides it and gives the view its focus back.
    if (findBar_->isVisible()) {
        findBar_->hide();
        view_->setFocus(Qt::OtherFocusReason);
        return;
    }
    QDialog::reject();
}

bool DocumentWindow::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the find bar finds, rather than pressing Close.
    if (watched == findText_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Shift+Enter finds the place before.
            findNext(key->modifiers() & Qt::ShiftModifier);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

AboutWindow::AboutWindow(const AboutBox& about, QWidget* parent) : QDialog(parent) {
    setWindowTitle(ToQString(Tr(about.title)));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* icon = new QLabel(this);
    // The icon is four lines of text high, so it scales with the font.
    const int side = QFontMetrics(font()).height() * 4;
    icon->setPixmap(ProgramIcon(about.icon).pixmap(QSize(side, side)));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    icon->setAccessibleName(ToQString(about.name));
    row->addWidget(icon, 0, Qt::AlignTop);

    Blocks blocks{Heading(about.name), Paragraph(about.version), Paragraph(about.line),
                  Paragraph(about.copyright), Paragraph(about.licence)};
    // The credits, and after them the line naming the Qt version in use (qVersion(), the
    // runtime's), are shown only when there are credits.
    if (!about.credits.empty()) {
        blocks.push_back(Heading(about.creditsHeading));
        for (const std::string& credit : about.credits) blocks.push_back(Paragraph(credit));
        blocks.push_back(Paragraph(FillIn(words::kBuiltWithQt, {{"version", qVersion()}})));
    }
    view_ = new DocumentView(this);
    // Set before the blocks are shown, so the text is built in the window's colours.
    view_->setOnWindow(true);
    view_->setAccessibleName(ToQString(Tr(about.title)));
    view_->showBlocks(blocks);
    view_->setMinimumSize(view_->fittingSize(48, 30));
    row->addWidget(view_, 1);
    layout->addLayout(row, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    view_->setFocus(Qt::OtherFocusReason);
}

}  // namespace platform
