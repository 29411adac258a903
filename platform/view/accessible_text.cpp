// SPDX-License-Identifier: MIT
#include "platform/view/accessible_text.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextTable>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "platform/view/document_view.h"
#include "platform/view/modal.h"
#include "platform/view/qt_look.h"
#include "platform/view/text_box.h"

namespace platform {

namespace {

// White space as QChar reckons it, so line breaks and tabs count too. Word and sentence starts
// both rest on it, and StartsSentence walks back through such a run looking for a line break.
bool IsSpace(QChar c) {
    return c.isSpace();
}

// Marks that may close a sentence after its full stop: quotes and brackets.
bool ClosesSentence(QChar c) {
    // Straight quotes and brackets are here, and so are the typographic closing quotes. A full
    // stop followed by any run of them still ends the sentence.
    return QStringView(u"\"')]}\u00BB\u201D\u2019").contains(c);
}

bool EndsSentence(QChar c) {
    return c == u'.' || c == u'!' || c == u'?';
}

// Whether a sentence starts at `i`, the first character after a run of white space: after a
// line break, or after a full stop, a question or an exclamation mark and what closes it.
bool StartsSentence(const QString& text, int i) {
    // Walks back from the character before `i` through the white space. A line break found in that
    // run starts a sentence at once. For "Hit.  Miss" with i = 6, the walk passes two spaces and
    // stops on '.', so a sentence starts there.
    int k = i - 1;
    while (k >= 0 && IsSpace(text[k])) {
        if (text[k] == u'\n')
            return true;
        --k;
    }
    while (k >= 0 && ClosesSentence(text[k])) --k;
    // After the white space, closing marks are skipped, so in `Go." Now` the quote is passed over
    // and '.' decides. If the text before `i` is nothing but white space with no line break, k
    // falls to -1 and no sentence starts.
    return k >= 0 && EndsSentence(text[k]);
}

// Where the pieces of `text` of one kind start, ascending, the first at 0; none for no text.
std::vector<int> PieceStarts(const QString& text, QAccessible::TextBoundaryType type,
                             const std::vector<int>& lineStarts) {
    // Every kind but NoBoundary adds its starts after the leading 0. The piece containing an
    // offset is then found between two neighbouring starts, as FindText does.
    const int n = int(text.size());
    std::vector<int> starts;
    if (n == 0)
        return starts;
    starts.push_back(0);
    switch (type) {
        // A low surrogate right after a high one is part of the same character. So "a😀b" in UTF-16
        // has starts 0, 1, 3, not 0, 1, 2, 3.
        case QAccessible::CharBoundary:
            for (int i = 1; i < n; ++i)
                if (!(text[i].isLowSurrogate() && text[i - 1].isHighSurrogate()))
                    starts.push_back(i);
            break;
        // A word starts only where non-space follows space, so each word keeps its trailing white
        // space. "Hit  the ship" gives starts 0, 5, 9. Leading space stays in piece 0.
        case QAccessible::WordBoundary:
            for (int i = 1; i < n; ++i)
                if (!IsSpace(text[i]) && IsSpace(text[i - 1]))
                    starts.push_back(i);
            break;
        // Sentence starts are word starts that StartsSentence accepts, so a sentence also carries
        // its trailing white space.
        case QAccessible::SentenceBoundary:
            for (int i = 1; i < n; ++i)
                if (!IsSpace(text[i]) && IsSpace(text[i - 1]) && StartsSentence(text, i))
                    starts.push_back(i);
            break;
        // A paragraph starts after each line break. A break as the last character adds no start,
        // since i stays below n.
        case QAccessible::ParagraphBoundary:
            for (int i = 1; i < n; ++i)
                if (text[i - 1] == u'\n')
                    starts.push_back(i);
            break;
        // The caller's line starts may hold 0, repeats or offsets past the end. Those are dropped,
        // then the list is sorted and made unique so the upper_bound search in FindText stays
        // valid.
        case QAccessible::LineBoundary:
            for (int start : lineStarts)
                if (start > 0 && start < n)
                    starts.push_back(start);
            std::sort(starts.begin(), starts.end());
            starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
            break;
        // Only the start at 0 remains, so the whole text is one piece.
        case QAccessible::NoBoundary:
            break;
    }
    return starts;
}

QString Piece(const QString& text, TextRange range) {
    // A range with a negative start carries no text.
    return range.start < 0 ? QString() : text.mid(range.start, range.end - range.start);
}

// The out-parameters take the range as it is, even an empty or negative one. The text returned is
// its piece.
QString Answer(const QString& text, TextRange range, int* startOffset, int* endOffset) {
    *startOffset = range.start;
    *endOffset = range.end;
    return Piece(text, range);
}

// The text between two offsets, each brought into the text.
QString Between(const QString& text, int startOffset, int endOffset) {
    // The end is clamped no lower than the start, so reversed or out-of-range offsets give an
    // empty or shortened text rather than a bad mid(). For example, ("abc", 2, 1) gives "" and
    // ("abc", -5, 10) gives "abc".
    const int n = int(text.size());
    const int start = std::clamp(startOffset, 0, n);
    const int end = std::clamp(endOffset, start, n);
    return text.mid(start, end - start);
}

// One run of attributes over the whole text: screen readers split what they speak by runs, and
// Orca 43 drops the last character of a text whose runs are empty (Qt's line edit gives those).
QString WholeRun(const QString& text, int offset, int* startOffset, int* endOffset) {
    // The offset may equal n, the caret after the last character. The attributes are always empty;
    // only the range, 0 to n, carries meaning.
    const int n = int(text.size());
    if (offset < 0 || offset > n) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = n;
    return {};
}

// The box whose text is being set without telling assistive technology, or nullptr.
const QLineEdit* quietBox = nullptr;

// A text whose three queries by boundary (at, before and after an offset) one search answers.
class SearchedText : public QAccessibleTextInterface {
  public:
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        return find(offset, type, TextQuery::At, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override {
        return find(offset, type, TextQuery::Before, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override {
        return find(offset, type, TextQuery::After, startOffset, endOffset);
    }

  private:
    // Each subclass answers all three queries here. Offsets and the caret are handed on to
    // FindText in the text it reads.
    virtual QString find(int offset, QAccessible::TextBoundaryType type, TextQuery query,
                         int* startOffset, int* endOffset) const = 0;
};

// A text box: the display of a form, or one of its hidden boxes.
class TextBoxInterface final : public QAccessibleWidget,
                               public SearchedText,
                               public QAccessibleEditableTextInterface {
  public:
    // Qt's guess for a QLineEdit is replaced by this interface only for boxes passed to
    // ExposeTextBox.
    explicit TextBoxInterface(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    // Qt sends no event of an interface that is not valid: none while the box's text is set
    // quietly.
    bool isValid() const override { return QAccessibleWidget::isValid() && widget() != quietBox; }

    // This one object serves the text and the editable text interfaces. Every other kind goes to
    // QAccessibleWidget.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        // The value assistive technology reads is the box's whole text.
        if (t == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        // A new value replaces the whole text through replaceText. It therefore takes the same
        // deferred, checked path as typed edits.
        if (t == QAccessible::Value)
            replaceText(0, characterCount(), text);
        else
            QAccessibleWidget::setText(t, text);
    }

    // Both editable and readOnly follow the box's read-only flag. Text is reported selectable
    // either way.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !box()->isReadOnly();
        state.readOnly = box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // QAccessibleTextInterface
    QString text(int startOffset, int endOffset) const override {
        return Between(box()->text(), startOffset, endOffset);
    }
    int characterCount() const override { return int(box()->text().size()); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override {
        // Offsets past the text are brought in: 99 on "abc" sets the caret to 3.
        box()->setCursorPosition(std::clamp(position, 0, characterCount()));
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    // Without a selection, or for any index but 0, the range is -1 to -1.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = -1;
        if (selectionIndex == 0 && box()->hasSelectedText()) {
            *startOffset = box()->selectionStart();
            *endOffset = box()->selectionEnd();
        }
    }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            box()->deselect();
    }
    // The box holds at most one selection, so any other index is ignored.
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0)
            return;
        const int start = std::clamp(startOffset, 0, characterCount());
        const int end = std::clamp(endOffset, 0, characterCount());
        // QLineEdit takes a start and a length, and the length may be negative. For start 5 and
        // end 2 the length is -3, which selects the same three characters.
        box()->setSelection(start, end - start);
    }
    // The position is worked out from font metrics rather than read from the box's layout. An
    // offset at or past the end gives an empty rectangle.
    QRect characterRect(int offset) const override {
        const QString shown = box()->text();
        if (offset < 0 || offset >= shown.size())
            return {};
        // Where QLineEdit draws its text: inside its contents and text margins, two pixels in.
        const QRect area =
            box()->contentsRect().marginsRemoved(box()->textMargins()).adjusted(2, 0, -2, 0);
        const QFontMetrics metrics(box()->font());
        const int width = metrics.horizontalAdvance(shown);
        int left = area.left();
        // Alignment matters only when the text is narrower than the area. With area left 10, width
        // 100 and text width 40, right alignment starts the text at 70 and centring at 40. Text
        // wider than the area is placed from the left edge.
        if (width < area.width()) {
            if (box()->alignment() & Qt::AlignRight)
                left = area.right() + 1 - width;
            else if (box()->alignment() & Qt::AlignHCenter)
                left = area.left() + (area.width() - width) / 2;
        }
        // The character's x is its start plus the advance of everything before it. Its height
        // spans the whole text area.
        const int x = left + metrics.horizontalAdvance(shown.left(offset));
        const QRect character(x, area.top(), metrics.horizontalAdvance(shown.mid(offset, 1)),
                              area.height());
        return QRect(box()->mapToGlobal(character.topLeft()), character.size());
    }
    // The point is in screen coordinates. Outside the box, the answer is -1.
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint inside = box()->mapFromGlobal(point);
        if (!box()->rect().contains(inside))
            return -1;
        // A text box hidden as a register lays out no text, yet answers as it would shown.
        if (auto* textBox = dynamic_cast<TextBox*>(box()))
            return textBox->textPositionAt(inside);
        return box()->cursorPositionAt(inside);
    }
    // Only the start counts: the caret moves there, and QLineEdit keeps its caret in view.
    void scrollToSubstring(int startIndex, int) override { setCursorPosition(startIndex); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        return WholeRun(box()->text(), offset, startOffset, endOffset);
    }

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override {
        edit(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { edit(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        edit(startOffset, endOffset, text);
    }

  private:
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }

    // The caret is passed so that FindText can resolve the offset -2 to it.
    QString find(int offset, QAccessible::TextBoundaryType type, TextQuery query, int* startOffset,
                 int* endOffset) const override {
        const QString shown = box()->text();
        return Answer(shown, FindText(shown, offset, box()->cursorPosition(), type, query),
                      startOffset, endOffset);
    }

    // Text set by assistive technology is typed text: it reaches the box, and the form, once
    // the event loop runs, as a click does, so that the caller hears back at once whatever the
    // form does with it. Where a new entry starts (Form::onNewEntry), inserted text takes the
    // whole box, as a paste does.
    void edit(int startOffset, int endOffset, const QString& text) {
        // Refused at once, with no reply, when editable() says no.
        if (!editable())
            return;
        // Both the timer's context and the QPointer drop the edit if the box is gone by the time
        // the event loop runs.
        QTimer::singleShot(0, box(),
                           [box = QPointer<QLineEdit>(box()), startOffset, endOffset, text] {
                               // A modal window may have opened between the request and its turn,
                               // so that is checked again here.
                               if (box == nullptr || BlockedByModalWindow(box))
                                   return;
                               const QString now = box->text();
                               const int n = int(now.size());
                               // The offsets are clamped against the text as it is when the edit
                               // runs, which may differ from the text when it was asked for. For
                               // "abc", insertText(1, "X") gives "aXbc".
                               const int start = std::clamp(startOffset, 0, n);
                               const int end = std::clamp(endOffset, start, n);
                               const auto* textBox = dynamic_cast<const TextBox*>(box.data());
                               // Only non-empty text replaces the whole box at a new entry; a
                               // deletion there still splices.
                               if (!text.isEmpty() && textBox != nullptr &&
                                   textBox->startsNewEntry && textBox->startsNewEntry())
                                   box->setText(text);
                               else
                                   box->setText(now.left(start) + text + now.mid(end));
                           });
    }

    // A read-only, disabled or hidden box takes no text from assistive technology, and neither
    // does one kept from input by a modal window.
    bool editable() const {
        return !box()->isReadOnly() && box()->isEnabled() && !box()->isHidden() &&
               !BlockedByModalWindow(box());
    }
};

// A part of a document a screen reader moves through: a heading, a paragraph, a table or one of
// its cells. It describes the blocks the document showed when it was made, and is invalid once
// the document shows others.
class DocumentPart : public QAccessibleInterface {
  public:
    // The view's generation is recorded at creation. A later generation marks every part made
    // before it as stale.
    DocumentPart(DocumentView* view, QAccessibleInterface* parent, size_t block)
        : view_(view), parent_(parent), block_(block), generation_(view->generation()) {}

    bool isValid() const override {
        // A part is valid only while the view lives, shows the same generation, and still has the
        // block.
        return view_ != nullptr && view_->generation() == generation_ &&
               block_ < view_->blocks().size();
    }
    // A part has no QObject of its own. Its parent registers it with QAccessible by id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return view_ != nullptr ? view_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // The base class has no children, so this finds nothing. For a TablePart it finds the first
    // cell whose rectangle holds the point.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* inside = child(i); inside->rect().contains(x, y))
                return inside;
        return nullptr;
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        // Reports the same answer as isValid, so a stale part says it is invalid.
        state.invalid = !isValid();
        return state;
    }

  protected:
    // There is no bounds check here; isValid is what keeps block_ within the view's blocks.
    const Block& block() const { return view_->blocks()[block_]; }

    QPointer<DocumentView> view_;
    // This is not owned. A DocumentInterface or TablePart makes each part and deletes it through
    // QAccessible before it goes itself.
    QAccessibleInterface* parent_;
    size_t block_;
    int generation_;
};

// A heading or a paragraph: named by its text, and read by its text.
class TextPart final : public DocumentPart, public ReadOnlyTextInterface {
  public:
    using DocumentPart::DocumentPart;

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Only the text interface is offered; a part has no value or actions.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? shownText() : QString();
    }
    // The rectangle covers the block's placed text range, as the view maps it to the screen.
    QRect rect() const override {
        if (!isValid())
            return {};
        const DocumentView::Placed& placed = view_->placed(block_);
        return view_->screenRect(placed.start, placed.end);
    }
    QAccessible::Role role() const override {
        // An invalid part reports itself as a paragraph.
        return isValid() && block().kind == Block::Kind::Heading ? QAccessible::Heading
                                                                 : QAccessible::Paragraph;
    }
    QString shownText() const override { return isValid() ? ToQString(block().text) : QString(); }
    QRect textRect() const override { return rect(); }
    using ReadOnlyTextInterface::text;
};

class TablePart;

// A cell of a table: the column headings are the cells of row -1, named by their text.
class CellPart final : public DocumentPart,
                       public ReadOnlyTextInterface,
                       public QAccessibleTableCellInterface {
  public:
    CellPart(DocumentView* view, TablePart* table, size_t block, int row, int column);

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? shownText() : QString();
    }
    QRect rect() const override {
        // The view counts the heading row as row 0 of the table, hence row_ + 1. Headings at -1
        // map to 0, and the first data row to 1.
        return isValid() ? view_->cellRect(view_->placed(block_).table, row_ + 1, column_)
                         : QRect();
    }
    QAccessible::Role role() const override {
        return row_ < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    // The headings come from the table's columns and the data cells from its rows. A row shorter
    // than the headings gives empty text for the cells it lacks.
    QString shownText() const override {
        if (!isValid())
            return {};
        const Table& table = block().table;
        const std::vector<std::string>& cells =
            row_ < 0 ? table.columns : table.rows.at(size_t(row_));
        return size_t(column_) < cells.size() ? ToQString(cells[size_t(column_)]) : QString();
    }
    QRect textRect() const override { return rect(); }
    using ReadOnlyTextInterface::text;

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return column_; }
    // Heading cells, at row -1, report row 0.
    int rowIndex() const override { return std::max(row_, 0); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // The parent given at creation is the table that made this cell.
    QAccessibleInterface* table() const override { return parent_; }

  private:
    int row_;
    int column_;
};

// A table: its column headings, then its rows, cell by cell; the first cell of a row names it.
// It is named by the heading above it.
class TablePart final : public DocumentPart, public QAccessibleTableInterface {
  public:
    // All heading cells are registered first, then row by row, one cell per heading column. With 2
    // columns and 3 rows that makes 8 cells: headings at 0 and 1, row 0 at 2 and 3. Values a row
    // has beyond the headings get no cell.
    TablePart(DocumentView* view, QAccessibleInterface* parent, size_t block, QString name)
        : DocumentPart(view, parent, block), name_(std::move(name)) {
        const Table& table = this->block().table;
        for (int row = -1; row < int(table.rows.size()); ++row)
            for (int column = 0; column < int(table.columns.size()); ++column)
                cells_.push_back(QAccessible::registerAccessibleInterface(
                    new CellPart(view, this, block, row, column)));
    }
    ~TablePart() override {
        // The table made and registered its cells, so it deletes them.
        for (QAccessible::Id id : cells_) QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return nullptr;
    }
    QAccessibleInterface* child(int index) const override {
        // This answers even while the table is invalid, though childCount is then 0.
        return index >= 0 && size_t(index) < cells_.size()
                   ? QAccessible::accessibleInterface(cells_[size_t(index)])
                   : nullptr;
    }
    int childCount() const override { return isValid() ? int(cells_.size()) : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto it = std::find(cells_.begin(), cells_.end(),
                                  QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child)));
        return it == cells_.end() ? -1 : int(it - cells_.begin());
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? name_ : QString();
    }
    QRect rect() const override {
        return isValid() ? view_->tableRect(view_->placed(block_).table) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Table; }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Data rows start after the heading row. With 2 columns, cellAt(1, 1) is child 5.
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        return child((row + 1) * columnCount() + column);
    }
    // The heading of a column is among the first columnCount children.
    QAccessibleInterface* headingOf(int column) const {
        return column >= 0 && column < columnCount() ? child(column) : nullptr;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    // A column is described by its heading text.
    QString columnDescription(int column) const override {
        const Table& table = block().table;
        return isValid() && column >= 0 && size_t(column) < table.columns.size()
                   ? ToQString(table.columns[size_t(column)])
                   : QString();
    }
    // A row is described by its first cell. An empty row has no description.
    QString rowDescription(int row) const override {
        const Table& table = block().table;
        return isValid() && row >= 0 && size_t(row) < table.rows.size() &&
                       !table.rows[size_t(row)].empty()
                   ? ToQString(table.rows[size_t(row)].front())
                   : QString();
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return isValid() ? int(block().table.columns.size()) : 0; }
    int rowCount() const override { return isValid() ? int(block().table.rows.size()) : 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The table never changes in place; a new generation replaces it with new parts.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    QString name_;
    std::vector<QAccessible::Id> cells_;
};

CellPart::CellPart(DocumentView* view, TablePart* table, size_t block, int row, int column)
    : DocumentPart(view, table, block), row_(row), column_(column) {}

// A data cell's column header is the heading of its column. Heading cells have none.
QList<QAccessibleInterface*> CellPart::columnHeaderCells() const {
    if (row_ < 0)
        return {};
    QAccessibleInterface* heading = static_cast<const TablePart*>(parent_)->headingOf(column_);
    return heading != nullptr ? QList<QAccessibleInterface*>{heading}
                              : QList<QAccessibleInterface*>{};
}

QList<QAccessibleInterface*> CellPart::rowHeaderCells() const {
    // A data cell's row header is the first cell of its row. The first cell and heading cells have
    // none.
    if (row_ < 0 || column_ == 0)
        return {};
    QAccessibleInterface* first = static_cast<const TablePart*>(parent_)->cellAt(row_, 0);
    return first != nullptr ? QList<QAccessibleInterface*>{first} : QList<QAccessibleInterface*>{};
}

// A document: its headings, paragraphs and tables as its children, and its whole text read line
// by line, as the window lays it out.
class DocumentInterface final : public QAccessibleWidget, public SearchedText {
  public:
    explicit DocumentInterface(DocumentView* view)
        : QAccessibleWidget(view, QAccessible::Document) {}
    // Deleting the parts deletes each table's cells too, through ~TablePart.
    ~DocumentInterface() override { forgetParts(); }

    int childCount() const override {
        // Each child query first brings the parts up to the view's current generation, so no stale
        // part is handed out.
        describeParts();
        return int(parts_.size());
    }
    QAccessibleInterface* child(int index) const override {
        describeParts();
        return index >= 0 && size_t(index) < parts_.size()
                   ? QAccessible::accessibleInterface(parts_[size_t(index)])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        describeParts();
        const auto it = std::find(parts_.begin(), parts_.end(),
                                  QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child)));
        return it == parts_.end() ? -1 : int(it - parts_.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Parts are searched in block order, and the first whose rectangle holds the point is
        // returned.
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* part = child(i); part->rect().contains(x, y))
                return part;
        return nullptr;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Only the text interface is added; the document is not editable.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    // All offsets here count in the plain text of the whole document, tables included.
    QString text(int startOffset, int endOffset) const override {
        return Between(edit()->toPlainText(), startOffset, endOffset);
    }
    int characterCount() const override { return int(edit()->toPlainText().size()); }
    int cursorPosition() const override { return edit()->textCursor().position(); }
    void setCursorPosition(int position) override {
        // textCursor() gives a copy, so the moved cursor is set back to take effect.
        QTextCursor cursor = edit()->textCursor();
        cursor.setPosition(std::clamp(position, 0, characterCount()));
        edit()->setTextCursor(cursor);
    }
    int selectionCount() const override { return edit()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = -1;
        const QTextCursor cursor = edit()->textCursor();
        if (selectionIndex == 0 && cursor.hasSelection()) {
            *startOffset = cursor.selectionStart();
            *endOffset = cursor.selectionEnd();
        }
    }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = edit()->textCursor();
        cursor.clearSelection();
        edit()->setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0)
            return;
        // The anchor goes to the start and the position to the end. An end before the start gives
        // a backward selection.
        QTextCursor cursor = edit()->textCursor();
        cursor.setPosition(std::clamp(startOffset, 0, characterCount()));
        cursor.setPosition(std::clamp(endOffset, 0, characterCount()), QTextCursor::KeepAnchor);
        edit()->setTextCursor(cursor);
    }
    QRect characterRect(int offset) const override {
        // An offset past the last character gives an empty rectangle.
        if (offset < 0 || offset >= characterCount())
            return {};
        QTextCursor cursor(edit()->document());
        cursor.setPosition(offset);
        QRect at = edit()->cursorRect(cursor);
        // The next position is valid even after the last character. Its cursor rectangle marks
        // where this character ends.
        cursor.setPosition(offset + 1);
        const QRect next = edit()->cursorRect(cursor);
        // Where the next position is on the same line and to the right, the gap is the width: left
        // 40 and next 48 give 8. At a wrap or a right-to-left step, the average character width is
        // used instead.
        at.setWidth(next.top() == at.top() && next.left() > at.left()
                        ? next.left() - at.left()
                        : edit()->fontMetrics().averageCharWidth());
        // cursorRect is in viewport coordinates, so the viewport maps it to the screen.
        return QRect(edit()->viewport()->mapToGlobal(at.topLeft()), at.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint inside = edit()->viewport()->mapFromGlobal(point);
        if (!edit()->viewport()->rect().contains(inside))
            return -1;
        // Points outside the viewport give -1. Inside it, the offset is the nearest cursor
        // position to the point.
        return edit()->cursorForPosition(inside).position();
    }
    void scrollToSubstring(int startIndex, int) override { setCursorPosition(startIndex); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        return WholeRun(edit()->toPlainText(), offset, startOffset, endOffset);
    }

  private:
    DocumentView* edit() const { return static_cast<DocumentView*>(widget()); }

    // The parts of the blocks the document shows, described anew once it shows others.
    void describeParts() const {
        // The parts are already current while the generation matches.
        if (described_ == edit()->generation())
            return;
        forgetParts();
        described_ = edit()->generation();
        // The parts keep this interface as their parent, and registration needs a non-const
        // pointer.
        auto* self = const_cast<DocumentInterface*>(this);
        // Each table is named by the last heading before it, or stays unnamed if there is none.
        // For the blocks Heading "Scores", Paragraph, Table, the table is named "Scores".
        QString heading;
        for (size_t i = 0; i < edit()->blocks().size(); ++i) {
            const Block& block = edit()->blocks()[i];
            QAccessibleInterface* part = nullptr;
            if (block.kind == Block::Kind::Heading || block.kind == Block::Kind::Paragraph) {
                part = new TextPart(edit(), self, i);
                if (block.kind == Block::Kind::Heading)
                    heading = ToQString(block.text);
            } else {
                // Every block that is neither a heading nor a paragraph is taken as a table.
                part = new TablePart(edit(), self, i, heading);
            }
            // Every block gets one part, so part i is block i, the index TextPart and TablePart
            // keep.
            parts_.push_back(QAccessible::registerAccessibleInterface(part));
        }
    }
    void forgetParts() const {
        // Deleting by id also frees each interface QAccessible holds.
        for (QAccessible::Id id : parts_) QAccessible::deleteAccessibleInterface(id);
        parts_.clear();
    }

    // Mutable because the const queries rebuild the parts on demand.
    mutable std::vector<QAccessible::Id> parts_;
    // Stays at -1 until describeParts has first run.
    mutable int described_ = -1;

    // Where each line the window shows starts: each paragraph's wrapped lines, each table cell.
    std::vector<int> lineStarts() const {
        std::vector<int> starts;
        for (QTextBlock block = edit()->document()->firstBlock(); block.isValid();
             block = block.next()) {
            const QTextLayout* layout = block.layout();
            // A table's cell reads as one line, as Up and Down go through it.
            if (layout == nullptr || layout->lineCount() == 0 ||
                QTextCursor(block).currentTable() != nullptr) {
                starts.push_back(block.position());
                continue;
            }
            for (int i = 0; i < layout->lineCount(); ++i)
                starts.push_back(block.position() + layout->lineAt(i).textStart());
        }
        return starts;
    }

    QString find(int offset, QAccessible::TextBoundaryType type, TextQuery query, int* startOffset,
                 int* endOffset) const override {
        const QString shown = edit()->toPlainText();
        // The layout is walked only for lines. Other kinds ignore line starts, so a lone 0 stands
        // in.
        const std::vector<int> lines =
            type == QAccessible::LineBoundary ? lineStarts() : std::vector<int>{0};
        return Answer(shown, FindText(shown, offset, cursorPosition(), type, query, lines),
                      startOffset, endOffset);
    }
};

