// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// A text for the reader to read through and close: the help, the records. Its window is read
// by a screen reader line by line and closes with Escape.
struct Document {
    std::string title{};
    // Plain text; paragraphs are separated by a blank line.
    std::string text{};
    // A button beside Close ("&Reset") and what it does. It hands `show` the document's text
    // afterwards: at once, or once a question it asked has been answered.
    struct Button {
        using Show = std::function<void(const std::string& text)>;
        std::string text{};
        std::function<void(Show show)> press{};
    };
    std::vector<Button> buttons{};
};

// A question with two answers, asked before something that cannot be taken back.
struct Question {
    std::string title{};
    std::string text{};
    std::string yes{};  // the button that agrees ("&Reset")
    std::string no{};   // the one that declines ("&Cancel"), as Escape does
    // Agreeing loses what the text names: asked with the desktop's warning icon.
    bool destructive = false;
};

// Where a program's documents and questions go: its window, or a recorder in tests. Both open
// their window and return at once, so that nothing waits inside a click or a menu command for a
// window to close; the window keeps the rest of the program from input while it is open.
class DialogSink {
  public:
    virtual ~DialogSink() = default;
    // Opens the document; the reader closes it.
    virtual void showDocument(const Document& document) = 0;
    // Asks; `answered` runs once, when the question is answered, with whether the answer was
    // `yes` (Escape and closing the box decline).
    virtual void ask(const Question& question, std::function<void(bool yes)> answered) = 0;
};

}  // namespace platform
