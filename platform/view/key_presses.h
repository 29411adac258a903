// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

class QKeyEvent;
class QWidget;

namespace platform {

// Presses controls from the keyboard wherever the focus is in a window, a text box included:
// each key a control lists in its form row ("7", "+", "Enter") clicks it instead of reaching
// the focused widget. Other keys go on as usual, so a text box still takes letters, Backspace,
// selections and pastes; so do keys that edit text, typed into a text box that holds an entry
// being typed (`startsNewEntry` false, Form::onNewEntry) whose text is selected or whose caret
// is before the end.
class KeyPresses : public QObject {
  public:
    using Press = std::function<void(int controlId)>;
    using StartsNewEntry = std::function<bool(const QObject* textBox)>;

    KeyPresses(QObject* parent, Press press, StartsNewEntry startsNewEntry);

    // `key` is a typed character or one of "Enter", "Escape", "Delete".
    void add(const std::string& key, int controlId, bool editsText);
    // A typed character that `textBox` leaves out.
    void ignore(const QObject* textBox, const std::string& key);
    // A key that `widget` keeps for itself, pressing no control there: while `keeps` says so,
    // always without it.
    void keep(const QObject* widget, const std::string& key, std::function<bool()> keeps = {});
    bool empty() const { return controls_.empty() && ignored_.empty(); }

    // The name a key event goes by in the form tables ("" for a key no table can name).
    static std::string KeyName(const QKeyEvent& event);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Target {
        int controlId;
        bool editsText;
    };
    Press press_;
    StartsNewEntry startsNewEntry_;
    std::unordered_map<std::string, Target> controls_;
    std::unordered_map<const QObject*, std::unordered_set<std::string>> ignored_;
    std::unordered_map<const QObject*, std::unordered_map<std::string, std::function<bool()>>>
        kept_;
};

// Keys seen before any widget or the keys that press controls: the review keys, which press
// nothing, and Enter or Delete typed into the text box that has the focus, which a screen reader
// takes as the cue to read what the program then writes there (after Delete, the character at
// the caret).
class WindowKeys : public QObject {
  public:
    using QObject::QObject;

    // Whether `key` is a review key; it has the answer spoken, once for a key held down.
    std::function<bool(int key, bool repeated)> review;
    std::function<void(QWidget* textBox, bool deleted)> echoedIn;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace platform
