// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>

#include "platform/model/kept_tally.h"
#include "platform/model/kept_values.h"
#include "zorbalune/game.h"

namespace zorbalune {

// Games played to the end, kept between sessions: against each computer opponent, the games
// the player (X) won, lost and drew; between two players, X's wins, O's wins and the draws.
// Every window of the program adds its games to what the file holds (platform::KeptTally).
class Records {
  public:
    explicit Records(platform::KeptValues& kept);

    // Reads what was kept, again at every call. False where it could not be read, or does not
    // hold records as this program writes them: the records then start empty, and the file is
    // left as it is until the next game ends.
    bool load();
    bool loaded() const { return tally_.loaded(); }
    bool damaged() const { return tally_.damaged(); }

    // The games of one kind ending each way: X won, O won, drawn. Kinds: the opponents in order,
    // then two players.
    using Tally = std::array<int, 3>;
    const Tally& tally(const Game::Outcome& kind) const;
    bool empty() const;

    // A game ended, kept at once (read first, if they were not yet); and taken back, when an
    // undo opens it again. Where they could not be written, the records of this session hold
    // the change all the same, and the next write takes it along.
    platform::Written add(const Game::Outcome& outcome);
    platform::Written remove(const Game::Outcome& outcome);
    // Empty records, kept at once.
    platform::Written reset();

    // What the Records window says.
    std::string text() const;
    std::string location() const { return tally_.location(); }

  private:
    static size_t Kind(const Game::Outcome& outcome);
    platform::Written change(const Game::Outcome& outcome, int by);
    // The tallies from the counts, after every read and change.
    platform::Written Tallied(platform::Written written);

    platform::KeptTally tally_;
    std::array<Tally, 4> tallies_{};
};

}  // namespace zorbalune
