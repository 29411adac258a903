// SPDX-License-Identifier: MIT
// Random keys and random text typed into the display of the calculator, with the rules checked
// after each. SOAK_CLICKS and SOAK_SEED choose the run.
#include <gtest/gtest.h>

#include <string>

#include "calculator/calculator.h"
#include "calculator/tape.h"
#include "calculator/testing/random_text.h"
#include "calculator/testing/register_rules.h"
#include "calculator/testing/tape_rules.h"
#include "platform/services/numbers.h"
#include "platform/testing/soak.h"

namespace calculator {
namespace {

TEST(CalculatorSoak, RandomKeysAndTypingKeepEveryRule) {
    // The number of steps in the run, 100000 unless the run is set otherwise.
    const auto clicks = soak::Clicks(100000);
    Calculator calc;
    platform::Form& form = calc.form();
    Tape tape;
    TapeWriter writer(calc, tape);
    // Listening to the tape lets each step compare lines.added before and after, to tell whether
    // it wrote a tape line.
    rules::LineCounter lines;
    tape.addListener(&lines);
    soak::Soak run(form, rules::SoakWeights());
    long keys = 0, refused = 0, typed = 0, errors = 0, failedLines = 0;
    // What the window does with each keystroke in the display.
    run.add(0.1, [&](soak::Step& step) {
        const auto before = rules::Read(form);
        const std::string text = testing::RandomText(step.random());
        // Long texts are trailed by their first 60 bytes and their size, so the trail stays
        // readable.
        step.trail("type \"" + (text.size() > 60
                                    ? text.substr(0, 60) + "...\" (" +
                                          platform::IntegerToText(int(text.size())) + " bytes)"
                                    : text + "\""));
        const long linesBefore = lines.added;
        step.take([&] { form.edit(control::Calc, text); });
        ++typed;
        // The empty key name makes BrokenRules check that the display holds exactly the typed text
        // and that only Calc and CalcExact changed.
        step.broke(rules::BrokenRules(before, rules::Read(form), "", text));
        step.rule(lines.added == linesBefore, "typing wrote a tape line");
        step.rule(run.messages().empty(), "a message box");
    });
    const std::string failure = run.run(clicks, [&](soak::Step& step) {
        const auto before = rules::Read(form);
        const long linesBefore = lines.added;
        const int errorsBefore = calc.errors();
        step.take();
        // A click the form did not deliver is checked as "(refused)", a name BrokenRules finds no
        // key for, so every register must stay as it was.
        refused += step.delivered() ? 0 : 1;
        ++keys;
        const auto after = rules::Read(form);
        const std::string key = step.delivered() ? step.control()->name() : "(refused)";
        step.broke(rules::BrokenRules(before, after, key));
        // A step counts as failed when the calculator's error count changed, even if errorbox
        // already showed ERROR before it.
        const bool failed = calc.errors() != errorsBefore;
        step.broke(rules::BrokenTapeRules(tape, lines.added - linesBefore, key, failed,
                                          after[rules::Calc]));
        failedLines += lines.added > linesBefore && failed ? 1 : 0;
        // Only a change from an empty errorbox to ERROR counts as a new error.
        if (after[rules::Errorbox] == "ERROR" && before[rules::Errorbox].empty())
            ++errors;
        step.rule(run.messages().empty(), "a message box");
    });
    if (!failure.empty())
        FAIL() << failure;
    // The report returns the names of counters that stayed at 0, and each of them fails the test.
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
