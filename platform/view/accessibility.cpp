// SPDX-License-Identifier: MIT
#include "platform/view/accessibility.h"

#include <QAccessibleWidget>
#include <QElapsedTimer>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "platform/model/form.h"
#include "platform/model/words.h"
#include "platform/view/modal.h"
#include "platform/view/qt_look.h"

namespace platform {

namespace {

// A notification that no screen reader read for this long is named anew all the same: a screen
// reader that reads none would otherwise make the window keep one for every message.
constexpr qint64 kUnreadNotificationMs = 30'000;

// What assistive technology read of a property, and whether it may still hold that copy.
struct Copy {
    QString text;
    bool held = false;
};

struct Exposed {
    QAccessible::Role role = QAccessible::NoRole;
    const Control* control = nullptr;  // none for the window and its own notifications
    std::function<void()> press{};
    bool window = false;
    bool keepsFocus = false;  // a label that answers clicks: a board cell, a fleet picture
    Copy name{}, description{};
    bool checked = false;  // a command button that chooses a setting, as last told
    qint64 namedAt = 0;    // a notification of the window's own: when it was last named
};

// The widgets exposed here; each leaves when it is destroyed.
QHash<const QObject*, Exposed>& Registry() {
    static QHash<const QObject*, Exposed> registry;
    return registry;
}

Exposed* Find(const QObject* object) {
    const auto it = Registry().find(object);
    return it == Registry().end() ? nullptr : &*it;
}

qint64 Now() {
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

bool Checkable(const Control& control) {
    return control.kind() == Kind::OptionButton || control.kind() == Kind::CheckBox ||
           control.properties().choice;
}

QString Description(const Control& control) {
    return ToQString(Tr(control.form().description(control)));
}

class ControlInterface final : public QAccessibleWidget {
  public:
    ControlInterface(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override {
        Exposed* exposed = Find(widget());
        if (exposed == nullptr || (t != QAccessible::Name && t != QAccessible::Description))
            return QAccessibleWidget::text(t);
        QString read;
        if (t == QAccessible::Name)
            read = exposed->control ? QString::fromStdString(AccessibleName(*exposed->control))
                                    : widget()->accessibleName();
        else if (exposed->control)
            read = Description(*exposed->control);
        (t == QAccessible::Name ? exposed->name : exposed->description) = {read, true};
        return read;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const Exposed* exposed = Find(widget());
        if (exposed == nullptr || exposed->control == nullptr)
            return state;
        const Control& control = *exposed->control;
        if (Checkable(control)) {
            state.checkable = true;
            state.checked = control.value() == 1;
        }
        // A board cell keeps the focus while the model refuses its clicks; any other control is
        // as enabled as the model says.
        state.disabled = !exposed->keepsFocus && !control.enabled();
        state.invisible = state.invisible || !control.visible();
        return state;
    }

    // A press is offered, and AT-SPI reports it done, only while the model takes it: never on a
    // control that is disabled or unavailable, nor while a message box blocks the window.
    QStringList actionNames() const override {
        QStringList names;
        if (pressable()) {
            names << pressAction();
            if (toggles())
                names << toggleAction();
        }
        return names + QAccessibleWidget::actionNames();
    }

    // Pressing goes to the model like a click, which a disabled control refuses. Like a
    // click it waits for the event loop, so that the caller hears back at once while the click
    // may open a message box; and like a click it is refused while a message box blocks the
    // window, which the press then says.
    void doAction(const QString& action) override {
        const Exposed* exposed = Find(widget());
        if (exposed == nullptr || !exposed->press ||
            (action != pressAction() && action != toggleAction()))
            return QAccessibleWidget::doAction(action);
        QTimer::singleShot(0, widget(), exposed->press);
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        const Exposed* exposed = Find(widget());
        if (exposed != nullptr && exposed->press && widget()->focusPolicy() != Qt::NoFocus &&
            (action == pressAction() || action == toggleAction()))
            return {QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

  private:
    bool pressable() const {
        const Exposed* exposed = Find(widget());
        return exposed != nullptr && exposed->press && exposed->control != nullptr &&
               exposed->control->enabled() && exposed->control->visible() &&
               !BlockedByModalWindow(widget());
    }

    bool toggles() const {
        const Control& control = *Find(widget())->control;
        return control.kind() == Kind::OptionButton || control.kind() == Kind::CheckBox;
    }
};

// The form's window: a frame called by its title while it is a window of its own, the client
// area of another window's frame otherwise.
class WindowInterface final : public QAccessibleWidget {
  public:
    explicit WindowInterface(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QAccessible::Role role() const override {
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    const Exposed* exposed = Find(object);
    if (exposed == nullptr)
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (exposed->window)
        return new WindowInterface(widget);
    return new ControlInterface(widget, exposed->role);
}

// A control that takes the focus tells a screen reader first of what it read of it that has
// changed since (a calculator key's description follows the display): Qt sends the focus event
// after the widget's own, so the screen reader reads it anew before it says the control.
class TellOnFocus final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            TellChanges(static_cast<QWidget*>(watched));
        return false;
    }
};

// Puts the widget in the registry, so that assistive technology sees it as `exposed` says.
void Register(QWidget* widget, Exposed exposed) {
    // Installed after QApplication's own factory, so asked first.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
    static TellOnFocus tellOnFocus;
    if (exposed.control != nullptr && widget->focusPolicy() != Qt::NoFocus)
        widget->installEventFilter(&tellOnFocus);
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
        case Kind::CommandButton:
            // Qt's own interface presses a button by an animated click, which takes presses that
            // come within 100 ms of each other for one.
            return control.choice ? QAccessible::RadioButton : QAccessible::Button;
        case Kind::Label:
        case Kind::PictureBox:
            if (control.statusLine)
                return QAccessible::Notification;
            if (answersClick)
                return QAccessible::Button;
            return control.kind == Kind::Label ? std::optional(QAccessible::StaticText)
                                               : std::nullopt;
        case Kind::TextBox:
        case Kind::Line:
            break;
    }
    return std::nullopt;
}

void ExposeControl(QWidget* widget, const Control& control, std::function<void()> click) {
    const ControlRow& row = control.properties();
    const bool answersClick = control.form().answersClick(control.name());
    const std::optional<QAccessible::Role> role = AccessibleRole(row, answersClick);
    if (!role)
        return;
    const bool label = row.kind == Kind::Label || row.kind == Kind::PictureBox;
    const bool pressable = answersClick || row.kind != Kind::Label;
    Exposed exposed{.role = *role,
                    .control = &control,
                    .press = pressable ? std::move(click) : std::function<void()>(),
                    .keepsFocus = label && answersClick,
                    .checked = control.value() == 1};
    Register(widget, std::move(exposed));
    // The interface says the name; this keeps Qt from reporting every new caption of a label as
    // a new name, which assistive technology is told only when it read the old one.
    widget->setAccessibleName(QString::fromStdString(row.name));
}

void ExposeWindow(QWidget* window) {
    Register(window, {.window = true});
}

std::string AccessibleName(const Control& control) {
    const Form& form = control.form();
    if (std::string name = form.accessibleName(control); !name.empty())
        return std::string(Tr(name));
    std::string name(Tr(control.properties().accessibleName));
    if (name.empty())
        name = ShownText(control);
    const std::string reading(Tr(form.reading(control)));
    if (reading.empty())
        return name;
    return name.empty() ? reading
                        : FillIn(words::kNameAndReading, {{"name", name}, {"reading", reading}});
}

bool IsUnavailable(const QWidget* widget) {
    const Exposed* exposed = Find(widget);
    return exposed != nullptr && exposed->keepsFocus && !exposed->control->enabled();
}

int TellChanges(QWidget* widget) {
    Exposed* exposed = Find(widget);
    if (exposed == nullptr || exposed->control == nullptr || !QAccessible::isActive())
        return 0;
    const Control& control = *exposed->control;
    int sent = 0;
    const auto tell = [&](Copy& copy, const QString& now, QAccessible::Event event) {
        if (!copy.held || copy.text == now)
            return;
        copy.held = false;
        QAccessibleEvent changed(widget, event);
        QAccessible::updateAccessibility(&changed);
        ++sent;
    };
    if (exposed->name.held)
        tell(exposed->name, QString::fromStdString(AccessibleName(control)),
             QAccessible::NameChanged);
    if (exposed->description.held)
        tell(exposed->description, Description(control), QAccessible::DescriptionChanged);
    // Qt reports the checked state of its own check boxes and option buttons; a command button
    // that chooses a setting is checked by the model alone.
    if (control.properties().choice && exposed->checked != (control.value() == 1)) {
        exposed->checked = control.value() == 1;
        QAccessible::State checked;
        checked.checked = true;
        QAccessibleStateChangeEvent changed(widget, checked);
        QAccessible::updateAccessibility(&changed);
        ++sent;
    }
    return sent;
}

Announcer::Announcer(QWidget* window) : window_(window), hold_(new QTimer(window)) {
    hold_->setSingleShot(true);
    QObject::connect(hold_, &QTimer::timeout, window, [this] {
        for (const std::string& text : std::exchange(waiting_, {})) sayNow(text);
    });
}

Announcer::~Announcer() = default;

void Announcer::say(const std::string& english, int holdMs) {
    if (!QAccessible::isActive() || english.empty())
        return;
    const std::string text(Tr(english));
    if (holdMs <= 0 && waiting_.empty())
        return sayNow(text);
    waiting_.push_back(text);
    if (!hold_->isActive() || hold_->remainingTime() < holdMs)
        hold_->start(std::max(holdMs, 0));
}

QLabel* Announcer::freeLine(const std::string& text) {
    const QString name = QString::fromStdString(text);
    for (QLabel* line : lines_) {
        if (line->accessibleName() == name) {
            // Said again: it serves no other text until it is read again.
            Exposed* exposed = Find(line);
            exposed->name.held = false;
            exposed->namedAt = Now();
            return line;
        }
    }
    for (QLabel* line : lines_) {
        Exposed* exposed = Find(line);
        if (exposed->name.held || Now() - exposed->namedAt > kUnreadNotificationMs) {
            exposed->name.held = false;
            exposed->namedAt = Now();
            line->setAccessibleName(name);
            return line;
        }
    }
    // Lines of no size that take no click: they show nothing, and a review of the window passes
    // over them; screen readers pass over controls that are hidden, so they stay shown.
    auto* line = new QLabel(window_);
    line->setObjectName("announcement");
    line->setGeometry(0, 0, 0, 0);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->setFocusPolicy(Qt::NoFocus);
    Register(line, {.role = QAccessible::Notification, .namedAt = Now()});
    line->setAccessibleName(name);
    line->lower();
    lines_.push_back(line);
    return line;
}

void Announcer::sayNow(const std::string& text) {
    QLabel* line = freeLine(text);
    if (line->isHidden() && window_->isVisible()) {
        line->show();  // which reports it shown
        return;
    }
    line->show();
    QAccessibleEvent shown(line, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace platform
