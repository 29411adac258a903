// SPDX-License-Identifier: MIT
// The calculator in its real window with its menus and its tape: keys, mouse, clipboard, files
// and what assistive technology reads, as a person meets them.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "calculator/program.h"
#include "calculator/testing/keys.h"
#include "calculator/tests/key_checks.h"
#include "calculator/window.h"
#include "platform/model/kept_values.h"
#include "platform/testing/recording_messages.h"
#include "platform/view/form_window.h"
#include "platform/view/picture.h"
#include "platform/view/settings_file.h"

namespace calculator {
namespace {

// One calculator window on screen, keeping nothing beyond memory.
struct Shown {
    Shown() {
        program.form().setMessageSink(&messages);
        program.form().setDialogSink(&messages);
        window.show();
        window.programWindow().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window.programWindow()));
        display()->setFocus();
    }

    QLineEdit* display() {
        return qobject_cast<QLineEdit*>(window.formWindow().widget(control::Calc));
    }
    platform::LinesPanel& tape() { return window.tape(); }
    QWidget* focused() {
        QWidget* w = QApplication::focusWidget();
        return w != nullptr ? w : &window.programWindow();
    }
    // Characters typed where the keyboard focus is, each followed by what the window does
    // once a key is done.
    void Type(std::string_view text) {
        for (char c : text) {
            QTest::keyClick(focused(), c);
            QCoreApplication::processEvents();
        }
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(focused(), key, modifiers);
        QCoreApplication::processEvents();
    }
    QAction* Item(std::string_view menu, std::string_view item) {
        return window.programWindow().action({menu, item});
    }
    std::string Display() { return program.form()(control::Calc).text(); }
    // Shows the tape and waits until the window has made room for it.
    void ShowTape() {
        Item("View", "Tape")->trigger();
        EXPECT_TRUE(QTest::qWaitFor([&] { return tape().isVisible(); }));
        QCoreApplication::processEvents();
    }
    int CurrentLine() { return tape().currentRow(); }

    platform::MemoryKeptValues kept;
    Program program{kept};
    Window window{program};
    platform::RecordingMessages messages;
};

// The described window is the same below the menu bar, with the tape hidden or shown, as on its
// own: drawn in the same run, pixel for pixel.
TEST(CalculatorInItsWindow, TheFormBelowTheMenuBarIsDrawnExactlyAsOnItsOwn) {
    const char* keys[] = {"", "1 2 . 5 * 3 =", "9 / 0 =", "mode 4 5 sin"};
    for (const char* sequence : keys) {
        SCOPED_TRACE(sequence);
        Calculator alone;
        platform::FormWindow described(alone.form());
        Shown shown;
        for (Calculator* calc : {&alone, &shown.program.calculator()})
            for (const auto& press : testing::ParseKeys(sequence))
                calc->form().click(press.control);
        described.sync();
        shown.window.formWindow().sync();
        described.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&described));
        // The same state of focus in both: none.
        described.widget(control::Calc)->clearFocus();
        shown.display()->clearFocus();
        const QImage expected = platform::Picture(described);
        EXPECT_EQ(platform::Picture(shown.window.formWindow()), expected) << "tape hidden";
        shown.ShowTape();
        EXPECT_EQ(platform::Picture(shown.window.formWindow()), expected) << "tape shown";
        EXPECT_EQ(shown.window.formWindow().size(), described.size());
    }
}

TEST(CalculatorInItsWindow, CtrlTShowsAndHidesTheTapeBesideTheKeys) {
    Shown shown;
    const QSize alone = shown.window.programWindow().size();
    EXPECT_FALSE(shown.tape().isVisible()) << "hidden until asked for";
    shown.Key(Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(shown.program.TapeShown());
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.tape().isVisible(); }));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return shown.window.programWindow().width() > alone.width(); }));
    EXPECT_EQ(shown.window.programWindow().height(), alone.height());
    EXPECT_GT(shown.tape().x(), shown.window.formWindow().geometry().right()) << "beside the keys";
    EXPECT_TRUE(shown.Item("View", "Tape")->isChecked());
    shown.Key(Qt::Key_T, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.tape().isVisible(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.window.programWindow().size() == alone; }));
}