enum class Exposed { TextBox, Document };

// Maps each widget passed to ExposeTextBox or ExposeDocument to its interface kind. The factory
// answers only for those.
QHash<const QObject*, Exposed>& Registry() {
    static QHash<const QObject*, Exposed> registry;
    return registry;
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
    const auto it = Registry().constFind(object);
    if (it == Registry().constEnd())
        return nullptr;
    // The static casts rely on Register having stored the kind that matches the widget.
    if (*it == Exposed::TextBox)
        return new TextBoxInterface(static_cast<QLineEdit*>(object));
    return new DocumentInterface(static_cast<DocumentView*>(object));
}

void Register(QWidget* widget, Exposed kind) {
    // Installed after QApplication's own factory, so asked first.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
    // Qt keeps the first interface it makes for an object, so the widget must be registered before
    // anything queries it.
    Registry().insert(widget, kind);
    // The entry goes with the widget, so a later object at the same address is not taken for it.
    QObject::connect(widget, &QObject::destroyed,
                     [](QObject* object) { Registry().remove(object); });
}

}  // namespace

TextRange FindText(const QString& text, int offset, int caret, QAccessible::TextBoundaryType type,
                   TextQuery query, const std::vector<int>& lineStarts) {
    const int n = int(text.size());
    // The offset -2 stands for the caret and -1 for the end of the text. Any other offset outside
    // 0 to n gives the default range.
    if (offset == -2)
        offset = std::clamp(caret, 0, n);
    else if (offset == -1)
        offset = n;
    if (offset < 0 || offset > n)
        return {};
    // An empty text answers an empty range at 0 for every kind and query.
    if (n == 0)
        return {0, 0};
    const std::vector<int> starts = PieceStarts(text, type, lineStarts);
    const int count = int(starts.size());
    const auto endOf = [&](int piece) {
        return piece + 1 < count ? starts[size_t(piece) + 1] : n;
    };
    // The piece the offset lies in; at the end of the text the last one, but no character.
    int piece = int(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin()) - 1;
    // At the end of the text there is no character. A character query for its start, or after it,
    // is empty at n, while Before gives the last character.
    if (offset == n && type == QAccessible::CharBoundary) {
        switch (query) {
            case TextQuery::At:
            case TextQuery::After:
                return {n, n};
            case TextQuery::Before:
                return {starts.back(), n};
        }
    }
    piece = std::min(piece, count - 1);
    switch (query) {
        case TextQuery::At:
            // For offset 5 in "Hit the ship", the word At gives 4 to 8.
            return {starts[size_t(piece)], endOf(piece)};
        case TextQuery::Before:
            // Nothing comes before the first piece, so the range is empty at 0.
            if (piece == 0)
                return {0, 0};
            // Before gives the piece just before the one holding the offset: 0 to 4 for offset 5
            // in the example.
            return {starts[size_t(piece) - 1], starts[size_t(piece)]};
        case TextQuery::After:
            // Nothing follows the last piece, so the range is empty at the end.
            if (piece + 1 >= count)
                return {n, n};
            // After gives the piece just after: 8 to 12 for offset 5 in the example.
            return {starts[size_t(piece) + 1], endOf(piece + 1)};
    }
    // Reached only by a query value outside the three.
    return {};
}

