// SPDX-License-Identifier: MIT
#include "platform/view/lines_panel.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "platform/model/words.h"
#include "platform/view/accessible_text.h"
#include "platform/view/kept_file.h"
#include "platform/view/qt_look.h"

namespace platform {

namespace {

// Text is kept this far from the edges of its line, across and along.
constexpr int kPadding = 2;

// One line as assistive technology reads it: a list item whose name is the line, and whose
// text can be read by character, word or sentence.
class LineInterface final : public QAccessibleInterface, public ReadOnlyTextInterface {
  public:
    // The panel is held through a QPointer, so once it is destroyed `panel_` is null and every
    // query returns nothing.
    LineInterface(LinesPanel* panel, int row) : panel_(panel), row_(row) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Only the text interface is offered, so the line's text can be read by character, word or
        // sentence.
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : nullptr;
    }
    QString shownText() const override { return isValid() ? panel_->rowText(row_) : QString(); }
    QRect textRect() const override { return rect(); }

    // A row can drop out of range when lines are dropped or cleared; from then on the interface
    // answers as empty.
    bool isValid() const override { return panel_ != nullptr && row_ < panel_->rowCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return panel_ != nullptr ? panel_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(panel_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? panel_->rowText(row_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Assistive technology works in screen coordinates, so the row's rectangle is mapped from the
    // viewport to global ones.
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect row = panel_->rowRect(row_);
        return QRect(panel_->viewport()->mapToGlobal(row.topLeft()), row.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        if (!isValid())
            return state;
        const bool current = panel_->currentRow() == row_;
        state.selected = current;
        state.focused = current && panel_->hasFocus();
        const QRect row = panel_->rowRect(row_);
        state.invisible = !panel_->isVisible();
        // A row scrolled out of the viewport is reported as offscreen rather than invisible;
        // invisible follows only the panel itself.
        state.offscreen = !panel_->viewport()->rect().intersects(row);
        return state;
    }
    int row() const { return row_; }

  private:
    QPointer<LinesPanel> panel_;
    int row_;
};

// The list as assistive technology reads it: one list item a line.
class PanelInterface final : public QAccessibleWidget {
  public:
    explicit PanelInterface(LinesPanel* panel) : QAccessibleWidget(panel, QAccessible::List) {}

    int childCount() const override { return panel()->rowCount(); }
    QAccessibleInterface* child(int index) const override {
        // Children are numbered by row, the same index tellFocus passes with its focus event.
        return index >= 0 && index < panel()->rowCount() ? panel()->lineInterface(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* line = dynamic_cast<const LineInterface*>(child);
        // Only LineInterface objects from this panel carry a row; any other interface gives -1.
        return line != nullptr && line->isValid() ? line->row() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // x and y come in screen coordinates; only the vertical position picks the row, since
        // every row spans the full width.
        const int row = panel()->rowAt(panel()->viewport()->mapFromGlobal(QPoint(x, y)).y());
        return row >= 0 ? panel()->lineInterface(row) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        // Only while the list itself has the keyboard focus is a line the focused child.
        return panel()->hasFocus() && panel()->currentRow() >= 0
                   ? panel()->lineInterface(panel()->currentRow())
                   : nullptr;
    }

  private:
    LinesPanel* panel() const { return static_cast<LinesPanel*>(widget()); }
};

// Returning nullptr for anything but a LinesPanel leaves every other object to Qt's own factories.
QAccessibleInterface* PanelInterfaceFor(const QString&, QObject* object) {
    auto* panel = dynamic_cast<LinesPanel*>(object);
    return panel != nullptr ? new PanelInterface(panel) : nullptr;
}

}  // namespace

LinesPanel::LinesPanel(Lines& lines, Commands commands, QWidget* parent)
    : QAbstractScrollArea(parent), lines_(lines), commands_(std::move(commands)) {
    // The static makes the factory install once per process, however many panels are built.
    static const bool factory = [] {
        QAccessible::installFactory(PanelInterfaceFor);
        return true;
    }();
    (void)factory;
    setAccessibleName(ToQString(commands_.name));
    setObjectName(ToQString(commands_.name));
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The viewport paints the palette's Base colour under the rows, as a list does.
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
}

LinesPanel::~LinesPanel() {
    // Cached line interfaces are deleted before the panel goes, and the listener is removed only
    // if it was added.
    forgetLineInterfaces();
    if (attached_)
        lines_.removeListener(this);
}

int LinesPanel::rowCount() const {
    // A detached panel shows and reports no lines at all, whatever the Lines object holds.
    return attached_ ? int(lines_.size()) : 0;
}

QString LinesPanel::rowText(int row) const {
    return row >= 0 && row < rowCount() ? ToQString(lines_[size_t(row)]) : QString();
}

QRect LinesPanel::rowRect(int row) const {
    // Every row has the same height, the font height plus padding above and below: with a 16-pixel
    // font, 20; row 3 with the scroll bar at 25 starts at y = 35.
    const int height = fontMetrics().height() + 2 * kPadding;
    return {0, row * height - verticalScrollBar()->value(), viewport()->width(), height};
}

int LinesPanel::rowAt(int y) const {
    const int height = fontMetrics().height() + 2 * kPadding;
    const int row = (y + verticalScrollBar()->value()) / height;
    // Integer division truncates toward zero, so y = -5 would give row 0; the y >= 0 check turns
    // it into -1. With y = 10 and the scroll bar at 25, the row is 35 / 20 = 1.
    return y >= 0 && row < rowCount() ? row : -1;
}

QSize LinesPanel::sizeHint() const {
    // Room for a line of about 32 characters beside the scroll bar.
    return {fontMetrics().averageCharWidth() * 32 + 2 * kPadding + 2 * frameWidth() +
                verticalScrollBar()->sizeHint().width(),
            QAbstractScrollArea::sizeHint().height()};
}

void LinesPanel::setVisible(bool visible) {
    // The window asks again after every key: only a change counts.
    if (visible == !isHidden() && visible == attached_)
        return;
    if (!visible) {
        QAbstractScrollArea::setVisible(false);
        attach(false);
        return;
    }
    // Attaching comes first, so that rowCount, and with it the newest row, is the real one.
    attach(true);
    // The newest line is where the keyboard comes in, and in sight.
    current_ = rowCount() - 1;
    QAbstractScrollArea::setVisible(true);
    updateScrollBar();
    scrollToRow(current_);
}

void LinesPanel::attach(bool attached) {
    // Rows mean different lines once attachment changes, so the cached interfaces are dropped.
    if (attached == attached_)
        return;
    forgetLineInterfaces();
    attached_ = attached;
    if (attached)
        lines_.addListener(this);
    else
        lines_.removeListener(this);
    current_ = -1;
    updateScrollBar();
    viewport()->update();
}

void LinesPanel::beforeChange(Lines::Change) {
    QScrollBar* bar = verticalScrollBar();
    // Recorded before the change, while the scroll range still matches the old line count, so
    // afterChange knows whether to follow the newest line.
    atBottom_ = bar->value() == bar->maximum();
}

void LinesPanel::afterChange(Lines::Change change) {
    QScrollBar* bar = verticalScrollBar();
    const int height = fontMetrics().height() + 2 * kPadding;
    switch (change) {
        case Lines::Change::Added:
            updateScrollBar();
            // The focus on the list: the new line becomes the current one, which a screen
            // reader then says.
            if (hasFocus()) {
                // setCurrentRow also scrolls to the new row and tells assistive technology of it.
                setCurrentRow(rowCount() - 1);
                return;
            }
            // The view follows new lines only if it was already at the bottom; a reader scrolled
            // back up stays where they are.
            if (atBottom_)
                bar->setValue(bar->maximum());
            break;
        case Lines::Change::OldestDropped:
            // A line is added next, which brings the scroll bar up to date.
            forgetLineInterfaces();
            // Every row moves up by one, so the current row does too: 5 becomes 4, and 0 stays 0
            // while any line is left.
            current_ = current_ > 0 ? current_ - 1 : (rowCount() > 0 ? 0 : -1);
            // The lines in sight stay where they are.
            if (!atBottom_)
                bar->setValue(bar->value() - height);
            return;
        case Lines::Change::Cleared:
        case Lines::Change::Replaced:
            forgetLineInterfaces();
            // After a clear or a replacement the newest line, if any, is current and in view.
            current_ = rowCount() - 1;
            updateScrollBar();
            bar->setValue(bar->maximum());
            if (hasFocus())
                tellFocus();
            break;
    }
    viewport()->update();
}

void LinesPanel::updateScrollBar() {
    const int height = fontMetrics().height() + 2 * kPadding;
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(height);
    // The range is the total height less what the viewport shows: 10 rows of 20 pixels in a
    // 150-pixel viewport gives 0 to 50. The page step is at least one row.
    bar->setPageStep(std::max(viewport()->height(), height));
    bar->setRange(0, std::max(0, rowCount() * height - viewport()->height()));
}

void LinesPanel::scrollToRow(int row) {
    // Scrolls only as far as needed to bring the whole row into view: with a 150-pixel viewport
    // and the row's bottom at 159, the value grows by 159 + 1 - 150 = 10.
    if (row < 0)
        return;
    const QRect rect = rowRect(row);
    QScrollBar* bar = verticalScrollBar();
    if (rect.top() < 0)
        bar->setValue(bar->value() + rect.top());
    else if (rect.bottom() >= viewport()->height())
        bar->setValue(bar->value() + rect.bottom() + 1 - viewport()->height());
}

void LinesPanel::setCurrentRow(int row) {
    // Clamped to the rows there are, or -1 when there are none, so Up on the first line and Down
    // on the last stay put. The scroll runs even when the row does not change, which brings a row
    // scrolled away back into sight.
    row = rowCount() == 0 ? -1 : std::clamp(row, 0, rowCount() - 1);
    scrollToRow(row);
    if (row == current_)
        return;
    current_ = row;
    viewport()->update();
    if (hasFocus())
        tellFocus();
}

void LinesPanel::tellFocus() {
    // Nothing is sent when no assistive technology is listening; the child index is the row, as
    // PanelInterface numbers them.
    if (current_ < 0 || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(current_);
    QAccessible::updateAccessibility(&focus);
}

QAccessibleInterface* LinesPanel::lineInterface(int row) {
    // One interface per row, cached by its Qt id until forgotten, so assistive technology sees the
    // same object each time it asks for that row.
    if (const auto found = lineInterfaces_.find(row); found != lineInterfaces_.end())
        return QAccessible::accessibleInterface(found->second);
    auto* line = new LineInterface(this, row);
    lineInterfaces_[row] = QAccessible::registerAccessibleInterface(line);
    return line;
}

void LinesPanel::forgetLineInterfaces() {
    // Deleting through QAccessible also removes each interface from Qt's registry, so no stale id
    // is left behind.
    for (const auto& [row, id] : lineInterfaces_) QAccessible::deleteAccessibleInterface(id);
    lineInterfaces_.clear();
}

void LinesPanel::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QPalette& colours = palette();
    const int height = fontMetrics().height() + 2 * kPadding;
    // Painting starts at the first row the scroll value reaches and stops at the first row below
    // the viewport.
    const int first = verticalScrollBar()->value() / height;
    // Colours follow whether the window is active, as the desktop's own lists do.
    const QPalette::ColorGroup group = isActiveWindow() ? QPalette::Active : QPalette::Inactive;
    for (int row = first; row < rowCount(); ++row) {
        const QRect rect = rowRect(row);
        if (rect.top() >= viewport()->height())
            break;
        // The current line stands out while the keys are on the list.
        const bool current = row == current_ && hasFocus();
        if (current)
            painter.fillRect(rect, colours.color(group, QPalette::Highlight));
        painter.setPen(colours.color(group, current ? QPalette::HighlightedText : QPalette::Text));
        const QRect text = rect.adjusted(kPadding, 0, -kPadding, 0);
        // A long line keeps its result in sight.
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(rowText(row), Qt::ElideLeft, text.width()));
        if (current) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect;
            focus.backgroundColor = colours.color(group, QPalette::Highlight);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
}

void LinesPanel::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBar();
}

void LinesPanel::scrollContentsBy(int, int) {
    // Rows are drawn from the scroll value each time, so a scroll only repaints.
    viewport()->update();
}

void LinesPanel::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // Taking the focus with no current line picks the newest one.
    if (current_ < 0 && rowCount() > 0)
        current_ = rowCount() - 1;
    // The line a screen reader now says is the one Enter uses; not where the list only took the
    // focus back from its own menu or another window.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        lineChosen_ = true;
    scrollToRow(current_);
    viewport()->update();
    // After Qt has told of the list itself taking the focus, which it does once this returns:
    // then the line, which a screen reader says last.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            tellFocus();
    });
}

