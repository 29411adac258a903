// SPDX-License-Identifier: MIT
#include "platform/model/words.h"

#include "platform/services/numbers.h"

namespace platform {

std::string Fill(std::string_view sentence,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    std::string text;
    text.reserve(sentence.size());
    while (!sentence.empty()) {
        const size_t open = sentence.find('{');
        const size_t close = sentence.find('}', open);
        if (open == std::string_view::npos || close == std::string_view::npos) {
            text += sentence;
            break;
        }
        text += sentence.substr(0, open);
        const std::string_view name = sentence.substr(open + 1, close - open - 1);
        const auto* value = values.begin();
        while (value != values.end() && value->first != name) ++value;
        if (value != values.end())
            text += value->second;
        else
            text += sentence.substr(open, close - open + 1);
        sentence.remove_prefix(close + 1);
    }
    return text;
}

std::string Fill(const Plural& plural, long count,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    const std::string number = IntegerToText(int(count));
    std::string text = Fill(plural.For(count), {{"count", number}});
    return values.size() == 0 ? text : Fill(text, values);
}

std::string Listed(const std::vector<std::string>& items) {
    std::string list;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            list += i + 1 < items.size() ? words::kListSeparator
                    : items.size() == 2  ? words::kLastOfTwo
                                         : words::kLastOfMore;
        list += items[i];
    }
    return list;
}

}  // namespace platform
