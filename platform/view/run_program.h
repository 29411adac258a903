// SPDX-License-Identifier: MIT
#pragma once

#include "platform/model/program.h"
#include "platform/services/random.h"
#include "platform/view/desktop_program.h"
#include "platform/view/program_window.h"
#include "platform/view/settings_file.h"

namespace platform {

// Runs a program of class `P` as every program's main does: the desktop application opened from
// the command line as `identity` says, what the program keeps in the file named after its
// command, the program itself, and its window until it is closed: a ProgramWindow, or a `Window`
// that adds to one (the calculator's tape).
template <class P, class Window = ProgramWindow>
int RunProgram(int& argc, char** argv, const ProgramIdentity& identity) {
    DesktopProgram desktop(argc, argv, identity);
    SettingsFile kept(SettingsFile::PathFor(identity.command));
    const auto program = MakeProgram<P>(kept, ClockSeed());
    Window window(*program);
    window.show();
    return desktop.exec();
}

}  // namespace platform
