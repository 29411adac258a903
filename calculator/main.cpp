// SPDX-License-Identifier: MIT
#include "calculator/program.h"
#include "calculator/window.h"
#include "platform/view/desktop_program.h"
#include "platform/view/settings_file.h"

int main(int argc, char* argv[]) {
    platform::DesktopProgram program(argc, argv, calculator::kIdentity);
    platform::SettingsFile kept(platform::SettingsFile::PathFor("calculator"));
    calculator::Program calculator(kept);
    calculator::Window window(calculator);
    window.show();
    return program.exec();
}
