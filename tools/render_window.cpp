// SPDX-License-Identifier: MIT
// render_window [--dark | --contrast] PROGRAM OUT.png [STEP...]
// Draws a program's window to a PNG after the steps: a control name clicks it, name:index
// clicks an element of a control array, name=text types text into a text box. Message boxes
// that the steps raise are printed instead of shown. --dark draws it under a dark palette,
// --contrast under a white-on-black high-contrast one.
#include <QApplication>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/render.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const char* command = argv[0];
    if (argc >= 2 && std::strcmp(argv[1], "--dark") == 0) {
        QApplication::setPalette(render::DarkPalette());
        --argc;
        ++argv;
    } else if (argc >= 2 && std::strcmp(argv[1], "--contrast") == 0) {
        QApplication::setPalette(render::HighContrastPalette());
        --argc;
        ++argv;
    }
    auto running = argc >= 3 ? render::Start(argv[1]) : nullptr;
    if (!running) {
        std::fprintf(stderr, "usage: %s [--dark | --contrast] PROGRAM OUT.png [STEP...]\nprograms:",
                     command);
        for (auto program : render::kPrograms)
            std::fprintf(stderr, " %.*s", int(program.size()), program.data());
        std::fprintf(stderr, "\n");
        return 2;
    }
    const std::vector<std::string> steps(argv + 3, argv + argc);
    if (const std::string unknown = render::Play(*running, steps); !unknown.empty()) {
        std::fprintf(stderr, "nothing to click or type into for %s\n", unknown.c_str());
        return 2;
    }
    for (const auto& message : running->messages.shown)
        std::printf("[%s] %s\n", message.title.c_str(), message.text.c_str());
    if (!render::Picture(running->window()).save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "could not write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
