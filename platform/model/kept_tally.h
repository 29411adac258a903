// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/model/kept_values.h"

namespace platform {

// Counts that every window of a program adds to, kept between sessions: the records of the
// games played. A change (a game that ended) counts at once in the window that made it, and is
// written onto what the file holds at that moment, under its lock, so that the games of two
// windows add up. A change that could not be written is applied again at every later write
// until one succeeds: a full disc loses no game, and a reset that was not written still comes
// before the games after it.
class KeptTally {
  public:
    using Counts = std::map<std::string, int>;
    // Kept values as counts, all of `keys`; nothing for values this program did not write so.
    using Read = std::function<std::optional<Counts>(const KeptValues::Values&)>;
    using Change = std::function<void(Counts&)>;

    KeptTally(KeptValues& kept, std::vector<std::string> keys, Read read);

    // Reads what is kept, again at every call. False where it could not be read, or was not
    // written so: the counts then start from 0 (this window's changes not yet written still
    // count), and the file stays as it is until the next change is written.
    bool load();
    bool loaded() const { return loaded_; }
    bool damaged() const { return damaged_; }

    // What was kept, with this window's changes that are not written yet.
    const Counts& counts() const { return counts_; }
    int count(const std::string& key) const { return counts_.at(key); }

    // Counts a change, and writes it (reading first, if nothing was read yet).
    Written change(Change change);
    // Every count back to 0, written at once.
    Written reset();

    std::string location() const { return kept_.location(); }

  private:
    Counts Zero() const;
    Written Write();
    // The counts shown: the base with the changes that wait.
    void Apply();

    KeptValues& kept_;
    std::vector<std::string> keys_;
    Read read_;
    Counts base_;                  // as last read or written
    bool resetWaits_ = false;      // a reset not written yet: the base is 0
    std::vector<Change> waiting_;  // changes not written yet, in order
    Counts counts_;
    bool loaded_ = false;
    bool damaged_ = false;
};

}  // namespace platform
