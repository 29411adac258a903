// SPDX-License-Identifier: MIT
#include "calculator/calculator.h"
#include "platform/view/desktop_program.h"
#include "platform/view/form_window.h"

int main(int argc, char* argv[]) {
    platform::DesktopProgram program(
        argc, argv,
        {"calculator", "org.krovolisk.calculator",
         "A scientific calculator: the four operations, powers and logarithms to any base, square\n"
         "roots, and trigonometry in degrees or radians."});
    calculator::Calculator calc;
    platform::FormWindow window(calc.form());
    calc.form().setMessageSink(&window);  // message boxes open over the window
    window.show();
    return program.exec();
}
