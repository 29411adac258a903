// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

namespace krovolisk {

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
    {"S", "Supercarrier", 5, "YourCarrier", "Supercarrier", "Option1", "Supercarrier Selected.",
     "Supercarrier sunk!", "Oops.", "Supercarrier: A huge ship which takes up 5 squares."},
    {"K", "Krovolisk", 4, "YourKrovolisk", "Krovolisk", "Option3", "Krovolisk Selected.",
     "Krovolisk sunk!", "lol, Russian pun", "Krovolisk: Greatest of all Russian naval vessels."},
    {"C", "Cruiser", 3, "YourCruiser", "Cruiser", "Option2", "Cruiser Selected.", "Cruiser sunk!",
     "Oops.", "Cruiser: A speedy but medium sized ship."},
    {"D", "Destroyer", 2, "YourD1", "Dstr", "Option4", "Destroyer Selected.", "Destroyer sunk!",
     "Oops.", "Destroyer: A small ship with guns and stuff."},
    {"E", "E-Boat", 2, "YourD2", "EBoat", "Option5", "E-Boat Selected.", "E-Boat sunk!", "Oops.",
     "E-Boat: I needed a name for a small boat."},
    {"U", "U-Boat", 1, "YourS1", "UB", "Option6", "U-Boat Selected.", "U-Boat sunk!",
     "It was already under water.",
     "U-Boat: Submersibles have been used to great effect by the German navy."},
    {"P", "PT Boat", 1, "YourS2", "PT", "Option7", "PT Boat Selected.", "PT Boat sunk!", "I guess.",
     "PT Boat: I have no clue what a PT Boat is, but it's a classic."},
}};

inline constexpr int kCells = 100;

}  // namespace krovolisk
