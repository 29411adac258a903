// SPDX-License-Identifier: MIT
// What every program's records share: counts under keys, kept at once, a file that is not theirs
// left alone until the next change, and the Records item with its reset question.
#include "platform/model/records.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/model/form.h"
#include "platform/services/numbers.h"
#include "platform/testing/recording_messages.h"

namespace platform {
namespace {

using Values = std::map<std::string, std::string>;

// Wins and losses, never more losses than wins.
class Tally final : public Records {
  public:
    explicit Tally(KeptValues& kept)
        : Records(kept,
                  {.keys = {"wins", "losses"},
                   .most = 100,
                   .possible =
                       [](const Counts& c) {
                           return c.at("losses") <= c.at("wins");
                       }},
                  {.replacedWhen = "the next win"}) {}
    Written win() {
        return change([](Counts& c) { ++c["wins"]; });
    }
    std::string resetQuestion() const override { return "Forget them all?"; }
    Blocks contents() const override {
        return withNote({Paragraph("Wins: " + IntegerToText((*this)["wins"]))});
    }
    std::string text() const { return AsText(contents()); }
};

TEST(RecordsCore, WhatIsNoCountsOfTheirsStartsEmptyAndStaysUntilTheNextChange) {
    const Values cases[] = {
        {{"wins", "101"}, {"losses", "0"}},                // beyond the bound
        {{"wins", "3"}},                                   // a key missing
        {{"wins", "3"}, {"losses", "1"}, {"draws", "0"}},  // a key of no count
        {{"wins", "3"}, {"losses", "x"}},                  // no count
        {{"wins", "1"}, {"losses", "2"}},                  // what the rule refuses
    };
    for (const Values& values : cases) {
        SCOPED_TRACE(values.begin()->second);
        MemoryKeptValues kept;
        kept.kept = values;
        Tally tally(kept);
        EXPECT_FALSE(tally.load());
        EXPECT_TRUE(tally.damaged());
        EXPECT_TRUE(tally.empty());
        EXPECT_EQ(tally.text(),
                  "Wins: 0\n\nThe records kept in memory could not be read, so these start "
                  "afresh. That file stays as it is until the next win.\n\n");
        EXPECT_EQ(kept.kept, values) << "left as it is";
        EXPECT_TRUE(tally.win());
        EXPECT_FALSE(tally.damaged());
        EXPECT_EQ(kept.kept, (Values{{"losses", "0"}, {"wins", "1"}}));
    }
}

TEST(RecordsCore, AChangeReadsWhatWasKeptFirst) {
    MemoryKeptValues kept;
    kept.kept = {{"wins", "4"}, {"losses", "2"}};
    Tally tally(kept);
    EXPECT_TRUE(tally.win());
    EXPECT_EQ(kept.kept, (Values{{"losses", "2"}, {"wins", "5"}}));
    EXPECT_EQ(kept.saves, 1);
}

// The item shows what the program says of its records; Reset asks with the program's question
// and empties them only when told; what cannot be written is said, with where.
TEST(RecordsCore, TheItemShowsThemAndResetAsksFirst) {
    Form form(FormTable{.messageTitle = "tally"});
    RecordingMessages recorder;
    form.setMessageSink(&recorder);
    form.setDialogSink(&recorder);
    MemoryKeptValues kept;
    kept.kept = {{"wins", "2"}, {"losses", "0"}};
    Tally tally(kept);
    const MenuItem item = RecordsItem(form, tally);
    EXPECT_EQ(item.text, "&Records\u2026");
    std::string afterReset;
    recorder.whileShown = [&](Document& document) {
        ASSERT_EQ(document.buttons.size(), 1u);
        EXPECT_EQ(document.buttons[0].text, "&Reset");
        document.buttons[0].press(
            [&afterReset](const Blocks& blocks) { afterReset = AsText(blocks); });
    };
    recorder.answer = false;
    ASSERT_TRUE(Choose(item, form));
    ASSERT_EQ(recorder.documents.size(), 1u);
    EXPECT_EQ(recorder.documents[0].title, "Records");
    EXPECT_EQ(AsText(recorder.documents[0].blocks), "Wins: 2\n\n");
    ASSERT_EQ(recorder.questions.size(), 1u);
    EXPECT_EQ(recorder.questions[0].text, "Forget them all?");
    EXPECT_EQ(afterReset, "Wins: 2\n\n") << "declined";

    recorder.answer = true;
    kept.writable = false;
    ASSERT_TRUE(Choose(item, form));
    EXPECT_EQ(afterReset, "Wins: 0\n\n") << "this session holds the reset";
    EXPECT_EQ(
        recorder.shown,
        (std::vector<ShownMessage>{
            {"tally",
             "The records could not be written to memory: No space left on device. That file "
             "stays as it was; this window still counts every game and tries again when the next "
             "one ends."}}));
    recorder.whileShown = {};
    ASSERT_TRUE(Choose(item, form));
    EXPECT_TRUE(recorder.documents.back().buttons.empty()) << "nothing to reset";
}

}  // namespace
}  // namespace platform
