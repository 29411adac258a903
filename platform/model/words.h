// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/model/fill_in.h"
#include "platform/model/translation.h"

// Words as data: whole sentences with named blanks for what changes ("The records kept in {path}
// could not be read.", filled in by FillIn), and the forms a sentence takes by a count. Each
// program keeps its words in one file (its words.h and words.cpp); the platform's own are here.
namespace platform {

// A sentence in the form its count asks for, in the user's language, with the count in its place
// "{count}".
std::string FillIn(
    const Plural& plural, long count,
    std::initializer_list<std::pair<std::string_view, std::string_view>> blanks = {});

// The platform's words around every program's window.
namespace words {
// What a screen reader hears of a control: its name, then what it holds ("B2 hit"); and of a
// press the model refused on a board cell.
// TRANSLATORS: {name} is a control's name ("B2", "Seven"), {reading} what it holds ("hit").
inline constexpr std::string_view kNameAndReading = N_("{name} {reading}");
inline constexpr std::string_view kUnavailable = N_("unavailable");
// Between the items of a list ("Supercarrier, Cruiser").
// TRANSLATORS: between the items of a list the screen reader says.
inline constexpr std::string_view kListSeparator = N_(", ");
// The menus every program has, and their shortcuts in the help.
inline constexpr std::string_view kHelpMenu = N_("&Help");
inline constexpr std::string_view kAbout = N_("&About");
inline constexpr std::string_view kQuit = N_("&Quit");
inline constexpr std::string_view kQuitTells = N_("quit");
// The help's tables of keys: their column headings, the rows for the keys that open the menus
// ("Alt+G", "open the Game menu"), and the row for finding text in the help's own window.
inline constexpr std::string_view kKeyColumn = N_("Key");
inline constexpr std::string_view kWhatItDoesColumn = N_("What it does");
inline constexpr std::string_view kWhatItSaysColumn = N_("What it says");
inline constexpr std::string_view kMenusKey = "F10";
inline constexpr std::string_view kMenusKeyTells = N_("open the menus");
inline constexpr std::string_view kMenuLetterKey = "Alt+{letter}";
inline constexpr std::string_view kMenuLetterTells = N_("open the {menu} menu");
// The help's headings and rows every program's help has: its keys, with the keys that work in
// every window, and what a screen reader says.
inline constexpr std::string_view kKeysHeading = N_("Keys");
inline constexpr std::string_view kFocusKeys = N_("Tab and Shift+Tab");
inline constexpr std::string_view kFocusKeysTell = N_("move between the controls");
inline constexpr std::string_view kCloseKey = N_("Escape");
inline constexpr std::string_view kCloseKeyTells = N_("close this window or a menu");
inline constexpr std::string_view kWithAScreenReader = N_("With a screen reader");
inline constexpr std::string_view kFindKey = "Ctrl+F";
inline constexpr std::string_view kFindKeyTells =
    N_("find text in this window: Enter or F3 finds the next place, Shift+F3 the one before, and "
       "Escape closes the find bar");
// What the menus say of an item that opens a submenu, is not ticked or cannot be chosen now; of a
// menu the reader has moved to from another; and of a press refused while a window is open.
inline constexpr std::string_view kSubmenu = N_("Menu.");
inline constexpr std::string_view kNotChecked = N_("Not checked.");
inline constexpr std::string_view kItemUnavailable = N_("Unavailable.");
inline constexpr std::string_view kMenuSwitchedTo = N_("{menu} menu");
inline constexpr std::string_view kCloseTheOpenWindow = N_("Close the open window first: {title}.");
// A panel's menu of its lines, and the window that saves them as a text file ("tape").
inline constexpr std::string_view kCopyLine = N_("&Copy line");
inline constexpr std::string_view kCopyAll = N_("Copy &all");
inline constexpr std::string_view kClearLines = N_("C&lear");
inline constexpr std::string_view kSaveLinesAs = N_("&Save as\u2026");
// The file types the save window offers, as Qt's file dialog reads them: "name (patterns)", two
// by ";;". Only the names are to be translated.
inline constexpr std::string_view kTextFileFilter = N_("Text files (*.txt);;All files (*)");
// View → Zoom: the items, what their keys do, and the size they leave the window at.
inline constexpr std::string_view kViewMenu = N_("&View");
inline constexpr std::string_view kZoomIn = N_("Zoom &in");
inline constexpr std::string_view kZoomInTells =
    N_("zoom in, a step at a time up to three times the actual size (Ctrl+= too)");
inline constexpr std::string_view kZoomOut = N_("Zoom &out");
inline constexpr std::string_view kZoomOutTells = N_("zoom out");
inline constexpr std::string_view kActualSize = N_("&Actual size");
inline constexpr std::string_view kActualSizeTells = N_("actual size");
inline constexpr std::string_view kZoomNews = N_("Zoom {percent} %");
// A document's find bar (Ctrl+F): its label and buttons, and what it says where the text is
// nowhere in the window.
inline constexpr std::string_view kFind = N_("&Find:");
inline constexpr std::string_view kFindNext = N_("&Next");
inline constexpr std::string_view kFindPrevious = N_("&Previous");
inline constexpr std::string_view kNotFound = N_("Not found.");
// Help → About: its title, the version, the copyright, the licence, the heading of the credits
// and the credit every program gives the library that draws its windows.
inline constexpr std::string_view kAboutTitle = N_("About {name}");
inline constexpr std::string_view kAboutVersion = N_("Version {version}");
inline constexpr std::string_view kAboutCopyright = N_("Copyright 2026 The Krovolisk developers.");
inline constexpr std::string_view kAboutLicence = N_(
    "Licence: MIT. You may use, copy, change and share this program, alone or as part of another, "
    "for any purpose, as long as the copyright notice and the licence go with it. It comes with no "
    "warranty of any kind.");
inline constexpr std::string_view kCredits = N_("Credits");
inline constexpr std::string_view kBuiltWithQt = N_("Its windows are drawn by Qt {version}.");
// The records a program keeps (platform/model/records.h).
inline constexpr std::string_view kRecordsItem = N_("&Records\u2026");
inline constexpr std::string_view kRecordsTitle = N_("Records");
inline constexpr std::string_view kReset = N_("&Reset");
inline constexpr std::string_view kCancel = N_("&Cancel");
inline constexpr std::string_view kResetRecordsTitle = N_("Reset the records");
inline constexpr std::string_view kRecordsNotWritten = N_(
    "The records could not be written to {path}: {reason}. That file stays as it was; this window "
    "still counts every game and tries again when the next one ends.");
// {until}: when a program's records replace a damaged file ("the next game ends").
inline constexpr std::string_view kRecordsUnreadable =
    N_("The records kept in {path} could not be read. They start empty, and that file stays as "
       "it is until {until}.");
inline constexpr std::string_view kRecordsStartAfresh =
    N_("The records kept in {path} could not be read, so these start afresh. That file stays as "
       "it is until {until}.");
}  // namespace words

}  // namespace platform
