// SPDX-License-Identifier: MIT
#include "platform/view/lines_panel.h"

#include <QAbstractListModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QSaveFile>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>

#include <utility>

namespace platform {

namespace {

QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// The lines as a list model, while the list is shown; hidden, it holds no rows and follows
// nothing.
class LinesModel final : public QAbstractListModel, public Lines::Listener {
  public:
    LinesModel(Lines& lines, std::function<void()> added)
        : lines_(lines), added_(std::move(added)) {}
    ~LinesModel() override {
        if (attached_)
            lines_.removeListener(this);
    }

    void attach(bool attached) {
        if (attached == attached_)
            return;
        beginResetModel();
        attached_ = attached;
        if (attached)
            lines_.addListener(this);
        else
            lines_.removeListener(this);
        endResetModel();
    }

    bool attached() const { return attached_; }

    int rowCount(const QModelIndex& parent = {}) const override {
        return attached_ && !parent.isValid() ? int(lines_.size()) : 0;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount() ||
            (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
            return {};
        return ToQString(lines_[size_t(index.row())]);
    }

    void beforeChange(Lines::Change change) override {
        switch (change) {
            case Lines::Change::Added:
                beginInsertRows({}, int(lines_.size()), int(lines_.size()));
                break;
            case Lines::Change::OldestDropped:
                beginRemoveRows({}, 0, 0);
                break;
            case Lines::Change::Cleared:
            case Lines::Change::Replaced:
                beginResetModel();
                break;
        }
    }

    void afterChange(Lines::Change change) override {
        switch (change) {
            case Lines::Change::Added:
                endInsertRows();
                added_();
                break;
            case Lines::Change::OldestDropped:
                endRemoveRows();
                break;
            case Lines::Change::Cleared:
            case Lines::Change::Replaced:
                endResetModel();
                break;
        }
    }

  private:
    Lines& lines_;
    std::function<void()> added_;
    bool attached_ = false;
};

LinesPanel::LinesPanel(Lines& lines, Commands commands, QWidget* parent)
    : QListView(parent),
      lines_(lines),
      commands_(std::move(commands)),
      model_(std::make_unique<LinesModel>(lines, [this] { lineAdded(); })) {
    setModel(model_.get());
    setAccessibleName(ToQString(commands_.name));
    setObjectName(ToQString(commands_.name));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A long line keeps its result in sight.
    setTextElideMode(Qt::ElideLeft);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid() && commands_.use)
            commands_.use(size_t(index.row()));
    });
}

LinesPanel::~LinesPanel() {
    // The model leaves the lines before the view lets go of it.
    model_->attach(false);
}

QSize LinesPanel::sizeHint() const {
    // Room for a line of about 32 characters beside the scroll bar.
    const int width = fontMetrics().averageCharWidth() * 32 + 2 * frameWidth() +
                      verticalScrollBar()->sizeHint().width();
    return {width, QListView::sizeHint().height()};
}

void LinesPanel::setVisible(bool visible) {
    // The window asks again after every key: only a change counts.
    if (visible == !isHidden() && visible == model_->attached())
        return;
    if (!visible) {
        QListView::setVisible(false);
        model_->attach(false);
        return;
    }
    model_->attach(true);
    // The newest line is where the keyboard comes in; it is selected once the keys move.
    if (!lines_.empty())
        selectionModel()->setCurrentIndex(model_->index(int(lines_.size()) - 1),
                                          QItemSelectionModel::NoUpdate);
    QListView::setVisible(true);
    scrollToBottom();
}

// Once the key that wrote them is done, and once for any number of lines: the list lays out
// all its lines again to scroll to one.
void LinesPanel::lineAdded() {
    if (followPending_)
        return;
    followPending_ = true;
    QTimer::singleShot(0, this, [this] { followNewest(); });
}

void LinesPanel::followNewest() {
    followPending_ = false;
    if (!model_->attached() || lines_.empty())
        return;
    // The focus on the list: the newest line becomes the current one, which a screen reader
    // says.
    if (hasFocus())
        setCurrentIndex(model_->index(int(lines_.size()) - 1));
    else
        scrollToBottom();
}

void LinesPanel::useCurrent() {
    if (currentIndex().isValid() && commands_.use)
        commands_.use(size_t(currentIndex().row()));
}

void LinesPanel::copyCurrent() {
    if (currentIndex().isValid())
        QApplication::clipboard()->setText(ToQString(lines_[size_t(currentIndex().row())]));
}

void LinesPanel::copyAll() {
    QApplication::clipboard()->setText(ToQString(lines_.text()));
}

bool LinesPanel::event(QEvent* event) {
    // Ctrl+C copies the current line, not what the window's Copy copies.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->accept();
        return true;
    }
    return QListView::event(event);
}

void LinesPanel::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy))
        return copyCurrent();
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
        return useCurrent();
    QListView::keyPressEvent(event);
}

std::unique_ptr<QMenu> LinesPanel::contextMenu() {
    auto menu = std::make_unique<QMenu>(this);
    QAction* copy = menu->addAction(tr("&Copy line"), this, [this] { copyCurrent(); });
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(currentIndex().isValid());
    QAction* all = menu->addAction(tr("Copy &all"), this, [this] { copyAll(); });
    QAction* clear = menu->addAction(tr("C&lear"), this, [this] {
        if (commands_.clear)
            commands_.clear();
    });
    QAction* save = menu->addAction(tr("&Save as\u2026"), this, [this] { saveAs(); });
    for (QAction* action : {all, clear, save}) action->setEnabled(!lines_.empty());
    return menu;
}

void LinesPanel::contextMenuEvent(QContextMenuEvent* event) {
    std::unique_ptr<QMenu> menu = contextMenu();
    QPoint at = event->globalPos();
    // From the keyboard: at the current line, not wherever the mouse happens to be.
    if (event->reason() == QContextMenuEvent::Keyboard)
        at = viewport()->mapToGlobal(
            currentIndex().isValid() ? visualRect(currentIndex()).bottomLeft() : QPoint(0, 0));
    menu->exec(at);
}

void LinesPanel::saveAs() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save the %1").arg(ToQString(commands_.what)),
        QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(ToQString(commands_.fileName)),
        tr("Text files (*.txt);;All files (*)"));
    if (!path.isEmpty())
        saveTo(path);
}

bool LinesPanel::saveTo(const QString& path) {
    // Written beside the file and put in its place only once whole: a failure leaves an older
    // file as it was.
    QSaveFile file(path);
    const QByteArray bytes = QByteArray::fromStdString(lines_.text());
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (commands_.message)
        commands_.message("The " + commands_.what + " could not be saved to " + path.toStdString() +
                          ": " + file.errorString().toStdString() + ".");
    return false;
}

}  // namespace platform
