// SPDX-License-Identifier: MIT
// A program started as its main() starts it (the desktop program, its kept file in the user's
// configuration folder, its window), played from standard input, for the tests of what two
// windows keep and of a program ended by a signal. KEPT_HELPER_PROGRAM names the program. Each
// line of input is a step, answered with "ok" once taken:
//   game MISSES   krovolisk: a game against the computer to the end, MISSES misses first
//   game MOVES    zorbalune: a game of two players, the cells clicked in turn (digits 1 to 9)
//   keys KEYS     calculator: keys as the tests write them ("2 + 3 =")
//   pause         calculator: what its window does once the keys pause
// The end of the input ends the program as Quit does.
#include <QApplication>
#include <QSocketNotifier>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "calculator/program.h"
#include "calculator/testing/keys.h"
#include "calculator/window.h"
#include "krovolisk/program.h"
#include "krovolisk/vocabulary.h"
#include "platform/model/menus.h"
#include "platform/services/numbers.h"
#include "platform/view/desktop_program.h"
#include "platform/view/form_window.h"
#include "platform/view/program_window.h"
#include "platform/view/settings_file.h"
#include "zorbalune/program.h"
#include "zorbalune/testing/board.h"
#include "zorbalune/vocabulary.h"

namespace {

using Step = std::function<bool(std::string_view command, std::string_view argument)>;

// Reads the steps from standard input while the event loop runs, as clicks come.
void TakeSteps(const Step& step) {
    auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    QObject::connect(input, &QSocketNotifier::activated, qApp, [step, input] {
        static std::string pending;
        char bytes[4096];
        const ssize_t read = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (read <= 0) {
            input->setEnabled(false);
            QApplication::closeAllWindows();
            QCoreApplication::quit();
            return;
        }
        pending.append(bytes, size_t(read));
        for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            const size_t space = line.find(' ');
            const bool taken =
                step(std::string_view(line).substr(0, space),
                     space == std::string::npos ? std::string_view()
                                                : std::string_view(line).substr(space + 1));
            std::fputs(taken ? "ok\n" : "refused\n", stdout);
            std::fflush(stdout);
        }
    });
}

bool Choose(std::vector<platform::Menu>& menus, platform::Form& form,
            std::initializer_list<std::string_view> path) {
    const platform::MenuItem* item = platform::FindItem(menus, path);
    return item != nullptr && platform::Choose(*item, form);
}

int Krovolisk(platform::DesktopProgram& desktop) {
    platform::SettingsFile records(platform::SettingsFile::PathFor("krovolisk"));
    krovolisk::Program program(records);
    auto menus = program.menus();
    platform::ProgramWindow window(program.form(), program.menus());
    window.whenOpened([&program] { program.Opened(); });
    window.show();
    TakeSteps([&](std::string_view command, std::string_view argument) {
        if (command != "game" ||
            !Choose(menus, program.form(), {"Game", "New game against the computer"}))
            return false;
        std::vector<int> ships, water;
        for (int i = 0; i < krovolisk::kCells; ++i) {
            const std::string& code = program.form()(krovolisk::control::Abox, i).caption();
            (krovolisk::ShipOfCode(code) >= 0 ? ships : water).push_back(i);
        }
        const int misses = platform::TextToCount(argument).value_or(0);
        for (int k = 0; k < misses; ++k)
            program.form().click(krovolisk::control::Abox, water[size_t(k)]);
        for (int cell : ships) program.form().click(krovolisk::control::Abox, cell);
        window.formWindow().sync();
        return program.form()(krovolisk::control::NotificationBox1).caption() == "Game over!";
    });
    return desktop.exec();
}

int Zorbalune(platform::DesktopProgram& desktop) {
    platform::SettingsFile records(platform::SettingsFile::PathFor("zorbalune"));
    zorbalune::Program program(records);
    platform::ProgramWindow window(program.form(), program.menus());
    window.whenOpened([&program] { program.Opened(); });
    window.show();
    TakeSteps([&](std::string_view command, std::string_view argument) {
        if (command != "game")
            return false;
        program.form().click(zorbalune::Thebutton);
        if (program.form()(zorbalune::CPU).value() == 1)
            program.form().click(zorbalune::CPU);
        const bool played = zorbalune::testing::Play(program.game(), argument);
        window.formWindow().sync();
        return played;
    });
    return desktop.exec();
}

int Calculator(platform::DesktopProgram& desktop) {
    platform::SettingsFile kept(platform::SettingsFile::PathFor("calculator"));
    calculator::Program program(kept);
    calculator::Window window(program);
    window.show();
    TakeSteps([&](std::string_view command, std::string_view argument) {
        if (command == "pause") {
            program.KeepNow();
            return true;
        }
        if (command != "keys")
            return false;
        for (const auto& press : calculator::testing::ParseKeys(argument))
            if (press.windowOnly() ||
                !(press.typed ? program.form().edit(calculator::control::Calc, *press.typed)
                              : program.form().click(press.control)))
                return false;
        window.formWindow().sync();
        return true;
    });
    return desktop.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    const QByteArray which = qgetenv("KEPT_HELPER_PROGRAM");
    if (which == "krovolisk") {
        platform::DesktopProgram desktop(argc, argv, krovolisk::kIdentity);
        return Krovolisk(desktop);
    }
    if (which == "zorbalune") {
        platform::DesktopProgram desktop(argc, argv, zorbalune::kIdentity);
        return Zorbalune(desktop);
    }
    if (which == "calculator") {
        platform::DesktopProgram desktop(argc, argv, calculator::kIdentity);
        return Calculator(desktop);
    }
    std::fputs("KEPT_HELPER_PROGRAM: krovolisk, zorbalune or calculator\n", stderr);
    return 2;
}
