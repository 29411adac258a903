// SPDX-License-Identifier: MIT
#include "tools/render.h"

#include <vector>

#include <QAction>
#include <QApplication>

#include "calculator/calculator.h"
#include "calculator/program.h"
#include "calculator/window.h"
#include "krovolisk/game.h"
#include "krovolisk/program.h"
#include "platform/model/kept_apart.h"
#include "platform/model/kept_values.h"
#include "platform/model/zoom.h"
#include "platform/services/numbers.h"
#include "zorbalune/game.h"
#include "zorbalune/program.h"

namespace render {

namespace {

// Each member is built in the order it is declared, so program_ exists before window_ is built on
// its form; swapping the two would hand the window an unbuilt form. This frame sets only the
// message sink, where the two frames with menus also set the dialog sink.
template <class Program>
class RunningProgram final : public Running {
  public:
    RunningProgram() { program_.form().setMessageSink(&messages); }
    platform::Form& form() override { return program_.form(); }
    platform::FormWindow& window() override { return window_; }

  private:
    Program program_;
    // Built from program_.form(), so it depends on program_ being declared above it.
    platform::FormWindow window_{program_.form()};
};

// A program with menus, in its window, drawing from seed 1 and keeping nothing.
template <class Program>
class RunningWithMenus final : public Running {
  public:
    RunningWithMenus() {
        program_.form().setMessageSink(&messages);
        program_.form().setDialogSink(&messages);
    }
    platform::Form& form() override { return program_.form(); }
    platform::FormWindow& window() override { return window_.formWindow(); }
    platform::ProgramWindow* programWindow() override { return &window_; }
    platform::Zoom* zoom() override { return &zoom_; }
    platform::MemoryKeptValues* keptValues() override { return &kept_; }

  private:
    // The order of these five members is the order of construction: kept_ first, then apart_
    // splitting it by Zoom::kPrefix, the program on the unprefixed values with seed 1, the zoom on
    // the prefixed ones, and last the window that needs both. Destruction runs in reverse, so the
    // window goes before what it shows.
    platform::MemoryKeptValues kept_;
    platform::KeptValuesApart apart_{kept_, platform::Zoom::kPrefix};
    Program program_{apart_.others(), 1};
    platform::Zoom zoom_{apart_.prefixed()};
    platform::ProgramWindow window_{program_.form(), program_.menus(), &zoom_};
};

// The calculator with its menus and its tape, keeping nothing beyond memory.
class CalculatorWithMenus final : public Running {
  public:
    CalculatorWithMenus() {
        program_.form().setMessageSink(&messages);
        program_.form().setDialogSink(&messages);
    }
    platform::Form& form() override { return program_.form(); }
    platform::FormWindow& window() override { return window_.formWindow(); }
    // The calculator's own Window holds the ProgramWindow, so the pointer is to that inner window
    // and not to window_ itself.
    platform::ProgramWindow* programWindow() override { return &window_.programWindow(); }
    platform::Zoom* zoom() override { return &zoom_; }
    platform::MemoryKeptValues* keptValues() override { return &kept_; }

