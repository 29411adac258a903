// SPDX-License-Identifier: MIT
#include "calculator/window.h"

#include <QApplication>
#include <QTimer>

#include "calculator/words.h"
#include "platform/view/form_window.h"

namespace calculator {

Window::Window(Program& program)
    : ProgramWindow(program),
      program_(program),
      tape_(new platform::LinesPanel(program.tape(), {.name = std::string(words::kTapeName),
                                                      .what = std::string(words::kTapeWhat),
                                                      .use = [this](size_t line) { Reuse(line); },
                                                      .clear = [this] { program_.ClearTape(); },
                                                      .fileName = std::string(words::kTapeFileName),
                                                      .message =
                                                          [this](const std::string& text) {
                                                              program_.form().ShowMessage(text);
                                                          }})) {
    setPanel(tape_, PanelPlace::Beside, [this] { return program_.TapeShown(); });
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
    if (!program_.Reuse(line))
        return;
    formWindow().sync();
    formWindow().say(words::DisplayInWords(program_.form()));
}

}  // namespace calculator
