// SPDX-License-Identifier: MIT
#include "platform/view/accessible_menus.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <utility>

#include "platform/model/words.h"
#include "platform/view/modal.h"
#include "platform/view/qt_look.h"

namespace platform {

namespace {

QHash<const QAction*, MenuItemWords>& Words() {
    static QHash<const QAction*, MenuItemWords> words;
    return words;
}

// The menu or menu bar that shows `action`, or nullptr.
QWidget* OwnerOf(const QAction* action) {
    for (QObject* object : action->associatedObjects())
        if (qobject_cast<QMenu*>(object) != nullptr || qobject_cast<QMenuBar*>(object) != nullptr)
            return static_cast<QWidget*>(object);
    return nullptr;
}

// A menu text as it is read: "&New game" is "New game", "Salt && pepper" "Salt & pepper".
QString Plain(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        plain += text[i];
    }
    return plain;
}

// The letter underlined in a menu text, as GTK names it ("n"), or "".
QString Mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text.mid(i + 1, 1).toLower();
    }
    return {};
}

// The letters that reach `action` from the menu bar: "<Alt>g" for a menu of the bar, "<Alt>g:n"
// for an item of it; "" where one of them has none.
QString Sequence(const QAction* action) {
    const QString letter = Mnemonic(action->text());
    const QWidget* owner = OwnerOf(action);
    if (letter.isEmpty() || owner == nullptr)
        return {};
    if (qobject_cast<const QMenuBar*>(owner) != nullptr)
        return "<Alt>" + letter;
    const QString before = Sequence(static_cast<const QMenu*>(owner)->menuAction());
    return before.isEmpty() ? QString() : before + ":" + letter;
}

// Separates the pieces of a menu item's description.
void Add(QString& description, const QString& sentence) {
    if (sentence.isEmpty())
        return;
    if (!description.isEmpty())
        description += u' ';
    description += sentence;
}

// Chooses the item as a click on it does: the menus close, then it runs.
void Trigger(QAction* action) {
    if (!action->isEnabled())
        return;
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    action->trigger();
}

