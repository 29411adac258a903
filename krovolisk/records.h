// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/model/kept_tally.h"
#include "platform/model/kept_values.h"

namespace krovolisk {

// The player's results against the computer, kept between sessions: the games played to the
// end, the shots they took together and the fewest any of them took. Every window of the
// program adds its games to what the file holds (platform::KeptTally).
class Records {
  public:
    explicit Records(platform::KeptValues& kept);

    // Reads what was kept, again at every call. False where it could not be read, or does not
    // hold records as this program writes them: the records then start empty, and the file is
    // left as it is until the next game against the computer ends.
    bool load() { return tally_.load(); }
    bool loaded() const { return tally_.loaded(); }
    bool damaged() const { return tally_.damaged(); }

    int games() const;
    int shots() const;
    int fewest() const;
    // Shots per game, to a tenth ("41.7"); "" before the first game.
    std::string average() const;

    // A game against the computer won in `shots`, kept at once (read first, if they were not
    // yet). Where it could not be written, the records of this session hold it all the same,
    // and the next write takes it along.
    platform::Written add(int shots);
    // Empty records, kept at once.
    platform::Written reset() { return tally_.reset(); }

    // What the Records window says.
    std::string text() const;
    // Where they are kept, for messages.
    std::string location() const { return tally_.location(); }

  private:
    platform::KeptTally tally_;
};

}  // namespace krovolisk
