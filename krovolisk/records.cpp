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

// The records kept, or none where they are not records this program wrote.
std::optional<platform::KeptTally::Counts> Read(const platform::KeptValues::Values& values) {
    auto counts = platform::KeptCounts(values, {kGames, kShots, kFewest}, kMostGames * kCells);
    if (!counts)
        return std::nullopt;
    const int games = counts->at(kGames);
    const int shots = counts->at(kShots);
    const int fewest = counts->at(kFewest);
    // A game takes from 18 to 100 shots: records that say otherwise were not written here.
    const bool possible = games == 0 ? shots == 0 && fewest == 0
                                     : games <= kMostGames && fewest >= 18 && fewest <= kCells &&
                                           shots >= fewest + 18 * (games - 1) &&
                                           shots <= fewest + kCells * (games - 1);
    if (!possible)
        return std::nullopt;
    return counts;
}

}  // namespace

Records::Records(platform::KeptValues& kept) : tally_(kept, {kGames, kShots, kFewest}, Read) {}

int Records::games() const {
    return tally_.count(kGames);
}

int Records::shots() const {
    return tally_.count(kShots);
}

int Records::fewest() const {
    return tally_.count(kFewest);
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
    return tally_.change([shots](platform::KeptTally::Counts& counts) {
        int& fewest = counts[kFewest];
        fewest = counts[kGames] == 0 ? shots : std::min(fewest, shots);
        ++counts[kGames];
        counts[kShots] += shots;
    });
}

std::string Records::text() const {
    std::string text =
        "Games against the computer played to the end: " + platform::IntegerToText(games()) + "\n";
    if (games() > 0) {
        text += "Fewest shots: " + platform::IntegerToText(fewest()) + "\n";
        text += "Average: " + average() + " shots\n";
    }
    if (damaged())
        text += "\nThe records kept in " + location() +
                " could not be read, so these start afresh. That file stays as it is until "
                "the next game against the computer ends.\n";
    return text;
}

}  // namespace krovolisk