// In the tape, Up and Down move, Enter puts the line's result into the display without pressing
// "=", Ctrl+C copies the line; the calculator's other keys work there as anywhere.
TEST(CalculatorInItsWindow, KeysTypedInTheTapeDoTheTapesThings) {
    Shown shown;
    shown.Type("2+3=4*5=");
    ASSERT_EQ(shown.program.tape().size(), 2u);
    shown.ShowTape();
    shown.tape().setFocus();
    EXPECT_EQ(shown.CurrentLine(), 1) << "the newest line is where the keys come in";
    shown.Key(Qt::Key_Up);
    EXPECT_EQ(shown.CurrentLine(), 0);
    shown.Key(Qt::Key_Up);
    EXPECT_EQ(shown.CurrentLine(), 0);
    shown.Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "2 + 3 = 5");
    const std::string repeat = shown.program.form()(control::Repeat).text();
    shown.Key(Qt::Key_Return);
    EXPECT_EQ(shown.Display(), "5");
    EXPECT_EQ(shown.program.tape().size(), 2u) << "Enter pressed no \"=\"";
    EXPECT_EQ(shown.program.form()(control::Repeat).text(), repeat);
    EXPECT_EQ(shown.focused(), &shown.tape());
    shown.Key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(shown.program.tape().size(), 2u);
    shown.Key(Qt::Key_Down);
    EXPECT_EQ(shown.CurrentLine(), 1);
    shown.Key(Qt::Key_Down);
    EXPECT_EQ(shown.CurrentLine(), 1);
    // The calculator's keys, "=" too, press its keys from the tape; the new line is the
    // current one, which a screen reader then says.
    shown.Type("+1=");
    EXPECT_EQ(shown.Display(), "6");
    ASSERT_EQ(shown.program.tape().size(), 3u);
    EXPECT_EQ(shown.program.tape().back(), "5 + 1 = 6");
    EXPECT_EQ(shown.CurrentLine(), 2);
    EXPECT_EQ(shown.focused(), &shown.tape());
    shown.Key(Qt::Key_Escape);
    EXPECT_EQ(shown.Display(), "0") << "Escape is C, here too";
}

TEST(CalculatorInItsWindow, ANewLineBecomesTheCurrentOneOnlyWhileTheTapeHasTheFocus) {
    Shown shown;
    shown.Type("2+3=");
    shown.ShowTape();
    EXPECT_EQ(shown.CurrentLine(), 0);
    shown.display()->setFocus();
    shown.Type("==");
    ASSERT_EQ(shown.program.tape().size(), 3u);
    EXPECT_EQ(shown.CurrentLine(), 0) << "not moved while the focus is in the display";
    shown.tape().setFocus();
    shown.Type("=");
    EXPECT_EQ(shown.CurrentLine(), 3);
}

TEST(CalculatorInItsWindow, EnterOrADoubleClickOnALineReusesItsResult) {
    Shown shown;
    shown.Type("12.5*3=9/0=");
    shown.ShowTape();
    const QRect first = shown.tape().rowRect(0);
    // Through the window, as the platform delivers a double click.
    QWindow* window = shown.window.programWindow().windowHandle();
    const QPoint at = shown.tape().viewport()->mapTo(&shown.window.programWindow(), first.center());
    QTest::mouseDClick(window, Qt::LeftButton, {}, at);
    EXPECT_EQ(shown.Display(), "37.5");
    // The error line has no result: nothing changes.
    shown.tape().setFocus();
    shown.Key(Qt::Key_Down);
    shown.Key(Qt::Key_Return);
    EXPECT_EQ(shown.Display(), "37.5");
    shown.display()->setFocus();
    shown.Type("+1=");
    EXPECT_EQ(shown.Display(), "38.5");
}

