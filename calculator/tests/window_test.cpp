// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "calculator/calculator.h"
#include "calculator/testing/answers.h"
#include "calculator/testing/keys.h"
#include "platform/testing/recording_messages.h"
#include "platform/testing/soak.h"
#include "platform/view/form_window.h"
#include "platform/view/picture.h"
#include "platform/view/qt_look.h"

namespace calculator {
namespace {

using platform::Kind;

// The calculator in its real window (offscreen), pressed as a person presses it.
struct RealCalculator {
    RealCalculator() : window(calc.form()) { calc.form().setMessageSink(&messages); }

    QLineEdit* display() { return qobject_cast<QLineEdit*>(window.widget(control::Calc)); }
    QLabel* errorLabel() { return qobject_cast<QLabel*>(window.widget(control::errorbox)); }
    QPushButton* key(std::string_view name) {
        return qobject_cast<QPushButton*>(window.widget(name));
    }

    // Presses the real buttons with the mouse; typed text is pasted over the display's text
    // (Ctrl+A, Ctrl+V), keyboard keys and pastes go where the keyboard focus is, and clicks into
    // the display land where ParseKeys says.
    void Press(std::string_view keys) {
        for (const auto& press : testing::ParseKeys(keys)) {
            if (press.typed) {
                QTest::keyClick(display(), Qt::Key_A, Qt::ControlModifier);
                if (press.typed->empty()) {
                    QTest::keyClick(display(), Qt::Key_Backspace);
                } else {
                    QGuiApplication::clipboard()->setText(QString::fromStdString(*press.typed));
                    QTest::keyClick(display(), Qt::Key_V, Qt::ControlModifier);
                }
            } else if (press.keyboard || press.keypad) {
                const Qt::KeyboardModifier pad = press.keypad ? Qt::KeypadModifier : Qt::NoModifier;
                for (QChar ch :
                     QString::fromStdString(press.keypad ? *press.keypad : *press.keyboard))
                    if (ch == '\n')
                        QTest::keyClick(Focused(), press.keypad ? Qt::Key_Enter : Qt::Key_Return,
                                        pad);
                    else
                        QTest::keyClick(Focused(), ch.toLatin1(), pad);
            } else if (press.pasted) {
                QGuiApplication::clipboard()->setText(QString::fromStdString(*press.pasted));
                QTest::keyClick(Focused(), Qt::Key_V, Qt::ControlModifier);
            } else if (press.clicked) {
                ClickTheDisplay(*press.clicked);
            } else if (press.key) {
                static const std::pair<std::string_view, std::pair<Qt::Key, Qt::KeyboardModifier>>
                    kNamed[] = {{"End", {Qt::Key_End, Qt::NoModifier}},
                                {"Home", {Qt::Key_Home, Qt::NoModifier}},
                                {"Left", {Qt::Key_Left, Qt::NoModifier}},
                                {"Backspace", {Qt::Key_Backspace, Qt::NoModifier}},
                                {"Delete", {Qt::Key_Delete, Qt::NoModifier}},
                                {"Ctrl+A", {Qt::Key_A, Qt::ControlModifier}},
                                {"Shift+Home", {Qt::Key_Home, Qt::ShiftModifier}},
                                {"Ctrl+V", {Qt::Key_V, Qt::ControlModifier}},
                                {"Shift+Insert", {Qt::Key_Insert, Qt::ShiftModifier}}};
                for (const auto& [name, key] : kNamed)
                    if (name == *press.key)
                        QTest::keyClick(Focused(), key.first, key.second);
            } else {
                QPushButton* button = key(press.control);
                ASSERT_NE(button, nullptr) << press.control;
                QTest::mouseClick(button, Qt::LeftButton);
            }
        }
    }

    QWidget* Focused() {
        QWidget* focused = QApplication::focusWidget();
        return focused != nullptr ? focused : &window;
    }