// Read-only parts never report a selection.
void ReadOnlyTextInterface::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = -1;
}

QString ReadOnlyTextInterface::text(int startOffset, int endOffset) const {
    return Between(shownText(), startOffset, endOffset);
}

// A read-only part has no caret, so 0 is given and an offset of -2 resolves to the start.
QString ReadOnlyTextInterface::textAtOffset(int offset, QAccessible::TextBoundaryType type,
                                            int* startOffset, int* endOffset) const {
    const QString shown = shownText();
    return Answer(shown, FindText(shown, offset, 0, type, TextQuery::At), startOffset, endOffset);
}

QString ReadOnlyTextInterface::textBeforeOffset(int offset, QAccessible::TextBoundaryType type,
                                                int* startOffset, int* endOffset) const {
    const QString shown = shownText();
    return Answer(shown, FindText(shown, offset, 0, type, TextQuery::Before), startOffset,
                  endOffset);
}

QString ReadOnlyTextInterface::textAfterOffset(int offset, QAccessible::TextBoundaryType type,
                                               int* startOffset, int* endOffset) const {
    const QString shown = shownText();
    return Answer(shown, FindText(shown, offset, 0, type, TextQuery::After), startOffset,
                  endOffset);
}

int ReadOnlyTextInterface::characterCount() const {
    return int(shownText().size());
}