// Keys typed while the tape has the focus, and a line copied from it and pasted into the display,
// leave the display, the error label and the tape as the same calculation keyed on the
// calculator windowless does: Enter uses a line only while the line is the last thing chosen,
// and is "=" once a key has been typed since; a pasted line is its result, as Enter on it.
TEST(CalculatorInItsWindow, TheTapeAndTheDisplayAgree) {
    struct Case {
        const char* before;  // typed in the display, the tape hidden
        const char* inTape;  // then, the tape shown and focused: keys, or steps named below
        const char* model;   // the same, keyed windowless (a line used is its result typed)
    };
    const Case cases[] = {
        // A calculation typed after choosing a line, ended with Enter, is worked out.
        {"2+3=", "click:0 4*5 Enter", "2 + 3 = 4 * 5 ="},
        {"2+3=", "click:0 4*5 keypad-Enter", "2 + 3 = 4 * 5 ="},
        {"2+3=", "click:0 4*5 Enter =", "2 + 3 = 4 * 5 = ="},
        {"2+3=4*5=", "Up 6-1 Enter Enter", "2 + 3 = 4 * 5 = 6 - 1 = ="},
        // Enter on the line chosen last uses it, again and again, and keys go on from there.
        {"2+3=", "click:0 Enter", "2 + 3 = type:5"},
        {"2+3=4*5=", "Up Enter keypad-Enter", "2 + 3 = 4 * 5 = type:5 type:5"},
        {"2+3=4*5=", "Up Enter +1 Enter", "2 + 3 = 4 * 5 = type:5 + 1 ="},
        {"2+3=4*5=", "7 Home Enter", "2 + 3 = 4 * 5 = 7 type:5"},
        // A line copied and pasted into the display is its result; a failed one pastes nothing.
        {"2+3=", "click:0 copy paste +1=", "2 + 3 = type:5 + 1 ="},
        {"2+3=1", "click:0 copy paste", "2 + 3 = 1 type:5"},
        {"2+3=12*", "click:0 copy paste =", "2 + 3 = 1 2 * type:5 ="},
        {"9/0=", "click:0 copy paste", "9 / 0 ="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " | " + c.inTape);
        Shown shown;
        shown.Type(c.before);
        shown.ShowTape();
        shown.tape().setFocus();
        std::string_view steps = c.inTape;
        while (!steps.empty()) {
            const auto space = steps.find(' ');
            const std::string_view step = steps.substr(0, space);
            steps = space == std::string_view::npos ? std::string_view() : steps.substr(space + 1);
            if (step == "Up" || step == "Home") {
                shown.Key(step == "Up" ? Qt::Key_Up : Qt::Key_Home);
            } else if (step == "Enter") {
                shown.Key(Qt::Key_Return);
            } else if (step == "keypad-Enter") {
                shown.Key(Qt::Key_Enter, Qt::KeypadModifier);
            } else if (step.starts_with("click:")) {
                const int row = step.back() - '0';
                QWindow* window = shown.window.programWindow().windowHandle();
                const QPoint at = shown.tape().viewport()->mapTo(
                    &shown.window.programWindow(), shown.tape().rowRect(row).center());
                QTest::mouseClick(window, Qt::LeftButton, {}, at);
                QCoreApplication::processEvents();
                ASSERT_EQ(QApplication::focusWidget(), &shown.tape());
                ASSERT_EQ(shown.CurrentLine(), row);
            } else if (step == "copy") {
                shown.Key(Qt::Key_C, Qt::ControlModifier);
            } else if (step == "paste") {
                shown.display()->setFocus();
                shown.Key(Qt::Key_V, Qt::ControlModifier);
            } else {
                shown.Type(step);
            }
        }
        platform::MemoryKeptValues kept;
        Program model(kept);
        checks::Press(model.calculator(), c.model);
        EXPECT_EQ(shown.Display(), model.form()(control::Calc).text());
        EXPECT_EQ(shown.program.form()(control::errorbox).text(),
                  model.form()(control::errorbox).text());
        EXPECT_EQ(shown.program.tape().text(), model.tape().text());
        EXPECT_EQ(shown.display()->text().toStdString(), shown.Display()) << "the window shows it";
    }
}

