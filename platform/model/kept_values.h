// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What became of a write: done, or not and why, in words that finish a sentence after a colon
// ("No space left on device", "it is a folder").
struct Written {
    std::string failure{};  // empty when done
    bool done() const { return failure.empty(); }
    explicit operator bool() const { return done(); }
};

// What a program keeps between sessions, as text under keys ("computer/games"): a file in the
// user's configuration folder (SettingsFile), or memory. Values set are kept only by update()
// or save().
class KeptValues {
  public:
    using Values = std::map<std::string, std::string>;
    // Given what is kept now (nothing where it could not be read: a damaged file), what is to be
    // kept from now on; nothing leaves everything as it is.
    using Change = std::function<std::optional<Values>(const std::optional<Values>& now)>;

    virtual ~KeptValues() = default;
    // Reads what was kept. False when it could not be read (a damaged or unreadable file):
    // it then holds nothing, and the file stays as it is until the next write.
    virtual bool load() = 0;
    virtual Values values() const = 0;
    // Reads what is kept now, again, and keeps what `change` makes of it, while no other window
    // of the program does the same with the same file: the changes of two windows both count.
    // Where the write fails, what was kept before stays exactly as it was.
    virtual Written update(const Change& change) = 0;
    // Replaces everything kept by `values`.
    Written save(const Values& values) {
        return update([&values](const std::optional<Values>&) { return values; });
    }
    // Where it is kept, for a person to find it ("/home/ann/.config/krovolisk/zorbalune.ini").
    virtual std::string location() const = 0;
};

// Values kept in memory only: what the tests and the render command keep. Two programs given
// the same memory play two windows of one program.
class MemoryKeptValues final : public KeptValues {
  public:
    bool load() override { return readable; }
    Values values() const override { return readable ? kept : Values(); }
    Written update(const Change& change) override {
        auto next = change(readable ? std::optional(kept) : std::nullopt);
        if (!next)
            return {};
        if (!writable)
            return {failure};
        kept = std::move(*next);
        readable = true;
        ++saves;
        return {};
    }
    std::string location() const override { return "memory"; }

    Values kept;
    bool readable = true;  // false plays a damaged file: it reads as empty, `kept` untouched
    bool writable = true;  // false plays a full disc, which says `failure`
    std::string failure = "No space left on device";
    int saves = 0;
};

// Counts kept under `keys` ("players/x"), each written as IntegerToText writes one from 0 up
// and at most `most`: all of them, or none where nothing was kept. Anything else (a key missing
// or unknown, a value that is no count) is not what was written: no counts.
std::optional<std::map<std::string, int>> KeptCounts(
    const std::map<std::string, std::string>& values, const std::vector<std::string>& keys,
    int most);

}  // namespace platform
