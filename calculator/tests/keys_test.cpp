// SPDX-License-Identifier: MIT
// The keys the calculator's tests and tools write as text.
#include "calculator/testing/keys.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace calculator::testing {
namespace {

TEST(KeyParser, ReadsRunsOfDigitsOperatorsAndTypedText) {
    const auto keyboard = ParseKeys("type:\\s1\\n keys:2\\s+ End Ctrl+A");
    ASSERT_EQ(keyboard.size(), 4u);
    EXPECT_EQ(keyboard[0].typed, " 1\n");
    EXPECT_EQ(keyboard[1].keyboard, "2 +");
    EXPECT_EQ(keyboard[2].key, "End");
    EXPECT_EQ(keyboard[3].key, "Ctrl+A");
    const auto presses = ParseKeys("1.0 + type:ab type: =");
    ASSERT_EQ(presses.size(), 7u);
    EXPECT_EQ(presses[0].control, "One");
    EXPECT_EQ(presses[1].control, "Decimal");
    EXPECT_EQ(presses[2].control, "Zero");
    EXPECT_EQ(presses[3].control, "Add");
    EXPECT_EQ(presses[4].typed, "ab");
    EXPECT_EQ(presses[5].typed, "");
    EXPECT_EQ(presses[6].control, control::Calculate);
    EXPECT_THROW(ParseKeys("2 % 3"), std::invalid_argument);
}

}  // namespace
}  // namespace calculator::testing
