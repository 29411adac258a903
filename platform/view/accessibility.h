// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QTimer;
class QWidget;

namespace platform {

class Control;
struct ControlRow;

// What assistive technology must be told a control is, where Qt's guess from the widget class
// is wrong or missing: a label that answers clicks is a button (a board cell), a plain label
// static text, an option button or a command button that chooses a setting a radio button (the
// model, not Qt, keeps one selected), a status line a notification, and a command button a button
// whose press is a click, each press counted. Nothing for a text box or a line, where Qt's own
// description serves.
std::optional<QAccessible::Role> AccessibleRole(const ControlRow& control, bool answersClick);

// Makes assistive technology see the widget of `control` as its AccessibleRole, with every
// property read from the model at the moment it is asked: the name (what the form calls it, or
// what it shows, followed by its reading: "B2 hit"), the description, the checked state, whether
// it is enabled, and a press action that calls `click` while the model takes clicks on it.
// `click` must do what a mouse click does. Call this right after creating the widget: Qt keeps
// the first description it makes of a widget. The control must outlive the widget.
void ExposeControl(QWidget* widget, const Control& control, std::function<void()> click);

// Makes assistive technology see `window` as a frame called by its title while it is a window of
// its own, and as a part of the window it lies in otherwise (a program window's client area).
void ExposeWindow(QWidget* window);

// The name assistive technology reads for a control exposed by ExposeControl.
std::string AccessibleName(const Control& control);

// A board cell keeps the keyboard focus while the model refuses its clicks (a cell already
// played): it is then unavailable rather than disabled, which screen readers would say at every
// visit. It offers no press, and a press on it is refused as a click on it is.
bool IsUnavailable(const QWidget* widget);

// Tells assistive technology, where it read a property of the widget's control since it was last
// told, that the property changed: a screen reader keeps a copy of what it read, and would read
// the copy again. Returns the number of events sent.
int TellChanges(QWidget* widget);

// Notifications of the window itself, which a screen reader speaks wherever the focus is (Qt 6.4
// has no event for a mere announcement; what Orca speaks from any control is a notification that
// shows itself). Each says the text of its own moment: a notification is named anew only once a
// screen reader has read the text it had. Speech waits `holdMs` first where asked, and comes out
// in the order it was asked for.
class Announcer {
  public:
    explicit Announcer(QWidget* window);
    ~Announcer();
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    void say(const std::string& text, int holdMs = 0);

  private:
    void sayNow(const std::string& text);
    QLabel* freeLine(const std::string& text);

    QWidget* window_;
    std::vector<QLabel*> lines_;
    std::vector<std::string> waiting_;
    QTimer* hold_;
};

}  // namespace platform