    // A mouse click into the display at one of testing::kDisplayPoints. The caret lands there:
    // before the text for "left" and "start", after it for "end" and "right".
    void ClickTheDisplay(std::string_view point) {
        QLineEdit* box = display();
        const int length = int(box->text().size());
        // QLineEdit places its text anew as it paints: the places a person sees.
        const auto caretX = [box](int position) {
            box->setCursorPosition(position);
            box->repaint();
            return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        };
        const int x = point == "left"     ? 1
                      : point == "start"  ? caretX(0)
                      : point == "middle" ? caretX(length / 2)
                      : point == "end"    ? caretX(length)
                                          : box->width() - 2;
        box->end(false);
        box->repaint();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(x, box->height() / 2));
        ASSERT_EQ(QApplication::focusWidget(), box);
        const int expected = point == "middle"                     ? length / 2
                             : point == "left" || point == "start" ? 0
                                                                   : length;
        ASSERT_EQ(box->cursorPosition(), expected) << "a click at the " << point;
        ASSERT_FALSE(box->hasSelectedText());
    }

    // The window on screen with the keyboard focus in the display, as after a click into it.
    void ShowAndFocusTheDisplay() {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        display()->setFocus();
    }

    Calculator calc;
    platform::FormWindow window;
    platform::RecordingMessages messages;
};

class CalculatorWindow : public ::testing::Test, public RealCalculator {};

TEST_F(CalculatorWindow, RealKeysCalculateAndTheDisplayShowsTheResult) {
    Press("12 + 30 =");
    EXPECT_EQ(display()->text(), "42");
    Press("C 10 + 3 - 4");
    EXPECT_EQ(display()->text(), "4");
    Press("=");
    EXPECT_EQ(display()->text(), "9");
    Press("= =");
    EXPECT_EQ(display()->text(), "1");
    EXPECT_EQ(errorLabel()->text(), "");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CalculatorWindow, TypedTextIsTheDisplaysTextAndBadTextShowsError) {
    Press("type:2.5 x2");
    EXPECT_EQ(display()->text(), "6.25");
    Press("type:1e3 + 1 =");
    EXPECT_EQ(display()->text(), "1001");

    Press("type:abc =");
    EXPECT_EQ(calc.form()(control::Calc).text(), "0");
    EXPECT_EQ(display()->text(), "0");
    EXPECT_EQ(errorLabel()->text(), "ERROR");
    EXPECT_TRUE(errorLabel()->isVisible() || !window.isVisible());
    // In red, as dark or as light as its background needs to read.
    const QPalette& colours = errorLabel()->palette();
    const QColor red = colours.color(QPalette::Active, QPalette::WindowText);
    EXPECT_EQ(red.hsvHue(), 0);
    EXPECT_GE(red.hsvSaturation(), 192);
    EXPECT_GE(platform::Contrast(red, colours.color(QPalette::Window)), platform::kTextContrast);
    Press("C");
    EXPECT_EQ(errorLabel()->text(), "");
}

// Keys typed anywhere in the window, the display included, on the main keyboard or the keypad.
TEST_F(CalculatorWindow, TheKeyboardPressesTheCalculatorsKeys) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    struct Typed {
        const char* keys;  // typed characters; \n is Enter
        const char* display;
    };
    const Typed cases[] = {
        {"12+3\n", "15"}, {"2+3=4=", "7"},   {"7\n5", "5"},     {"2*3=", "6"},
        {"9/4=", "2.25"}, {"2^10=", "1024"}, {"1,5+1=", "2.5"}, {"5-8\n\n", "-11"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Press("C");
        display()->setFocus();
        for (const char* k = c.keys; *k != '\0'; ++k) {
            if (*k == '\n')
                QTest::keyClick(display(), Qt::Key_Return);
            else
                QTest::keyClick(display(), *k);
        }
        EXPECT_EQ(display()->text(), c.display);
        EXPECT_EQ(errorLabel()->text(), "");
    }

    // The keypad, typed while a button has the focus.
    Press("C");
    key(control::Digits[7])->setFocus();
    QTest::keyClick(key(control::Digits[7]), Qt::Key_4, Qt::KeypadModifier);
    QTest::keyClick(key(control::Digits[7]), Qt::Key_Asterisk, Qt::KeypadModifier);
    QTest::keyClick(key(control::Digits[7]), Qt::Key_2, Qt::KeypadModifier);
    QTest::keyClick(key(control::Digits[7]), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(display()->text(), "8");

    // Delete clears the entry, Escape clears everything.
    display()->setFocus();
    QTest::keyClicks(display(), "+5");
    QTest::keyClick(display(), Qt::Key_Delete);
    QTest::keyClicks(display(), "1=");
    EXPECT_EQ(display()->text(), "9");
    Press("5 / 0 =");
    EXPECT_EQ(errorLabel()->text(), "ERROR");
    QTest::keyClick(display(), Qt::Key_Escape);
    EXPECT_EQ(display()->text(), "0");
    EXPECT_EQ(errorLabel()->text(), "");
    EXPECT_EQ(calc.form()(control::Maththingy).text(), CodeOf(Operation::None));
}

// The keypad's decimal key, whatever the keyboard's layout writes with it, and the decimal
// separator of the user's locale, typed on the keyboard, press the point, as "." and "," do; the
// display writes "." as always.
TEST_F(CalculatorWindow, TheKeypadsDecimalKeyAndTheLocalesSeparatorPressThePoint) {
    struct Case {
        QLocale locale;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    ASSERT_EQ(arabic.decimalPoint(), QStringLiteral("\u066B"));
    const Case cases[] = {
        {english, Qt::Key_Period, Qt::KeypadModifier, "."},
        {german, Qt::Key_Comma, Qt::KeypadModifier, ","},
        // A layout whose keypad writes the locale's separator.
        {arabic, Qt::Key_Period, Qt::KeypadModifier, QStringLiteral("\u066B")},
        {german, Qt::Key_Comma, Qt::NoModifier, ","},
        {english, Qt::Key_Comma, Qt::NoModifier, ","},
        {arabic, Qt::Key(0x066B), Qt::NoModifier, QStringLiteral("\u066B")},
    };
    const QLocale before;
    for (const Case& c : cases) {
        QLocale::setDefault(c.locale);
        for (QWidget* focused :
             {static_cast<QWidget*>(display()), static_cast<QWidget*>(key(control::Digits[7]))}) {
            Press("C 1");
            focused->setFocus();
            QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.text);
            QApplication::sendEvent(focused, &press);
            QKeyEvent release(QEvent::KeyRelease, c.key, c.modifiers, c.text);
            QApplication::sendEvent(focused, &release);
            Press("5 * 2 =");
            EXPECT_EQ(display()->text(), "3")
                << c.locale.name().toStdString() << " " << c.text.toStdString() << " in "
                << focused->objectName().toStdString();
        }
    }
    QLocale::setDefault(before);
}

TEST_F(CalculatorWindow, KeysThatPressNoCalculatorKeyEditTheDisplay) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    display()->setFocus();
    QTest::keyClicks(display(), "123");
    QTest::keyClick(display(), Qt::Key_Backspace);
    EXPECT_EQ(display()->text(), "12");
    QTest::keyClicks(display(), "x");
    EXPECT_EQ(calc.form()(control::Calc).text(), "12x");
    QTest::keyClick(display(), Qt::Key_Return);
    EXPECT_EQ(errorLabel()->text(), "ERROR");

    Press("C type:1.5E+20 * 2 =");
    EXPECT_EQ(display()->text(), "3E+20");
    // A result is what it is: typing over it is an edit like any other.
    Press("C 1 / 3 =");
    display()->selectAll();
    QTest::keyClick(display(), Qt::Key_Backspace);
    QTest::keyClicks(display(), "0.333333333333333*3=");
    EXPECT_EQ(display()->text(), "0.999999999999999");
}

TEST_F(CalculatorWindow, EverydaySequencesAndTypedDecimalsShowTheRightAnswer) {
    using Answers = std::span<const testing::Answer>;
    for (const Answers answers :
         {Answers(testing::kEverydayAnswers), Answers(testing::kDecimalAnswers)}) {
        for (const auto& answer : answers) {
            SCOPED_TRACE(answer.keys);
            Press("C");
            if (window.form()(control::Mode).text() != kDegrees)
                Press("mode");
            Press(answer.keys);
            EXPECT_EQ(display()->text(), answer.display);
            EXPECT_EQ(errorLabel()->text(), answer.error);
        }
    }
}

TEST_F(CalculatorWindow, EntriesStartCleanLgxChainsAndPastedNumbersRead) {
    for (const auto& answer : testing::kEntryAnswers) {
        SCOPED_TRACE(answer.keys);
        Press("C");
        Press(answer.keys);
        EXPECT_EQ(display()->text(), answer.display);
        EXPECT_EQ(errorLabel()->text(), answer.error);
    }
}

TEST_F(CalculatorWindow, TheKeyboardEditsTheDisplayAsInAnyTextBox) {
    ShowAndFocusTheDisplay();
    for (const auto& answer : testing::kKeyboardAnswers) {
        SCOPED_TRACE(answer.keys);
        Press("C");
        ASSERT_EQ(QApplication::focusWidget(), display());
        Press(answer.keys);
        EXPECT_EQ(display()->text(), answer.display);
        EXPECT_EQ(errorLabel()->text(), answer.error);
    }
}

// Typing and pasting after a click into the display, wherever the click put the caret: a digit,
// a point or a paste that starts a new number replaces the display, as a click on the digit key
// does; only a number being typed is edited where the caret is. Each row in a fresh window.
TEST(CalculatorWindowRows, EveryKeyAndPasteCountsOnceWhereverTheCaretIs) {
    struct Row {
        const char* keys;
        const char* display;
        const char* error = "";
    };
    const Row rows[] = {
        {"click:left keys:7", "7"},
        {"click:start keys:12+3\\n", "15"},
        {"click:left keys:12.5*4=", "50"},
        {"click:middle keys:1/3=*3=", "1"},
        {"click:left keypad:9-4\\n", "5"},
        {"click:left keys:2*==========", "2048"},
        {"click:left keys:5 Backspace keys:+3=", "3"},
        {"keys:5 Home keys:+3\\n", "8"},
        {"click:left paste:12", "12"},
        {"click:left paste:12 + 1 =", "13"},
        {"2 + 3 = click:left paste:4", "4"},
        {"2 + 3 = click:start Shift+Insert", "4"},  // the clipboard still holds 4
        {"keys:1234 Shift+Home keys:7", "7"},
        {"keys:1234 Left Left keys:5", "12534"},
        {"keys:12 click:start paste:3", "312"},
        {"keys:12 click:middle keys:.", "1.2"},
        {"paste:1E41 sin", "-0.984807753012208"},
        {"mode paste:1E40 sin", "-0.569633400953636"},
        {"10 ^ 200 = sin", "-0.984807753012208"},
        {"mode 10 ^ 100 = sin", "-0.372376123661277"},
        {"2 ^ 1024 = +-", "0", "ERROR"},
        {"10 ^ 400 = + 1 =", "1", "ERROR"},
        {"5 / 0 = click:left keys:7", "7", "ERROR"},
        {"C click:right keys:-3\\n", "-3"},
        {"12 + 3 = click:start Delete", "0"},
        // A digit that writes the text already shown still leaves the caret after it.
        {"9 / / click:start keys:106472", "106472"},
        {"2 + 3 = click:start 5 keys:1", "51"},
        {"keys:123 click:start Delete", "23"},
    };
    QGuiApplication::clipboard()->setText("4");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.keys);
        RealCalculator fresh;
        fresh.ShowAndFocusTheDisplay();
        if (::testing::Test::HasFatalFailure())
            return;
        fresh.Press(row.keys);
        EXPECT_EQ(fresh.display()->text(), row.display);
        EXPECT_EQ(fresh.errorLabel()->text(), row.error);
    }
}

