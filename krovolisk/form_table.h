// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/model/form.h"

namespace krovolisk {

// The game window: field, headers, fleet panel, counters and buttons.
platform::FormTable Form1Table();

// What the review keys say, in words: a row (0 for A) or a column (0 for 1) of the field as runs
// of cells that read alike ("row C: 1 to 4 empty, 5 hit, 6 miss, 7 to 10 empty"); the fleet, laid
// and to lay while `guessing` is false, afloat and sunk while it is true; and the last shot (-1
// for none) with the number of shots fired.
std::string RowInWords(const platform::Form& form, int row);
std::string ColumnInWords(const platform::Form& form, int column);
std::string FleetInWords(const platform::Form& form, bool guessing);
std::string ShotsInWords(const platform::Form& form, int lastShot, int shots);

}  // namespace krovolisk