// Edit, Copy takes the display as plain digits, from the menu and from Ctrl+C wherever the
// focus is, unless text is selected in the display, which Ctrl+C copies as in any text box.
TEST(CalculatorInItsWindow, CopyTakesTheDisplayAsPlainDigits) {
    Shown shown;
    QGuiApplication::clipboard()->setText("1 234,5");
    shown.Key(Qt::Key_A, Qt::ControlModifier);
    shown.Key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(shown.display()->text(), "1 234,5");
    QGuiApplication::clipboard()->clear();
    shown.Item("Edit", "Copy")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1234.5");
    QGuiApplication::clipboard()->clear();
    shown.display()->deselect();
    shown.Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1234.5");
    shown.display()->setSelection(0, 3);
    shown.Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1 2");
    shown.display()->end(false);
    shown.Type("+4=");
    QGuiApplication::clipboard()->clear();
    shown.window.formWindow().widget(control::Digits[7])->setFocus();
    shown.Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1238.5");
}

// Edit, Paste pastes into the display exactly as the display's own Ctrl+V: the same keys, one
// window pasting from the menu with the focus elsewhere, the other in the display.
TEST(CalculatorInItsWindow, PasteFromTheMenuIsTheDisplaysOwnPaste) {
    const char* before[] = {"", "2+3=", "12", "7*", "1.5"};
    const char* pasted[] = {"4", "1 234,5", "\u22127", "12\n", "abc"};
    for (const char* keys : before) {
        for (const char* text : pasted) {
            SCOPED_TRACE(std::string(keys) + " then " + text);
            Shown menu;
            Shown own;
            for (Shown* shown : {&menu, &own}) {
                shown->window.programWindow().activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&shown->window.programWindow()));
                shown->display()->setFocus();
                shown->display()->end(false);
                shown->Type(keys);
            }
            QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
            menu.window.formWindow().widget(control::Digits[5])->setFocus();
            menu.Item("Edit", "Paste")->trigger();
            own.window.programWindow().activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&own.window.programWindow()));
            own.display()->setFocus();
            own.Key(Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(menu.Display(), own.Display());
            EXPECT_EQ(menu.display()->text(), own.display()->text());
            for (Shown* shown : {&menu, &own}) {
                shown->window.programWindow().activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&shown->window.programWindow()));
                shown->display()->setFocus();
                shown->Type("+1=");
            }
            EXPECT_EQ(menu.Display(), own.Display());
        }
    }
}

TEST(CalculatorInItsWindow, TheTapesMenuCopiesAllClearsAndSaves) {
    Shown shown;
    shown.Type("2+3==");
    shown.ShowTape();
    shown.tape().setFocus();
    const auto menu = shown.tape().contextMenu();
    QStringList items;
    for (QAction* action : menu->actions())
        items << action->text() + (action->isEnabled() ? "" : " (off)");
    EXPECT_EQ(items, (QStringList{"&Copy line", "Copy &all", "C&lear", "&Save as\u2026"}));
    menu->actions()[1]->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "2 + 3 = 5\n5 + 3 = 8\n");

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("tape.txt");
    ASSERT_TRUE(shown.tape().saveTo(path));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().toStdString(), shown.program.tape().text());
    saved.close();
    // A file that cannot be written: a message, and neither the tape nor an older file lost.
    EXPECT_FALSE(shown.tape().saveTo(folder.filePath("no/such/folder/tape.txt")));
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool readOnly = !QFile(folder.filePath("probe")).open(QIODevice::WriteOnly);
    shown.Type("=");
    if (readOnly) {
        EXPECT_FALSE(shown.tape().saveTo(path));
    }
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(shown.messages.shown.size(), readOnly ? 2u : 1u);
    EXPECT_EQ(shown.messages.shown[0].text.rfind(
                  "The tape could not be saved to " +
                      folder.filePath("no/such/folder/tape.txt").toStdString() + ": ",
                  0),
              0u)
        << shown.messages.shown[0].text;
    EXPECT_EQ(shown.program.tape().size(), 3u);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "2 + 3 = 5\n5 + 3 = 8\n") << "the older file as it was";

    menu->actions()[2]->trigger();
    EXPECT_TRUE(shown.program.tape().empty());
    EXPECT_EQ(shown.tape().rowCount(), 0);
    EXPECT_EQ(shown.CurrentLine(), -1);
    QStringList empty;
    const auto emptied = shown.tape().contextMenu();
    for (QAction* action : emptied->actions())
        empty << action->text() + (action->isEnabled() ? "" : " (off)");
    EXPECT_EQ(empty, (QStringList{"&Copy line (off)", "Copy &all (off)", "C&lear (off)",
                                  "&Save as\u2026 (off)"}));
}

