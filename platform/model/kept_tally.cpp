// SPDX-License-Identifier: MIT
#include "platform/model/kept_tally.h"

#include <utility>

#include "platform/services/numbers.h"

namespace platform {

KeptTally::KeptTally(KeptValues& kept, std::vector<std::string> keys, Read read)
    : kept_(kept), keys_(std::move(keys)), read_(std::move(read)) {
    // Until a load, both the base and the counts hold 0 for every key.
    base_ = counts_ = Zero();
}

KeptTally::Counts KeptTally::Zero() const {
    Counts zero;
    for (const std::string& key : keys_) zero[key] = 0;
    return zero;
}

bool KeptTally::load() {
    loaded_ = true;
    std::optional<Counts> read;
    if (kept_.load())
        read = read_(kept_.values());
    // A file that fails to load, or whose values read_ cannot turn into counts, is damaged, and
    // the base falls back to zeros.
    damaged_ = !read;
    base_ = read ? std::move(*read) : Zero();
    Apply();
    return !damaged_;
}

void KeptTally::Apply() {
    // Counts are the base with the waiting changes applied in order; after a reset they start from
    // zeros. Example: a base of wins 3 and two waiting increments gives wins 5.
    counts_ = resetWaits_ ? Zero() : base_;
    for (const Change& change : waiting_) change(counts_);
}

Written KeptTally::change(Change change) {
    // Loads first so that the change counts from the file's base.
    if (!loaded_)
        load();
    waiting_.push_back(std::move(change));
    return Write();
}

Written KeptTally::reset() {
    loaded_ = true;
    // Marked loaded so that a later change skips load() and does not bring back the old base.
    resetWaits_ = true;
    waiting_.clear();
    return Write();
}

Written KeptTally::Write() {
    Counts next;
    const Written written = kept_.update([&](const std::optional<KeptValues::Values>& now) {
        // What other windows wrote since this one last read is the base now. A file damaged
        // since keeps this window's base, and is replaced by it.
        if (std::optional<Counts> read = now ? read_(*now) : std::nullopt)
            base_ = std::move(*read);
        Apply();
        next = counts_;
        KeptValues::Values values;
        for (const auto& [key, count] : next) values[key] = IntegerToText(count);
        return std::optional(std::move(values));
    });
    // Only a write makes the waiting changes part of the base; otherwise they stay waiting and are
    // applied again by the next write or load.
    if (written) {
        base_ = std::move(next);
        resetWaits_ = false;
        waiting_.clear();
        damaged_ = false;
    }
    // After a write this equals next; after a failure it is the base with the changes still
    // waiting.
    Apply();
    return written;
}

}  // namespace platform
