// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>

#include <array>
#include <functional>
#include <optional>
#include <string>

class QLabel;
class QWidget;

namespace platform {

struct ControlRow;

// What assistive technology must be told a control is, where Qt's guess from the widget class
// is wrong: a label that answers clicks is a button (a board cell), an option button a radio
// button (the model, not Qt, keeps one selected), a status line a notification (see
// AnnounceStatus), and a command button a button whose press is a click, each press counted.
// Nothing where Qt's own description serves.
std::optional<QAccessible::Role> AccessibleRole(const ControlRow& control, bool answersClick);

// Makes assistive technology see the widget of `control` as its AccessibleRole, if it has one:
// named by its accessible name or else by what it shows, described by its accessible
// description, with its checked state if it is checkable, and with a press action that calls
// `click` where a click does something (`answersClick`, or an option button or check box, which
// the model selects or ticks). `click` must do what a mouse click does. Call this right after
// creating the widget, before it gets its text, name or state: Qt keeps the first description
// it makes of a widget.
void ExposeControl(QWidget* widget, const ControlRow& control, bool answersClick,
                   std::function<void()> click);

// Has a screen reader speak the new text of a status line exposed by ExposeControl, without the
// focus going there. Screen readers pass over changes to controls other than the focused one
// (Orca drops their name changes), and Qt 6.4 has no event for a mere announcement; what Orca
// speaks from any control is a notification that shows itself, so the status line is one and
// says so on each change, besides the name change its label reports.
void AnnounceStatus(QWidget* widget);

// A control exposed by ExposeControl that keeps the keyboard focus while the model refuses its
// clicks (a board cell already played) offers no press to assistive technology. It is not
// reported disabled, which screen readers would say besides the "unavailable" its description
// (FocusableDescription) ends with.
void SetUnavailable(QWidget* widget, bool unavailable);
bool IsUnavailable(const QWidget* widget);

// What assistive technology reads as the description of a control that keeps the focus: what
// the form says it holds, then whether it is unavailable ("hit, unavailable").
std::string FocusableDescription(std::string description, bool unavailable);

// Notifications of the window itself, spoken the way AnnounceStatus speaks a status line, for
// what a click changed that no status line says: what the control pressed now holds (Qt 6.4
// tells a screen reader of a new description without the text, and Orca then says nothing),
// a ship laid, the computer's move, a new result. A screen reader reads a notification's text
// when it comes to it, so consecutive messages take turns among a few of them.
class Announcer {
  public:
    explicit Announcer(QWidget* window);
    void say(const std::string& text);

  private:
    std::array<QLabel*, 4> lines_{};
    size_t next_ = 0;
};

}  // namespace platform