// A click into the display moves the caret and nothing else: no register, no label changes.
TEST_F(CalculatorWindow, AClickIntoTheDisplayOnlyMovesTheCaret) {
    ShowAndFocusTheDisplay();
    for (const char* before : {"", "12", "2 + 3 =", "7 +", "5 / 0 =", "keys:45.5 Left"}) {
        for (std::string_view point : testing::kDisplayPoints) {
            SCOPED_TRACE(std::string(before) + " click:" + std::string(point));
            Press("C");
            Press(before);
            const auto registers = soak::SnapshotOf(calc.form());
            ClickTheDisplay(point);
            EXPECT_EQ(soak::SnapshotOf(calc.form()), registers);
            EXPECT_EQ(display()->text().toStdString(), calc.form()(control::Calc).text());
        }
    }
}

// Every way a paste reaches the display obeys the same rule: Ctrl+V, Shift+Insert, the context
// menu's Paste, text dropped on it, and text committed by an input method.
TEST_F(CalculatorWindow, EveryWayOfPastingReplacesTheDisplayWhenANewNumberStarts) {
    ShowAndFocusTheDisplay();
    const std::function<void(const QString&)> ways[] = {
        [this](const QString& text) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(display(), Qt::Key_V, Qt::ControlModifier);
        },
        [this](const QString& text) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(display(), Qt::Key_Insert, Qt::ShiftModifier);
        },
        [this](const QString& text) {
            QGuiApplication::clipboard()->setText(text);
            QTimer::singleShot(0, [] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                ASSERT_NE(menu, nullptr);
                // The item that names the paste shortcut.
                const QString shortcut =
                    QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
                const auto items = menu->actions();
                const auto paste = std::find_if(items.begin(), items.end(), [&](QAction* item) {
                    return item->text().endsWith(shortcut);
                });
                ASSERT_NE(paste, items.end());
                (*paste)->trigger();
                menu->close();
            });
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                                    display()->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(display(), &event);
            QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
            window.activateWindow();  // the menu had taken it
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        },
        [this](const QString& text) {
            // Dropped where the caret is.
            QMimeData dropped;
            dropped.setText(text);
            const QPoint at(display()->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
            QDragEnterEvent enter(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(display(), &enter);
            QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(display(), &drop);
        },
        [this](const QString& text) {
            QInputMethodEvent committed;
            committed.setCommitString(text);
            QApplication::sendEvent(display(), &committed);
        },
    };
    for (size_t way = 0; way < std::size(ways); ++way) {
        SCOPED_TRACE(way);
        // On a result, with the caret before it: the paste is the new number.
        Press("C 2 + 3 = click:start");
        ways[way]("12");
        EXPECT_EQ(display()->text(), "12");
        Press("+ 1 =");
        EXPECT_EQ(display()->text(), "13");
        // In a number being typed, the paste goes where the caret is.
        Press("C keys:45 click:middle");
        ways[way]("12");
        EXPECT_EQ(display()->text(), "4125");
        EXPECT_EQ(calc.form()(control::Calc).text(), "4125");
    }
}

