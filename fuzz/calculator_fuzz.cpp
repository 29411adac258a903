// SPDX-License-Identifier: MIT
// The calculator driven by any stream of keys and typed text, writing its tape; aborts when a
// rule of the registers or of the tape breaks.
// Each byte below 0xF0 presses a control (by name, the table below); 0xFF types the next
// byte's count of raw bytes into the display; 0xF0 to 0xFE type an awkward text chosen by the
// next byte.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculator/calculator.h"
#include "calculator/tape.h"
#include "calculator/testing/random_text.h"
#include "calculator/testing/register_rules.h"
#include "calculator/testing/tape_rules.h"
#include "calculator/vocabulary.h"
#include "platform/testing/recording_messages.h"

namespace {

namespace rules = calculator::rules;
namespace control = calculator::control;

std::vector<std::string_view> ControlNames() {
    std::vector<std::string_view> names;
    for (const auto& key : rules::kKeys) names.push_back(key.name);
    for (std::string_view other :
         {control::Calc, control::Mode, control::errorbox, control::Hidd1, control::Maththingy,
          control::store, control::Acted, control::Crunch, control::Repeat, control::CalcExact,
          control::Taken})
        names.push_back(other);
    return names;
}

const std::vector<std::string_view>& Names() {
    static const std::vector<std::string_view> names = ControlNames();
    return names;
}

[[noreturn]] void Broke(const std::vector<std::string>& broken, std::string_view step) {
    std::fputs("rule broken at ", stderr);
    std::fwrite(step.data(), 1, step.size(), stderr);
    for (const auto& b : broken) {
        std::fputs("\n  ", stderr);
        std::fputs(b.c_str(), stderr);
    }
    std::fputs("\n", stderr);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    calculator::Calculator calc;
    platform::Form& form = calc.form();
    platform::RecordingMessages messages;
    form.setMessageSink(&messages);
    calculator::Tape tape;
    calculator::TapeWriter writer(calc, tape);
    rules::LineCounter lines;
    tape.addListener(&lines);
    // Every control of the form is one a byte can reach.
    if (form.controls().size() != Names().size())
        std::abort();

    std::size_t at = 0;
    while (at < size) {
        const std::uint8_t b = data[at++];
        const auto before = rules::Read(form);
        const long linesBefore = lines.added;
        const int errorsBefore = calc.errors();
        if (b >= 0xF0) {
            std::string text;
            if (b == 0xFF) {
                const std::size_t n = at < size ? data[at++] : 0;
                const std::size_t take = n < size - at ? n : size - at;
                text.assign(reinterpret_cast<const char*>(data + at), take);
                at += take;
            } else {
                const std::size_t pick = at < size ? data[at++] : 0;
                text =
                    calculator::testing::kAwkward[pick % std::size(calculator::testing::kAwkward)];
            }
            form.edit(control::Calc, text);
            auto broken = rules::BrokenRules(before, rules::Read(form), "", text);
            if (lines.added != linesBefore)
                broken.push_back("typing wrote a tape line");
            if (!broken.empty())
                Broke(broken, "typing");
            continue;
        }
        const std::string_view name = Names()[b % Names().size()];
        const bool delivered = form.click(name);
        const auto after = rules::Read(form);
        auto broken = rules::BrokenRules(before, after, delivered ? name : "(refused)");
        for (auto& b :
             rules::BrokenTapeRules(tape, lines.added - linesBefore, delivered ? name : "(refused)",
                                    calc.errors() != errorsBefore, after[rules::Calc]))
            broken.push_back(std::move(b));
        if (!broken.empty())
            Broke(broken, name);
    }
    if (!messages.shown.empty())
        std::abort();
    return 0;
}
