// SPDX-License-Identifier: MIT
#include "calculator/testing/tape_rules.h"

#include "calculator/testing/register_rules.h"
#include "platform/services/numbers.h"

namespace calculator::rules {

std::vector<std::string> BrokenTapeRules(const Tape& tape, long lines, std::string_view key,
                                         bool failed, const std::string& display) {
    std::vector<std::string> broken;
    // A key that FindKey does not know counts as one that writes no lines.
    const auto* found = FindKey(key);
    const bool writes =
        found != nullptr && (found->kind == KeyKind::Operator || found->kind == KeyKind::Equals ||
                             found->kind == KeyKind::Function);
    // Keys that finish a calculation may add up to two lines and any other key adds none, so "="
    // that gained 3 lines is reported, and so is a digit that gained 1.
    if (lines > (writes ? 2 : 0))
        broken.push_back("the tape gained " + platform::IntegerToText(int(lines)) + " lines");
    // With no line gained there is nothing on the tape to check.
    if (lines <= 0)
        return broken;
    // Walks back from the newest line over the lines gained, stopping at the tape's size. With 2
    // lines gained on a tape of 5 it checks indices 4 and 3.
    for (long i = 0; i < lines && size_t(i) < tape.size(); ++i)
        if (!IsTapeLine(tape[tape.size() - 1 - size_t(i)]))
            broken.push_back("no tape line: " + tape[tape.size() - 1 - size_t(i)]);
    const std::string& last = tape.back();
    // The newest line must end in " = " and then kError when the key failed, or the display's text
    // when it did not.
    const std::string ending = " = " + (failed ? std::string(kError) : display);
    if (!last.ends_with(ending))
        broken.push_back("the line \"" + last + "\" does not end in \"" + ending + "\"");
    return broken;
}

}  // namespace calculator::rules
