// SPDX-License-Identifier: MIT
#pragma once

#include "platform/model/program.h"
#include "platform/services/random.h"
#include "platform/view/desktop_program.h"
#include "platform/view/program_window.h"
#include "platform/view/settings_file.h"

namespace platform {

// Runs a program of class `P` as every program's main does: the desktop application opened from
// the command line as `identity` says, what the program keeps in the file named in `identity`,
// the program itself with its zoom as it was kept, and its window until it is closed: a
// ProgramWindow, or a `Window` that adds to one (the calculator's tape), with View → Zoom.
template <class P, class Window = ProgramWindow>
int RunProgram(int& argc, char** argv, const ProgramIdentity& identity) {
    DesktopProgram desktop(argc, argv, identity);
    SettingsFile kept(SettingsFile::PathFor(QString::fromUtf8(KeptName(identity))));
    const auto program = MakeProgram<P>(kept, ClockSeed());
    program->zoom().load();
    Window window(*program, true);
    window.show();
    return desktop.exec();
}

}  // namespace platform
