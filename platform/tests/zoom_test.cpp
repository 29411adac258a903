// SPDX-License-Identifier: MIT
// The zoom windowless: its steps, what it keeps, its menu items; and one file of kept values
// shared by two parts of a program.
#include "platform/model/zoom.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/model/form.h"
#include "platform/model/kept_apart.h"
#include "platform/model/menus.h"

namespace platform {
namespace {

using Values = std::map<std::string, std::string>;

// KeptValuesApart splits one store by the "view/" prefix: prefixed() sees only keys that start
// with it, others() only the rest, and each part reads its values only after load().
TEST(KeptValuesApart, EachPartReadsAndWritesOnlyItsOwnKeys) {
    MemoryKeptValues file;
    file.kept = {{"computer/games", "3"}, {"view/zoom", "150"}};
    KeptValuesApart apart(file, "view/");
    ASSERT_TRUE(apart.prefixed().load());
    EXPECT_EQ(apart.prefixed().values(), (Values{{"view/zoom", "150"}}));
    ASSERT_TRUE(apart.others().load());
    EXPECT_EQ(apart.others().values(), (Values{{"computer/games", "3"}}));

    // Another window of the program wrote its records since: a zoom keeps them as they are now.
    file.kept["computer/games"] = "4";
    // The save keeps "computer/games" at "4", the value written since the load, not the "3" that
    // was loaded.
    ASSERT_TRUE(apart.prefixed().save({{"view/zoom", "200"}}));
    EXPECT_EQ(file.kept, (Values{{"computer/games", "4"}, {"view/zoom", "200"}}));
    ASSERT_TRUE(apart.others().save({{"computer/games", "5"}}));
    EXPECT_EQ(file.kept, (Values{{"computer/games", "5"}, {"view/zoom", "200"}}));
    // A part writes none of the other's keys, whatever it is given.
    ASSERT_TRUE(apart.others().save({{"computer/games", "6"}, {"view/zoom", "300"}}));
    // The "view/zoom" value of 300 handed to others() is dropped, so the zoom's 200 stays.
    EXPECT_EQ(file.kept, (Values{{"computer/games", "6"}, {"view/zoom", "200"}}));
    // Both parts report the location of the one shared store.
    EXPECT_EQ(apart.prefixed().location(), "memory");
}

// A file that cannot be read is the others' to replace, with their next result: the zoom does
// not write over it, and is written with that result.
TEST(KeptValuesApart, ADamagedFileIsLeftToTheOthers) {
    MemoryKeptValues file;
    file.kept = {{"computer/games", "lots"}};
    file.readable = false;
    KeptValuesApart apart(file, "view/");
    EXPECT_FALSE(apart.others().load());
    // While the store cannot be read, the zoom's save fails without writing, so saves stays 0 and
    // "lots" is untouched.
    EXPECT_FALSE(apart.prefixed().save({{"view/zoom", "125"}}));
    EXPECT_EQ(file.saves, 0);
    EXPECT_EQ(file.kept, (Values{{"computer/games", "lots"}}));
    ASSERT_TRUE(apart.others().save({{"computer/games", "1"}}));
    // The others' save replaces "lots" and also writes the 125 that the zoom's failed save held
    // back.
    EXPECT_EQ(file.kept, (Values{{"computer/games", "1"}, {"view/zoom", "125"}}));
}

// A fresh store starts the zoom at 100 %. The six zoomIn calls each fire onChange once. The zoomIn
// at 300 % fires nothing, and zoomOut and actualSize bring the count to 8.
TEST(Zoom, StepsFromActualSizeToThreeTimesAndKeepsEachChange) {
    MemoryKeptValues kept;
    Zoom zoom(kept);
    zoom.load();
    EXPECT_EQ(zoom.percent(), 100);
    EXPECT_FALSE(zoom.canZoomOut());
    int changes = 0;
    zoom.onChange([&changes] { ++changes; });
    std::vector<int> seen;
    while (zoom.canZoomIn()) {
        zoom.zoomIn();
        seen.push_back(zoom.percent());
    }
    EXPECT_EQ(seen, (std::vector<int>{125, 150, 175, 200, 250, 300}));
    // Every change is written at once under "view/zoom", so after the loop the store holds the
    // last step.
    EXPECT_EQ(kept.kept, (Values{{"view/zoom", "300"}}));
    zoom.zoomIn();  // no further
    EXPECT_EQ(changes, 6);
    zoom.zoomOut();
    EXPECT_EQ(zoom.percent(), 250);
    zoom.actualSize();
    EXPECT_EQ(zoom.factor(), 1.0);
    EXPECT_EQ(kept.kept.at("view/zoom"), "100");
    EXPECT_EQ(changes, 8);
    // With a 16-pixel grid, each step gives a whole number of pixels, for example 125 × 16 = 2000
    // and 175 × 16 = 2800, both divisible by 100.
    for (const int percent : Zoom::kSteps)
        EXPECT_EQ(percent * 16 % 100, 0) << percent << " %: a grid step of whole pixels";
}

TEST(Zoom, AKeptValueThatIsNoStepReadsAsActualSize) {
    // Only the exact text "150" names a step. "160" is no step, "1500" and "-125" are out of
    // range, and "0150 " carries a leading zero and a space, so all of them give 100.
    for (const char* value : {"150", "160", "", "abc", "-125", "1500", "0150 "}) {
        SCOPED_TRACE(value);
        MemoryKeptValues kept;
        kept.kept = {{"view/zoom", value}};
        Zoom zoom(kept);
        zoom.load();
        EXPECT_EQ(zoom.percent(), std::string(value) == "150" ? 150 : 100);
    }
    // A store that cannot be read also leaves the zoom at actual size.
    MemoryKeptValues unreadable;
    unreadable.readable = false;
    Zoom zoom(unreadable);
    zoom.load();
    EXPECT_EQ(zoom.percent(), 100);
}

TEST(Zoom, ItsItemsJoinTheViewMenuOrMakeOneBeforeHelp) {
    MemoryKeptValues kept;
    Zoom zoom(kept);
    std::vector<Menu> games{{"&Game", {{.text = "&New"}}}, {"&Help", {{.text = "&About"}}}};
    // With no "&View" menu, one is made and placed just before "&Help", at index 1.
    AddZoomItems(games, zoom);
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[1].text, "&View");
    std::vector<Menu> calculator{{"&View", {{.text = "&Tape"}}}, {"&Help", {}}};
    AddZoomItems(calculator, zoom);
    ASSERT_EQ(calculator.size(), 2u);
    // A "&View" menu that already exists gets a separator after its own item, then the three zoom
    // items: 1 + 1 + 3 = 5.
    ASSERT_EQ(calculator[0].items.size(), 5u);
    EXPECT_TRUE(calculator[0].items[1].separator);
    const MenuItem* in = FindItem(games, {"View", "Zoom in"});
    const MenuItem* out = FindItem(games, {"View", "Zoom out"});
    const MenuItem* actual = FindItem(games, {"View", "Actual size"});
    ASSERT_NE(in, nullptr);
    ASSERT_NE(out, nullptr);
    ASSERT_NE(actual, nullptr);
    EXPECT_EQ(in->standardKey, StandardKey::ZoomIn);
    EXPECT_EQ(in->keys, "Ctrl++; Ctrl+=");
    EXPECT_EQ(out->standardKey, StandardKey::ZoomOut);
    EXPECT_EQ(out->keys, "Ctrl+-");
    EXPECT_EQ(actual->keys, "Ctrl+0");
    // At 100 % there is nothing to zoom out to or reset, so both items are disabled.
    EXPECT_FALSE(IsEnabled(*out));
    EXPECT_FALSE(IsEnabled(*actual));
    Form form(FormTable{});
    // Choosing "Zoom in" steps to 125 %. The item then reports the new size, and "Actual size"
    // turns on.
    ASSERT_TRUE(Choose(*in, form));
    EXPECT_EQ(in->news(), "Zoom 125 %");
    EXPECT_TRUE(IsEnabled(*actual));
}

}  // namespace
}  // namespace platform
