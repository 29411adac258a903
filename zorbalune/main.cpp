// SPDX-License-Identifier: MIT
#include <QApplication>

#include "view/form_window.h"
#include "zorbalune/game.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(
        "org.krovolisk.Zorbalune");  // ties the window to its entry and icon
    zorbalune::Game game;
    platform::FormWindow window(game.form());
    game.form().setMessageSink(&window);  // message boxes open over the window
    window.show();
    return app.exec();
}
