// SPDX-License-Identifier: MIT
#include <QApplication>

#include "bench/floors.h"

// Shows the window of the floor class named by FLOOR_WINDOW, then runs Qt's event loop.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    floors::FLOOR_WINDOW window;
    window.show();
    // The event loop's exit code becomes the program's.
    return app.exec();
}
