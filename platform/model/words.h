// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/model/fill_in.h"

// Words as data: whole sentences with named blanks for what changes ("The records kept in {path}
// could not be read.", filled in by FillIn), and the forms a sentence takes by a count. Each
// program keeps its words in one file (its words.h and words.cpp); the platform's own are here.
namespace platform {

// A sentence in the forms a count asks for: `one` for 1, `other` for any other count. The count
// fills its place "{count}".
struct Plural {
    std::string_view one;
    std::string_view other;
    std::string_view For(long count) const { return count == 1 ? one : other; }
};
std::string FillIn(
    const Plural& plural, long count,
    std::initializer_list<std::pair<std::string_view, std::string_view>> blanks = {});

// The platform's words around every program's window.
namespace words {
// What a screen reader hears of a control: its name, then what it holds ("B2 hit"); and of a
// press the model refused on a board cell.
inline constexpr std::string_view kNameAndReading = "{name} {reading}";
inline constexpr std::string_view kUnavailable = "unavailable";
// Between the items of a list ("Supercarrier, Cruiser").
inline constexpr std::string_view kListSeparator = ", ";
// The menus every program has, and their shortcuts in the help.
inline constexpr std::string_view kHelpMenu = "&Help";
inline constexpr std::string_view kAbout = "&About";
inline constexpr std::string_view kQuit = "&Quit";
inline constexpr std::string_view kQuitTells = "quit";
// The help's tables of keys: their column headings, the rows for the keys that open the menus
// ("Alt+G", "open the Game menu"), and the row for finding text in the help's own window.
inline constexpr std::string_view kKeyColumn = "Key";
inline constexpr std::string_view kWhatItDoesColumn = "What it does";
inline constexpr std::string_view kWhatItSaysColumn = "What it says";
inline constexpr std::string_view kMenusKey = "F10";
inline constexpr std::string_view kMenusKeyTells = "open the menus";
inline constexpr std::string_view kMenuLetterKey = "Alt+{letter}";
inline constexpr std::string_view kMenuLetterTells = "open the {menu} menu";
inline constexpr std::string_view kFindKey = "Ctrl+F";
inline constexpr std::string_view kFindKeyTells =
    "find text in this window: Enter or F3 finds the next place, Shift+F3 the one before, and "
    "Escape closes the find bar";
// What the menus say of an item that opens a submenu, is not ticked or cannot be chosen now; of a
// menu the reader has moved to from another; and of a press refused while a window is open.
inline constexpr std::string_view kSubmenu = "Menu.";
inline constexpr std::string_view kNotChecked = "Not checked.";
inline constexpr std::string_view kItemUnavailable = "Unavailable.";
inline constexpr std::string_view kMenuSwitchedTo = "{menu} menu";
inline constexpr std::string_view kCloseTheOpenWindow = "Close the open window first: {title}.";
// A panel's lines that could not be saved as a text file ("tape"; the reason as the system says
// it).
inline constexpr std::string_view kLinesNotSaved =
    "The {what} could not be saved to {path}: {reason}.";
// View → Zoom: the items, what their keys do, and the size they leave the window at.
inline constexpr std::string_view kViewMenu = "&View";
inline constexpr std::string_view kZoomIn = "Zoom &in";
inline constexpr std::string_view kZoomInTells =
    "zoom in, a step at a time up to three times the actual size (Ctrl+= too)";
inline constexpr std::string_view kZoomOut = "Zoom &out";
inline constexpr std::string_view kZoomOutTells = "zoom out";
inline constexpr std::string_view kActualSize = "&Actual size";
inline constexpr std::string_view kActualSizeTells = "actual size";
inline constexpr std::string_view kZoomNews = "Zoom {percent} %";
// A document's find bar (Ctrl+F): its label and buttons, and what it says where the text is
// nowhere in the window.
inline constexpr std::string_view kFind = "&Find:";
inline constexpr std::string_view kFindNext = "&Next";
inline constexpr std::string_view kFindPrevious = "&Previous";
inline constexpr std::string_view kNotFound = "Not found.";
// Help → About: its title, the version, the copyright, the licence, the heading of the credits
// and the credit every program gives the library that draws its windows.
inline constexpr std::string_view kAboutTitle = "About {name}";
inline constexpr std::string_view kAboutVersion = "Version {version}";
inline constexpr std::string_view kAboutCopyright = "Copyright 2026 The Krovolisk developers.";
inline constexpr std::string_view kAboutLicence =
    "Licence: MIT. You may use, copy, change and share this program, alone or as part of another, "
    "for any purpose, as long as the copyright notice and the licence go with it. It comes with no "
    "warranty of any kind.";
inline constexpr std::string_view kCredits = "Credits";
inline constexpr std::string_view kBuiltWithQt = "Its windows are drawn by Qt {version}.";
// The records a program keeps (platform/model/records.h).
inline constexpr std::string_view kRecordsItem = "&Records\u2026";
inline constexpr std::string_view kRecordsTitle = "Records";
inline constexpr std::string_view kReset = "&Reset";
inline constexpr std::string_view kCancel = "&Cancel";
inline constexpr std::string_view kResetRecordsTitle = "Reset the records";
inline constexpr std::string_view kRecordsNotWritten =
    "The records could not be written to {path}: {reason}. That file stays as it was; this window "
    "still counts every game and tries again when the next one ends.";
// {until}: when a program's records replace a damaged file ("the next game ends").
inline constexpr std::string_view kRecordsUnreadable =
    "The records kept in {path} could not be read. They start empty, and that file stays as "
    "it is until {until}.";
inline constexpr std::string_view kRecordsStartAfresh =
    "The records kept in {path} could not be read, so these start afresh. That file stays as "
    "it is until {until}.";
}  // namespace words

}  // namespace platform
