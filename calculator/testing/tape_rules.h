// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calculator/tape.h"

// What must hold of the tape after any key, read off the tape and the display. Used by the
// soak test and the fuzz target.
namespace calculator::rules {

// Counts the lines a tape gains, whether or not an old one goes to make room.
struct LineCounter : Tape::Listener {
    long added = 0;
    void beforeChange(Tape::Change) override {}
    void afterChange(Tape::Change change) override { added += change == Tape::Change::Added; }
};

// The tape's rules for one key, given the lines it gained: only keys that finish a calculation
// write lines, at most two (a chain that failed on its way, then nothing more); each is a tape
// line; the last ends in the display the key left, or in "ERROR" exactly when the key failed.
// Typed text (key "") writes none.
std::vector<std::string> BrokenTapeRules(const Tape& tape, long lines, std::string_view key,
                                         bool failed, const std::string& display);

}  // namespace calculator::rules
