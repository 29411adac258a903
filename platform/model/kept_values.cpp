// SPDX-License-Identifier: MIT
#include "platform/model/kept_values.h"

#include "platform/services/numbers.h"

namespace platform {

// Nothing kept at all reads as every key at 0, as in a first session. Otherwise the values must
// hold exactly the distinct `keys`: the size check here and the lookup of each key below reject
// any missing or unknown key.
std::optional<std::map<std::string, int>> KeptCounts(
    const std::map<std::string, std::string>& values, const std::vector<std::string>& keys,
    int most) {
    std::map<std::string, int> counts;
    for (const std::string& key : keys) counts[key] = 0;
    if (values.empty())
        return counts;
    if (values.size() != counts.size())
        return std::nullopt;
    for (auto& [key, count] : counts) {
        const auto kept = values.find(key);
        if (kept == values.end())
            return std::nullopt;
        const auto n = TextToCount(kept->second);
        // A value that does not read as a count, or that is above `most`, rejects the whole set.
        // For example, with `most` 9999, "10000" gives nothing.
        if (!n || *n > most)
            return std::nullopt;
        count = *n;
    }
    return counts;
}

}  // namespace platform
