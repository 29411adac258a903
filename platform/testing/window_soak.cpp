// SPDX-License-Identifier: MIT
#include "platform/testing/window_soak.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "platform/services/numbers.h"
#include "platform/testing/view_match.h"

#if KROVOLISK_SCREEN_READER
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#endif

namespace soak {

namespace {

// Events sent to assistive technology since the step began, and the most of them that came
// before something spoken in the step.
long eventsSent = 0;
long mostBeforeSpeech = 0;

#if KROVOLISK_SCREEN_READER
// Orca passes over notifications while more than 50 events wait.
constexpr long kEventsBeforeSpeech = 50;

void ListenAsAScreenReader(bool on) {
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(on);
    QAccessible::installUpdateHandler(on ? [](QAccessibleEvent* event) {
        // The desktop's bridge passes on no event of an object whose interface is not valid.
        QAccessibleInterface* iface = event->accessibleInterface();
        if (iface == nullptr)
            return;
        if (event->type() == QAccessible::ObjectShow && iface->role() == QAccessible::Notification)
            mostBeforeSpeech = std::max(mostBeforeSpeech, eventsSent);
        ++eventsSent;
        // What it is about, as a screen reader reads it (and so keeps a copy of it).
        if (event->type() != QAccessible::ObjectDestroyed &&
            event->type() != QAccessible::ObjectHide)
            (void)iface->text(QAccessible::Name);
    }
                                         : QAccessible::UpdateHandler(nullptr));
}
#endif

}  // namespace

std::uint64_t WindowClicks(std::uint64_t plain) {
    return FromEnvironment("SOAK_WINDOW_CLICKS", plain);
}

WindowSoak::WindowSoak(platform::FormWindow& window, ClickWeights weights)
    : Soak(window.form(), std::move(weights)), window_(window) {
    checksChangeReports_ = false;  // the window takes them, to bring its widgets up to date
#if KROVOLISK_SCREEN_READER
    ListenAsAScreenReader(true);
#endif
    window_.show();
    window_.activateWindow();
}

WindowSoak::~WindowSoak() {
#if KROVOLISK_SCREEN_READER
    ListenAsAScreenReader(false);
#endif
}

std::string WindowSoak::ready() {
    const bool active = QTest::qWaitForWindowActive(&window_);
    QTest::qWait(1);  // the greeting
    eventsSent = 0;   // what showing the window told
    mostBeforeSpeech = 0;
    return active ? "" : "the window did not become active";
}

void WindowSoak::addFocusKeys(double share, Take take,
                              std::function<bool(QWidget*, Qt::Key)> skip) {
    addKind(share, [this, take = std::move(take), skip = std::move(skip)] {
        static constexpr std::pair<Qt::Key, const char*> kKeys[] = {
            {Qt::Key_Space, "Space"},    {Qt::Key_Left, "Left"}, {Qt::Key_Right, "Right"},
            {Qt::Key_Up, "Up"},          {Qt::Key_Down, "Down"}, {Qt::Key_Tab, "Tab"},
            {Qt::Key_Backtab, "Backtab"}};
        const auto& [key, name] =
            kKeys[std::uniform_int_distribution<size_t>(0, std::size(kKeys) - 1)(random())];
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &window_;
        if (skip && skip(focus, key))
            return;
        trail().add(std::string(name) + " on " + focus->objectName().toStdString());
        Step step = makeStep(nullptr, [focus, key = key] { QTest::keyClick(focus, key); });
        takeStep(step, take);
        keysThatChanged_ += step.changed();
    });
}

// A window does not say whether a click reached the program: a click on a locked or hidden
// widget must change nothing, and the program's rules judge the others.
bool WindowSoak::press(platform::Control& control) {
    const bool open = control.enabled() && control.visible();
    QTest::mouseClick(window_.widget(control.name(), control.index()), Qt::LeftButton);
    return open;
}

void WindowSoak::check(Step& step) {
    step.broke(viewmatch::Mismatches(window_));
#if KROVOLISK_SCREEN_READER
    step.rule(mostBeforeSpeech < kEventsBeforeSpeech,
              "speech came behind " + platform::IntegerToText(int(mostBeforeSpeech)) +
                  " events to assistive technology");
#endif
    eventsSent = 0;
    mostBeforeSpeech = 0;
}

}  // namespace soak
