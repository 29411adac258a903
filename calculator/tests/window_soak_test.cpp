// SPDX-License-Identifier: MIT
// Random clicks on the real keys of the calculator (offscreen), random typing into the real
// display (where the calculator's own keys press it) and Enter / Escape / Delete, checking after
// each keystroke that every widget shows what the model holds and that the register rules hold.
// SOAK_WINDOW_CLICKS and SOAK_SEED choose the run.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>

#include "calculator/calculator.h"
#include "calculator/testing/random_text.h"
#include "calculator/testing/register_rules.h"
#include "platform/services/numbers.h"
#include "platform/testing/recording_messages.h"
#include "platform/testing/window_soak.h"
#include "platform/view/form_window.h"

namespace calculator {
namespace {

// Typed text without the keys that would move the focus or press a button: Enter and Escape
// are steps of their own.
QString Typeable(const std::string& text) {
    QString typed;
    for (QChar ch : QString::fromStdString(text).left(60))
        if (ch.isPrint() && !ch.isSurrogate())
            typed += ch;
    return typed;
}

// Sends one character as a key press: ASCII with its own key, anything else as text alone.
void Type(QWidget* widget, QChar ch) {
    if (ch.unicode() < 0x80)
        QTest::keyClick(widget, ch.toLatin1());
    else
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// The key that a key typed into the display presses, or "" when the display takes it as text:
// keys that edit text do so over a selection or before the caret of a number being typed.
std::string KeyOf(const platform::Form& form, const QLineEdit& display, const std::string& typed) {
    const bool midText =
        !form.startsNewEntry(form(control::Calc)) &&
        (display.hasSelectedText() || display.cursorPosition() < display.text().size());
    for (const auto& control : form.controls())
        for (const auto& key : control.properties().keys)
            if (key == typed)
                return midText && control.properties().keysEditText ? "" : control.name();
    return {};
}

TEST(CalculatorWindowSoak, RandomKeysAndTypingOnTheRealWindowKeepWindowAndModelTogether) {
    const auto steps = soak::WindowClicks(3000);
    Calculator calc;
    platform::Form& form = calc.form();
    platform::FormWindow window(form);
    auto* display = qobject_cast<QLineEdit*>(window.widget(control::Calc));
    ASSERT_NE(display, nullptr);
    // Clicks on any control of the window alike, hidden registers too.
    soak::WindowSoak run(window, {});
    long typed = 0;
    // The rules of what a key press or keystroke did; `key` is the key it pressed, "" for text
    // typed into the display.
    const auto check = [&](soak::Step& step, const rules::Registers& before,
                           const std::string& key) {
        const auto after = rules::Read(form);
        step.broke(key.empty()
                       ? rules::BrokenRules(before, after, "", display->text().toStdString())
                       : rules::BrokenRules(before, after, key));
        step.rule(run.messages().empty(), "a message box");
    };
    // Typing: the keys of the calculator press it, the rest edits the display.
    run.add(0.12, [&](soak::Step& step) {
        const QString text = Typeable(testing::RandomText(step.random(), 0xFFFF));
        display->setFocus();
        switch (std::uniform_int_distribution<int>(0, 2)(step.random())) {
            case 0:
                display->selectAll();  // typing over the display
                break;
            case 1:
                display->end(false);
                break;
            default:  // typing into the middle
                display->setCursorPosition(std::uniform_int_distribution<int>(
                    0, int(display->text().size()))(step.random()));
        }
        step.trail("type \"" + text.toStdString() + "\" at " +
                   platform::IntegerToText(display->cursorPosition()) +
                   (display->hasSelectedText() ? " over the text" : ""));
        step.take([&] {
            for (QChar ch : text) {
                const auto before = rules::Read(form);
                const std::string key = KeyOf(form, *display, QString(ch).toStdString());
                Type(display, ch);
                check(step, before, key);
                if (!step.holds())
                    return;
            }
        });
        ++typed;
    });
    run.add(0.03, [&](soak::Step& step) {
        const auto before = rules::Read(form);
        display->setFocus();
        step.take([&] { QTest::keyClick(display, Qt::Key_Backspace); });
        step.trail("backspace");
        check(step, before, "");
    });
    // Enter, Escape and Delete press "=", "C" and "CE"; Delete edits a text in the middle.
    run.add(0.04, [&](soak::Step& step) {
        static constexpr std::pair<Qt::Key, const char*> kNamed[] = {
            {Qt::Key_Return, "Enter"}, {Qt::Key_Escape, "Escape"}, {Qt::Key_Delete, "Delete"}};
        const auto& [pressed, name] =
            kNamed[std::uniform_int_distribution<size_t>(0, std::size(kNamed) - 1)(step.random())];
        const auto before = rules::Read(form);
        display->setFocus();
        const std::string key = KeyOf(form, *display, name);
        step.take([&] { QTest::keyClick(display, pressed); });
        step.trail(std::string(name) + (key.empty() ? " in the text" : ""));
        check(step, before, key);
    });
    const std::string failure = run.run(steps, [&](soak::Step& step) {
        const auto before = rules::Read(form);
        step.take();
        check(step, before, step.open() ? step.control()->name() : "(refused)");
    });
    if (!failure.empty())
        FAIL() << failure;
    run.report(steps, "steps on the window", {{typed, "texts typed"}});
}

// The display holds kDisplayLength characters: a longer paste keeps its first part, a digit key
// on the full display adds nothing, and the window shows all of it, as the calculator reads it.
TEST(CalculatorWindowSoak, APasteBeyondTheDisplaysLengthKeepsItsFirstPart) {
    Calculator calc;
    platform::FormWindow window(calc.form());
    platform::RecordingMessages messages;
    calc.form().setMessageSink(&messages);
    auto* display = qobject_cast<QLineEdit*>(window.widget(control::Calc));
    const std::string& text = calc.form()(control::Calc).text();
    QApplication::clipboard()->setText(QString(2 << 20, '1') + "2");
    display->selectAll();
    QTest::keyClick(display, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(display->text(), QString(kDisplayLength, '1'));
    ASSERT_EQ(text, display->text().toStdString());
    QTest::mouseClick(window.widget(control::Digits[7]), Qt::LeftButton);
    EXPECT_EQ(text, std::string(kDisplayLength, '1'));
    EXPECT_EQ(display->text().toStdString(), text);
    // With room again, the digit is added.
    QTest::keyClick(display, Qt::Key_Backspace);
    QTest::mouseClick(window.widget(control::Digits[7]), Qt::LeftButton);
    EXPECT_EQ(text, std::string(kDisplayLength - 1, '1') + "7");
    EXPECT_EQ(display->text().toStdString(), text);
}

}  // namespace
}  // namespace calculator