// The keys are a keypad beside the display: a mouse click presses a key and leaves the focus
// where the typing goes; Tab still reaches every key, and Space presses the key Tab reached.
TEST_F(CalculatorWindow, AClickOnAKeyLeavesTheKeyboardFocusWhereItWas) {
    ShowAndFocusTheDisplay();
    for (const auto& control : calc.form().controls()) {
        if (control.kind() != Kind::CommandButton)
            continue;
        SCOPED_TRACE(control.name());
        QTest::mouseClick(key(control.name()), Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), display());
        EXPECT_EQ(key(control.name())->focusPolicy(), Qt::TabFocus);
    }
    Press("C 5");
    QTest::keyClick(display(), Qt::Key_Tab);
    QWidget* tabbed = QApplication::focusWidget();
    ASSERT_NE(tabbed, display());
    ASSERT_NE(qobject_cast<QPushButton*>(tabbed), nullptr);
    EXPECT_EQ(tabbed, key(control::ModeButn));
    const std::string mode = calc.form()(control::Mode).text();
    QTest::keyClick(tabbed, Qt::Key_Space);
    EXPECT_NE(calc.form()(control::Mode).text(), mode);
    EXPECT_EQ(display()->text(), "5");
}

// Run again at 144 dpi (a device pixel ratio of 1.5) by CTest.
TEST_F(CalculatorWindow, TheLongestNumbersFitTheDisplayWhole) {
    for (const char* text : testing::kLongestDisplays) {
        SCOPED_TRACE(text);
        Press(std::string("C type:") + text + " =");
        ASSERT_EQ(display()->text(), text);
        // Text wider than the box scrolls: the box would look different with the cursor at the
        // start and at the end.
        display()->setCursorPosition(0);
        const QImage start = platform::Picture(*display());
        display()->end(false);
        EXPECT_EQ(platform::Picture(*display()), start);
        const qreal needed = QFontMetricsF(display()->font()).horizontalAdvance(display()->text());
        EXPECT_LE(needed, display()->width() - 4);
    }
}

