// SPDX-License-Identifier: MIT
// The keys the calculator's tests and tools write as text.
#include "calculator/testing/keys.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace calculator::testing {
namespace {

TEST(KeyParser, ReadsRunsOfDigitsOperatorsAndTypedText) {
    // The doubled backslashes reach the parser as "\s" and "\n", which it must turn into a space
    // and a newline inside the typed and keyboard texts.
    const auto keyboard = ParseKeys("type:\\s1\\n keys:2\\s+ End Ctrl+A");
    ASSERT_EQ(keyboard.size(), 4u);
    EXPECT_EQ(keyboard[0].typed, " 1\n");
    EXPECT_EQ(keyboard[1].keyboard, "2 +");
    EXPECT_EQ(keyboard[2].key, "End");
    EXPECT_EQ(keyboard[3].key, "Ctrl+A");
    // A run such as "1.0" becomes one press per digit or point, and a bare "type:" gives empty
    // typed text, so these four tokens give seven presses.
    const auto presses = ParseKeys("1.0 + type:ab type: =");
    ASSERT_EQ(presses.size(), 7u);
    EXPECT_EQ(presses[0].control, "One");
    EXPECT_EQ(presses[1].control, "Decimal");
    EXPECT_EQ(presses[2].control, "Zero");
    EXPECT_EQ(presses[3].control, "Add");
    EXPECT_EQ(presses[4].typed, "ab");
    EXPECT_EQ(presses[5].typed, "");
    EXPECT_EQ(presses[6].control, control::Calculate);
    const auto window = ParseKeys("click:middle keypad:9-4\\n paste:1,5 Shift+Insert");
    ASSERT_EQ(window.size(), 4u);
    EXPECT_EQ(window[0].clicked, "middle");
    EXPECT_EQ(window[1].keypad, "9-4\n");
    EXPECT_EQ(window[2].pasted, "1,5");
    EXPECT_EQ(window[3].key, "Shift+Insert");
    // Clicks, keypad text, pastes and named keys are window-only, while typed text is not;
    // PressOne in key_checks fails on window-only presses.
    for (const auto& press : window) EXPECT_TRUE(press.windowOnly());
    EXPECT_FALSE(presses[4].windowOnly());
    // An unknown operator token and the click:top token must each throw std::invalid_argument.
    EXPECT_THROW(ParseKeys("2 % 3"), std::invalid_argument);
    EXPECT_THROW(ParseKeys("click:top"), std::invalid_argument);
}

}  // namespace
}  // namespace calculator::testing
