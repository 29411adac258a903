// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/model/kept_values.h"

namespace krovolisk {

// The player's results against the computer, kept between sessions: the games played to the
// end, the shots they took together and the fewest any of them took.
class Records {
  public:
    explicit Records(platform::KeptValues& kept) : kept_(kept) {}

    // Reads what was kept. False where it could not be read, or does not hold records as this
    // program writes them: the records then start empty, and the file is left as it is until
    // the next game against the computer ends.
    bool load();
    bool loaded() const { return loaded_; }
    bool damaged() const { return damaged_; }

    int games() const { return games_; }
    int shots() const { return shots_; }
    int fewest() const { return fewest_; }
    // Shots per game, to a tenth ("41.7"); "" before the first game.
    std::string average() const;

    // A game against the computer won in `shots`, kept at once (read first, if they were not
    // yet). False where it could not be written; the records of this session hold it all the
    // same.
    bool add(int shots);
    // Empty records, kept at once.
    bool reset();

    // What the Records window says.
    std::string text() const;
    // Where they are kept, for messages.
    std::string location() const { return kept_.location(); }

  private:
    bool save();

    platform::KeptValues& kept_;
    int games_ = 0, shots_ = 0, fewest_ = 0;
    bool loaded_ = false;
    bool damaged_ = false;
};

}  // namespace krovolisk