  private:
    platform::MemoryKeptValues kept_;
    platform::KeptValuesApart apart_{kept_, platform::Zoom::kPrefix};
    calculator::Program program_{apart_.others()};
    platform::Zoom zoom_{apart_.prefixed()};
    calculator::Window window_{program_, &zoom_};
};

// Chooses the item at "Game/Who_starts/O" in a program's window.
bool ChooseItem(Running& running, std::string_view path) {
    // A form on its own has no menus, so any menu step fails there.
    platform::ProgramWindow* window = running.programWindow();
    if (window == nullptr)
        return false;
    // Splits the path on "/" and turns "_" into spaces: "Game/Who_starts/O" gives {"Game", "Who
    // starts", "O"}.
    std::vector<std::string> texts;
    for (std::string_view rest = path; !rest.empty();) {
        const auto slash = rest.find('/');
        std::string text(rest.substr(0, slash));
        for (char& c : text)
            if (c == '_')
                c = ' ';
        texts.push_back(std::move(text));
        // With no slash left, substr(0, npos) above took the whole rest and the loop ends here.
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    QAction* action = nullptr;
    // Only paths of two or three parts are looked up; "Game" alone, a trailing slash such as
    // "Game/", or four parts leave action null and the step fails.
    switch (texts.size()) {
        case 2:
            action = window->action({texts[0], texts[1]});
            break;
        case 3:
            action = window->action({texts[0], texts[1], texts[2]});
            break;
        default:
            break;
    }
    // A disabled item counts as not done, so Play reports that step rather than triggering
    // nothing.
    if (action == nullptr || !action->isEnabled())
        return false;
    action->trigger();
    return true;
}

bool Step(platform::Form& form, std::string_view step) {
    // "=" is tested before ":", so "Text1=a:b" types "a:b" and is never read as an indexed click.
    if (const auto equals = step.find('='); equals != std::string_view::npos)
        return form.edit(step.substr(0, equals), std::string(step.substr(equals + 1)));
    if (const auto colon = step.find(':'); colon != std::string_view::npos) {
        // "Abox:62" clicks element 62 of Abox; a non-numeric index such as "Abox:x" fails the
        // step. The comma expression discards click's result and yields true only once find has
        // found the control.
        const auto index = platform::TextToInteger(step.substr(colon + 1));
        return index && form.find(step.substr(0, colon), *index) != nullptr &&
               (form.click(step.substr(0, colon), *index), true);
    }
    return form.find(step) != nullptr && (form.click(step), true);
}

}  // namespace

// An unknown name gives nullptr in either frame. Alone, the game or calculator model is run; with
// menus, the whole program with its kept values.
std::unique_ptr<Running> Start(std::string_view program, Frame frame) {
    if (frame == Frame::WithMenus) {
        if (program == "krovolisk")
            return std::make_unique<RunningWithMenus<krovolisk::Program>>();
        if (program == "zorbalune")
            return std::make_unique<RunningWithMenus<zorbalune::Program>>();
        if (program == "calculator")
            return std::make_unique<CalculatorWithMenus>();
        return nullptr;
    }
    if (program == "krovolisk")
        return std::make_unique<RunningProgram<krovolisk::Game>>();
    if (program == "zorbalune")
        return std::make_unique<RunningProgram<zorbalune::Game>>();
    if (program == "calculator")
        return std::make_unique<RunningProgram<calculator::Calculator>>();
    return nullptr;
}

// Steps run strictly in order and stop at the first that fails, so later steps never run on a
// state the failed step should have made.
std::string Play(Running& running, std::span<const std::string> steps) {
    for (const std::string& step : steps) {
        const bool done = step.starts_with("menu:")
                              ? ChooseItem(running, std::string_view(step).substr(5))
                              : Step(running.form(), step);
        if (!done) {
            // The window is synced even on failure, so a picture taken afterwards shows the steps
            // that did succeed.
            running.window().sync();
            return step;
        }
    }
    running.window().sync();
    // A panel shown or hidden takes its place in the window once Qt has laid it out.
    QApplication::sendPostedEvents();
    return {};
}

QPalette DarkPalette() {
    QPalette p;
    // Active and Inactive share one colour, so the window looks the same whether or not it has
    // focus; only Disabled differs.
    const auto set = [&p](QPalette::ColorRole role, QColor active, QColor disabled) {
        p.setColor(QPalette::Active, role, active);
        p.setColor(QPalette::Inactive, role, active);
        p.setColor(QPalette::Disabled, role, disabled);
    };
    const QColor white(0xFF, 0xFF, 0xFF), grey(0x80, 0x80, 0x80);
    set(QPalette::Window, QColor(0x22, 0x20, 0x20), QColor(0x22, 0x20, 0x20));
    set(QPalette::WindowText, white, grey);
    set(QPalette::Base, QColor(0x3D, 0x3D, 0x3D), QColor(0x2A, 0x2A, 0x2A));
    set(QPalette::AlternateBase, QColor(0x5C, 0x5B, 0x5A), QColor(0x5C, 0x5B, 0x5A));
    set(QPalette::Text, white, grey);
    set(QPalette::Button, QColor(0x42, 0x42, 0x45), QColor(0x33, 0x33, 0x35));
    set(QPalette::ButtonText, white, grey);
    set(QPalette::BrightText, white, white);
    set(QPalette::Light, QColor(0x97, 0x97, 0x97), QColor(0x97, 0x97, 0x97));
    set(QPalette::Midlight, QColor(0x5E, 0x5C, 0x5B), QColor(0x5E, 0x5C, 0x5B));
    set(QPalette::Mid, QColor(0x4A, 0x49, 0x47), QColor(0x4A, 0x49, 0x47));
    set(QPalette::Dark, QColor(0x30, 0x2F, 0x2E), QColor(0x30, 0x2F, 0x2E));
    set(QPalette::Shadow, QColor(0x00, 0x00, 0x00), QColor(0x00, 0x00, 0x00));
    set(QPalette::Highlight, QColor(0x12, 0x60, 0x8A), QColor(0x40, 0x40, 0x40));
    set(QPalette::HighlightedText, white, grey);
    set(QPalette::Link, QColor(0x09, 0x86, 0xD3), grey);
    set(QPalette::LinkVisited, QColor(0xA7, 0x0B, 0x06), grey);
    set(QPalette::ToolTipBase, QColor(0x3F, 0x3F, 0x36), QColor(0x3F, 0x3F, 0x36));
    set(QPalette::ToolTipText, white, grey);
    set(QPalette::PlaceholderText, QColor(0xFF, 0xFF, 0xFF, 0x80), grey);
    return p;
}

QPalette HighContrastPalette() {
    QPalette p;
    const QColor black(0x00, 0x00, 0x00), white(0xFF, 0xFF, 0xFF), grey(0xA0, 0xA0, 0xA0);
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button,
                      QPalette::ToolTipBase, QPalette::Dark, QPalette::Shadow, QPalette::Mid})
        p.setColor(QPalette::All, role, black);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                      QPalette::BrightText, QPalette::ToolTipText, QPalette::HighlightedText,
                      QPalette::Light, QPalette::Midlight, QPalette::PlaceholderText})
        p.setColor(QPalette::All, role, white);
    // Runs after the loop that set these roles white for All groups, so grey replaces white only
    // for disabled text.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, grey);
    p.setColor(QPalette::All, QPalette::Highlight, QColor(0x1A, 0xEB, 0xFF));
    // Overrides the white given to HighlightedText in the loop above, giving black text on the
    // cyan highlight.
    p.setColor(QPalette::All, QPalette::HighlightedText, black);
    p.setColor(QPalette::All, QPalette::Link, QColor(0xFF, 0xFF, 0x00));
    return p;
}

std::string Play(Running& running, std::string_view steps) {
    std::vector<std::string> words;
    while (!steps.empty()) {
        const auto space = steps.find(' ');
        // A space at the front skips an empty word, so doubled or leading spaces are ignored:
        // "Reset  Abox:5" gives {"Reset", "Abox:5"}.
        if (space != 0)
            words.emplace_back(steps.substr(0, space));
        // With no space left, the last word was taken whole by substr(0, npos) and the loop ends;
        // a trailing space also ends it, since the rest is empty.
        steps = space == std::string_view::npos ? std::string_view() : steps.substr(space + 1);
    }
    return Play(running, words);
}

}  // namespace render
