// SPDX-License-Identifier: MIT
// Ctrl+Q ends each program under whatever platform theme the desktop loads: run without one and
// again under qt6ct with its default settings, whose key scheme may give the standard Quit no key.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/windows/windows.h"

namespace windows {
namespace {

// The theme this run asks Qt for: "" for none.
QString AskedTheme() {
    return qEnvironmentVariable("QT_QPA_PLATFORMTHEME");
}

// Under qt6ct the run means something only where its plugin is installed: Qt falls back to no
// theme without a word where it is not.
bool ThemeMissing() {
    if (AskedTheme() != "qt6ct")
        return false;
    return !QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                              "/platformthemes/libqt6ct.so");
}

TEST(Quit, CtrlQEndsEachProgram) {
    if (ThemeMissing())
        GTEST_SKIP() << "qt6ct is not installed (scripts/install-deps.sh installs it)";
    // qt6ct 0.7 (Debian 12) gives Quit no key, which is what once made Ctrl+Q do nothing there;
    // 0.10 (Debian 13) gives it Ctrl+Q. Either way Ctrl+Q must end the program.
    RecordProperty(
        "QuitKeysOfTheTheme",
        QKeySequence::listToString(QKeySequence::keyBindings(QKeySequence::Quit)).toStdString());
    for (auto program : kPrograms) {
        SCOPED_TRACE(program);
        auto running = Start(program, render::Frame::WithMenus);
        QWidget& window = running->shown();
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QAction* quit = nullptr;
        for (auto menu : {"Game", "File"})
            if (QAction* found = running->programWindow()->action({menu, "Quit"}))
                quit = found;
        ASSERT_NE(quit, nullptr) << "no Quit in the Game or File menu";
        EXPECT_TRUE(quit->shortcuts().contains(QKeySequence("Ctrl+Q")));
        // Typed where the keyboard focus is, as a person types it.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : &window, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 2000));
    }
}

}  // namespace
}  // namespace windows
