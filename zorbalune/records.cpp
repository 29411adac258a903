// SPDX-License-Identifier: MIT
#include "zorbalune/records.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "zorbalune/words.h"

namespace zorbalune {

namespace {

// The groups of the file, by kind (the opponents in order, then two players), and the key of
// each way a game ends.
constexpr std::string_view kGroups[] = {"stupid", "careful", "perfect", "players"};
// The way index means the same thing in both tables: 0 is X's win, 1 is O's win and 2 is a draw.
// Against the computer the player is X, so "won" sits where "x" does. This is what lets Tally read
// alike for every kind.
constexpr std::string_view kAgainstComputer[] = {"won", "lost", "drawn"};
constexpr std::string_view kBetweenPlayers[] = {"x", "o", "drawn"};
constexpr size_t kKinds = std::size(kGroups);
// More games than anyone plays.
constexpr int kMostGames = 1'000'000;

// Kinds 0 to 2 take the computer words and kind 3 takes the two-player words. For example, Key(1,
// 2) gives "careful/drawn" and Key(3, 0) gives "players/x".
std::string Key(size_t kind, size_t way) {
    return std::string(kGroups[kind]) + "/" +
           std::string(kind < 3 ? kAgainstComputer[way] : kBetweenPlayers[way]);
}

// Yields 4 kinds × 3 ways = 12 keys, grouped by kind. These are the only counts the base Records
// is told about.
std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (size_t kind = 0; kind < kKinds; ++kind)
        for (size_t way = 0; way < 3; ++way) keys.push_back(Key(kind, way));
    return keys;
}

// An opponent maps to its enum value (0 to 2), which relies on the enum order matching kGroups. A
// game with no `against` is a two-player game and goes to kind 3.
size_t KindOf(const Game::Outcome& outcome) {
    return outcome.against ? size_t(*outcome.against) : 3;
}

}  // namespace

Records::Records(platform::KeptValues& kept)
    : platform::Records(kept, {.keys = Keys(), .most = kMostGames},
                        {.replacedWhen = words::kRecordsReplacedWhen}) {}

Records::Tally Records::tally(const Game::Outcome& kind) const {
    Tally tally{};
    for (size_t way = 0; way < 3; ++way) tally[way] = (*this)[Key(KindOf(kind), way)];
    return tally;
}

platform::Written Records::change(const Game::Outcome& outcome, int by) {
    // `outcome.result` is used directly as the way index 0 to 2, so its order must match the key
    // tables above.
    const std::string key = Key(KindOf(outcome), size_t(outcome.result));
    return platform::Records::change([key, by](platform::Records::Counts& counts) {
        int& n = counts[key];
        // The count is clamped to the range 0 to kMostGames. A remove at 0 gives max(0, -1) = 0,
        // and an add at 1,000,000 stays at 1,000,000.
        n = std::max(0, std::min(kMostGames, n + by));
    });
}

platform::Written Records::add(const Game::Outcome& outcome) {
    return change(outcome, 1);
}

platform::Written Records::remove(const Game::Outcome& outcome) {
    return change(outcome, -1);
}

// Ended games are added and reopened games are removed. Any failed write is reported on the game's
// own form.
void Records::Follow(Game& game) {
    game.onGameEnded([this, &game](const Game::Outcome& outcome) {
        platform::SayIfUnwritten(game.form(), *this, add(outcome));
    });
    game.onGameReopened([this, &game](const Game::Outcome& outcome) {
        platform::SayIfUnwritten(game.form(), *this, remove(outcome));
    });
}

std::string Records::resetQuestion() const {
    return std::string(words::kResetQuestion);
}

// Reads all 12 counts by the same Key scheme, so the shown tallies line up with what add and
// remove change.
platform::Blocks Records::contents() const {
    std::array<Tally, kKinds> tallies{};
    for (size_t kind = 0; kind < kKinds; ++kind)
        for (size_t way = 0; way < 3; ++way) tallies[kind][way] = (*this)[Key(kind, way)];
    return withNote(words::RecordsContents(tallies));
}

}  // namespace zorbalune
