// SPDX-License-Identifier: MIT
#include <QApplication>

#include "calculator/calculator.h"
#include "view/form_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(
        "org.krovolisk.Calculator");  // ties the window to its entry and icon
    calculator::Calculator calc;
    platform::FormWindow window(calc.form());
    calc.form().setMessageSink(&window);  // message boxes open over the window
    window.show();
    return app.exec();
}
