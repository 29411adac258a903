// SPDX-License-Identifier: MIT
// render_window PROGRAM OUT.png [CLICK...]
// CLICK is a control name, name:index for an array element, or name=text to type into a text
// box. Message boxes that the clicks raise are printed instead of shown.
#include <QApplication>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "model/form.h"
#include "services/numbers.h"
#include "view/form_window.h"

#ifdef HAVE_KROVOLISK
#include "krovolisk/game.h"
#endif
#ifdef HAVE_ZORBALUNE
#include "zorbalune/game.h"
#endif
#ifdef HAVE_CALCULATOR
#include "calculator/calculator.h"
#endif

namespace {

struct AnyProgram {
    virtual ~AnyProgram() = default;
    virtual platform::Form& form() = 0;
};

template <class Program>
struct Holder final : AnyProgram {
    Program program;
    platform::Form& form() override { return program.form(); }
};

struct PrintedMessages final : platform::MessageSink {
    void showMessage(const std::string& title, const std::string& text) override {
        std::printf("[%s] %s\n", title.c_str(), text.c_str());
    }
};

bool Apply(platform::Form& form, const std::string& click) {
    if (auto eq = click.find('='); eq != std::string::npos) {
        platform::Control* box = form.find(click.substr(0, eq));
        if (box == nullptr)
            return false;
        box->setText(click.substr(eq + 1));
        return true;
    }
    if (auto colon = click.find(':'); colon != std::string::npos) {
        auto index = platform::TextToInteger(click.substr(colon + 1));
        if (!index || form.find(click.substr(0, colon), *index) == nullptr)
            return false;
        form.click(click.substr(0, colon), *index);
        return true;
    }
    if (form.find(click) == nullptr)
        return false;
    form.click(click);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::map<std::string, std::function<std::unique_ptr<AnyProgram>()>> programs;
#ifdef HAVE_KROVOLISK
    programs["krovolisk"] = [] {
        return std::make_unique<Holder<krovolisk::Game>>();
    };
#endif
#ifdef HAVE_ZORBALUNE
    programs["zorbalune"] = [] {
        return std::make_unique<Holder<zorbalune::Game>>();
    };
#endif
#ifdef HAVE_CALCULATOR
    programs["calculator"] = [] {
        return std::make_unique<Holder<calculator::Calculator>>();
    };
#endif
    if (argc < 3 || !programs.contains(argv[1])) {
        std::fprintf(stderr, "usage: %s PROGRAM OUT.png [CLICK...]\nprograms:", argv[0]);
        for (const auto& [name, make] : programs) std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    auto program = programs[argv[1]]();
    platform::FormWindow window(program->form());
    PrintedMessages messages;
    program->form().setMessageSink(&messages);
    for (int i = 3; i < argc; ++i) {
        if (!Apply(program->form(), argv[i])) {
            std::fprintf(stderr, "no control for %s\n", argv[i]);
            return 2;
        }
    }
    window.sync();
    if (!window.grab().save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "could not write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
