// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/calculator.h"
#include "calculator/tape.h"
#include "calculator/vocabulary.h"
#include "platform/model/kept_values.h"
#include "platform/model/menus.h"
#include "platform/model/program.h"

namespace calculator {

// The calculator with what goes around its window: its menus (copy and paste, the tape, help),
// the tape itself and, when the user asks for it, the tape kept between sessions.
//
// What is kept, under "tape/": "keep" is "true" while the tape is kept, and "line0001" to
// "line1000" hold its newest lines, oldest first. Anything else there, or lines that are no tape
// lines, make a damaged file: the tape then starts empty, a message says so, the keeping goes on
// and the file stays as it is until the next line replaces it.
//
// Two windows keep one tape: each adds the lines it wrote since it last wrote to what the file
// holds then, so that both windows' lines are kept, in the order they were kept. Keeping the
// tape or not is the last choice made in any window; a window learns of another's at its next
// line. What could not be written waits for the next write.
class Program final : public platform::Program, private platform::Lines::Listener {
  public:
    explicit Program(platform::KeptValues& kept);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Calculator& calculator() { return calculator_; }
    Tape& tape() { return tape_; }

    const platform::ProgramIdentity& identity() const override { return kIdentity; }
    platform::Form& form() override { return calculator_.form(); }
    std::vector<platform::Menu> menus() override;
    // Reads the kept tape, and says so if it could not be read.
    void Opened() override;

    bool TapeShown() const { return tapeShown_; }
    void ShowTape(bool shown) { tapeShown_ = shown; }
    bool KeepsTape() const { return keepsTape_; }
    void KeepTape(bool keep);
    // Writing the kept tape takes milliseconds, more than a key: a window has it wait until the
    // keys pause (`schedule` asks for KeepNow then). Without a window it is written at once.
    void KeepLater(std::function<void()> schedule) { scheduleKeeping_ = std::move(schedule); }
    // Writes the new lines that wait to be kept, if any.
    void KeepNow();

    // Edit → Copy: the display as plain digits with ".", never grouped, as the calculator
    // reads it; text that is no number as it stands.
    std::string CopiedText() const;
    // A line's result into the display as a new entry, as if typed there. Returns whether the
    // line has a result to put there.
    bool Reuse(size_t line);
    void ClearTape();

  private:
    void beforeChange(platform::Lines::Change) override {}
    void afterChange(platform::Lines::Change change) override;
    // Writes the tape where it is kept, or takes it away from there.
    void Keep();

    Calculator calculator_;
    Tape tape_;
    TapeWriter writer_;
    platform::KeptValues& kept_;
    bool tapeShown_ = false;
    bool keepsTape_ = false;
    bool reading_ = false;
    bool opened_ = false;
    bool keepFailed_ = false;  // said once, until keeping works again
    std::function<void()> scheduleKeeping_;
    bool waiting_ = false;  // lines wait to be kept
    // What this window has not written yet: its new lines (the newest kMostKeptLines), a
    // clearing of the tape, a choice of keeping it or not.
    std::vector<std::string> unkept_;
    bool clearWaits_ = false;
    bool choiceWaits_ = false;
};

// A line of the tape pasted into the display, as Enter on the line puts it there: its result as a
// new entry, nothing for a failed calculation; none for text that is no tape line.
std::optional<std::string> PastedLine(std::string_view pasted);

}  // namespace calculator
