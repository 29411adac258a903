// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What a program keeps between sessions, as text under keys ("computer/games"): a file in the
// user's configuration folder (SettingsFile), or memory. Values set are kept only by save().
class KeptValues {
  public:
    virtual ~KeptValues() = default;
    // Reads what was kept. False when it could not be read (a damaged or unreadable file):
    // it then holds nothing, and the file stays as it is until the next save().
    virtual bool load() = 0;
    virtual std::map<std::string, std::string> values() const = 0;
    // Replaces everything kept by `values`; false when that could not be written.
    virtual bool save(const std::map<std::string, std::string>& values) = 0;
    // Where it is kept, for a person to find it ("/home/ann/.config/krovolisk/zorbalune.ini").
    virtual std::string location() const = 0;
};

// Values kept in memory only: what the tests and the render command keep.
class MemoryKeptValues final : public KeptValues {
  public:
    bool load() override { return readable; }
    std::map<std::string, std::string> values() const override {
        return readable ? kept : std::map<std::string, std::string>();
    }
    bool save(const std::map<std::string, std::string>& values) override {
        if (!writable)
            return false;
        kept = values;
        readable = true;
        ++saves;
        return true;
    }
    std::string location() const override { return "memory"; }

    std::map<std::string, std::string> kept;
    bool readable = true;  // false plays a damaged file: it reads as empty, `kept` untouched
    bool writable = true;  // false plays a full disc
    int saves = 0;
};

// Counts kept under `keys` ("players/x"), each written as IntegerToText writes one from 0 up
// and at most `most`: all of them, or none where nothing was kept. Anything else (a key missing
// or unknown, a value that is no count) is not what was written: no counts.
std::optional<std::map<std::string, int>> KeptCounts(
    const std::map<std::string, std::string>& values, const std::vector<std::string>& keys,
    int most);

}  // namespace platform