void LinesPanel::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

bool LinesPanel::event(QEvent* event) {
    // Ctrl+C copies the current line, not what the window's Copy copies.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->accept();
        return true;
    }
    return QAbstractScrollArea::event(event);
}

void LinesPanel::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy))
        return copyCurrent();
    // The keys that open a context menu, as the desktop's own lists take them.
    if (event->key() == Qt::Key_Menu ||
        (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        QContextMenuEvent fromKeyboard(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        return contextMenuEvent(&fromKeyboard);
    }
    // Rows per page, at least one: a 150-pixel viewport with 20-pixel rows pages by 7.
    const int page = std::max(1, viewport()->height() / (fontMetrics().height() + 2 * kPadding));
    // The keypad modifier is ignored, so keypad arrows, Home, End and Enter work as the main ones
    // do.
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        const auto choose = [this](int row) {
            lineChosen_ = true;
            setCurrentRow(row);
        };
        switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                return useCurrent();
            case Qt::Key_Up:
                return choose(current_ - 1);
            case Qt::Key_Down:
                return choose(current_ + 1);
            case Qt::Key_PageUp:
                return choose(current_ - page);
            case Qt::Key_PageDown:
                return choose(current_ + page);
            case Qt::Key_Home:
                return choose(0);
            case Qt::Key_End:
                return choose(rowCount() - 1);
            default:
                break;
        }
    }
    // Keys not handled above go to the scroll area, which scrolls without moving the current line.
    QAbstractScrollArea::keyPressEvent(event);
}

