// SPDX-License-Identifier: MIT
#include "krovolisk/records.h"

#include <algorithm>
#include <map>

#include "krovolisk/vocabulary.h"
#include "platform/services/numbers.h"

namespace krovolisk {

namespace {

const std::string kGames = "computer/games";
const std::string kShots = "computer/shots";
const std::string kFewest = "computer/fewest";
// More games than anyone plays, and few enough that their shots stay an int.
constexpr int kMostGames = 1'000'000;

}  // namespace

bool Records::load() {
    loaded_ = true;
    games_ = shots_ = fewest_ = 0;
    damaged_ = !kept_.load();
    if (damaged_)
        return false;
    const auto counts =
        platform::KeptCounts(kept_.values(), {kGames, kShots, kFewest}, kMostGames * kCells);
    if (!counts) {
        damaged_ = true;
        return false;
    }
    const int games = counts->at(kGames);
    const int shots = counts->at(kShots);
    const int fewest = counts->at(kFewest);
    // A game takes from 18 to 100 shots: records that say otherwise were not written here.
    const bool possible = games == 0 ? shots == 0 && fewest == 0
                                     : games <= kMostGames && fewest >= 18 && fewest <= kCells &&
                                           shots >= fewest + 18 * (games - 1) &&
                                           shots <= fewest + kCells * (games - 1);
    if (!possible) {
        damaged_ = true;
        return false;
    }
    games_ = games;
    shots_ = shots;
    fewest_ = fewest;
    return true;
}

std::string Records::average() const {
    if (games_ == 0)
        return {};
    // Tenths, rounded half up, in whole numbers: no floating point in what is shown.
    const long long tenths = (20LL * shots_ + games_) / (2LL * games_);
    return platform::IntegerToText(int(tenths / 10)) + "." +
           platform::IntegerToText(int(tenths % 10));
}

bool Records::add(int shots) {
    if (!loaded_)
        load();
    fewest_ = games_ == 0 ? shots : std::min(fewest_, shots);
    ++games_;
    shots_ += shots;
    return save();
}

bool Records::reset() {
    loaded_ = true;
    games_ = shots_ = fewest_ = 0;
    return save();
}

bool Records::save() {
    const bool saved = kept_.save({{kGames, platform::IntegerToText(games_)},
                                   {kShots, platform::IntegerToText(shots_)},
                                   {kFewest, platform::IntegerToText(fewest_)}});
    if (saved)
        damaged_ = false;
    return saved;
}

std::string Records::text() const {
    std::string text =
        "Games against the computer played to the end: " + platform::IntegerToText(games_) + "\n";
    if (games_ > 0) {
        text += "Fewest shots: " + platform::IntegerToText(fewest_) + "\n";
        text += "Average: " + average() + " shots\n";
    }
    if (damaged_)
        text += "\nThe records kept in " + location() +
                " could not be read, so these start afresh. That file stays as it is until "
                "the next game against the computer ends.\n";
    return text;
}

}  // namespace krovolisk
