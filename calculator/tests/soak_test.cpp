// SPDX-License-Identifier: MIT
// Random keys and random text typed into the display of the calculator, with the rules checked
// after each. SOAK_CLICKS and SOAK_SEED choose the run.
#include <gtest/gtest.h>

#include <string>

#include "calculator/calculator.h"
#include "calculator/tape.h"
#include "calculator/testing/random_text.h"
#include "calculator/testing/register_rules.h"
#include "platform/services/numbers.h"
#include "platform/testing/soak.h"

namespace calculator {
namespace {

// Counts the lines the tape gains, whether or not an old one goes to make room.
struct LineCounter : Tape::Listener {
    long added = 0;
    void beforeChange(Tape::Change) override {}
    void afterChange(Tape::Change change) override { added += change == Tape::Change::Added; }
};

// The tape's rules for one key: only keys that finish a calculation write lines, at most two (a
// chain that failed on its way, then nothing more); each is a tape line; the last ends in the
// display the key left, or in "ERROR" exactly when the key failed.
std::vector<std::string> BrokenTapeRules(const Tape& tape, long lines, std::string_view key,
                                         bool failed, const std::string& display) {
    std::vector<std::string> broken;
    const auto* found = rules::FindKey(key);
    const bool writes = found != nullptr && (found->kind == rules::KeyKind::Operator ||
                                             found->kind == rules::KeyKind::Equals ||
                                             found->kind == rules::KeyKind::Function);
    if (lines > (writes ? 2 : 0))
        broken.push_back("the tape gained " + platform::IntegerToText(int(lines)) + " lines");
    if (lines == 0)
        return broken;
    for (long i = 0; i < lines; ++i)
        if (!IsTapeLine(tape[tape.size() - 1 - size_t(i)]))
            broken.push_back("no tape line: " + tape[tape.size() - 1 - size_t(i)]);
    const std::string& last = tape.back();
    const std::string ending = " = " + (failed ? std::string(kError) : display);
    if (!last.ends_with(ending))
        broken.push_back("the line \"" + last + "\" does not end in \"" + ending + "\"");
    return broken;
}

TEST(CalculatorSoak, RandomKeysAndTypingKeepEveryRule) {
    const auto clicks = soak::Clicks(100000);
    Calculator calc;
    platform::Form& form = calc.form();
    Tape tape;
    TapeWriter writer(calc, tape);
    LineCounter lines;
    tape.addListener(&lines);
    soak::Soak run(form, rules::SoakWeights());
    long keys = 0, refused = 0, typed = 0, errors = 0, failedLines = 0;
    // What the window does with each keystroke in the display.
    run.add(0.1, [&](soak::Step& step) {
        const auto before = rules::Read(form);
        const std::string text = testing::RandomText(step.random());
        step.trail("type \"" + (text.size() > 60
                                    ? text.substr(0, 60) + "...\" (" +
                                          platform::IntegerToText(int(text.size())) + " bytes)"
                                    : text + "\""));
        const long linesBefore = lines.added;
        step.take([&] { form.edit(control::Calc, text); });
        ++typed;
        step.broke(rules::BrokenRules(before, rules::Read(form), "", text));
        step.rule(lines.added == linesBefore, "typing wrote a tape line");
        step.rule(run.messages().empty(), "a message box");
    });
    const std::string failure = run.run(clicks, [&](soak::Step& step) {
        const auto before = rules::Read(form);
        const long linesBefore = lines.added;
        const int errorsBefore = calc.errors();
        step.take();
        refused += step.delivered() ? 0 : 1;
        ++keys;
        const auto after = rules::Read(form);
        const std::string key = step.delivered() ? step.control()->name() : "(refused)";
        step.broke(rules::BrokenRules(before, after, key));
        const bool failed = calc.errors() != errorsBefore;
        step.broke(
            BrokenTapeRules(tape, lines.added - linesBefore, key, failed, after[rules::Calc]));
        failedLines += lines.added > linesBefore && failed ? 1 : 0;
        if (after[rules::Errorbox] == "ERROR" && before[rules::Errorbox].empty())
            ++errors;
        step.rule(run.messages().empty(), "a message box");
    });
    if (!failure.empty())
        FAIL() << failure;
    const auto unreached =
        run.report(clicks, "steps",
                   {{keys, "keys"},
                    {refused, "on hidden registers", soak::kPhase, soak::kPartOfLast},
                    {typed, "texts typed"},
                    {errors, "errors", soak::kPhase},
                    {lines.added, "tape lines", soak::kPhase},
                    {failedLines, "ending in ERROR", soak::kPhase, soak::kPartOfLast}});
    for (const std::string& phase : unreached) ADD_FAILURE() << "a long run counted 0 " << phase;
}

}  // namespace
}  // namespace calculator
