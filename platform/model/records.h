// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/model/dialogs.h"
#include "platform/model/kept_tally.h"
#include "platform/model/kept_values.h"
#include "platform/model/menus.h"

namespace platform {

class Form;

// What a program says of its records, where it differs from another's: when damaged records are
// replaced ("the next game ends", completing "That file stays as it is until ...").
struct RecordsWords {
    std::string_view replacedWhen;
};

// A program's records, kept between sessions: counts under keys of what it keeps ("computer/
// games"), each at most a bound, that together pass a rule of what the program could have
// written. Every window of the program adds its changes to what the file holds when it writes
// (KeptTally): a change counts at once, and one that could not be written goes along with the
// next write. They are read when first needed, and again for the Records window. A file that
// cannot be read, or holds anything else, is damaged: the records start empty, and the file
// stays as it is until the next change replaces it. A program keeps only its own arithmetic and
// words.
class Records {
  public:
    using Counts = KeptTally::Counts;
    struct Rules {
        std::vector<std::string> keys{};
        int most = 0;
        // Whether counts that read as counts could have been written by the program; without it,
        // any can.
        std::function<bool(const Counts&)> possible{};
    };

    Records(KeptValues& kept, Rules rules, RecordsWords words);
    virtual ~Records() = default;
    Records(const Records&) = delete;
    Records& operator=(const Records&) = delete;

    // Reads what was kept, again at every call. False where it could not be read, or does not
    // hold records as the program writes them: the records then start empty.
    bool load() { return tally_.load(); }
    bool loaded() const { return tally_.loaded(); }
    bool damaged() const { return tally_.damaged(); }

    // A count (0 for a key the rules do not name).
    int operator[](const std::string& key) const;
    // Whether every count is 0.
    bool empty() const;

    // Empty records, kept at once.
    Written reset() { return tally_.reset(); }

    // Where they are kept, for messages.
    std::string location() const { return tally_.location(); }
    const RecordsWords& words() const { return words_; }

    // What the Records window shows (a table of the counts), and the question before a reset,
    // which says what it loses.
    virtual Blocks contents() const = 0;
    virtual std::string resetQuestion() const = 0;

  protected:
    // Changes the counts (read first, if they were not yet) and keeps them at once. Where they
    // could not be written, the records of this session hold the change all the same, and the
    // next write takes it along (`how` is applied again then).
    Written change(KeptTally::Change how) { return tally_.change(std::move(how)); }
    // What the counts show (`counts`), followed where they are damaged by a note that says so.
    Blocks withNote(Blocks counts) const;

  private:
    RecordsWords words_;
    KeptTally tally_;
};

// The records' life around a program's window, the same for every program that keeps them.
// Once the window is up: reads them, and says so if they could not be read.
void ReadRecords(Form& form, Records& records);
// Says that a change could not be written, and why, where it was not.
void SayIfUnwritten(Form& form, const Records& records, const Written& written);
// Game → Records…: the records in their window, with a Reset button that asks first.
MenuItem RecordsItem(Form& form, Records& records);

}  // namespace platform
