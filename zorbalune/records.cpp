// SPDX-License-Identifier: MIT
#include "zorbalune/records.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "platform/services/numbers.h"

namespace zorbalune {

namespace {

// The groups of the file, by kind (the opponents in order, then two players), and the key of
// each way a game ends.
constexpr std::string_view kGroups[] = {"stupid", "careful", "perfect", "players"};
constexpr std::string_view kAgainstComputer[] = {"won", "lost", "drawn"};
constexpr std::string_view kBetweenPlayers[] = {"x", "o", "drawn"};
// More games than anyone plays.
constexpr int kMostGames = 1'000'000;

std::string Key(size_t kind, size_t way) {
    return std::string(kGroups[kind]) + "/" +
           std::string(kind < 3 ? kAgainstComputer[way] : kBetweenPlayers[way]);
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (size_t kind = 0; kind < std::size(kGroups); ++kind)
        for (size_t way = 0; way < 3; ++way) keys.push_back(Key(kind, way));
    return keys;
}

}  // namespace

Records::Records(platform::KeptValues& kept)
    : tally_(kept, Keys(), [](const platform::KeptValues::Values& values) {
          return platform::KeptCounts(values, Keys(), kMostGames);
      }) {}

size_t Records::Kind(const Game::Outcome& outcome) {
    return outcome.against ? size_t(*outcome.against) : 3;
}

platform::Written Records::Tallied(platform::Written written) {
    for (size_t kind = 0; kind < tallies_.size(); ++kind)
        for (size_t way = 0; way < 3; ++way) tallies_[kind][way] = tally_.count(Key(kind, way));
    return written;
}

bool Records::load() {
    const bool read = tally_.load();
    Tallied({});
    return read;
}

const Records::Tally& Records::tally(const Game::Outcome& kind) const {
    return tallies_[Kind(kind)];
}

bool Records::empty() const {
    for (const Tally& tally : tallies_)
        for (int n : tally)
            if (n != 0)
                return false;
    return true;
}

platform::Written Records::change(const Game::Outcome& outcome, int by) {
    const std::string key = Key(Kind(outcome), size_t(outcome.result));
    return Tallied(tally_.change([key, by](platform::KeptTally::Counts& counts) {
        int& n = counts[key];
        n = std::max(0, std::min(kMostGames, n + by));
    }));
}

platform::Written Records::add(const Game::Outcome& outcome) {
    return change(outcome, 1);
}

platform::Written Records::remove(const Game::Outcome& outcome) {
    return change(outcome, -1);
}

platform::Written Records::reset() {
    return Tallied(tally_.reset());
}

std::string Records::text() const {
    using platform::IntegerToText;
    constexpr const char* kAgainst[] = {"Against the stupid computer",
                                        "Against the careful computer",
                                        "Against the perfect computer"};
    std::string text;
    for (size_t kind = 0; kind < 3; ++kind) {
        const Tally& t = tallies_[kind];
        text += std::string(kAgainst[kind]) + ": " + IntegerToText(t[0]) + " won, " +
                IntegerToText(t[1]) + " lost, " + IntegerToText(t[2]) + " drawn\n";
    }
    const Tally& players = tallies_[3];
    text += "Between two players: X won " + IntegerToText(players[0]) + ", O won " +
            IntegerToText(players[1]) + ", " + IntegerToText(players[2]) + " drawn\n";
    if (damaged())
        text += "\nThe records kept in " + location() +
                " could not be read, so these start afresh. That file stays as it is until the "
                "next game ends.\n";
    return text;
}

}  // namespace zorbalune
