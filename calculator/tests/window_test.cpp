// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "calculator/calculator.h"
#include "calculator/testing/answers.h"
#include "calculator/testing/keys.h"
#include "platform/testing/recording_messages.h"
#include "platform/view/form_window.h"
#include "platform/view/picture.h"
#include "platform/view/qt_look.h"

namespace calculator {
namespace {

using platform::Kind;

class CalculatorWindow : public ::testing::Test {
  protected:
    CalculatorWindow() : window(calc.form()) { calc.form().setMessageSink(&messages); }

    QLineEdit* display() { return qobject_cast<QLineEdit*>(window.widget(control::Calc)); }
    QLabel* errorLabel() { return qobject_cast<QLabel*>(window.widget(control::errorbox)); }
    QPushButton* key(std::string_view name) {
        return qobject_cast<QPushButton*>(window.widget(name));
    }

    // Presses the real buttons with the mouse; typed text is pasted over the display's text
    // (Ctrl+A, Ctrl+V), keyboard keys go where the keyboard focus is.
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
            } else if (press.keyboard) {
                for (QChar ch : QString::fromStdString(*press.keyboard))
                    QTest::keyClick(Focused(), ch.toLatin1());
            } else if (press.key) {
                static const std::pair<std::string_view, std::pair<Qt::Key, Qt::KeyboardModifier>>
                    kNamed[] = {{"End", {Qt::Key_End, Qt::NoModifier}},
                                {"Home", {Qt::Key_Home, Qt::NoModifier}},
                                {"Left", {Qt::Key_Left, Qt::NoModifier}},
                                {"Backspace", {Qt::Key_Backspace, Qt::NoModifier}},
                                {"Ctrl+A", {Qt::Key_A, Qt::ControlModifier}}};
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