class MenuItemInterface final : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    MenuItemInterface(QWidget* owner, QAction* action) : owner_(owner), action_(action) {}

    bool isValid() const override { return owner_ != nullptr && action_ != nullptr; }
    QObject* object() const override { return action_; }
    QWindow* window() const override {
        return owner_ != nullptr ? owner_->window()->windowHandle() : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(owner_.data());
    }
    int childCount() const override { return isValid() && action_->menu() != nullptr ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && childCount() == 1
                   ? QAccessible::queryAccessibleInterface(action_->menu())
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && childCount() == 1 && child->object() == action_->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* menu = child(0);
        return menu != nullptr && menu->rect().contains(x, y) ? menu : nullptr;
    }

    QRect rect() const override {
        if (!isValid())
            return {};
        QRect place;
        if (auto* bar = qobject_cast<QMenuBar*>(owner_))
            place = bar->actionGeometry(action_);
        else if (auto* menu = qobject_cast<QMenu*>(owner_))
            place = menu->actionGeometry(action_);
        return QRect(owner_->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override {
        return isValid() && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.invisible = !owner_->isVisible() || !action_->isVisible();
        if (auto* menu = qobject_cast<QMenu*>(owner_))
            state.focused = menu->activeAction() == action_;
        else if (auto* bar = qobject_cast<QMenuBar*>(owner_))
            state.focused = bar->activeAction() == action_;
        state.focusable = !action_->isSeparator();
        state.disabled = action_->isSeparator() || !action_->isEnabled();
        state.checkable = action_->isCheckable();
        state.checked = action_->isChecked();
        state.hasPopup = action_->menu() != nullptr;
        return state;
    }
    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        switch (t) {
            case QAccessible::Name:
                return Plain(action_->text());
            case QAccessible::Description:
                return MenuItemDescription(action_);
            case QAccessible::Accelerator:
                return action_->shortcut().toString(QKeySequence::NativeText);
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QStringList actionNames() const override {
        if (!isValid() || action_->isSeparator())
            return {};
        return {action_->menu() != nullptr ? showMenuAction() : pressAction()};
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (!actionNames().contains(name))
            return {};
        const QString binding = MenuItemKeyBinding(action_);
        return binding.isEmpty() ? QStringList() : QStringList{binding};
    }
    // A press waits for the event loop, as a click does: the item may open a window, and the
    // caller hears back at once. It is refused, and says why, while another window keeps the
    // item's window from input, or while the item cannot be chosen.
    void doAction(const QString& name) override {
        if (!actionNames().contains(name))
            return;
        const MenuItemWords words = Words().value(action_);
        const auto say = [&words](const std::string& sentence) {
            if (words.say && !sentence.empty())
                words.say(sentence);
        };
        if (const QWidget* open = ModalWindowBlocking(owner_)) {
            say(RefusedWhileOpen(open));
            return;
        }
        if (!action_->isEnabled()) {
            say(MenuItemDescription(action_).toStdString());
            return;
        }
        if (name == pressAction()) {
            QTimer::singleShot(0, action_, [action = action_] {
                if (action != nullptr)
                    Trigger(action);
            });
            return;
        }
        QMenu* menu = action_->menu();
        if (menu->isVisible())
            menu->hide();
        else if (auto* bar = qobject_cast<QMenuBar*>(owner_))
            bar->setActiveAction(action_);
        else if (auto* parentMenu = qobject_cast<QMenu*>(owner_))
            parentMenu->setActiveAction(action_);
    }

  private:
    QPointer<QWidget> owner_;
    QPointer<QAction> action_;
};

// A menu bar or a menu: its items are its actions, in order.
class MenuInterface final : public QAccessibleWidget {
  public:
    MenuInterface(QWidget* menu, QAccessible::Role role) : QAccessibleWidget(menu, role) {}

    int childCount() const override { return int(widget()->actions().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAction*> actions = widget()->actions();
        return index >= 0 && index < actions.size()
                   ? QAccessible::queryAccessibleInterface(actions[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr
                   ? int(widget()->actions().indexOf(qobject_cast<QAction*>(child->object())))
                   : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAction* action = nullptr;
        const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
        if (auto* menu = qobject_cast<QMenu*>(widget()))
            action = menu->actionAt(at);
        else if (auto* bar = qobject_cast<QMenuBar*>(widget()))
            action = bar->actionAt(at);
        return action != nullptr && !action->isSeparator()
                   ? QAccessible::queryAccessibleInterface(action)
                   : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            if (auto* menu = qobject_cast<QMenu*>(widget()); menu != nullptr)
                return Plain(menu->title());
        return QAccessibleWidget::text(t);
    }
    // A menu of the bar or a submenu lies in the item that opens it; a context menu in the
    // control it is the menu of, not in the application as a window of its own would: a screen
    // reader that took it for another window would say the program's window again when it opens
    // and when it closes.
    QAccessibleInterface* parent() const override {
        if (auto* menu = qobject_cast<QMenu*>(widget()); menu != nullptr) {
            if (OwnerOf(menu->menuAction()) != nullptr)
                return QAccessible::queryAccessibleInterface(menu->menuAction());
            if (QWidget* control = menu->parentWidget())
                return QAccessible::queryAccessibleInterface(control);
        }
        return QAccessibleWidget::parent();
    }
};

// Once a submenu closes (Escape, Left) while the menu it opened from stays open, the focus is
// back on the item that opened it: a screen reader is told so, as Qt does not.
void TellFocusBackFrom(QMenu* submenu) {
    QObject::connect(submenu, &QMenu::aboutToHide, submenu, [submenu] {
        QTimer::singleShot(0, submenu, [submenu] {
            auto* menu = qobject_cast<QMenu*>(OwnerOf(submenu->menuAction()));
            if (menu == nullptr || !menu->isVisible() || submenu->isVisible() ||
                menu->activeAction() != submenu->menuAction() || !QAccessible::isActive())
                return;
            QAccessibleEvent focus(menu, QAccessible::Focus);
            focus.setChild(int(menu->actions().indexOf(submenu->menuAction())));
            QAccessible::updateAccessibility(&focus);
        });
    });
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* action = qobject_cast<QAction*>(object)) {
        QWidget* owner = OwnerOf(action);
        return owner != nullptr ? new MenuItemInterface(owner, action) : nullptr;
    }
    if (auto* menu = qobject_cast<QMenu*>(object)) {
        TellFocusBackFrom(menu);
        return new MenuInterface(menu, QAccessible::PopupMenu);
    }
    if (auto* bar = qobject_cast<QMenuBar*>(object))
        return new MenuInterface(bar, QAccessible::MenuBar);
    return nullptr;
}

}  // namespace

void ExposeMenus() {
    // Installed after QApplication's own factory, so asked first.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

void DescribeMenuItem(QAction* action, MenuItemWords words) {
    Words().insert(action, std::move(words));
    QObject::connect(action, &QObject::destroyed,
                     [action] { Words().remove(static_cast<const QAction*>(action)); });
}

QString MenuItemDescription(const QAction* action) {
    QString description;
    if (action->menu() != nullptr)
        Add(description, ToQString(Tr(words::kSubmenu)));
    if (action->isCheckable() && !action->isChecked())
        Add(description, ToQString(Tr(words::kNotChecked)));
    if (!action->isEnabled() && !action->isSeparator()) {
        Add(description, ToQString(Tr(words::kItemUnavailable)));
        if (const auto it = Words().constFind(action); it != Words().constEnd() && it->unavailable)
            Add(description, ToQString(Tr(it->unavailable())));
    }
    return description;
}

QString GtkAccelerator(const QKeySequence& keys) {
    if (keys.isEmpty())
        return {};
    const QKeyCombination combination = keys[0];
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    QString written;
    if (modifiers & Qt::ControlModifier)
        written += "<Control>";
    if (modifiers & Qt::ShiftModifier)
        written += "<Shift>";
    if (modifiers & Qt::AltModifier)
        written += "<Alt>";
    if (modifiers & Qt::MetaModifier)
        written += "<Super>";
    const int key = combination.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        written += QChar(u'a' + (key - Qt::Key_A));
    else if (key >= Qt::Key_0 && key <= Qt::Key_9)
        written += QChar(u'0' + (key - Qt::Key_0));
    else
        written += QKeySequence(key).toString(QKeySequence::PortableText);
    return written;
}

QString MenuItemKeyBinding(const QAction* action) {
    const QString mnemonic = Mnemonic(action->text());
    const QString sequence = Sequence(action);
    const QString accelerator = GtkAccelerator(action->shortcut());
    if (mnemonic.isEmpty() && sequence.isEmpty() && accelerator.isEmpty())
        return {};
    return mnemonic + ";" + sequence + ";" + accelerator;
}

}  // namespace platform