// Character boxes are estimated by dividing the text rectangle evenly among the characters. With
// width 100 and 4 characters, offset 1 spans 25 to 50 from the left.
QRect ReadOnlyTextInterface::characterRect(int offset) const {
    const int n = characterCount();
    const QRect area = textRect();
    if (offset < 0 || offset >= n || area.isEmpty())
        return {};
    // The 64-bit product keeps offset × width from overflowing int on long texts.
    const int left = area.left() + int(qint64(offset) * area.width() / n);
    const int right = area.left() + int(qint64(offset + 1) * area.width() / n);
    // When characters outnumber pixels, each box is still at least one pixel wide.
    return QRect(left, area.top(), std::max(right - left, 1), area.height());
}

// This inverts characterRect's even split. At x 60 into a width of 100 with 4 characters, it gives
// offset 2.
int ReadOnlyTextInterface::offsetAtPoint(const QPoint& point) const {
    const QRect area = textRect();
    const int n = characterCount();
    if (!area.contains(point) || n == 0)
        return -1;
    // The result is clamped to a real character, 0 to n - 1.
    return std::clamp(int(qint64(point.x() - area.left()) * n / area.width()), 0, n - 1);
}

QString ReadOnlyTextInterface::attributes(int offset, int* startOffset, int* endOffset) const {
    return WholeRun(shownText(), offset, startOffset, endOffset);
}

// Must come before the box's interface is first asked for.
void ExposeTextBox(QLineEdit* box) {
    Register(box, Exposed::TextBox);
}

// Like ExposeTextBox, this must come before the first query of the view's interface.
void ExposeDocument(DocumentView* view) {
    Register(view, Exposed::Document);
}

void SetTextQuietly(QLineEdit* box, const QString& text) {
    // While this box is the quiet one, its interface is invalid, so Qt sends no events about the
    // new text. The previous quiet box is restored afterwards, which keeps nested calls correct.
    const QLineEdit* before = std::exchange(quietBox, box);
    box->setText(text);
    quietBox = before;
}

}  // namespace platform
