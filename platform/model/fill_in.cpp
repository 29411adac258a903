// SPDX-License-Identifier: MIT
#include "platform/model/fill_in.h"

#include "platform/model/translation.h"

namespace platform {

std::string FillIn(std::string_view english,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> blanks) {
    // The whole sentence is translated before its blanks are sought, so a translation may move or
    // reorder them.
    const std::string_view sentence = Tr(english);
    std::string filled;
    size_t at = 0;
    while (at < sentence.size()) {
        const size_t open = sentence.find('{', at);
        const size_t close = open == std::string_view::npos ? open : sentence.find('}', open);
        // With no further '{', or a '{' without a later '}', the loop stops and the rest is copied
        // as it stands.
        if (close == std::string_view::npos)
            break;
        filled += sentence.substr(at, open - at);
        const std::string_view name = sentence.substr(open + 1, close - open - 1);
        const auto* blank = blanks.begin();
        while (blank != blanks.end() && blank->first != name) ++blank;
        // If a name is given twice the first wins; an unknown name keeps its braces: "{n} of {m}"
        // with only n given as "3" gives "3 of {m}".
        filled +=
            blank != blanks.end() ? Tr(blank->second) : sentence.substr(open, close - open + 1);
        at = close + 1;
    }
    filled += sentence.substr(std::min(at, sentence.size()));
    return filled;
}

}  // namespace platform
