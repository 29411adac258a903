// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/model/dialogs.h"
#include "platform/model/form.h"
#include "platform/model/menus.h"
#include "platform/model/words.h"

// The calculator's words around its window: what a screen reader hears of it, what the review
// keys say, the menus and what they did, the messages about the kept tape, and the help. Each is
// a whole sentence with named places for what changes (platform/model/words.h). The texts the
// described procedures write into the window stay with them (calculator.cpp, vocabulary.h), and
// the tape's lines are written as the tape states (tape.h).
namespace calculator::words {

using platform::N_;

// Each digit key's name, as a screen reader says it, 0 to 9.
inline constexpr std::string_view kDigitNames[] = {N_("Zero"),  N_("One"),  N_("Two"), N_("Three"),
                                                   N_("Four"),  N_("Five"), N_("Six"), N_("Seven"),
                                                   N_("Eight"), N_("Nine")};

// The display as a screen reader says it: its text, with a point that no digit follows or leads
// named ("12 point"), since screen readers pass over a lone "." in a number. And the angle mode
// in words ("Angle mode: degrees"), which is also what the mode label is called.
std::string DisplayInWords(const platform::Form& form);
std::string AngleModeInWords(const platform::Form& form);
std::string ModeName(const platform::Control& mode);
// What a key says it does (its tool tip), then what the display shows.
std::string Description(const platform::Control& control);
// What a key did, after it: the display, or the angle mode after the key that switches it.
std::string Announcement(const platform::Form& form, const platform::Control& clicked,
                         std::span<const int> changed);

// The review keys: what each tells, and what each says.
inline constexpr std::string_view kDisplayKey = N_("the display");
inline constexpr std::string_view kAngleModeKey = N_("the angle mode");
std::string DisplayReview(const platform::Form& form);

// The menus, what their shortcuts do, and what they did.
inline constexpr std::string_view kFileMenu = N_("&File");
inline constexpr std::string_view kEditMenu = N_("&Edit");
inline constexpr std::string_view kCopy = N_("&Copy");
inline constexpr std::string_view kCopyTells =
    N_("copy the display as plain digits (text selected in the display, as it stands)");
inline constexpr std::string_view kPaste = N_("&Paste");
inline constexpr std::string_view kPasteTells = N_("paste a number into the display");
inline constexpr std::string_view kTape = N_("&Tape");
inline constexpr std::string_view kTapeTells = N_("show or hide the tape");
inline constexpr std::string_view kKeepTape = N_("&Keep the tape between sessions");
inline constexpr std::string_view kKeys = N_("&Keys");
inline constexpr std::string_view kKeysTells = N_("these keys");
inline constexpr std::string_view kTapeHidden = N_("Tape hidden");
inline constexpr platform::Plural kTapeShown =
    platform::NP_("Tape shown, {count} line", "Tape shown, {count} lines");
inline constexpr std::string_view kTapeKept = N_("The tape is kept between sessions");
inline constexpr std::string_view kTapeNoLongerKept = N_("The tape is no longer kept");

// The tape beside the keys: its name, the title of the window that saves it, the message of a
// save that failed (for "{reason}", as the system says it), and the name of a saved file.
inline constexpr std::string_view kTapeName = N_("Tape");
inline constexpr std::string_view kSaveTapeTitle = N_("Save the tape");
inline constexpr std::string_view kTapeNotSaved =
    N_("The tape could not be saved to {path}: {reason}.");
inline constexpr std::string_view kTapeFileName = N_("tape.txt");

// The kept tape, at "{path}": a file that cannot be read, one this calculator did not write,
// and one that cannot be written (for "{reason}", as the system says it).
inline constexpr std::string_view kTapeUnreadable = N_(
    "The tape kept in {path} could not be read. The tape starts empty, and that file stays as it "
    "is until the next calculation.");
inline constexpr std::string_view kNotATape = N_(
    "The tape kept in {path} is not a tape this calculator wrote. The tape starts empty, and that "
    "file stays as it is until the next calculation.");
inline constexpr std::string_view kTapeNotKept = N_(
    "The tape could not be kept in {path}: {reason}. It is still here, and will be kept once that "
    "file can be written.");

// Help → Keys: how the calculator computes, every key of the window with what it does, the
// keys typed into the display, the tape's keys, the menus' shortcuts and the review keys; `name`
// is the program's.
platform::Document KeysHelp(std::string_view name, std::span<const platform::Menu> menus);

// Help → About: what the calculator is, in one line, and its credits (`mpfr`: the version of the
// library that does its arithmetic).
inline constexpr std::string_view kAboutLine =
    N_("A scientific calculator with a tape of every calculation.");
std::vector<std::string> Credits(std::string_view mpfr);

}  // namespace calculator::words
