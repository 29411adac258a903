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
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <map>
#include <utility>

#include "platform/model/words.h"
#include "platform/view/accessible_menus.h"
#include "platform/view/document_view.h"
#include "platform/view/form_window.h"
#include "platform/view/modal.h"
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

QWidget* DialogParent(QWidget* window) {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : window;
}

// The menus' style: the desktop's, but an item that cannot be chosen now can be gone to with
// the keyboard, so that a screen reader says it and why it is unavailable; it still does
// nothing when chosen.
class MenuStyle final : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == QStyle::SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// Why a submenu none of whose items can be chosen is unavailable: its own words, or its first
// item's.
std::function<std::string()> WhySubmenuIsUnavailable(const MenuItem& item) {
    if (item.unavailable)
        return item.unavailable;
    for (const MenuItem& inside : item.items)
        if (inside.unavailable)
            return inside.unavailable;
    return {};
}

bool CanChooseAny(const std::vector<MenuItem>& items) {
    return std::any_of(items.begin(), items.end(),
                       [](const MenuItem& item) { return !item.separator && IsEnabled(item); });
}

// The width the menu bar needs to show every menu's title: a title it has no room for goes
// behind its "more" button, where nobody looks for a menu.
int MenuBarNeeds(const QMenuBar& bar) {
    int right = 0;
    for (QAction* menu : bar.actions())
        if (menu->isVisible())
            right = std::max(right, bar.actionGeometry(menu).right() + 1);
    if (right == 0)
        return 0;
    const QStyle* style = bar.style();
    return right + style->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, &bar) +
           style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, &bar);
}

// What lies below the menu bar: the form, and a panel beside or below it. It is as wide as the
// form, or as the menu bar where the titles need more (a language's longer words, a roomier
// style); the form then stands in its middle.
class BelowMenus final : public QWidget {
  public:
    explicit BelowMenus(QMainWindow* window) : QWidget(window), window_(window) {}

    QSize sizeHint() const override { return widened(QWidget::sizeHint()); }
    QSize minimumSizeHint() const override { return widened(QWidget::minimumSizeHint()); }

  private:
    QSize widened(QSize size) const {
        // menuBar() would make one: a program without menus has none.
        if (const auto* bar = qobject_cast<const QMenuBar*>(window_->menuWidget()))
            size.setWidth(std::max(size.width(), MenuBarNeeds(*bar)));
        return size;
    }

    QMainWindow* window_;
};

}  // namespace

ProgramWindow::ProgramWindow(Form& form, std::vector<Menu> menus, Zoom* zoom, QWidget* parent)
    : QMainWindow(parent), form_(form), menus_(std::move(menus)), zoom_(zoom) {
    if (zoom_ != nullptr)
        AddZoomItems(menus_, *zoom_);
    ExposeMenus();  // before anything makes Qt describe a menu
    menuStyle_ = new MenuStyle;
    menuStyle_->setParent(this);
    setWindowTitle(ToQString(Tr(form_.caption())));
    auto* central = new BelowMenus(this);
    layout_ = new QBoxLayout(QBoxLayout::TopToBottom, central);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    formWindow_ = new FormWindow(form_, central);
    if (zoom_ != nullptr) {
        formWindow_->setZoom(zoom_->factor());
        zoom_->onChange([this] { formWindow_->setZoom(zoom_->factor()); });
    }
    layout_->addWidget(formWindow_, 0, Qt::AlignHCenter | Qt::AlignTop);
    setCentralWidget(central);
    // The window takes the size of the menu bar and what lies below it, and keeps it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    form_.setMessageSink(formWindow_);
    form_.setDialogSink(this);
    form_.setAfterInput([this] {
        refresh();
        for (const auto& work : afterInput_) work();
    });

    for (const Menu& menu : menus_) {
        QMenu* opened = menuBar()->addMenu(ToQString(Tr(menu.text)));
        buildMenu(opened, menu.items);
        describe(opened->menuAction(), {});
        sayWhenSwitchedTo(opened);
    }
    if (!menus_.empty())
        menuBar()->installEventFilter(this);
    auto* f10 = new QAction(this);
    f10->setShortcut(Qt::Key_F10);
    connect(f10, &QAction::triggered, this, [this] { openFirstMenu(); });
    addAction(f10);
    refresh();
    formWindow_->installEventFilter(this);
}

ProgramWindow::ProgramWindow(Program& program, bool zoomed, QWidget* parent)
    : ProgramWindow(program.form(), program.menus(), zoomed ? &program.zoom() : nullptr, parent) {
    whenOpened([&program] { program.Opened(); });
}

ProgramWindow::~ProgramWindow() {
    if (zoom_ != nullptr)
        zoom_->onChange({});
    if (form_.dialogSink() == this)
        form_.setDialogSink(nullptr);
    form_.setAfterInput({});
}

