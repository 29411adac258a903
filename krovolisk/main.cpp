// SPDX-License-Identifier: MIT
#include "krovolisk/program.h"
#include "platform/view/desktop_program.h"
#include "platform/view/program_window.h"
#include "platform/view/settings_file.h"

int main(int argc, char* argv[]) {
    platform::DesktopProgram program(argc, argv, krovolisk::kIdentity);
    platform::SettingsFile records(platform::SettingsFile::PathFor("krovolisk"));
    krovolisk::Program krovolisk(records);
    platform::ProgramWindow window(krovolisk.form(), krovolisk.menus());
    window.whenOpened([&krovolisk] { krovolisk.Opened(); });
    window.show();
    return program.exec();
}
