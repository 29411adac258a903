// SPDX-License-Identifier: MIT
// What programs keep between sessions, in memory: counts that two windows add to, and the
// sentences that say what became of them.
#include <gtest/gtest.h>

#include <string>

#include "platform/model/fill_in.h"
#include "platform/model/kept_tally.h"
#include "platform/model/kept_values.h"

namespace platform {
namespace {

// Each {name} with a known name is replaced, at every place it occurs. Unknown names and an
// unclosed brace stay as they are.
TEST(FillIn, PutsEachTextInItsBlank) {
    struct Case {
        const char* sentence;
        const char* filled;
    };
    const Case cases[] = {
        {"The records could not be written to {path}: {reason}.",
         "The records could not be written to /a/b.ini: No space left on device."},
        {"{reason}{reason}", "No space left on deviceNo space left on device"},
        {"{unknown} stays, as does {path", "{unknown} stays, as does {path"},
        {"no blanks", "no blanks"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillIn(c.sentence, {{"path", "/a/b.ini"}, {"reason", "No space left on device"}}),
                  c.filled);
    // The replacement is not scanned again: {path} becomes "{reason}" and stays that way.
    EXPECT_EQ(FillIn("{path}", {{"path", "{reason}"}, {"reason", "x"}}), "{reason}")
        << "a text is put in as it is";
}

// A count of games, each window adding to what the file holds when it writes.
class Tally {
  public:
    // Both windows share one KeptValues store through the key "games".
    explicit Tally(KeptValues& kept)
        : tally_(kept, {"games"}, [](const KeptValues::Values& values) {
              return KeptCounts(values, {"games"}, 1000);
          }) {}
    Written Add() {
        return tally_.change([](KeptTally::Counts& counts) { ++counts["games"]; });
    }
    KeptTally& operator*() { return tally_; }
    KeptTally* operator->() { return &tally_; }

  private:
    KeptTally tally_;
};

// Trace: a and b load 0. b writes 1. a reads the 1 at its write and writes 2. With writing
// refused, a counts 3 while the store keeps 2. b then writes 3. a writes its waiting game plus the
// new one: 5.
TEST(KeptTally, TwoWindowsAddUpAndWhatWasNotWrittenWaitsForTheNextWrite) {
    MemoryKeptValues kept;
    Tally a(kept), b(kept);
    EXPECT_TRUE(a->load());
    EXPECT_TRUE(b->load());
    EXPECT_TRUE(b.Add().done());
    EXPECT_TRUE(a.Add().done());
    EXPECT_EQ(kept.kept.at("games"), "2");
    EXPECT_EQ(a->count("games"), 2) << "what the other window wrote, read at the write";

    kept.writable = false;
    EXPECT_EQ(a.Add().failure, "No space left on device");
    EXPECT_EQ(a->count("games"), 3) << "counted in the window all the same";
    EXPECT_EQ(kept.kept.at("games"), "2");
    kept.writable = true;
    EXPECT_TRUE(b.Add().done());
    EXPECT_TRUE(a.Add().done());
    EXPECT_EQ(kept.kept.at("games"), "5") << "the game that waited, with the others";

    // a's unwritten reset sets only its own count to 0. b still adds to the store's 5, making 6.
    // a's next write puts the reset first and then its new game, so the store holds 1.
    kept.writable = false;
    EXPECT_FALSE(a->reset().done());
    EXPECT_EQ(a->count("games"), 0);
    kept.writable = true;
    EXPECT_TRUE(b.Add().done());
    EXPECT_EQ(kept.kept.at("games"), "6") << "a reset not written is no reset for the file";
    EXPECT_TRUE(a.Add().done());
    EXPECT_EQ(kept.kept.at("games"), "1") << "the reset first, then the game after it";
}

// "many" is not a count, so load returns false and flags the tally damaged. It starts from 0
// without touching the store. The first successful write replaces the value and clears the flag.
TEST(KeptTally, ADamagedFileStartsFromNothingAndIsReplacedByTheNextWrite) {
    MemoryKeptValues kept;
    kept.kept = {{"games", "many"}};
    Tally tally(kept);
    EXPECT_FALSE(tally->load());
    EXPECT_TRUE(tally->damaged());
    EXPECT_EQ(tally->count("games"), 0);
    EXPECT_EQ(kept.kept.at("games"), "many") << "left as it is";
    EXPECT_TRUE(tally.Add().done());
    EXPECT_FALSE(tally->damaged());
    EXPECT_EQ(kept.kept.at("games"), "1");
}

}  // namespace
}  // namespace platform
