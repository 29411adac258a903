// SPDX-License-Identifier: MIT
#include "krovolisk/game.h"
#include "platform/view/desktop_program.h"
#include "platform/view/form_window.h"

int main(int argc, char* argv[]) {
    platform::DesktopProgram program(
        argc, argv,
        {"krovolisk", "org.krovolisk.krovolisk",
         "A naval guessing game for two people at one screen: one hides a fleet of seven ships,\n"
         "the other fires until every ship is sunk and is rated by the number of shots."});
    krovolisk::Game game;
    platform::FormWindow window(game.form());
    game.form().setMessageSink(&window);  // message boxes open over the window
    window.show();
    return program.exec();
}
