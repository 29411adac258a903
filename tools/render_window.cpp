// SPDX-License-Identifier: MIT
// render_window [--dark | --contrast] [--form] PROGRAM OUT.png [STEP...]
// Draws a program's window, its menu bar over its form, to a PNG after the steps: a control
// name clicks it, name:index clicks an element of a control array, name=text types text into a
// text box, menu:Game/New_game chooses a menu item. Message boxes, documents and questions
// that the steps raise are printed instead of shown (questions answered yes). --dark draws it
// under a dark palette, --contrast under a white-on-black high-contrast one; --form draws the
// form alone, as it is described. The texts are in the language the environment names
// (LANGUAGE=de, LANGUAGE=pseudo), from the build folder's catalogues.
#include <QApplication>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/model/translation.h"
#include "platform/view/desktop_program.h"
#include "tools/render.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const char* command = argv[0];
    render::Frame frame = render::Frame::WithMenus;
    for (bool option = true; option && argc >= 2;) {
        option = false;
        if (std::strcmp(argv[1], "--dark") == 0) {
            QApplication::setPalette(render::DarkPalette());
            option = true;
        } else if (std::strcmp(argv[1], "--contrast") == 0) {
            QApplication::setPalette(render::HighContrastPalette());
            option = true;
        } else if (std::strcmp(argv[1], "--form") == 0) {
            frame = render::Frame::FormAlone;
            option = true;
        }
        if (option) {
            --argc;
            ++argv;
        }
    }
    if (argc >= 3) {
        platform::TakeLocaleFromEnvironment();
        platform::TranslateQt(platform::UseCatalogue(std::string(render::Command(argv[1])),
                                                     KROVOLISK_BUILD_LOCALEDIR));
    }
    auto running = argc >= 3 ? render::Start(argv[1], frame) : nullptr;
    if (!running) {
        std::fprintf(
            stderr, "usage: %s [--dark | --contrast] [--form] PROGRAM OUT.png [STEP...]\nprograms:",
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
    for (const auto& document : running->messages.documents)
        std::printf("[%s]\n%s\n", document.title.c_str(),
                    platform::AsText(document.blocks).c_str());
    for (const auto& about : running->messages.abouts)
        std::printf("[%s]\n%s\n%s\n%s\n", about.title.c_str(), about.name.c_str(),
                    about.version.c_str(), about.line.c_str());
    for (const auto& question : running->messages.questions)
        std::printf("[%s] %s\n", question.title.c_str(), question.text.c_str());
    if (!render::Picture(running->shown()).save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "could not write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
