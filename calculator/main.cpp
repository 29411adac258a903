// SPDX-License-Identifier: MIT
#include "calculator/program.h"
#include "calculator/window.h"
#include "platform/model/kept_apart.h"
#include "platform/model/zoom.h"
#include "platform/view/desktop_program.h"
#include "platform/view/settings_file.h"

int main(int argc, char* argv[]) {
    platform::DesktopProgram program(argc, argv, calculator::kIdentity);
    platform::SettingsFile file(platform::SettingsFile::PathFor("calculator"));
    // Splits the settings file: values under the zoom prefix go to Zoom, all others to the
    // calculator.
    platform::KeptValuesApart kept(file, platform::Zoom::kPrefix);
    calculator::Program calculator(kept.others());
    platform::Zoom zoom(kept.prefixed());
    // The zoom is loaded before the window is built from it.
    zoom.load();
    calculator::Window window(calculator, &zoom);
    window.show();
    // Runs the event loop until the program quits and returns its exit code.
    return program.exec();
}
