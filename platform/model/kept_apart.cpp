// SPDX-License-Identifier: MIT
#include "platform/model/kept_apart.h"

#include <utility>

namespace platform {

KeptValuesApart::KeptValuesApart(KeptValues& file, std::string prefix)
    : file_(file), prefix_(std::move(prefix)) {}

std::map<std::string, std::string> KeptValuesApart::Part::own(
    const std::map<std::string, std::string>& values) const {
    std::map<std::string, std::string> mine;
    for (const auto& [key, value] : values)
        if (key.starts_with(apart_.prefix_) == prefixed_)
            mine.emplace(key, value);
    return mine;
}

bool KeptValuesApart::Part::load() {
    const bool read = apart_.file_.load();
    values_ = read ? own(apart_.file_.values()) : std::map<std::string, std::string>();
    return read;
}

bool KeptValuesApart::Part::save(const std::map<std::string, std::string>& values) {
    Part& other = prefixed_ ? apart_.others_ : apart_.prefixed_;
    // Read again: the other part's keys as they are now, which another window of the program
    // may have written since.
    const bool read = apart_.file_.load();
    if (!read && prefixed_) {
        values_ = own(values);  // written with the others' next save
        return false;
    }
    std::map<std::string, std::string> whole = own(values);
    const auto others = read ? other.own(apart_.file_.values()) : other.values_;
    whole.insert(others.begin(), others.end());
    if (!apart_.file_.save(whole))
        return false;
    values_ = own(values);
    return true;
}

}  // namespace platform