void LinesPanel::mousePressEvent(QMouseEvent* event) {
    // Only a press on a row changes the current line; a press below the last row keeps it.
    if (const int row = rowAt(event->position().toPoint().y()); row >= 0) {
        lineChosen_ = true;
        setCurrentRow(row);
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void LinesPanel::mouseDoubleClickEvent(QMouseEvent* event) {
    const int row = rowAt(event->position().toPoint().y());
    // Only a left double click on a row, and only where a `use` command exists, uses the line;
    // anything else goes on as usual.
    if (event->button() == Qt::LeftButton && row >= 0 && commands_.use) {
        lineChosen_ = true;
        setCurrentRow(row);
        commands_.use(size_t(row));
        return;
    }
    QAbstractScrollArea::mouseDoubleClickEvent(event);
}

void LinesPanel::useCurrent() {
    // With no current line, or no `use` command, Enter does nothing.
    if (current_ >= 0 && commands_.use)
        commands_.use(size_t(current_));
}

void LinesPanel::copyCurrent() {
    if (current_ >= 0)
        QApplication::clipboard()->setText(rowText(current_));
}

void LinesPanel::copyAll() {
    // Copies every line, the same text saveTo writes.
    QApplication::clipboard()->setText(ToQString(lines_.text()));
}

std::unique_ptr<QMenu> LinesPanel::contextMenu() {
    auto menu = std::make_unique<QMenu>(this);
    QAction* copy =
        menu->addAction(ToQString(Tr(words::kCopyLine)), this, [this] { copyCurrent(); });
    // The shortcut is only shown in the menu; Ctrl+C itself is handled in keyPressEvent.
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(current_ >= 0);
    QAction* all = menu->addAction(ToQString(Tr(words::kCopyAll)), this, [this] { copyAll(); });
    QAction* clear = menu->addAction(ToQString(Tr(words::kClearLines)), this, [this] {
        if (commands_.clear)
            commands_.clear();
    });
    QAction* save = menu->addAction(ToQString(Tr(words::kSaveLinesAs)), this, [this] { saveAs(); });
    // Copy All, Clear and Save As need at least one line; Copy Line needs a current one.
    for (QAction* action : {all, clear, save}) action->setEnabled(!lines_.empty());
    return menu;
}

void LinesPanel::contextMenuEvent(QContextMenuEvent* event) {
    std::unique_ptr<QMenu> menu = contextMenu();
    QPoint at = event->globalPos();
    // From the keyboard: at the current line, not wherever the mouse happens to be, with its
    // first item chosen as in a menu bar's menus, so that a screen reader says where it is.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        // From the keyboard the menu opens under the current line, or at the viewport's top left
        // when there is none.
        at = viewport()->mapToGlobal(current_ >= 0 ? rowRect(current_).bottomLeft() : QPoint(0, 0));
        const QList<QAction*> items = menu->actions();
        const auto first = std::find_if(items.begin(), items.end(),
                                        [](const QAction* item) { return item->isEnabled(); });
        if (first != items.end())
            QTimer::singleShot(0, menu.get(), [shown = menu.get(), item = *first] {
                shown->setActiveAction(item);
            });
    }
    // exec blocks until the menu closes; the unique_ptr then deletes it.
    menu->exec(at);
}

QString LinesPanel::SaveFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder where the system names no Documents folder or it does not
    // exist.
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

void LinesPanel::saveAs() {
    const QString path =
        QFileDialog::getSaveFileName(this, ToQString(Tr(commands_.saveTitle)),
                                     QDir(SaveFolder()).filePath(ToQString(commands_.fileName)),
                                     ToQString(Tr(words::kTextFileFilter)));
    // The dialog returns an empty path when cancelled, and nothing is written.
    if (!path.isEmpty())
        saveTo(path);
}

bool LinesPanel::saveTo(const QString& path) {
    const Written written = WriteWholeFile(path, QByteArray::fromStdString(lines_.text()));
    // On failure the message, where a message command is set, names the path and the reason
    // WriteWholeFile gave; any older file at that path is left as it was.
    if (!written && commands_.message)
        commands_.message(FillIn(commands_.notSaved,
                                 {{"path", path.toStdString()}, {"reason", written.failure}}));
    return written.done();
}

}  // namespace platform
