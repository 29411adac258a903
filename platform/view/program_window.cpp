// SPDX-License-Identifier: MIT
#include "platform/view/program_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <map>
#include <utility>

#include "platform/view/form_window.h"
#include "platform/view/qt_look.h"

namespace platform {

namespace {

QList<QKeySequence> StandardShortcuts(StandardKey key) {
    switch (key) {
        case StandardKey::New:
            return QKeySequence::keyBindings(QKeySequence::New);
        case StandardKey::Undo:
            return QKeySequence::keyBindings(QKeySequence::Undo);
        case StandardKey::Quit:
            return QKeySequence::keyBindings(QKeySequence::Quit);
        case StandardKey::HelpContents:
            return QKeySequence::keyBindings(QKeySequence::HelpContents);
        case StandardKey::Copy:
            return QKeySequence::keyBindings(QKeySequence::Copy);
        case StandardKey::Paste:
            return QKeySequence::keyBindings(QKeySequence::Paste);
        case StandardKey::ZoomIn:
            return QKeySequence::keyBindings(QKeySequence::ZoomIn);
        case StandardKey::ZoomOut:
            return QKeySequence::keyBindings(QKeySequence::ZoomOut);
        case StandardKey::None:
            break;
    }
    return {};
}

// The desktop's own keys for the item first, then its explicit ones that the desktop's lack:
// a theme may give a standard key no binding at all (Quit under some key schemes).
QList<QKeySequence> Shortcuts(const MenuItem& item) {
    QList<QKeySequence> keys = StandardShortcuts(item.standardKey);
    for (const QKeySequence& key :
         QKeySequence::listFromString(ToQString(item.keys), QKeySequence::PortableText))
        if (!key.isEmpty() && !keys.contains(key))
            keys.append(key);
    return keys;
}

// A document's window: its text, read line by line with the caret keys (which a screen reader
// follows), its buttons and Close; Escape closes it too.
class DocumentWindow final : public QDialog {
  public:
    DocumentWindow(const Document& document, QWidget* parent) : QDialog(parent) {
        setWindowTitle(ToQString(document.title));
        auto* layout = new QVBoxLayout(this);
        text_ = new QPlainTextEdit(this);
        text_->setReadOnly(true);
        text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        text_->setTabChangesFocus(true);
        text_->setAccessibleName(ToQString(document.title));
        text_->setPlainText(ToQString(document.text));
        // Room for lines of about 64 characters, and 20 of them.
        const QFontMetrics metrics(text_->font());
        text_->setMinimumSize(metrics.averageCharWidth() * 64 + metrics.height(),
                              metrics.lineSpacing() * 20);
        layout->addWidget(text_);

        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
        for (const Document::Button& b : document.buttons) {
            QPushButton* button =
                buttons->addButton(ToQString(b.text), QDialogButtonBox::ActionRole);
            button->setAutoDefault(false);
            connect(button, &QPushButton::clicked, this, [this, press = b.press] {
                const QString text = ToQString(press());
                if (text != text_->toPlainText()) {
                    text_->setPlainText(text);
                    text_->setFocus(
                        Qt::OtherFocusReason);  // where the reader hears what it says now
                }
            });
        }
        // Enter in the text closes the window rather than pressing another button.
        buttons->button(QDialogButtonBox::Close)->setDefault(true);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
        text_->setFocus(Qt::OtherFocusReason);
    }