void ProgramWindow::buildMenu(QMenu* menu, const std::vector<MenuItem>& items) {
    menu->setStyle(menuStyle_);
    connect(menu, &QMenu::aboutToShow, this, [this] { refresh(); });
    connect(menu, &QMenu::aboutToHide, this, [this] {
        menuJustClosed_ = true;
        QTimer::singleShot(0, this, [this] { menuJustClosed_ = false; });
    });
    std::map<std::string, QActionGroup*> groups;
    for (const MenuItem& item : items) {
        if (item.separator) {
            menu->addSeparator();
            continue;
        }
        if (!item.items.empty()) {
            QMenu* submenu = menu->addMenu(ToQString(Tr(item.text)));
            buildMenu(submenu, item.items);
            actions_.emplace_back(submenu->menuAction(), &item);
            describe(submenu->menuAction(), WhySubmenuIsUnavailable(item));
            continue;
        }
        QAction* action = menu->addAction(ToQString(Tr(item.text)));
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
        describe(action, item.unavailable);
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
    // Chosen in a menu, a paste into the box with the focus is read when the focus comes back.
    if (!item.pastes.empty() && formWindow_->paste(item.pastes, menuJustClosed_) && item.news)
        formWindow_->say(item.news());
    if (item.action) {
        item.action();
        takeFocus(item);
        formWindow_->say(item.news ? item.news() : std::string());
        formWindow_->sync();
    } else {
        takeFocus(item);
    }
    refresh();
}

void ProgramWindow::takeFocus(const MenuItem& item) {
    if (item.focuses.empty())
        return;
    if (QWidget* control = formWindow_->widget(item.focuses, item.focusesIndex))
        control->setFocus(Qt::OtherFocusReason);
}

void ProgramWindow::describe(QAction* action, std::function<std::string()> unavailable) {
    DescribeMenuItem(
        action, {.unavailable = std::move(unavailable), .say = [this](const std::string& words) {
                     formWindow_->say(words);
                 }});
}

// Right and Left in an open menu open the next menu of the bar and choose its first item, which
// a screen reader says; that the menu changed it does not say, so the window does.
void ProgramWindow::sayWhenSwitchedTo(QMenu* menu) {
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        bool switched = menuJustClosed_;
        for (QAction* other : menuBar()->actions())
            switched = switched || (other->menu() != nullptr && other->menu() != menu &&
                                    other->menu()->isVisible());
        if (switched) {
            formWindow_->say(
                FillIn(words::kMenuSwitchedTo, {{"menu", PlainText(menu->title().toStdString())}}));
        }
    });
}

void ProgramWindow::openFirstMenu() {
    // menuBar() would make one: a program without menus has none.
    auto* bar = qobject_cast<QMenuBar*>(menuWidget());
    if (bar != nullptr && !bar->actions().isEmpty())
        bar->setActiveAction(bar->actions().first());
}

void ProgramWindow::refresh() {
    for (const auto& [action, item] : actions_) {
        // A submenu none of whose items can be chosen cannot be opened, and says why.
        action->setEnabled(IsEnabled(*item) && (item->items.empty() || CanChooseAny(item->items)));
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
    // What the menu bar needs changes with its font and style, which the desktop may change.
    if (watched == menuWidget() &&
        (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
         event->type() == QEvent::ActionChanged))
        centralWidget()->updateGeometry();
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

// Documents and questions open without a loop of their own (open(), not exec()): the press or
// menu command that opens one returns at once. A document opens only while no other window keeps
// the program's window from input; a question opens over the window it is asked from.
void ProgramWindow::showDocument(const Document& document) {
    formWindow_->sync();
    if (const QWidget* open = ModalWindowBlocking(this)) {
        formWindow_->say(RefusedWhileOpen(open));
        return;
    }
    auto* window = new DocumentWindow(document, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
}

void ProgramWindow::showAbout(const AboutBox& about) {
    formWindow_->sync();
    if (const QWidget* open = ModalWindowBlocking(this)) {
        formWindow_->say(RefusedWhileOpen(open));
        return;
    }
    auto* window = new AboutWindow(about, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
}

void ProgramWindow::ask(const Question& question, std::function<void(bool yes)> answered) {
    formWindow_->sync();
    auto* box = new QMessageBox(question.destructive ? QMessageBox::Warning : QMessageBox::Question,
                                ToQString(Tr(question.title)), ToQString(Tr(question.text)),
                                QMessageBox::NoButton, DialogParent(this));
    QPushButton* yes = box->addButton(ToQString(Tr(question.yes)), QMessageBox::AcceptRole);
    QPushButton* no = box->addButton(
        ToQString(Tr(question.no.empty() ? std::string(words::kCancel) : question.no)),
        QMessageBox::RejectRole);
    box->setDefaultButton(no);
    box->setEscapeButton(no);
    connect(box, &QDialog::finished, this, [box, yes, answered = std::move(answered)] {
        box->deleteLater();
        if (answered)
            answered(box->clickedButton() == yes);
    });
    box->open();
}

}  // namespace platform
