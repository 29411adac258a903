// SPDX-License-Identifier: MIT
#include <QApplication>

#include "krovolisk/game.h"
#include "view/form_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(
        "org.krovolisk.Krovolisk");  // ties the window to its entry and icon
    krovolisk::Game game;
    platform::FormWindow window(game.form());
    game.form().setMessageSink(&window);  // message boxes open over the window
    window.show();
    return app.exec();
}
