// SPDX-License-Identifier: MIT
#include "calculator/program.h"

#include <map>
#include <optional>
#include <utility>

#include "calculator/words.h"
#include "platform/model/words.h"
#include "platform/services/numbers.h"

namespace calculator {

namespace {

constexpr std::string_view kKeepKey = "tape/keep";
constexpr std::string_view kLineKey = "tape/line";
constexpr std::string_view kKept = "true";

// "tape/line0001" for the first line.
std::string LineKey(size_t number) {
    std::string digits = platform::IntegerToText(int(number));
    return std::string(kLineKey) + std::string(4 - std::min<size_t>(digits.size(), 4), '0') +
           digits;
}

// The kept lines, oldest first, or none for a file this program did not write so.
std::optional<std::vector<std::string>> KeptLines(
    const std::map<std::string, std::string>& values) {
    std::vector<std::string> lines;
    for (const auto& [key, value] : values) {
        if (!key.starts_with("tape/"))
            continue;  // not the tape's
        if (key == kKeepKey) {
            if (value != kKept)
                return std::nullopt;
            continue;
        }
        // The map holds the keys in order, so the lines come in theirs: 0001, 0002, ...
        if (lines.size() == Tape::kMostKeptLines || key != LineKey(lines.size() + 1) ||
            !IsTapeLine(value))
            return std::nullopt;
        lines.push_back(value);
    }
    if (!lines.empty() && !values.contains(std::string(kKeepKey)))
        return std::nullopt;
    return lines;
}

}  // namespace

Program::Program(platform::KeptValues& kept) : writer_(calculator_, tape_), kept_(kept) {
    tape_.addListener(this);
}

Program::~Program() {
    tape_.removeListener(this);
}

void Program::Opened() {
    if (!kept_.load()) {
        // A file this program wrote was there: keeping was on.
        keepsTape_ = true;
        form().ShowMessage(
            platform::Fill(words::kTapeUnreadable, {{"location", kept_.location()}}));
        return;
    }
    const auto values = kept_.values();
    const auto lines = KeptLines(values);
    if (!lines) {
        keepsTape_ = true;
        form().ShowMessage(platform::Fill(words::kNotATape, {{"location", kept_.location()}}));
        return;
    }
    keepsTape_ = values.contains(std::string(kKeepKey));
    if (lines->empty())
        return;
    // Lines written before the window was up come after the kept ones.
    std::vector<std::string> all = std::move(*lines);
    for (size_t i = 0; i < tape_.size(); ++i) all.push_back(tape_[i]);
    reading_ = true;
    tape_.replace(std::move(all));
    reading_ = false;
}

void Program::afterChange(platform::Lines::Change change) {
    if (!keepsTape_ || reading_ || change == platform::Lines::Change::OldestDropped)
        return;
    if (!scheduleKeeping_)
        return Keep();
    waiting_ = true;
    scheduleKeeping_();
}

void Program::KeepNow() {
    if (!waiting_)
        return;
    waiting_ = false;
    Keep();
}

void Program::Keep() {
    std::map<std::string, std::string> values;
    if (keepsTape_) {
        values[std::string(kKeepKey)] = kKept;
        size_t number = 0;
        for (std::string& line : tape_.newest(Tape::kMostKeptLines))
            values[LineKey(++number)] = std::move(line);
    }
    if (kept_.save(values)) {
        keepFailed_ = false;
        return;
    }
    if (keepFailed_)
        return;
    keepFailed_ = true;
    form().ShowMessage(platform::Fill(words::kTapeNotKept, {{"location", kept_.location()}}));
}

void Program::KeepTape(bool keep) {
    keepsTape_ = keep;
    waiting_ = false;
    Keep();  // the tape as it stands, or nothing left of it there
}

void Program::ClearTape() {
    tape_.clear();
}

std::string Program::CopiedText() const {
    const platform::Form& form = calculator_.form();
    const std::string& shown = form(control::Calc).text();
    if (!form(control::CalcExact).text().empty())
        return shown;  // a result, as the calculator writes it
    if (auto typed = platform::TypedNumberText(shown))
        return *typed;
    return shown;
}

bool Program::Reuse(size_t line) {
    if (line >= tape_.size())
        return false;
    const auto result = ResultOf(tape_[line]);
    return result && form().edit(control::Calc, *result);
}

std::vector<platform::Menu> Program::menus() {
    using platform::StandardKey;
    return {
        {std::string(words::kEditMenu),
         {{.text = std::string(words::kCopy),
           .standardKey = StandardKey::Copy,
           .tells = std::string(words::kCopyTells),
           .copies =
               [this] {
                   return CopiedText();
               }},
          {.text = std::string(words::kPaste),
           .standardKey = StandardKey::Paste,
           .tells = std::string(words::kPasteTells),
           // The window says the display after a paste, as after any change of it.
           .pastes = std::string(control::Calc)}}},
        {std::string(words::kViewMenu),
         {{.text = std::string(words::kTape),
           .keys = "Ctrl+T",
           .tells = std::string(words::kTapeTells),
           .action = [this] { ShowTape(!TapeShown()); },
           .news =
               [this] {
                   return TapeShown() ? platform::Fill(words::kTapeShown, long(tape_.size()))
                                      : std::string(words::kTapeHidden);
               },
           .checked =
               [this] {
                   return TapeShown();
               }},
          {.text = std::string(words::kKeepTape),
           .action = [this] { KeepTape(!KeepsTape()); },
           .news =
               [this] {
                   return std::string(KeepsTape() ? words::kTapeKept : words::kTapeNoLongerKept);
               },
           .checked =
               [this] {
                   return KeepsTape();
               }}}},
        platform::HelpMenu(
            std::string(words::kKeys), std::string(words::kKeysTells),
            [this] { return words::KeysHelp(kIdentity.name, menus()); }, form(), kIdentity),
    };
}

}  // namespace calculator
