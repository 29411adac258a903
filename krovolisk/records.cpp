// SPDX-License-Identifier: MIT
#include "krovolisk/records.h"

#include <algorithm>

#include "krovolisk/vocabulary.h"
#include "krovolisk/words.h"
#include "platform/services/numbers.h"

namespace krovolisk {

namespace {

const std::string kGames = "computer/games";
const std::string kShots = "computer/shots";
const std::string kFewest = "computer/fewest";
// More games than anyone plays, and few enough that their shots stay an int.
constexpr int kMostGames = 1'000'000;

// A game takes from 18 to 100 shots: records that say otherwise were not written here.
bool Possible(const platform::Records::Counts& counts) {
    const int games = counts.at(kGames);
    const int shots = counts.at(kShots);
    const int fewest = counts.at(kFewest);
    return games == 0
               ? shots == 0 && fewest == 0
               : games <= kMostGames && fewest >= 18 && fewest <= kCells &&
                     shots >= fewest + 18 * (games - 1) && shots <= fewest + kCells * (games - 1);
}

}  // namespace

Records::Records(platform::KeptValues& kept)
    : platform::Records(
          kept,
          {.keys = {kGames, kShots, kFewest}, .most = kMostGames * kCells, .possible = Possible},
          {.replacedWhen = words::kRecordsReplacedWhen}) {}

int Records::games() const {
    return (*this)[kGames];
}

int Records::shots() const {
    return (*this)[kShots];
}

int Records::fewest() const {
    return (*this)[kFewest];
}

std::string Records::average() const {
    if (games() == 0)
        return {};
    // Tenths, rounded half up, in whole numbers: no floating point in what is shown.
    const long long tenths = (20LL * shots() + games()) / (2LL * games());
    return platform::IntegerToText(int(tenths / 10)) + "." +
           platform::IntegerToText(int(tenths % 10));
}

platform::Written Records::add(int shots) {
    return change([shots](platform::Records::Counts& counts) {
        counts[kFewest] = counts[kGames] == 0 ? shots : std::min(counts[kFewest], shots);
        ++counts[kGames];
        counts[kShots] += shots;
    });
}

void Records::Follow(Game& game) {
    game.onComputerBeaten(
        [this, &game](int shots) { platform::SayIfUnwritten(game.form(), *this, add(shots)); });
}

std::string Records::resetQuestion() const {
    return words::ResetQuestion(games(), fewest(), average());
}

platform::Blocks Records::contents() const {
    return withNote(words::RecordsContents(games(), fewest(), average()));
}

}  // namespace krovolisk
