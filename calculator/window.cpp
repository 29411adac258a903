// SPDX-License-Identifier: MIT
#include "calculator/window.h"

#include <QApplication>
#include <QTimer>

#include "calculator/words.h"
#include "platform/view/form_window.h"

namespace calculator {

Window::Window(Program& program, bool zoomed)
    : ProgramWindow(program, zoomed),
      program_(program),
      tape_(
          new platform::LinesPanel(program.tape(), {.name = std::string(words::kTapeName),
                                                    .saveTitle = std::string(words::kSaveTapeTitle),
                                                    .notSaved = std::string(words::kTapeNotSaved),
                                                    .use = [this](size_t line) { Reuse(line); },
                                                    .clear = [this] { program_.ClearTape(); },
                                                    .fileName = std::string(words::kTapeFileName),
                                                    .message =
                                                        [this](const std::string& text) {
                                                            program_.form().ShowMessage(text);
                                                        }})) {
    // Enter in the tape uses a line while the line is the last thing chosen; once a key or
    // anything else has been pressed since, it is "=", as anywhere in the window.
    setPanel(
        tape_, PanelPlace::Beside, [this] { return program_.TapeShown(); },
        [this] { return tape_->lineChosen(); });
    afterInput([this] {
        if (!reusing_)
            tape_->forgetChoice();
    });
    auto* keep = new QTimer(this);
    keep->setSingleShot(true);
    keep->setInterval(kKeepAfterMs);
    QObject::connect(keep, &QTimer::timeout, this, [this] { program_.KeepNow(); });
    program_.KeepLater([keep] { keep->start(); });
    // A program ended by its desktop session leaves no line unkept either.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { program_.KeepNow(); });
}

Window::~Window() {
    program_.KeepLater({});
    program_.KeepNow();
}

void Window::Reuse(size_t line) {
    // Using the line chooses nothing else: Enter uses it again.
    reusing_ = true;
    const bool reused = program_.Reuse(line);
    reusing_ = false;
    if (!reused)
        return;
    formWindow().sync();
    formWindow().say(words::DisplayInWords(program_.form()));
}

}  // namespace calculator
