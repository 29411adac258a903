// SPDX-License-Identifier: MIT
#include "platform/model/words.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Sentences keep their words whole: only the named places change.
TEST(Words, FillPutsEachValueInItsPlaceAndTheCountInItsForm) {
    EXPECT_EQ(FillIn("The records kept in {path} could not be read.", {{"path", "a.ini"}}),
              "The records kept in a.ini could not be read.");
    EXPECT_EQ(FillIn("{a} and {b}, {a} again; {unknown}", {{"a", "one"}, {"b", "two"}}),
              "one and two, one again; {unknown}");
    const Plural lines = NP_("Tape shown, {count} line", "Tape shown, {count} lines");
    EXPECT_EQ(FillIn(lines, 1), "Tape shown, 1 line");
    EXPECT_EQ(FillIn(lines, 0), "Tape shown, 0 lines");
    EXPECT_EQ(FillIn(lines, 12), "Tape shown, 12 lines");
}

}  // namespace
}  // namespace platform
