// SPDX-License-Identifier: MIT
// long_display_probe [CHARACTERS]
// What a very long paste does to the calculator: pastes CHARACTERS digits (default 2 MiB) into
// its display with Ctrl+V, then measures the processor time the window takes while it sits idle
// with the focus in the display (5 s; the text cursor blinks), and the time each of 20 typed
// digits takes until the window has painted it. Run it on a display (scripts/bench-long-display.sh
// runs it under Xvfb).
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <vector>

#include "calculator/calculator.h"
#include "calculator/vocabulary.h"
#include "platform/testing/recording_messages.h"
#include "platform/view/form_window.h"

namespace {

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    long characters = 2L << 20;
    if (argc > 1)
        std::from_chars(argv[1], argv[1] + std::strlen(argv[1]), characters);

    calculator::Calculator calc;
    platform::FormWindow window(calc.form());
    platform::RecordingMessages messages;
    calc.form().setMessageSink(&messages);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        std::fprintf(stderr, "the window did not become active\n");
        return 1;
    }
    auto* display = qobject_cast<QLineEdit*>(window.widget(calculator::control::Calc));
    display->setFocus();
    QTest::qWait(200);

    QApplication::clipboard()->setText(QString(qsizetype(characters), QLatin1Char('1')));
    display->selectAll();
    QElapsedTimer paste;
    paste.start();
    QTest::keyClick(display, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    const double pasteMs = double(paste.nsecsElapsed()) / 1e6;
    std::printf(
        "pasted %ld characters: the display holds %lld, the calculator reads %zu; %.1f ms\n",
        characters, (long long)display->text().size(),
        calc.form()(calculator::control::Calc).text().size(), pasteMs);

    const double idleStart = ProcessorSeconds();
    QTest::qWait(5000);
    const double idle = (ProcessorSeconds() - idleStart) / 5.0;

    std::vector<double> keys;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer key;
        key.start();
        QTest::keyClick(display, '7');
        QApplication::processEvents();
        keys.push_back(double(key.nsecsElapsed()) / 1e6);
    }
    std::sort(keys.begin(), keys.end());

    std::printf("idle with the focus in the display: %.1f %% of a core\n", 100 * idle);
    std::printf("a typed digit until painted: median %.2f ms, slowest %.2f ms\n",
                keys[keys.size() / 2], keys.back());
    return 0;
}
