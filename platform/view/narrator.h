// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class QWidget;

namespace platform {

class Announcer;
class Control;
class Form;

// What a screen reader hears from a window, and in what order. The window tells the narrator
// that a press began (a click, a key, typing or a paste into a text box), which controls the
// press changed, and that it ended. The narrator then has the screen reader say, each once and
// in this order:
//   1. what the pressed control now holds, where the press changed it ("hit", "X"); or
//      "unavailable" where the model refused a press on a board cell;
//   2. what the form says the press changed beyond that and the status lines
//      (FormTable::announce: a ship laid, the computer's move, the calculator's display);
//   3. the messages the press wrote to status lines, in the order of the form table.
// Status lines written outside a press, the lines that greet a window when it first opens, the
// answers of the review keys and what a menu command did are said the same way, as they come.
//
// Nothing else is spoken by the narrator: a screen reader reads every property of every control
// from the model whenever it asks. What the narrator does besides is tell the screen reader at
// once which of the properties it read have changed since (a screen reader keeps what it read),
// before the speech of the press; and where a press changed so many that the screen reader
// would pass over what follows them, it holds the speech back until the screen reader is
// through (Orca passes over notifications while more than 50 events wait, and ignores those
// that come behind more than 100).
class Narrator {
  public:
    Narrator(QWidget* window, const Form& form, std::function<QWidget*(int controlId)> widgetOf);
    ~Narrator();
    Narrator(const Narrator&) = delete;
    Narrator& operator=(const Narrator&) = delete;

    // `echoedTextBox`: a text box whose new text the screen reader reads by itself after this
    // press (Orca does after Enter typed into it); step 2 is then left to the screen reader
    // where the press changed that text box.
    void pressBegan(const Control& pressed, const Control* echoedTextBox = nullptr);
    // The window brought these controls up to date.
    void changed(std::span<const int> controls);
    // `delivered`: whether the model took the press.
    void pressEnded(bool delivered);
    // Says what the press changed so far, before a message box takes the screen reader.
    void speakNow();
    // Says `words` (a review key's answer, what a menu command did), as it comes.
    void say(const std::string& words);
    void greet();

  private:
    bool listening();
    void speak(std::vector<std::string> utterances);

    const Form& form_;
    std::function<QWidget*(int)> widgetOf_;
    std::unique_ptr<Announcer> announcer_;
    const Control* pressed_ = nullptr;
    const Control* echoedTextBox_ = nullptr;
    bool echoedChanged_ = false;
    std::vector<std::string> readings_;  // of every control, as last said or changed
    std::vector<int> changes_;           // controls whose reading the press changed, in order
    std::vector<int> statusLines_;       // written, not yet said
    int eventsSent_ = 0;
    bool listening_ = false;
};

}  // namespace platform
