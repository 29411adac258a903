// SPDX-License-Identifier: MIT
#include "calculator/program.h"

#include <map>
#include <optional>
#include <utility>

#include "calculator/real.h"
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

Program::Program(platform::KeptValues& kept)
    : platform::Program(kept), writer_(calculator_, tape_), kept_(platform::Program::kept()) {
    tape_.addListener(this);
    form().onPaste(control::Calc, [](std::string_view pasted) { return PastedLine(pasted); });
}

Program::~Program() {
    tape_.removeListener(this);
}

void Program::Opened() {
    opened_ = true;
    if (!kept_.load()) {
        // A file this program wrote was there: keeping was on.
        keepsTape_ = true;
        unkept_ = tape_.newest(Tape::kMostKeptLines);
        form().ShowMessage(platform::FillIn(words::kTapeUnreadable, {{"path", kept_.location()}}));
        return;
    }
    const auto values = kept_.values();
    const auto lines = KeptLines(values);
    if (!lines) {
        keepsTape_ = true;
        unkept_ = tape_.newest(Tape::kMostKeptLines);
        form().ShowMessage(platform::FillIn(words::kNotATape, {{"path", kept_.location()}}));
        return;
    }
    keepsTape_ = values.contains(std::string(kKeepKey));
    // Lines written before the window was up come after the kept ones, and are kept next.
    if (keepsTape_)
        unkept_ = tape_.newest(Tape::kMostKeptLines);
    if (lines->empty())
        return;
    std::vector<std::string> all = std::move(*lines);
    for (size_t i = 0; i < tape_.size(); ++i) all.push_back(tape_[i]);
    reading_ = true;
    tape_.replace(std::move(all));
    reading_ = false;
}

void Program::afterChange(platform::Lines::Change change) {
    if (reading_ || change == platform::Lines::Change::OldestDropped)
        return;
    if (keepsTape_ && change == platform::Lines::Change::Added) {
        unkept_.push_back(tape_[tape_.size() - 1]);
        if (unkept_.size() > Tape::kMostKeptLines)
            unkept_.erase(unkept_.begin());
    } else if (keepsTape_ && change == platform::Lines::Change::Cleared) {
        unkept_.clear();
        clearWaits_ = true;
    }
    // Even while this window does not keep the tape, another may have chosen to since.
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
    using Values = platform::KeptValues::Values;
    if (!keepsTape_ && !choiceWaits_) {
        // Kept from another window since this one read the file: the last choice counts, and
        // this window's tape is kept from now on too. Before the window is up, the file is
        // not read yet.
        if (!opened_ || !kept_.load() || !kept_.values().contains(std::string(kKeepKey)))
            return;
        keepsTape_ = true;
        unkept_ = tape_.newest(Tape::kMostKeptLines);
    }
    const platform::Written written =
        kept_.update([this](const std::optional<Values>& now) -> std::optional<Values> {
            const auto kept = now ? KeptLines(*now) : std::nullopt;
            if (kept && !choiceWaits_) {
                // The last choice in any window counts: another window may have stopped keeping it.
                keepsTape_ = now->contains(std::string(kKeepKey));
                if (!keepsTape_)
                    return std::nullopt;
            }
            Values next;
            if (now)
                for (const auto& [key, value] : *now)
                    if (!key.starts_with("tape/"))
                        next.emplace(key, value);  // not the tape's
            if (!keepsTape_)
                return next;
            // What the file holds now (other windows' lines among them) with this window's new ones
            // after it; a file that is no kept tape is replaced by this window's tape.
            std::vector<std::string> lines;
            if (!kept)
                lines = tape_.newest(Tape::kMostKeptLines);
            else if (!clearWaits_)
                lines = *kept;
            if (kept)
                lines.insert(lines.end(), unkept_.begin(), unkept_.end());
            if (lines.size() > Tape::kMostKeptLines)
                lines.erase(lines.begin(), lines.end() - Tape::kMostKeptLines);
            next[std::string(kKeepKey)] = kKept;
            size_t number = 0;
            for (std::string& line : lines) next[LineKey(++number)] = std::move(line);
            return next;
        });
    if (written) {
        unkept_.clear();
        clearWaits_ = choiceWaits_ = false;
        keepFailed_ = false;
        return;
    }
    if (keepFailed_)
        return;
    keepFailed_ = true;
    form().ShowMessage(platform::FillIn(words::kTapeNotKept,
                                        {{"path", kept_.location()}, {"reason", written.failure}}));
}

void Program::KeepTape(bool keep) {
    keepsTape_ = keep;
    choiceWaits_ = true;
    waiting_ = false;
    clearWaits_ = false;
    // The tape as it stands, or nothing left of it there.
    unkept_ = keep ? tape_.newest(Tape::kMostKeptLines) : std::vector<std::string>();
    Keep();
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

std::optional<std::string> PastedLine(std::string_view pasted) {
    // A line copied from the tape ends in its line break where it was copied with others.
    while (!pasted.empty() && (pasted.back() == '\n' || pasted.back() == '\r'))
        pasted.remove_suffix(1);
    if (!IsTapeLine(pasted))
        return std::nullopt;
    return ResultOf(pasted).value_or(std::string());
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
        // Where desktop calculators have it.
        {std::string(words::kFileMenu), {platform::QuitItem()}},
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
        {std::string(platform::words::kViewMenu),
         {{.text = std::string(words::kTape),
           .keys = "Ctrl+T",
           .tells = std::string(words::kTapeTells),
           .action = [this] { ShowTape(!TapeShown()); },
           .news =
               [this] {
                   return TapeShown() ? platform::FillIn(words::kTapeShown, long(tape_.size()))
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
            [this] { return words::KeysHelp(kIdentity.name, WindowMenus()); }, form(),
            platform::About(kIdentity, words::kAboutLine, words::Credits(MpfrVersion()))),
    };
}

}  // namespace calculator
