// SPDX-License-Identifier: MIT
#include "platform/view/desktop_program.h"
#include "platform/view/form_window.h"
#include "zorbalune/game.h"

int main(int argc, char* argv[]) {
    platform::DesktopProgram program(
        argc, argv,
        {"zorbalune", "org.krovolisk.zorbalune",
         "Three in a row on a three by three board, for two players or one against the computer."});
    zorbalune::Game game;
    platform::FormWindow window(game.form());
    game.form().setMessageSink(&window);  // message boxes open over the window
    window.show();
    return program.exec();
}