TEST_F(CalculatorWindow, SymbolKeysShowTheirSignsAndRegistersStayHidden) {
    EXPECT_EQ(key(control::Pi)->text(), QString::fromUtf8("\u03C0 "));
    EXPECT_EQ(key(control::Root)->text(), QString::fromUtf8("\u221A   "));
    EXPECT_EQ(key(control::Squared)->text(), QString::fromUtf8("x\u00B2 "));
    EXPECT_EQ(key(control::Subtract)->text(), QString::fromUtf8("\u2013"));
    for (std::string_view name :
         {control::Hidd1, control::Maththingy, control::store, control::Acted, control::Crunch,
          control::Repeat, control::CalcExact})
        EXPECT_FALSE(window.widget(name)->isVisibleTo(&window)) << name;
    EXPECT_EQ(window.windowTitle(), "Calculator");
}

TEST_F(CalculatorWindow, EveryKeyCaptionFitsOnItsKey) {
    for (const auto& control : calc.form().controls()) {
        if (control.kind() != Kind::CommandButton)
            continue;
        QPushButton* button = key(control.name());
        const int textWidth = button->fontMetrics().horizontalAdvance(button->text().trimmed());
        EXPECT_LE(textWidth, button->width() - 4) << control.name();
        EXPECT_LE(button->fontMetrics().height(), button->height()) << control.name();
        EXPECT_TRUE(window.rect().contains(button->geometry())) << control.name();
    }
}

