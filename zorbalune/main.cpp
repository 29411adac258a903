// SPDX-License-Identifier: MIT
#include "platform/model/kept_apart.h"
#include "platform/model/zoom.h"
#include "platform/view/desktop_program.h"
#include "platform/view/program_window.h"
#include "platform/view/settings_file.h"
#include "zorbalune/program.h"

// Zoom settings are split from the program's own values in one settings file by the zoom prefix.
// The zoom is loaded before the window that uses it is built, and the program is told when the
// window has opened.
int main(int argc, char* argv[]) {
    platform::DesktopProgram program(argc, argv, zorbalune::kIdentity);
    platform::SettingsFile file(platform::SettingsFile::PathFor("zorbalune"));
    platform::KeptValuesApart kept(file, platform::Zoom::kPrefix);
    zorbalune::Program zorbalune(kept.others());
    platform::Zoom zoom(kept.prefixed());
    zoom.load();
    platform::ProgramWindow window(zorbalune.form(), zorbalune.menus(), &zoom);
    window.whenOpened([&zorbalune] { zorbalune.Opened(); });
    window.show();
    return program.exec();
}
