// SPDX-License-Identifier: MIT
#include "krovolisk/words.h"

#include "platform/model/words.h"
#include "platform/services/numbers.h"

namespace krovolisk::words {

using platform::Fill;
using platform::IntegerToText;

std::string RecordsText(int games, int fewest, const std::string& average) {
    std::string text = Fill("Games against the computer played to the end: {games}\n",
                            {{"games", IntegerToText(games)}});
    if (games > 0) {
        text += Fill("Fewest shots: {fewest}\n", {{"fewest", IntegerToText(fewest)}});
        text += Fill("Average: {average} shots\n", {{"average", average}});
    }
    return text;
}

}  // namespace krovolisk::words
