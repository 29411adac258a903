// SPDX-License-Identifier: MIT
#include "krovolisk/form_table.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "krovolisk/vocabulary.h"

namespace krovolisk {
namespace {

using platform::Align;
using platform::Color;
using platform::ControlRow;
using platform::Kind;

constexpr Color kFace = 0x8000000A;    // active border, the grid's face
constexpr Color kText = 0x80000008;    // window text
constexpr Color kWindow = 0x80000005;  // window background
constexpr Color kWhite = 0x00FFFFFF;
// The form's own background, which each option button shares.
constexpr Color kForm = 0x00818C97;

// Builds the table once per test and indexes its controls by name and array index, with -1 for
// controls outside an array.
class FormTable : public ::testing::Test {
  protected:
    void SetUp() override {
        // The map holds pointers into table.controls, so the table must stay unchanged after this.
        // A repeated name and index overwrites its earlier entry, and the count test below relies
        // on that.
        for (const auto& c : table.controls) byName[{c.name, c.index}] = &c;
    }
    // Throws with the name when no such control exists, so a failed lookup names the control
    // instead of dereferencing end().
    const ControlRow& at(std::string_view name, int index = -1) {
        auto it = byName.find({std::string(name), index});
        if (it == byName.end())
            throw std::out_of_range(std::string(name));
        return *it->second;
    }
    platform::FormTable table = krovolisk::Form1Table();
    std::map<std::pair<std::string, int>, const ControlRow*> byName;
};

TEST_F(FormTable, WindowCaptionSizeColourPictureAndFont) {
    EXPECT_EQ(table.caption, "Krovolisk! - Epic Soviet Guessing Game!");
    EXPECT_EQ(table.messageTitle, "krovolisk");
    // Window size, in the same units as the controls' places, where the grid pitch is 240.
    EXPECT_EQ(table.width, 4965);
    EXPECT_EQ(table.height, 5700);
    EXPECT_EQ(table.backColor, kForm);
    EXPECT_EQ(table.picture, ":/krovolisk/background.png");
    EXPECT_EQ(table.font.family, "@Arial Unicode MS");
    EXPECT_EQ(table.font.points, 8.25);
    EXPECT_FALSE(table.font.bold);
}

// Controls of the window as the game's layout gives them: kind, place, size, caption and
// whether the control starts enabled. Arrays are sampled at their ends and a middle element.
struct Placed {
    std::string_view name;
    // -1 for a control that is not part of an array, the same key the fixture uses.
    int index;
    Kind kind;
    int left, top, width, height;
    const char* caption;
    bool enabled;
};

// The numbers follow from the grid. Cells start at 480 across and 2280 down, 240 apart, so cell 55
// (row 5, column 5) sits at 480 + 5 × 240 = 1680 and 2280 + 5 × 240 = 3480. Counters run down from
// 2040 in steps of 240, with the ships' lengths as captions. A fleet label is 255 + 240 × span()
// wide, which is 1215 for the Supercarrier. Option buttons step 360 across from 480, in table
// order.
constexpr Placed kPlaced[] = {
    {control::NotificationBox1, -1, Kind::Label, 240, 960, 4575, 255,
     "In Soviet Russia, Battleship sink you!", true},
    {control::NotificationBox2, -1, Kind::Label, 240, 1200, 4575, 255,
     "Prepare for epic guessing action!", true},
    {control::Picture1, -1, Kind::PictureBox, 1560, 480, 1935, 375, "", true},
    {control::Label38, -1, Kind::Label, 720, 1680, 1695, 255, "YOUR FIELD", true},
    {control::Label39, -1, Kind::Label, 3120, 1680, 1695, 255, "YOUR FLEET", true},
    {control::Label42, -1, Kind::Label, 240, 2040, 255, 255, "", true},
    {control::ColumnNumbers[0], -1, Kind::Label, 480, 2040, 255, 255, "1", true},
    {control::ColumnNumbers[1], -1, Kind::Label, 720, 2040, 255, 255, "2", true},
    {control::ColumnNumbers[4], -1, Kind::Label, 1440, 2040, 255, 255, "5", true},
    {control::ColumnNumbers[9], -1, Kind::Label, 2640, 2040, 255, 255, "10", true},
    {control::RowLetters[0], -1, Kind::Label, 240, 2280, 255, 255, "A", true},
    {control::RowLetters[1], -1, Kind::Label, 240, 2520, 255, 255, "B", true},
    {control::RowLetters[2], -1, Kind::Label, 240, 2760, 255, 255, "C", true},
    {control::RowLetters[9], -1, Kind::Label, 240, 4440, 255, 255, "J", true},
    {control::Abox, 0, Kind::Label, 480, 2280, 255, 255, "", false},
    {control::Abox, 9, Kind::Label, 2640, 2280, 255, 255, "", false},
    {control::Abox, 10, Kind::Label, 480, 2520, 255, 255, "", false},
    {control::Abox, 55, Kind::Label, 1680, 3480, 255, 255, "", false},
    {control::Abox, 99, Kind::Label, 2640, 4440, 255, 255, "", false},
    {control::P1Counter, 0, Kind::Label, 3120, 2040, 255, 255, "5", true},
    {control::P1Counter, 1, Kind::Label, 3120, 2280, 255, 255, "4", true},
    {control::P1Counter, 2, Kind::Label, 3120, 2520, 255, 255, "3", true},
    {control::P1Counter, 3, Kind::Label, 3120, 2760, 255, 255, "2", true},
    {control::P1Counter, 4, Kind::Label, 3120, 3000, 255, 255, "2", true},
    {control::P1Counter, 5, Kind::Label, 3120, 3240, 255, 255, "1", true},
    {control::P1Counter, 6, Kind::Label, 3120, 3480, 255, 255, "1", true},
    {kShips[kSupercarrier].fleetLabel, -1, Kind::Label, 3600, 2040, 1215, 255, "Supercarrier",
     true},
    {kShips[kKrovolisk].fleetLabel, -1, Kind::Label, 3600, 2280, 975, 255, "Krovolisk", true},
    {kShips[kCruiser].fleetLabel, -1, Kind::Label, 3600, 2520, 735, 255, "Cruiser", true},
    {kShips[kDestroyer].fleetLabel, -1, Kind::Label, 3600, 2760, 495, 255, "Dstr", true},
    {kShips[kEBoat].fleetLabel, -1, Kind::Label, 3600, 3000, 495, 255, "EBoat", true},
    {kShips[kUBoat].fleetLabel, -1, Kind::Label, 3600, 3240, 255, 255, "UB", true},
    {kShips[kPTBoat].fleetLabel, -1, Kind::Label, 3600, 3480, 255, 255, "PT", true},
    {control::Reset, -1, Kind::CommandButton, 3120, 3840, 1695, 375, "Start!", true},
    {control::WarButton, -1, Kind::CommandButton, 3120, 4320, 1695, 375, "Make With War", false},
    {control::Label1, -1, Kind::Label, 3120, 4800, 1695, 255, "Shot Counter", true},
    {control::Turncounter, -1, Kind::Label, 3120, 5040, 1695, 375, "0", true},
    {control::VerticalPick, -1, Kind::CommandButton, 480, 4800, 975, 255, "Vertical", false},
    {control::HorizontalPick, -1, Kind::CommandButton, 1920, 4800, 975, 255, "Horizontal", false},
    {kShips[kSupercarrier].optionButton, -1, Kind::OptionButton, 480, 5160, 255, 255, "", false},
    {kShips[kKrovolisk].optionButton, -1, Kind::OptionButton, 840, 5160, 255, 255, "", false},
    {kShips[kCruiser].optionButton, -1, Kind::OptionButton, 1200, 5160, 255, 255, "", false},
    {kShips[kDestroyer].optionButton, -1, Kind::OptionButton, 1560, 5160, 255, 255, "", false},
    {kShips[kEBoat].optionButton, -1, Kind::OptionButton, 1920, 5160, 255, 255, "", false},
    {kShips[kUBoat].optionButton, -1, Kind::OptionButton, 2280, 5160, 255, 255, "", false},
    {kShips[kPTBoat].optionButton, -1, Kind::OptionButton, 2640, 5160, 255, 255, "", false},
    {control::HelpButton, -1, Kind::CommandButton, 4680, 5400, 255, 255, "?", true},
};

TEST_F(FormTable, ControlsSitWhereTheLayoutPutsThem) {
    // Every sampled row must match in kind, place, size, caption and starting state, and must be
    // visible.
    for (const auto& row : kPlaced) {
        SCOPED_TRACE(std::string(row.name) + "(" + std::to_string(row.index) + ")");
        const auto& c = at(row.name, row.index);
        EXPECT_EQ(c.kind, row.kind);
        EXPECT_EQ(c.left, row.left);
        EXPECT_EQ(c.top, row.top);
        EXPECT_EQ(c.width, row.width);
        EXPECT_EQ(c.height, row.height);
        EXPECT_EQ(c.caption, row.caption);
        EXPECT_EQ(c.enabled, row.enabled);
        EXPECT_TRUE(c.visible);
    }
}

TEST_F(FormTable, HasEveryControlOnceAndNothingElse) {
    // 2 notices, banner, 2 headers, corner, 10 + 10 row and column headers, 100 cells,
    // 7 counters, 7 fleet labels, 4 buttons, 2 shot-counter labels, 7 options, 7 letters, "?".
    EXPECT_EQ(table.controls.size(), 161u);
    // Two rows with the same name and index collapse into one map entry, which leaves the map
    // smaller than the table.
    EXPECT_EQ(byName.size(), table.controls.size()) << "a name (and index) used twice";
}

// Each cell lies under its column header and beside its row letter, one 240-twip pitch apart,
// and is named by that coordinate.
TEST_F(FormTable, CellsFormTheGridUnderTheirHeadersAndAreNamedByCoordinate) {
    // Cell i lies in column i % 10 and row i / 10. Cell 10, for example, is row 1, column 0, and
    // takes its name from their captions, "B" + "1".
    for (int i = 0; i < 100; ++i) {
        const auto& cell = at(control::Abox, i);
        const auto& column = at(control::ColumnNumbers[size_t(i % 10)]);
        const auto& row = at(control::RowLetters[size_t(i / 10)]);
        SCOPED_TRACE(i);
        EXPECT_EQ(cell.left, column.left);
        EXPECT_EQ(cell.top, row.top);
        EXPECT_EQ(cell.width, 255);
        EXPECT_EQ(cell.height, 255);
        EXPECT_EQ(cell.accessibleName, row.caption + column.caption);
        EXPECT_FALSE(cell.enabled);
    }
    EXPECT_EQ(at(control::Abox, 0).accessibleName, "A1");
    EXPECT_EQ(at(control::Abox, 9).accessibleName, "A10");
    EXPECT_EQ(at(control::Abox, 10).accessibleName, "B1");
    EXPECT_EQ(at(control::Abox, 99).accessibleName, "J10");
    // The pitch is 240 while each cell is 255 wide, so neighbouring cells overlap by 15.
    EXPECT_EQ(at(control::Abox, 1).left - at(control::Abox, 0).left, 240);
    EXPECT_EQ(at(control::Abox, 10).top - at(control::Abox, 0).top, 240);
}

// Each option button carries its ship's name for accessibility, sits on the form's colour and
// starts unchosen.
TEST_F(FormTable, OptionButtonsAreNamedByTheirShipWithItsLetterBelow) {
    for (const Ship& ship : kShips) {
        SCOPED_TRACE(ship.name);
        const auto& button = at(ship.optionButton);
        EXPECT_EQ(button.accessibleName, ship.name);
        EXPECT_EQ(button.backColor, kForm);
        EXPECT_EQ(button.value, 0);
        int letters = 0;
        for (const auto& c : table.controls) {
            // The letter label is found by position alone: the same left as its button and a top
            // of 5400, 240 below the buttons' 5160. Exactly one label must sit there, with the
            // ship's code as its caption.
            if (c.kind == Kind::Label && c.left == button.left && c.top == 5400) {
                ++letters;
                EXPECT_EQ(c.caption, ship.code);
                EXPECT_EQ(c.width, 255);
                EXPECT_EQ(c.height, 255);
                EXPECT_TRUE(c.transparent);
                EXPECT_EQ(c.align, Align::Center);
                EXPECT_TRUE(c.enabled);
            }
        }
        EXPECT_EQ(letters, 1);
    }
    EXPECT_EQ(at(control::HelpButton).accessibleName, "Help");
}

// The look of each kind of control: font size and weight, colours, clear background, frame and
// alignment. Absent size means the form's 8.25 pt.
struct Look {
    std::string_view name;
    int index;
    double points;
    bool bold;
    Color fore;
    Color back;
    bool clear;
    bool framed;
    Align align;
};

// Each kind of control is sampled at its ends. Cells have both fore and back set to kFace.
// Transparent rows carry 0 as their background, which is not compared.
constexpr Look kLooks[] = {
    {control::NotificationBox1, -1, 9.75, false, kWhite, 0, true, false, Align::Center},
    {control::NotificationBox2, -1, 9.75, false, kWhite, 0, true, false, Align::Center},
    {control::Label38, -1, 8.25, true, kText, kWindow, false, true, Align::Center},
    {control::Label39, -1, 8.25, true, kText, kWindow, false, true, Align::Center},
    {control::Label42, -1, 8.25, false, kText, kFace, false, true, Align::Center},
    {control::ColumnNumbers[0], -1, 8.25, true, kText, kFace, false, true, Align::Center},
    {control::ColumnNumbers[9], -1, 8.25, true, kText, kFace, false, true, Align::Center},
    {control::RowLetters[0], -1, 8.25, true, kText, kFace, false, true, Align::Center},
    {control::RowLetters[9], -1, 8.25, true, kText, kFace, false, true, Align::Center},
    {control::Abox, 0, 8.25, true, kFace, kFace, false, true, Align::Center},
    {control::Abox, 99, 8.25, true, kFace, kFace, false, true, Align::Center},
    {control::P1Counter, 0, 8.25, false, kText, kFace, false, true, Align::Center},
    {control::P1Counter, 6, 8.25, false, kText, kFace, false, true, Align::Center},
    {kShips[kSupercarrier].fleetLabel, -1, 8.25, false, kText, kFace, false, true, Align::Left},
    {kShips[kPTBoat].fleetLabel, -1, 8.25, false, kText, kFace, false, true, Align::Left},
    {control::Label1, -1, 9.75, false, kWhite, 0, true, false, Align::Center},
    {control::Turncounter, -1, 15.75, true, kWhite, 0, true, false, Align::Center},
};

TEST_F(FormTable, FontsColoursFramesAndAlignment) {
    // The looks are read through a form built from the table, since the form supplies its own font
    // where a row has none.
    platform::Form form(table);  // fills in the form's font where a row has none
    for (const auto& look : kLooks) {
        SCOPED_TRACE(std::string(look.name) + "(" + std::to_string(look.index) + ")");
        const auto& c = look.index < 0 ? form(look.name) : form(look.name, look.index);
        const auto& p = c.properties();
        EXPECT_EQ(c.font().family, "@Arial Unicode MS");
        EXPECT_EQ(c.font().points, look.points);
        EXPECT_EQ(c.font().bold, look.bold);
        EXPECT_EQ(p.foreColor, look.fore);
        // A clear control draws no background, so its colour is compared only when the control is
        // opaque.
        if (!look.clear) {
            EXPECT_EQ(p.backColor, look.back);
        }
        EXPECT_EQ(p.transparent, look.clear);
        EXPECT_EQ(p.framed, look.framed);
        EXPECT_EQ(p.align, look.align);
    }
    // Of the command buttons, Start and the war button are bold, while the orientation and help
    // buttons are not.
    EXPECT_TRUE(form(control::Reset).font().bold);
    EXPECT_TRUE(form(control::WarButton).font().bold);
    EXPECT_FALSE(form(control::VerticalPick).font().bold);
    EXPECT_FALSE(form(control::HelpButton).font().bold);
    // The banner's picture is a resource path apart from the window's background picture.
    EXPECT_EQ(form(control::Picture1).properties().picture, ":/krovolisk/banner.png");
}

}  // namespace
}  // namespace krovolisk
