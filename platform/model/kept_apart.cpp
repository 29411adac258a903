// SPDX-License-Identifier: MIT
#include "platform/model/kept_apart.h"

#include <utility>

#include "platform/model/translation.h"

namespace platform {

KeptValuesApart::KeptValuesApart(KeptValues& file, std::string prefix)
    : file_(file), prefix_(std::move(prefix)) {}

// Keeps a key when having the prefix matches this part's side: with prefix "view/", the prefixed
// part keeps "view/zoom" and the others part keeps "wins".
KeptValues::Values KeptValuesApart::Part::own(const Values& values) const {
    Values mine;
    for (const auto& [key, value] : values)
        if (key.starts_with(apart_.prefix_) == prefixed_)
            mine.emplace(key, value);
    return mine;
}

bool KeptValuesApart::Part::load() {
    const bool read = apart_.file_.load();
    // A failed read empties this part's values instead of keeping those of an earlier read.
    values_ = read ? own(apart_.file_.values()) : Values();
    return read;
}

Written KeptValuesApart::Part::update(const Change& change) {
    const Part& other = prefixed_ ? apart_.others_ : apart_.prefixed_;
    bool refused = false;
    std::optional<Values> mine;
    const Written written = apart_.file_.update([&](const std::optional<Values>& now) {
        if (!now && prefixed_) {
            // Not written over: the others say the file is damaged and replace it.
            mine = change(std::nullopt);
            refused = true;
            return std::optional<Values>();
        }
        // The change sees only this part's keys, and own() then drops any key of the other part it
        // added.
        mine = change(now ? std::optional(own(*now)) : std::nullopt);
        if (!mine)
            return std::optional<Values>();
        Values whole = own(*mine);
        // Only the others part comes here with no file read, since the prefixed part is refused
        // above; it then writes the prefixed part's last values, given while the file was damaged.
        const Values others = now ? other.own(*now) : other.values_;
        whole.insert(others.begin(), others.end());
        return std::optional(std::move(whole));
    });
    if (refused) {
        if (mine)
            values_ = own(*mine);  // written with the others' next change
        // The change was kept in memory but not written, so this reports a failure whatever the
        // update returned.
        return {N_("the file could not be read")};
    }
    if (written && mine)
        values_ = own(*mine);
    return written;
}

}  // namespace platform
