// SPDX-License-Identifier: MIT
#include "platform/view/narrator.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <utility>

#include "platform/model/form.h"
#include "platform/view/accessibility.h"

namespace platform {

namespace {

// A press that told a screen reader of more changes than this has its speech held back, this
// long for each of them: well under Orca's limits, and long enough for Orca to go through them
// on a busy machine.
constexpr int kEventsBeforeHolding = 40;
constexpr int kHoldPerEventMs = 5;

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

Narrator::Narrator(QWidget* window, const Form& form, std::function<QWidget*(int)> widgetOf)
    : form_(form),
      widgetOf_(std::move(widgetOf)),
      announcer_(std::make_unique<Announcer>(window)) {}

Narrator::~Narrator() = default;

bool Narrator::listening() {
    // With nobody listening there is nothing to tell or to say; once someone does, what the
    // controls read is taken afresh.
    if (!QAccessible::isActive()) {
        listening_ = false;
        return false;
    }
    if (!listening_) {
        readings_.clear();
        for (const Control& control : form_.controls()) readings_.push_back(form_.reading(control));
        statusLines_.clear();
        listening_ = true;
    }
    return true;
}

void Narrator::pressBegan(const Control& pressed, const Control* echoedTextBox) {
    pressed_ = &pressed;
    echoedTextBox_ = echoedTextBox;
    echoedChanged_ = false;
    changes_.clear();
    eventsSent_ = 0;
}

void Narrator::changed(std::span<const int> controls) {
    if (!listening())
        return;
    for (int id : controls) {
        if (QWidget* widget = widgetOf_(id))
            eventsSent_ += TellChanges(widget);
        // Qt itself reports what changed on its own widgets (a button enabled, a box ticked), but
        // for a hidden box, which changes quietly.
        const Control& control = form_.controls()[size_t(id)];
        const Kind kind = control.kind();
        eventsSent_ += kind != Kind::Label && kind != Kind::PictureBox && kind != Kind::Line &&
                       (kind != Kind::TextBox || control.visible());
        if (std::string reading = form_.reading(control); reading != readings_[size_t(id)]) {
            readings_[size_t(id)] = std::move(reading);
            if (pressed_ != nullptr && !Contains(changes_, id))
                changes_.push_back(id);
        }
        echoedChanged_ =
            echoedChanged_ || (echoedTextBox_ != nullptr && id == echoedTextBox_->id());
        if (control.properties().statusLine && !Contains(statusLines_, id))
            statusLines_.push_back(id);
    }
    // What some controls read follows others (a calculator key is described with the display):
    // the control with the focus is told where its words changed too. Any other is told when it
    // takes the focus (ExposeControl), not at every change: a screen reader works through every
    // event before the speech that follows them.
    if (!controls.empty())
        if (QWidget* focus = QApplication::focusWidget())
            for (const Control& control : form_.controls())
                if (widgetOf_(control.id()) == focus &&
                    std::find(controls.begin(), controls.end(), control.id()) == controls.end())
                    eventsSent_ += TellChanges(focus);
    if (pressed_ == nullptr)
        speak({});
}

void Narrator::speakNow() {
    if (pressed_ == nullptr || !listening())
        return;
    std::vector<std::string> utterances;
    if (Contains(changes_, pressed_->id()))
        utterances.push_back(readings_[size_t(pressed_->id())]);
    if (!echoedChanged_)
        utterances.push_back(form_.announcement(*pressed_, changes_));
    changes_.clear();
    speak(std::move(utterances));
}

void Narrator::pressEnded(bool delivered) {
    if (pressed_ != nullptr && listening()) {
        if (delivered)
            speakNow();
        else if (!pressed_->properties().board.empty())
            // Only a board cell keeps the focus while the model refuses its clicks, and says so.
            speak({"unavailable"});
    }
    pressed_ = nullptr;
    echoedTextBox_ = nullptr;
    eventsSent_ = 0;
}

void Narrator::say(const std::string& words) {
    if (listening())
        speak({words});
}

void Narrator::greet() {
    if (!listening())
        return;
    for (const Control& control : form_.controls())
        if (control.properties().statusLine && control.visible() && !control.caption().empty() &&
            !Contains(statusLines_, control.id()))
            statusLines_.push_back(control.id());
    speak({});
}

void Narrator::speak(std::vector<std::string> utterances) {
    std::sort(statusLines_.begin(), statusLines_.end());
    for (int id : std::exchange(statusLines_, {}))
        utterances.push_back(form_.controls()[size_t(id)].caption());
    const int holdMs = eventsSent_ > kEventsBeforeHolding ? eventsSent_ * kHoldPerEventMs : 0;
    for (const std::string& text : utterances) announcer_->say(text, holdMs);
    if (pressed_ == nullptr)
        eventsSent_ = 0;
}

}  // namespace platform
