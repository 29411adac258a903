// SPDX-License-Identifier: MIT
// The same random key sequences played three ways on the real window (offscreen): as clicks on
// the keys, as keys typed after a click at a random point of the display, and with every number
// pasted whole after such a click. After each key the window's calculator must hold what a
// calculator of its own holds that only had the keys clicked in its model.
// DIFFERENTIAL_SEQUENCES (2000 by default) and SOAK_SEED choose the run.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/calculator.h"
#include "calculator/testing/register_rules.h"
#include "platform/services/numbers.h"
#include "platform/testing/recording_messages.h"
#include "platform/testing/soak.h"
#include "platform/view/form_window.h"

namespace calculator {
namespace {

// A key as both the keyboard and the keypad of buttons have it: a number (its digits and point,
// each a key of its own), an operator, "=", "C" or "CE".
struct Token {
    enum Kind { Number, Operator, Equals, Clear, ClearEntry } kind;
    std::string text;  // the number's digits, or the operator's character
};

constexpr std::string_view kOperators = "+-*/^";

std::string_view OperatorKey(char op) {
    switch (op) {
        case '+':
            return control::Add;
        case '-':
            return control::Subtract;
        case '*':
            return control::Multiply;
        case '/':
            return control::Divide;
        default:
            return control::Power;
    }
}

// A number as people type it: no leading zero but in "0" and "0.5", at most one point.
std::string RandomNumber(std::mt19937_64& random) {
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    std::string number;
    if (pick(0, 5) == 0) {
        number = "0";
    } else {
        number = char('1' + pick(0, 8));
        for (int n = pick(0, 5); n > 0; --n) number += char('0' + pick(0, 9));
    }
    if (pick(0, 3) == 0) {
        number += '.';
        for (int n = pick(0, 3); n > 0; --n) number += char('0' + pick(0, 9));
    }
    return number;
}

// Up to 14 keys; two numbers never follow each other, so that each starts a new number, nor
// does a number follow the number the keys before ended with.
std::vector<Token> RandomSequence(std::mt19937_64& random, bool afterNumber) {
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    std::vector<Token> keys;
    for (int n = pick(1, 14); n > 0; --n) {
        afterNumber = keys.empty() ? afterNumber : keys.back().kind == Token::Number;
        const int roll = pick(afterNumber ? 7 : 0, 12);
        if (roll < 7)
            keys.push_back({Token::Number, RandomNumber(random)});
        else if (roll < 10)
            keys.push_back({Token::Operator, std::string(1, kOperators[size_t(pick(0, 4))])});
        else if (roll < 11)
            keys.push_back({Token::Equals, "="});
        else
            keys.push_back(pick(0, 2) == 0 ? Token{Token::Clear, "C"}
                                           : Token{Token::ClearEntry, "CE"});
    }
    return keys;
}

std::string Written(const std::vector<Token>& keys) {
    std::string text;
    for (const Token& key : keys) text += (text.empty() ? "" : " ") + key.text;
    return text;
}

// The controls a key clicks.
std::vector<std::string_view> ControlsOf(const Token& key) {
    switch (key.kind) {
        case Token::Number: {
            std::vector<std::string_view> digits;
            for (char c : key.text)
                digits.push_back(c == '.' ? control::Decimal : control::Digits[size_t(c - '0')]);
            return digits;
        }
        case Token::Operator:
            return {OperatorKey(key.text.front())};
        case Token::Equals:
            return {control::Calculate};
        case Token::Clear:
            return {control::Restart};
        case Token::ClearEntry:
            return {control::ClearEntry};
    }
    return {};
}

enum class Way { Clicks, Typing, Pasting };

// The window, its calculator, and the calculator that has the same keys clicked in its model.
class Differential {
  public:
    explicit Differential(Way way, std::uint64_t seed)
        : way_(way), random_(seed), window_(calc_.form()) {
        calc_.form().setMessageSink(&messages_);
        window_.show();
        window_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
        display_ = qobject_cast<QLineEdit*>(window_.widget(control::Calc));
        display_->setFocus();
    }

    std::mt19937_64& random() { return random_; }
    long clicksIntoTheDisplay() const { return clicksIntoTheDisplay_; }
    long caretsBeforeTheEnd() const { return caretsBeforeTheEnd_; }

    // Plays the keys in the window and in the model; "" while both hold the same after every
    // key, otherwise what differed.
    std::string play(const std::vector<Token>& keys) {
        for (size_t k = 0; k < keys.size(); ++k) {
            const Token& key = keys[k];
            trail_.clear();
            playInWindow(key);
            for (std::string_view name : ControlsOf(key)) model_.form().click(name);
            const auto shown = rules::Read(calc_.form());
            const auto expected = rules::Read(model_.form());
            if (shown != expected || display_->text().toStdString() != expected[rules::Calc] ||
                !messages_.shown.empty()) {
                std::string differs = "after key ";
                differs += platform::IntegerToText(int(k) + 1) + " (" + key.text + trail_ + "):";
                for (size_t r = 0; r < shown.size(); ++r)
                    if (shown[r] != expected[r])
                        differs.append(" ")
                            .append(rules::kRegisters[r])
                            .append(" \"")
                            .append(shown[r] + "\", not \"" + expected[r] + "\";");
                return differs + " the display shows \"" + display_->text().toStdString() + "\"";
            }
        }
        return {};
    }

