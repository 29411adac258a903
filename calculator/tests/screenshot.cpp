// SPDX-License-Identifier: MIT
// calculator_screenshot OUT.png [KEYS]: the window after pressing KEYS ("2 + 3 ="), as a PNG.
#include <QApplication>

#include <cstdio>

#include "calculator/calculator.h"
#include "keys.h"
#include "view/form_window.h"

// Without an output path, prints usage and exits with 2; KEYS may be left out, giving no presses.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [KEYS]\n", argv[0]);
        return 2;
    }
    calculator::Calculator calc;
    platform::FormWindow window(calc.form());
    // Each parsed press either types its text into the display or clicks its control, in the given
    // order.
    for (const auto& press : calculator::testing::ParseKeys(argc > 2 ? argv[2] : "")) {
        if (press.typed)
            calc.form().edit("Calc", *press.typed);
        else
            calc.form().click(press.control);
    }
    // The window is synced to the form before it is grabbed; the exit code is 1 when the PNG
    // cannot be saved.
    window.sync();
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