TEST_F(CalculatorWindow, ScreenReadersReadKeysDisplayErrorAndMode) {
    for (const auto& control : calc.form().controls()) {
        if (control.kind() != Kind::CommandButton)
            continue;
        SCOPED_TRACE(control.name());
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(key(control.name()));
        ASSERT_NE(a11y, nullptr);
        EXPECT_EQ(a11y->text(QAccessible::Name).toStdString(), control.properties().accessibleName);
        EXPECT_FALSE(a11y->text(QAccessible::Name).isEmpty());
    }
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(key(control::Root));
    EXPECT_EQ(root->text(QAccessible::Name), "Square root");
    EXPECT_EQ(root->text(QAccessible::Description), "Root (A rt). Display: 0");

    Press("2 + 3 =");
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(display());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(QAccessible::Name), "Display");
    EXPECT_EQ(shown->text(QAccessible::Value), "5");

    Press("0 1/x");
    QAccessibleInterface* error = QAccessible::queryAccessibleInterface(errorLabel());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->text(QAccessible::Name), "ERROR");

    QAccessibleInterface* mode =
        QAccessible::queryAccessibleInterface(window.widget(control::Mode));
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->text(QAccessible::Name), "Angle mode: degrees");
    Press("mode");
    EXPECT_EQ(mode->text(QAccessible::Name), "Angle mode: radians");
}

}  // namespace
}  // namespace calculator
