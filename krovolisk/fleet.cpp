// SPDX-License-Identifier: MIT
#include "krovolisk/fleet.h"

#include "krovolisk/vocabulary.h"
#include "platform/services/random.h"

namespace krovolisk {

bool LeavesField(int start, int end, int step) {
    return end >= kCells || (step == 1 && end / 10 != start / 10);
}

bool CrossesShip(int start, int end, int step, const std::function<bool(int cell)>& taken) {
    bool crosses = false;
    for (int cell = start; cell <= end; cell += step) crosses = crosses || taken(cell);
    return crosses;
}

std::string ComputerFleet(std::uint64_t seed) {
    platform::SeededRandom random(seed);
    std::string field(size_t(kCells), '.');
    const auto taken = [&field](int cell) {
        return field[size_t(cell)] != '.';
    };
    for (const Ship& ship : kShips) {
        // Places are drawn until one passes: a fleet of 18 cells always leaves room for the
        // next ship on a field of 100.
        for (;;) {
            const int step = random.Below(2) == 0 ? 1 : 10;
            const int start = random.Below(kCells);
            const int end = start + step * ship.span();
            if (LeavesField(start, end, step) || CrossesShip(start, end, step, taken))
                continue;
            for (int cell = start; cell <= end; cell += step) field[size_t(cell)] = ship.code[0];
            break;
        }
    }
    return field;
}

}  // namespace krovolisk
