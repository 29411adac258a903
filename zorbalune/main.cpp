// SPDX-License-Identifier: MIT
#include "platform/view/desktop_program.h"
#include "platform/view/program_window.h"
#include "platform/view/settings_file.h"
#include "zorbalune/program.h"

int main(int argc, char* argv[]) {
    platform::DesktopProgram program(argc, argv, zorbalune::kIdentity);
    platform::SettingsFile records(platform::SettingsFile::PathFor("zorbalune"));
    zorbalune::Program zorbalune(records);
    platform::ProgramWindow window(zorbalune.form(), zorbalune.menus());
    window.whenOpened([&zorbalune] { zorbalune.Opened(); });
    window.show();
    return program.exec();
}