// The tape's menu opens from the keyboard as context menus do (the Menu key, Shift+F10) and
// from the mouse; Page Up, Page Down, Home and End move through the lines.
TEST(CalculatorInItsWindow, TheTapesMenuOpensFromTheKeyboardAndTheMouse) {
    Shown shown;
    shown.Type("1+1=2+2=3+3=");
    shown.ShowTape();
    shown.tape().setFocus();
    const auto opened = [&](const std::function<void()>& open) {
        // The menu runs its own event loop: it is read and closed from within it.
        QStringList items;
        QTimer watch;
        int looks = 0;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                QCoreApplication::processEvents();
                for (QAction* action : menu->actions())
                    items << action->text() + (action == menu->activeAction() ? " (chosen)" : "");
                menu->close();
            }
            if (!items.isEmpty() || ++looks > 50)
                watch.stop();
        });
        watch.start(10);
        open();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !watch.isActive(); }, 1000));
        return items;
    };
    // From the keyboard its first item is chosen at once, so that a screen reader says it.
    const QStringList byKeys{"&Copy line (chosen)", "Copy &all", "C&lear", "&Save as\u2026"};
    const QStringList all{"&Copy line", "Copy &all", "C&lear", "&Save as\u2026"};
    QWindow* handle = shown.window.programWindow().windowHandle();
    EXPECT_EQ(opened([&] { QTest::keyClick(handle, Qt::Key_Menu); }), byKeys) << "the Menu key";
    EXPECT_EQ(opened([&] { QTest::keyClick(handle, Qt::Key_F10, Qt::ShiftModifier); }), byKeys)
        << "Shift+F10";
    QWidget* viewport = shown.tape().viewport();
    EXPECT_EQ(opened([&] {
                  QContextMenuEvent click(QContextMenuEvent::Mouse, viewport->rect().center(),
                                          viewport->mapToGlobal(viewport->rect().center()));
                  QApplication::sendEvent(viewport, &click);
              }),
              all)
        << "a right click";
    EXPECT_EQ(shown.program.tape().size(), 3u) << "opening the menu changes nothing";

    EXPECT_EQ(shown.CurrentLine(), 2);
    EXPECT_EQ(QApplication::focusWidget(), &shown.tape()) << "back in the tape";
    shown.Key(Qt::Key_Home);
    EXPECT_EQ(shown.CurrentLine(), 0);
    shown.Key(Qt::Key_End);
    EXPECT_EQ(shown.CurrentLine(), 2);
    shown.Key(Qt::Key_PageUp);
    EXPECT_EQ(shown.CurrentLine(), 0);
    shown.Key(Qt::Key_PageDown);
    EXPECT_EQ(shown.CurrentLine(), 2);
    EXPECT_EQ(shown.Display(), "6") << "moving through the tape presses nothing";
}

