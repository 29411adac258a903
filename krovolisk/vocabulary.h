// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/model/program_identity.h"

// The naval game's names: its controls as the form table names them, what a cell holds, the ship
// table, the codes the game state keeps as text, and the tips. Everything that spells one of them
// (the form table, the logic, the tests, the benchmark floor) takes it from here.
namespace krovolisk {

using platform::N_;

// Who the program is: its command (which names the file of what it keeps), the id of its desktop
// entry, metainfo and icon, and its name and summary. The one place that names the program.
inline constexpr platform::ProgramIdentity kIdentity{
    "krovolisk", "org.krovolisk.krovolisk",
    N_("A naval guessing game: one player hides a fleet of seven ships, the other fires until\n"
       "every ship is sunk and is rated by the number of shots; or one player alone fires at\n"
       "the fleet the computer hid."),
    "Krovolisk"};

namespace control {
inline constexpr std::string_view Abox = "Abox";            // the field, cells 0 to 99
inline constexpr std::string_view P1Counter = "P1Counter";  // cells afloat, one per ship
inline constexpr std::string_view NotificationBox1 = "NotificationBox1";
inline constexpr std::string_view NotificationBox2 = "NotificationBox2";
inline constexpr std::string_view Picture1 = "Picture1";  // the title banner
inline constexpr std::string_view Label38 = "Label38";    // "YOUR FIELD"
inline constexpr std::string_view Label39 = "Label39";    // "YOUR FLEET"
inline constexpr std::string_view Label42 = "Label42";    // the corner above the row letters
// The column numbers 1 to 10 above the field and the row letters A to J beside it: row A is
// Label3 and row B Label2; from C on the numbers run in order.
inline constexpr std::array<std::string_view, 10> ColumnNumbers{
    "Row1", "Row2", "Row3", "Row4", "Row5", "Row6", "Row7", "Row8", "Row9", "Row10"};
inline constexpr std::array<std::string_view, 10> RowLetters{
    "Label3", "Label2", "Label4", "Label5",  "Label6",
    "Label7", "Label8", "Label9", "Label10", "Label11"};
inline constexpr std::string_view Reset = "Reset";  // "Start!"
inline constexpr std::string_view WarButton = "WarButton";
inline constexpr std::string_view Label1 = "Label1";  // "Shot Counter"
inline constexpr std::string_view Turncounter = "Turncounter";
inline constexpr std::string_view VerticalPick = "VerticalPick";
inline constexpr std::string_view HorizontalPick = "HorizontalPick";
// The ship letters under the option buttons, in ship-table order.
inline constexpr std::array<std::string_view, 7> OptionLetters{
    "Label12", "Label13", "Label14", "Label15", "Label16", "Label17", "Label18"};
inline constexpr std::string_view HelpButton = "HelpButton";
}  // namespace control

// The board the field's cells make, among which the arrow keys move.
inline constexpr std::string_view kField = "field";

// The keys that tell a screen-reader user about the game, pressing nothing.
namespace review {
inline constexpr std::string_view Row = "R";
inline constexpr std::string_view Column = "C";
inline constexpr std::string_view Fleet = "F";
inline constexpr std::string_view Shots = "L";
}  // namespace review

// What a cell holds: a caption in a font family. The symbol fonts draw the marks: "N" in
// Wingdings is a skull and crossbones, "û" a heavy X. Marlett draws no letters, so a hidden
// ship's letter stays unseen.
struct Mark {
    std::string_view font;
    std::string_view caption;
};

inline constexpr std::string_view kPlacingFont = "Arial Unicode MS";  // the field while placing
inline constexpr std::string_view kHidingFont = "Marlett";            // the field while guessing
inline constexpr std::string_view kShotFont = "Wingdings";            // cells shot at

// A placed ship's cell holds its code in kPlacingFont, a hidden one its code in kHidingFont.
inline constexpr Mark kEmptyCell{kPlacingFont, ""};  // free, during placement
inline constexpr Mark kWater{kHidingFont, " "};      // no ship, during guessing
inline constexpr Mark kHit{kShotFont, "N"};
inline constexpr Mark kMiss{kShotFont, "\u00FB"};

// The fleet, in the order sunk ships are checked and the option buttons run left to right.
struct Ship {
    std::string_view code;
    std::string_view name;
    int length;
    std::string_view fleetLabel;    // control name in the fleet panel
    std::string_view fleetCaption;  // its caption
    std::string_view optionButton;
    std::string_view selected;  // NotificationBox1 when the ship is chosen
    std::string_view sunk;      // NotificationBox1 and NotificationBox2 when it goes down
    std::string_view sunkQuip;
    std::string_view about;  // message of its fleet label
    int span() const { return length - 1; }
};

inline constexpr std::array<Ship, 7> kShips{{
    {"S",
     // TRANSLATORS: each ship's name is said in sentences and shown in the fleet panel, on one
     // line no longer than the English name (the short forms "Dstr", "EBoat", "UB" and "PT"
     // too): keep them as short.
     N_("Supercarrier"), 5, "YourCarrier", N_("Supercarrier"), "Option1",
     N_("Supercarrier Selected."), N_("Supercarrier sunk!"), N_("Oops."),
     N_("Supercarrier: A huge ship which takes up 5 squares.")},
    {"K", N_("Krovolisk"), 4, "YourKrovolisk", N_("Krovolisk"), "Option3",
     N_("Krovolisk Selected."), N_("Krovolisk sunk!"), N_("lol, Russian pun"),
     N_("Krovolisk: Greatest of all Russian naval vessels.")},
    {"C", N_("Cruiser"), 3, "YourCruiser", N_("Cruiser"), "Option2", N_("Cruiser Selected."),
     N_("Cruiser sunk!"), N_("Oops."), N_("Cruiser: A speedy but medium sized ship.")},
    {"D", N_("Destroyer"), 2, "YourD1", N_("Dstr"), "Option4", N_("Destroyer Selected."),
     N_("Destroyer sunk!"), N_("Oops."), N_("Destroyer: A small ship with guns and stuff.")},
    {"E", N_("E-Boat"), 2, "YourD2", N_("EBoat"), "Option5", N_("E-Boat Selected."),
     N_("E-Boat sunk!"), N_("Oops."), N_("E-Boat: I needed a name for a small boat.")},
    {"U", N_("U-Boat"), 1, "YourS1", N_("UB"), "Option6", N_("U-Boat Selected."),
     N_("U-Boat sunk!"), N_("It was already under water."),
     N_("U-Boat: Submersibles have been used to great effect by the German navy.")},
    {"P", N_("PT Boat"), 1, "YourS2", N_("PT"), "Option7", N_("PT Boat Selected."),
     N_("PT Boat sunk!"), N_("I guess."),
     N_("PT Boat: I have no clue what a PT Boat is, but it's a classic.")},
}};

// Where each ship stands in kShips, for code that names one.
enum ShipIndex : int { kSupercarrier, kKrovolisk, kCruiser, kDestroyer, kEBoat, kUBoat, kPTBoat };

// The ship whose code a cell or ShipLetter holds; -1 for none.
constexpr int ShipOfCode(std::string_view code) {
    for (int s = 0; s < int(kShips.size()); ++s)
        if (kShips[size_t(s)].code == code)
            return s;
    return -1;
}

inline constexpr int kCells = 100;  // A1 to J10

// HorizontalFlag, the orientation last chosen: anything but kVertical lays a ship rightwards.
inline constexpr std::string_view kHorizontal = "True";
inline constexpr std::string_view kVertical = "False";
// FitResult, whether the last placement found its cells free.
inline constexpr std::string_view kPass = "Pass";
inline constexpr std::string_view kFail = "Fail";
// GuessMode, the phase.
inline constexpr std::int16_t kPlacing = 0;
inline constexpr std::int16_t kGuessing = 1;

// What "?" shows for TipNumber 1 to 10; a draw of 11 shows nothing.
inline constexpr std::array<std::string_view, 10> kTips{
    N_("Tips: If something messes up, hit reset or repeat the function."),
    N_("Tips: In Soviet Russia, help needs you."),
    N_("Tips: It's zhelvonik.  It means Krovolisk and Battleship."),
    N_("Tips: You won't read anything useful here."),
    N_("Tips: You forgot Poland."),
    N_("Tips: Help?  Who needs help?"),
    N_("Tips: lol, no one is ever going to read this but I'm wasting my time on it anyways."),
    N_("Tips: Battleship isn't a series of tubes."),
    N_("Tips: [insert stupid inside joke]"),
    N_("Tips: This is the last tip."),
};

}  // namespace krovolisk
