// SPDX-License-Identifier: MIT
#include "platform/model/words.h"

#include "platform/services/numbers.h"

namespace platform {

// Says the plural in the form the catalogue gives the count, fills its "{count}" with the count's
// digits, then fills any other blanks into that result.
std::string FillIn(const Plural& plural, long count,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> blanks) {
    const std::string number = IntegerToText(int(count));
    std::string text = FillIn(Tr(plural, (unsigned long)(count)), {{"count", number}});
    return blanks.size() == 0 ? text : FillIn(text, blanks);
}

}  // namespace platform
