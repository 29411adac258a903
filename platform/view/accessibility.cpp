// SPDX-License-Identifier: MIT
#include "platform/view/accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QTimer>

#include "platform/model/form.h"
#include "platform/view/modal.h"

namespace platform {

namespace {

struct Exposed {
    QAccessible::Role role;
    std::function<void()> press;
    bool unavailable = false;
};

// The widgets ExposeControl was told about; each leaves when it is destroyed.
QHash<const QObject*, Exposed>& Registry() {
    static QHash<const QObject*, Exposed> registry;
    return registry;
}

class ControlInterface final : public QAccessibleWidget {
  public:
    ControlInterface(QWidget* widget, Exposed exposed)
        : QAccessibleWidget(widget, exposed.role), press_(std::move(exposed.press)) {}

    bool unavailable() const { return IsUnavailable(widget()); }

    QString text(QAccessible::Text t) const override {
        // Without an accessible name a control is called what it shows.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (const auto* label = qobject_cast<const QLabel*>(widget()))
                return label->text();
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget()))
                return button->text();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget());
            button != nullptr && button->isCheckable()) {
            state.checkable = true;
            state.checked = button->isChecked();
        }
        return state;
    }

    // A press is offered, and AT-SPI reports it done, only while the model takes it: never on a
    // control that is disabled or unavailable, nor while a message box blocks the window.
    QStringList actionNames() const override {
        QStringList names;
        if (press_ && widget()->isEnabled() && !unavailable() && !BlockedByModalWindow(widget())) {
            names << pressAction();
            if (state().checkable)
                names << toggleAction();
        }
        return names + QAccessibleWidget::actionNames();
    }

    // Pressing goes to the model like a click, which a disabled control refuses. Like a
    // click it waits for the event loop, so that the caller hears back at once while the click
    // may open a message box; and like a click it is refused while a message box blocks the
    // window.
    void doAction(const QString& action) override {
        if (!press_ || (action != pressAction() && action != toggleAction()))
            return QAccessibleWidget::doAction(action);
        if (!BlockedByModalWindow(widget()))
            QTimer::singleShot(0, widget(), press_);
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        if (press_ && widget()->focusPolicy() != Qt::NoFocus &&
            (action == pressAction() || action == toggleAction()))
            return {QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

  private:
    std::function<void()> press_;
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    const auto it = Registry().constFind(object);
    if (it == Registry().cend())
        return nullptr;
    return new ControlInterface(static_cast<QWidget*>(object), *it);
}

// Puts the widget in the registry, so that assistive technology sees it as `exposed` says.
void Register(QWidget* widget, Exposed exposed) {
    // Installed after QApplication's own factory, so asked first.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
    Registry().insert(widget, std::move(exposed));
    QObject::connect(widget, &QObject::destroyed,
                     [](QObject* object) { Registry().remove(object); });
}

}  // namespace

std::optional<QAccessible::Role> AccessibleRole(const ControlRow& control, bool answersClick) {
    switch (control.kind) {
        case Kind::OptionButton:
            return QAccessible::RadioButton;
        case Kind::CheckBox:
            return QAccessible::CheckBox;
        case Kind::Label:
        case Kind::PictureBox:
            if (control.statusLine)
                return QAccessible::Notification;
            if (answersClick)
                return QAccessible::Button;
            return std::nullopt;
        case Kind::CommandButton:
            // Qt's own presses a button by an animated click, which takes presses that come
            // within 100 ms of each other for one.
            return QAccessible::Button;
        case Kind::TextBox:
        case Kind::Line:
            break;
    }
    return std::nullopt;
}

void ExposeControl(QWidget* widget, const ControlRow& control, bool answersClick,
                   std::function<void()> click) {
    const std::optional<QAccessible::Role> role = AccessibleRole(control, answersClick);
    if (!role)
        return;
    const bool pressable = answersClick || control.kind == Kind::OptionButton ||
                           control.kind == Kind::CheckBox || control.kind == Kind::CommandButton;
    Register(widget, {*role, pressable ? std::move(click) : std::function<void()>()});
}

void AnnounceStatus(QWidget* widget) {
    if (!QAccessible::isActive() || !Registry().contains(widget))
        return;
    QAccessibleEvent shown(widget, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void SetUnavailable(QWidget* widget, bool unavailable) {
    if (const auto it = Registry().find(widget); it != Registry().end())
        it->unavailable = unavailable;
}

bool IsUnavailable(const QWidget* widget) {
    const auto it = Registry().constFind(widget);
    return it != Registry().cend() && it->unavailable;
}

std::string FocusableDescription(std::string description, bool unavailable) {
    if (!unavailable)
        return description;
    return description.empty() ? "unavailable" : description + ", unavailable";
}

Announcer::Announcer(QWidget* window) {
    // Labels of one transparent pixel that show nothing and take no click: screen readers pass
    // over controls that are hidden, so they stay shown.
    for (QLabel*& line : lines_) {
        line = new QLabel(window);
        line->setObjectName("announcement");
        line->setGeometry(0, 0, 1, 1);
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->setFocusPolicy(Qt::NoFocus);
        line->lower();
        Register(line, {QAccessible::Notification, {}});
    }
}

void Announcer::say(const std::string& text) {
    if (!QAccessible::isActive() || text.empty())
        return;
    QLabel* line = lines_[next_];
    next_ = (next_ + 1) % lines_.size();
    line->setAccessibleName(QString::fromStdString(text));
    AnnounceStatus(line);
}

}  // namespace platform