  private:
    bool coin(int inOf) { return std::uniform_int_distribution<int>(1, inOf)(random_) == 1; }

    void playInWindow(const Token& key) {
        switch (way_) {
            case Way::Clicks:
                return clickKeys(key);
            case Way::Typing:
                // Between the digits of one number, or before "CE" in the middle of one, a click
                // would move the caret into a number being typed, where typing edits text.
                if (key.kind != Token::ClearEntry && coin(2))
                    clickIntoTheDisplay();
                return type(key);
            case Way::Pasting:
                if (key.kind == Token::Number) {
                    clickIntoTheDisplay();
                    return paste(key.text);
                }
                return coin(2) ? clickKeys(key) : type(key);
        }
    }

    void clickKeys(const Token& key) {
        for (std::string_view name : ControlsOf(key))
            QTest::mouseClick(window_.widget(name), Qt::LeftButton);
    }

    void type(const Token& key) {
        QWidget* focus = QApplication::focusWidget();
        switch (key.kind) {
            case Token::Number:
            case Token::Operator:
                for (char c : key.text)
                    QTest::keyClick(focus, c, coin(4) ? Qt::KeypadModifier : Qt::NoModifier);
                return;
            case Token::Equals:
                if (coin(2))
                    QTest::keyClick(focus, '=');
                else
                    QTest::keyClick(focus, coin(2) ? Qt::Key_Return : Qt::Key_Enter);
                return;
            case Token::Clear:
                return QTest::keyClick(focus, Qt::Key_Escape);
            case Token::ClearEntry:
                return QTest::keyClick(focus, Qt::Key_Delete);
        }
    }

    void paste(const std::string& number) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(number));
        if (coin(2))
            QTest::keyClick(display_, Qt::Key_V, Qt::ControlModifier);
        else
            QTest::keyClick(display_, Qt::Key_Insert, Qt::ShiftModifier);
        trail_ += ", pasted";
    }

    // Anywhere in the display: left of its text, on it, right of it. The display places its text
    // as it paints, which a person sees before clicking.
    void clickIntoTheDisplay() {
        display_->repaint();
        const QPoint at(std::uniform_int_distribution<int>(0, display_->width() - 1)(random_),
                        std::uniform_int_distribution<int>(0, display_->height() - 1)(random_));
        QTest::mouseClick(display_, Qt::LeftButton, {}, at);
        ++clicksIntoTheDisplay_;
        const int caret = display_->cursorPosition();
        caretsBeforeTheEnd_ += caret < display_->text().size();
        trail_ += ", after a click at " + platform::IntegerToText(at.x()) +
                  " putting the caret at " + platform::IntegerToText(caret) + " of \"" +
                  display_->text().toStdString() + "\"";
    }

    Way way_;
    std::mt19937_64 random_;
    Calculator calc_;
    Calculator model_;
    platform::FormWindow window_;
    platform::RecordingMessages messages_;
    QLineEdit* display_ = nullptr;
    std::string trail_;
    long clicksIntoTheDisplay_ = 0;
    long caretsBeforeTheEnd_ = 0;
};

void PlayMany(Way way, const char* how) {
    const std::uint64_t sequences = soak::FromEnvironment("DIFFERENTIAL_SEQUENCES", 2000);
    const std::uint64_t seed = soak::Seed();
    Differential run(way, seed);
    long keys = 0;
    bool afterNumber = false;
    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t n = 1; n <= sequences; ++n) {
        const std::vector<Token> sequence = RandomSequence(run.random(), afterNumber);
        afterNumber = sequence.back().kind == Token::Number;
        const std::string differs = run.play(sequence);
        ASSERT_EQ(differs, "") << how << ", seed " << seed << ", sequence " << n
                               << " of the run: " << Written(sequence);
        keys += long(sequence.size());
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf(
        "%s: %llu sequences, %ld keys, seed %llu, %ld clicks into the display (%ld with "
        "the caret before the end of the text), 0 differences, %.1f s\n",
        how, static_cast<unsigned long long>(sequences), keys,
        static_cast<unsigned long long>(seed), run.clicksIntoTheDisplay(), run.caretsBeforeTheEnd(),
        took.count());
    if (way != Way::Clicks && sequences >= 100) {
        EXPECT_GT(run.caretsBeforeTheEnd(), long(sequences / 10)) << "the clicks reached the text";
    }
}

TEST(Differential, ClicksOnTheKeysShowWhatTheModelShows) {
    PlayMany(Way::Clicks, "clicks on the keys");
}

TEST(Differential, KeysTypedAfterAClickIntoTheDisplayShowWhatTheModelShows) {
    PlayMany(Way::Typing, "keys typed after clicks into the display");
}

TEST(Differential, NumbersPastedAfterAClickIntoTheDisplayShowWhatTheModelShows) {
    PlayMany(Way::Pasting, "numbers pasted after clicks into the display");
}

}  // namespace
}  // namespace calculator
