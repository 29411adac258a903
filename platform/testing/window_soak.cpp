// SPDX-License-Identifier: MIT
#include "platform/testing/window_soak.h"

#include <QApplication>
#include <QTest>

#include <iterator>
#include <string>
#include <utility>

#include "platform/testing/view_match.h"

namespace soak {

std::uint64_t WindowClicks(std::uint64_t plain) {
    return FromEnvironment("SOAK_WINDOW_CLICKS", plain);
}

WindowSoak::WindowSoak(platform::FormWindow& window, ClickWeights weights)
    : Soak(window.form(), std::move(weights)), window_(window) {
    checksChangeReports_ = false;  // the window takes them, to bring its widgets up to date
    window_.show();
    window_.activateWindow();
}

std::string WindowSoak::ready() {
    return QTest::qWaitForWindowActive(&window_) ? "" : "the window did not become active";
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
}

}  // namespace soak
