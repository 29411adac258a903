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
    // A button beside Close ("&Reset"): what it does, returning the document's text afterwards.
    struct Button {
        std::string text{};
        std::function<std::string()> press{};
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

// Where a program's documents and questions go: its window, or a recorder in tests.
class DialogSink {
  public:
    virtual ~DialogSink() = default;
    // Modal: returns once the reader has closed the document.
    virtual void showDocument(const Document& document) = 0;
    // Modal: whether the answer was `yes`; Escape and closing the box decline.
    virtual bool ask(const Question& question) = 0;
};

}  // namespace platform
