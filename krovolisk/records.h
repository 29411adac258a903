// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "krovolisk/game.h"
#include "platform/model/kept_values.h"
#include "platform/model/records.h"

namespace krovolisk {

// The player's results against the computer, kept between sessions (platform::Records): the
// games played to the end, the shots they took together and the fewest any of them took. Records
// that cannot be read start empty, and the file is left as it is until the next game against the
// computer ends.
class Records final : public platform::Records {
  public:
    explicit Records(platform::KeptValues& kept);

    int games() const;
    int shots() const;
    int fewest() const;
    // Shots per game, to a tenth ("41.7"); "" before the first game.
    std::string average() const;

    // A game against the computer won in `shots`, kept at once (read first, if they were not
    // yet). Where it could not be written, the records of this session hold it all the same,
    // and the next write takes it along.
    platform::Written add(int shots);
    // Keeps each game against the computer that `game` ends won, and says where it could not.
    void Follow(Game& game);

    platform::Blocks contents() const override;
    std::string resetQuestion() const override;
};

}  // namespace krovolisk
