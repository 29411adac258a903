// SPDX-License-Identifier: MIT
#include "krovolisk/program.h"
#include "platform/model/kept_apart.h"
#include "platform/model/zoom.h"
#include "platform/view/desktop_program.h"
#include "platform/view/program_window.h"
#include "platform/view/settings_file.h"

int main(int argc, char* argv[]) {
    platform::DesktopProgram program(argc, argv, krovolisk::kIdentity);
    platform::SettingsFile file(platform::SettingsFile::PathFor("krovolisk"));
    // Settings keys under the zoom prefix go to the zoom; all other keys go to the game's records.
    platform::KeptValuesApart kept(file, platform::Zoom::kPrefix);
    krovolisk::Program krovolisk(kept.others());
    platform::Zoom zoom(kept.prefixed());
    zoom.load();
    platform::ProgramWindow window(krovolisk.form(), krovolisk.menus(), &zoom);
    // Records are read in Opened only after the window is up, so any read failure can be reported
    // in it.
    window.whenOpened([&krovolisk] { krovolisk.Opened(); });
    window.show();
    return program.exec();
}
