// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>

#include "platform/model/kept_values.h"
#include "platform/model/records.h"
#include "zorbalune/game.h"

namespace zorbalune {

// Games played to the end, kept between sessions (platform::Records): against each computer
// opponent, the games the player (X) won, lost and drew; between two players, X's wins, O's wins
// and the draws. Records that cannot be read start empty, and the file is left as it is until the
// next game ends.
class Records final : public platform::Records {
  public:
    explicit Records(platform::KeptValues& kept);

    // The games of one kind ending each way: X won, O won, drawn. Kinds: the opponents in order,
    // then two players.
    using Tally = std::array<int, 3>;
    Tally tally(const Game::Outcome& kind) const;

    // A game ended, kept at once (read first, if they were not yet); and taken back, when an
    // undo opens it again. Where they could not be written, the records of this session hold
    // the change all the same, and the next write takes it along.
    platform::Written add(const Game::Outcome& outcome);
    platform::Written remove(const Game::Outcome& outcome);
    // Keeps each game `game` ends, takes back each it opens again, and says where it could not.
    void Follow(Game& game);

    platform::Blocks contents() const override;
    std::string resetQuestion() const override;

  private:
    platform::Written change(const Game::Outcome& outcome, int by);
};

}  // namespace zorbalune