// Each line is one list item that assistive technology reads whole.
TEST(CalculatorInItsWindow, EachLineIsAListItemReadWhole) {
    Shown shown;
    shown.Type("12.5*3=");
    shown.program.calculator().form().click(control::sine);
    shown.ShowTape();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&shown.tape());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), "Tape");
    ASSERT_EQ(list->childCount(), 2);
    EXPECT_EQ(list->child(0)->role(), QAccessible::ListItem);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), "12.5 \u00D7 3 = 37.5");
    EXPECT_EQ(list->child(1)->text(QAccessible::Name), "37.5 sin = 0.608761429008721");
}

TEST(CalculatorInItsWindow, TheTapeShowsItsTenThousandNewestLines) {
    Shown shown;
    shown.ShowTape();
    shown.Type("1+");
    for (int i = 0; i < 10'050; ++i) shown.program.form().click(control::Calculate);
    shown.window.formWindow().sync();
    ASSERT_EQ(shown.tape().rowCount(), 10'000);
    EXPECT_EQ(shown.tape().rowText(0), "51 + 1 = 52");
    EXPECT_EQ(shown.tape().rowText(9'999), "10050 + 1 = 10051");
    // Hidden, it follows nothing; shown again, it shows the tape as it is.
    shown.Key(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(shown.tape().rowCount(), 0);
    shown.program.form().click(control::Calculate);
    shown.Key(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(shown.tape().rowCount(), 10'000);
    EXPECT_EQ(shown.tape().rowText(9'999), "10051 + 1 = 10052");
    EXPECT_EQ(shown.CurrentLine(), 9'999);
}

// Kept in the user's configuration folder, every kind of line reads back as it was written.
TEST(CalculatorInItsWindow, TheKeptTapeReadsBackFromItsFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("krovolisk/calculator.ini");
    std::vector<std::string> written;
    {
        platform::SettingsFile file(path);
        Program program(file);
        program.Opened();
        program.KeepTape(true);
        checks::Press(program.calculator(),
                      "12.5 * 3 = 2 + 3 * 4 = 1 - 3 +- = 4 1/x mode 0.5 sin 9 / 0 = "
                      "type:\\s\\s1,2;\\\\\\\"#x\\s sin pi * 2 = 4 +- sqrt");
        for (size_t i = 0; i < program.tape().size(); ++i) written.push_back(program.tape()[i]);
    }
    ASSERT_EQ(written.size(), 9u);
    platform::SettingsFile file(path);
    Program next(file);
    platform::RecordingMessages messages;
    next.form().setMessageSink(&messages);
    next.Opened();
    EXPECT_TRUE(messages.shown.empty());
    std::vector<std::string> read;
    for (size_t i = 0; i < next.tape().size(); ++i) read.push_back(next.tape()[i]);
    EXPECT_EQ(read, written);
}

// Writing the kept tape waits until the keys pause, and a window that closes writes what waits.
TEST(CalculatorInItsWindow, TheKeptTapeIsWrittenOnceTheKeysPause) {
    platform::MemoryKeptValues kept;
    Program program(kept);
    auto window = std::make_unique<Window>(program);
    window->show();
    program.KeepTape(true);
    ASSERT_EQ(kept.saves, 1) << "asked for, the tape is kept at once";
    checks::Press(program.calculator(), "2 + 3 = = =");
    EXPECT_EQ(kept.saves, 1) << "not while the keys come";
    EXPECT_TRUE(QTest::qWaitFor([&] { return kept.saves == 2; }, 5 * kKeepAfterMs));
    EXPECT_EQ(kept.kept.size(), 4u);
    checks::Press(program.calculator(), "=");
    EXPECT_EQ(kept.saves, 2);
    window.reset();
    EXPECT_EQ(kept.saves, 3) << "the window gone, nothing waits";
    EXPECT_EQ(kept.kept.size(), 5u);
}

TEST(CalculatorInItsWindow, F1ShowsTheKeys) {
    Shown shown;
    shown.Key(Qt::Key_F1);
    ASSERT_EQ(shown.messages.documents.size(), 1u);
    EXPECT_EQ(shown.messages.documents[0].title, "Keys of Krovolisk Calculator");
}

}  // namespace
}  // namespace calculator