  private:
    QPlainTextEdit* text_;
};

QWidget* DialogParent(QWidget* window) {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : window;
}

}  // namespace

ProgramWindow::ProgramWindow(Form& form, std::vector<Menu> menus, Zoom* zoom, QWidget* parent)
    : QMainWindow(parent), form_(form), menus_(std::move(menus)), zoom_(zoom) {
    if (zoom_ != nullptr)
        AddZoomItems(menus_, *zoom_);
    setWindowTitle(ToQString(form_.caption()));
    auto* central = new QWidget(this);
    layout_ = new QBoxLayout(QBoxLayout::TopToBottom, central);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    formWindow_ = new FormWindow(form_, central);
    if (zoom_ != nullptr) {
        formWindow_->setZoom(zoom_->factor());
        zoom_->onChange([this] { formWindow_->setZoom(zoom_->factor()); });
    }
    layout_->addWidget(formWindow_, 0, Qt::AlignLeft | Qt::AlignTop);
    setCentralWidget(central);
    // The window takes the size of the menu bar and what lies below it, and keeps it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    form_.setMessageSink(formWindow_);
    form_.setDialogSink(this);
    form_.setAfterInput([this] {
        refresh();
        for (const auto& work : afterInput_) work();
    });

    for (const Menu& menu : menus_) buildMenu(menuBar()->addMenu(ToQString(menu.text)), menu.items);
    auto* f10 = new QAction(this);
    f10->setShortcut(Qt::Key_F10);
    connect(f10, &QAction::triggered, this, [this] { openFirstMenu(); });
    addAction(f10);
    refresh();
    formWindow_->installEventFilter(this);
}

ProgramWindow::~ProgramWindow() {
    if (zoom_ != nullptr)
        zoom_->onChange({});
    if (form_.dialogSink() == this)
        form_.setDialogSink(nullptr);
    form_.setAfterInput({});
}

void ProgramWindow::buildMenu(QMenu* menu, const std::vector<MenuItem>& items) {
    connect(menu, &QMenu::aboutToShow, this, [this] { refresh(); });
    std::map<std::string, QActionGroup*> groups;
    for (const MenuItem& item : items) {
        if (item.separator) {
            menu->addSeparator();
            continue;
        }
        if (!item.items.empty()) {
            QMenu* submenu = menu->addMenu(ToQString(item.text));
            buildMenu(submenu, item.items);
            actions_.emplace_back(submenu->menuAction(), &item);
            continue;
        }
        QAction* action = menu->addAction(ToQString(item.text));
        action->setShortcuts(Shortcuts(item));
        if (item.checked) {
            action->setCheckable(true);
            if (!item.group.empty()) {
                QActionGroup*& group = groups[item.group];
                if (group == nullptr)
                    group = new QActionGroup(menu);
                group->addAction(action);
            }
        }
        connect(action, &QAction::triggered, this, [this, &item] { choose(item); });
        actions_.emplace_back(action, &item);
    }
}

void ProgramWindow::choose(const MenuItem& item) {
    if (!IsEnabled(item)) {
        refresh();
        return;
    }
    if (item.closesWindow) {
        close();
        return;
    }
    if (!item.presses.empty())
        formWindow_->press(item.presses);
    if (item.copies)
        QApplication::clipboard()->setText(ToQString(item.copies()));
    if (!item.pastes.empty() && formWindow_->paste(item.pastes) && item.news)
        formWindow_->say(item.news());
    if (item.action) {
        item.action();
        formWindow_->say(item.news ? item.news() : std::string());
        formWindow_->sync();
    }
    refresh();
}

void ProgramWindow::openFirstMenu() {
    // menuBar() would make one: a program without menus has none.
    auto* bar = qobject_cast<QMenuBar*>(menuWidget());
    if (bar != nullptr && !bar->actions().isEmpty())
        bar->setActiveAction(bar->actions().first());
}

void ProgramWindow::refresh() {
    for (const auto& [action, item] : actions_) {
        action->setEnabled(IsEnabled(*item));
        if (item->checked && item->items.empty())
            action->setChecked(item->checked());
    }
    if (panel_ != nullptr && panelShown_)
        panel_->setVisible(panelShown_());
}

void ProgramWindow::setPanel(QWidget* panel, PanelPlace place, std::function<bool()> shown,
                             std::function<bool()> keepsEnter) {
    if (panel_ != nullptr)
        layout_->removeWidget(panel_);
    panel_ = panel;
    panelShown_ = std::move(shown);
    layout_->setDirection(place == PanelPlace::Beside ? QBoxLayout::LeftToRight
                                                      : QBoxLayout::TopToBottom);
    if (panel_ != nullptr) {
        panel_->setParent(centralWidget());
        layout_->addWidget(panel_);
        // Keys typed there press the form's keys as anywhere in the window; Enter stays the
        // panel's own while it keeps it, as in any list.
        formWindow_->pressKeysIn(panel_, {"Enter"}, std::move(keepsEnter));
        panel_->setVisible(!panelShown_ || panelShown_());
    }
}

void ProgramWindow::whenOpened(std::function<void()> work) {
    if (opened_)
        QTimer::singleShot(0, this, std::move(work));
    else
        whenOpened_.push_back(std::move(work));
}

bool ProgramWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == formWindow_ && event->type() == QEvent::Paint && !opened_) {
        opened_ = true;
        formWindow_->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            for (auto& work : std::exchange(whenOpened_, {})) work();
        });
    }
    return QMainWindow::eventFilter(watched, event);
}

QAction* ProgramWindow::action(std::initializer_list<std::string_view> path) {
    const MenuItem* item = FindItem(menus_, path);
    for (const auto& [action, of] : actions_)
        if (of == item)
            return action;
    return nullptr;
}

void ProgramWindow::showDocument(const Document& document) {
    formWindow_->sync();
    DocumentWindow window(document, DialogParent(this));
    window.exec();
}

bool ProgramWindow::ask(const Question& question) {
    formWindow_->sync();
    QMessageBox box(question.destructive ? QMessageBox::Warning : QMessageBox::Question,
                    ToQString(question.title), ToQString(question.text), QMessageBox::NoButton,
                    DialogParent(this));
    QPushButton* yes = box.addButton(ToQString(question.yes), QMessageBox::AcceptRole);
    QPushButton* no =
        box.addButton(question.no.empty() ? QStringLiteral("&Cancel") : ToQString(question.no),
                      QMessageBox::RejectRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

}  // namespace platform
