// SPDX-License-Identifier: MIT
// The tape: the lines keys write, the lines it keeps, and the results they offer again.
#include "calculator/tape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator/calculator.h"
#include "calculator/tests/key_checks.h"
#include "platform/services/numbers.h"

namespace calculator {
namespace {

using namespace checks;

// The lines written by keys on a fresh calculator, separated by " | ".
std::string LinesAfter(std::string_view keys) {
    Calculator calc;
    Tape tape;
    TapeWriter writer(calc, tape);
    Press(calc, keys);
    std::string lines;
    for (size_t i = 0; i < tape.size(); ++i) {
        if (i > 0)
            lines += " | ";
        lines += tape[i];
    }
    return lines;
}

struct TapeCase {
    const char* keys;
    const char* lines;
};

void ExpectLines(std::span<const TapeCase> cases) {
    for (const auto& c : cases) EXPECT_EQ(LinesAfter(c.keys), c.lines) << c.keys;
}

TEST(Tape, AnOperationIsOneLineWithItsResultAsShown) {
    const TapeCase cases[] = {
        {"12.5 * 3 =", "12.5 × 3 = 37.5"},
        {"6 - 8 =", "6 − 8 = -2"},
        {"1 / 3 =", "1 ÷ 3 = 0.333333333333333"},
        {"2 ^ 10 =", "2 ^ 10 = 1024"},
        {"100 lgx 10 =", "100 lgx 10 = 2"},
        {"type:1e20 * type:1e20 =", "1e20 × 1e20 = 1E+40"},
        // Numbers typed or pasted as the calculator reads them.
        {"type:1\\s234,5 + 1 =", "1234.5 + 1 = 1235.5"},
        {"type:\\s7\\n + 1 =", "7 + 1 = 8"},
        {"3. * 2 =", "3. × 2 = 6"},
        // Negative numbers after an operator, and before a power, in brackets.
        {"5 * 3 +- =", "5 × (-3) = -15"},
        {"2 +- ^ 2 =", "(-2) ^ 2 = 4"},
        {"2 +- + 3 =", "-2 + 3 = 1"},
        // π and e as keyed.
        {"pi * 2 =", "π × 2 = 6.28318530717959"},
        {"2 * e =", "2 × e = 5.43656365691809"},
        {"pi +- * 2 =", "-3.14159265358979 × 2 = -6.28318530717959"},
        {"pi 1 * 2 =", "1 × 2 = 2"},
    };
    ExpectLines(cases);
}

TEST(Tape, AChainIsOneLineWorkedLeftToRightBracketedWhereReadersWouldNot) {
    const TapeCase cases[] = {
        {"10 + 3 - 4 =", "10 + 3 − 4 = 9"},
        {"10 - 3 - 2 =", "10 − 3 − 2 = 5"},
        {"6 * 2 / 4 =", "6 × 2 ÷ 4 = 3"},
        {"2 ^ 3 + 1 =", "2 ^ 3 + 1 = 9"},
        {"2 + 3 * 4 =", "(2 + 3) × 4 = 20"},
        {"12 + 34 * 56 - 7 =", "(12 + 34) × 56 − 7 = 2569"},
        {"9 - 4 * 3 =", "(9 − 4) × 3 = 15"},
        {"8 / 2 ^ 2 =", "(8 ÷ 2) ^ 2 = 16"},
        {"2 ^ 3 ^ 2 =", "(2 ^ 3) ^ 2 = 64"},
        {"5 + 3 lgx 2 =", "(5 + 3) lgx 2 = 3"},
        {"2 * 50 lgx 10 =", "(2 × 50) lgx 10 = 2"},
        {"1 + 2 * 3 + 4 * 5 =", "((1 + 2) × 3 + 4) × 5 = 65"},
        // An operator pressed twice takes the display twice, as the calculator does.
        {"2 + + 3 =", "2 + 2 + 3 = 7"},
        // A number typed after an operator, or "CE", changes only the right operand.
        {"5 + 3 CE 4 =", "5 + 4 = 9"},
        {"2 + 3 +- +- =", "2 + 3 = 5"},
    };
    ExpectLines(cases);
}

TEST(Tape, EachEqualsAgainIsALineOfItsOwn) {
    const TapeCase cases[] = {
        {"2 + 3 = = =", "2 + 3 = 5 | 5 + 3 = 8 | 8 + 3 = 11"},
        {"2 * 3 = =", "2 × 3 = 6 | 6 × 3 = 18"},
        {"9 - 2 = = =", "9 − 2 = 7 | 7 − 2 = 5 | 5 − 2 = 3"},
        {"2 - 3 +- = =", "2 − (-3) = 5 | 5 − (-3) = 8"},
        {"1 - 2 = ^ 2 = =", "1 − 2 = -1 | (-1) ^ 2 = 1 | 1 ^ 2 = 1"},
        {"3 +- ^ 3 = =", "(-3) ^ 3 = -27 | (-27) ^ 3 = -19683"},
        {"256 lgx 2 = =", "256 lgx 2 = 8 | 8 lgx 2 = 3"},
        // A number typed after "=" takes the place of the result.
        {"2 + 3 = 4 =", "2 + 3 = 5 | 4 + 3 = 7"},
        // An operator after "=" starts a new calculation with the result.
        {"2 + 3 = * 4 =", "2 + 3 = 5 | 5 × 4 = 20"},
        {"12 + 34 * 56 - 7 = =", "(12 + 34) × 56 − 7 = 2569 | 2569 − 7 = 2562"},
    };
    ExpectLines(cases);
}

TEST(Tape, AFunctionIsALineOfItsNumberTheKeyAndTheResult) {
    const TapeCase cases[] = {
        {"45 sin", "45 sin = 0.707106781186548"},
        {"60 cos", "60 cos = 0.5"},
        {"45 tan", "45 tan = 1"},
        {"mode 0.5 sin", "0.5 rad sin = 0.479425538604203"},
        {"mode mode 30 sin", "30 sin = 0.5"},
        {"3 x2", "3 x² = 9"},
        {"4 1/x", "4 x⁻¹ = 0.25"},
        {"9 sqrt", "9 √ = 3"},
        {"4 +- sqrt", "-4 √ = 2i"},
        {"100 log", "100 log = 2"},
        {"e ln", "e ln = 1"},
        {"pi sin", "π sin = 0.0548036651487895"},
        // Each function of a function is a line; the next starts from the result shown.
        {"45 sin x2", "45 sin = 0.707106781186548 | 0.707106781186548 x² = 0.5"},
        // A function within a calculation is worked aside; the calculation goes on with it.
        {"2 + 9 sqrt =", "9 √ = 3 | 2 + 3 = 5"},
        {"2 + sqrt =", "2 √ = 1.4142135623731 | 2 + 1.4142135623731 = 3.4142135623731"},
        {"2 + 3 = sin", "2 + 3 = 5 | 5 sin = 0.0871557427476582"},
        // A function after "=" ends the calculation: "=" then shows the entry and writes nothing.
        {"2 + 3 = sin =", "2 + 3 = 5 | 5 sin = 0.0871557427476582"},
    };
    ExpectLines(cases);
}

TEST(Tape, AFailedCalculationEndsInError) {
    const TapeCase cases[] = {
        {"9 / 0 =", "9 ÷ 0 = ERROR"},
        {"9 / 0 = =", "9 ÷ 0 = ERROR | 0 ÷ 0 = ERROR"},
        {"8 lgx 1 =", "8 lgx 1 = ERROR"},
        {"8 lgx 0 =", "8 lgx 0 = ERROR"},
        {"0.5 lgx 2 = =", "0.5 lgx 2 = -1 | -1 lgx 2 = ERROR"},
        {"10 ^ 400 =", "10 ^ 400 = ERROR"},
        {"0 1/x", "0 x⁻¹ = ERROR"},
        {"1 +- log", "-1 log = ERROR"},
        {"1 +- ln", "-1 ln = ERROR"},
        // lgx fails at once for a number at or below zero.
        {"5 +- lgx", "-5 lgx = ERROR"},
        {"2 - 5 lgx", "(2 − 5) lgx = ERROR"},
        // A chain that fails on its way goes on with the 0 shown.
        {"6 / 0 * 2 =", "6 ÷ 0 = ERROR | 0 × 2 = 0"},
        // Text that is no number.
        {"type:abc sin", "abc sin = ERROR"},
        {"type:abc +", "abc = ERROR"},
        {"type:abc =", "abc = ERROR"},
        {"2 + type:abc =", "2 + abc = ERROR"},
        {"4 +- sqrt + 1 =", "-4 √ = 2i | 2i = ERROR"},
        {"type:1\\n2\\t3 cos", "1 2 3 cos = ERROR"},
        // Bytes that are no text, as no text box gives but the model takes.
        {"type:\xFF"
         "1\xC2"
         "A sin",
         "\uFFFD"
         "1\uFFFD"
         "A sin = ERROR"},
    };
    ExpectLines(cases);
}

TEST(Tape, KeysThatFinishNothingWriteNothing) {
    const TapeCase cases[] = {
        {"1 2 . 5 +- CE pi e mode", ""},
        {"7 =", ""},
        {"7 = =", ""},
        {"=", ""},
        {"2 +", ""},
        {"2 + 3", ""},
        // "C" abandons the calculation in progress.
        {"2 + 3 C =", ""},
        {"2 + 3 C 4 + 1 =", "4 + 1 = 5"},
        {"2 + 3 = C =", "2 + 3 = 5"},
        {"2 * 3 = C = 4 =", "2 × 3 = 6"},
    };
    ExpectLines(cases);
}

// Lines come however keys come: typed over the display too, and never longer than a tape line.
TEST(Tape, AVeryLongChainIsCutAtItsStart) {
    std::string keys;
    for (int i = 0; i < 1000; ++i) keys += "1 + ";
    keys += "1 =";
    const std::string line = LinesAfter(keys);
    EXPECT_TRUE(line.starts_with("\u2026 + 1 + 1")) << line.substr(0, 40);
    EXPECT_TRUE(line.ends_with("+ 1 = 1001")) << line;
    EXPECT_LE(line.size(), Tape::kLongestLine);
    EXPECT_TRUE(IsTapeLine(line));

    // The longest numbers the display holds, in a chain.
    const std::string longest = "0." + std::string(size_t(kDisplayLength) - 3, '0') + "1";
    Calculator calc;
    Tape tape;
    TapeWriter writer(calc, tape);
    for (int i = 0; i < 10; ++i) Press(calc, "type:" + longest + " +");
    Press(calc, "type:" + longest + " =");
    ASSERT_EQ(tape.size(), 1u);
    EXPECT_TRUE(tape[0].starts_with("… + 0.000")) << tape[0].substr(0, 40);
    EXPECT_LE(tape[0].size(), Tape::kLongestLine);
    EXPECT_TRUE(IsTapeLine(tape[0]));
}

TEST(Tape, ALinesResultIsOfferedAgainOnlyWhereItIsANumber) {
    struct Case {
        const char* line;
        std::optional<std::string> result;
    };
    const Case cases[] = {
        {"12.5 × 3 = 37.5", "37.5"},      {"6 − 8 = -2", "-2"},
        {"1e20 × 1e20 = 1E+40", "1E+40"}, {"(2 + 3) × 4 = 20", "20"},
        {"9 ÷ 0 = ERROR", std::nullopt},  {"-4 √ = 2i", std::nullopt},
        {"no result", std::nullopt},      {"7 = ", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ResultOf(c.line), c.result) << c.line;
}

TEST(Tape, OnlyOneLineOfPrintableTextWithAResultIsATapeLine) {
    EXPECT_TRUE(IsTapeLine("12.5 × 3 = 37.5"));
    EXPECT_TRUE(IsTapeLine("9 ÷ 0 = ERROR"));
    EXPECT_FALSE(IsTapeLine(""));
    EXPECT_FALSE(IsTapeLine("12.5 × 3"));
    EXPECT_FALSE(IsTapeLine("1 + 1 = "));
    EXPECT_FALSE(IsTapeLine("1 + 1 = 2\n3 + 3 = 6"));
    EXPECT_FALSE(IsTapeLine("1 +\t1 = 2"));
    EXPECT_FALSE(IsTapeLine("1 + 1 = 2\u2028"));
    EXPECT_FALSE(IsTapeLine("1 + 1 = 2\u0085"));
    EXPECT_FALSE(IsTapeLine("1 + 1 = \xFF"));
    EXPECT_FALSE(IsTapeLine("1 + 1 = \xE2\x88"));
    EXPECT_FALSE(IsTapeLine(std::string(Tape::kLongestLine, '1') + " = 1"));
}

// What a list showing the tape is told, in order.
struct Recorder : Tape::Listener {
    std::vector<std::string> heard;
    const Tape* tape = nullptr;
    void beforeChange(Tape::Change change) override { heard.push_back(Said("before", change)); }
    void afterChange(Tape::Change change) override { heard.push_back(Said("after", change)); }
    std::string Said(const char* when, Tape::Change change) const {
        static constexpr const char* kNames[] = {"added", "dropped", "cleared", "replaced"};
        return std::string(when) + " " + kNames[int(change)] + " " +
               platform::IntegerToText(int(tape->size()));
    }
};

TEST(Tape, KeepsItsNewestLinesAndTellsItsListenersAroundEachChange) {
    Tape tape(3);
    Recorder recorder;
    recorder.tape = &tape;
    tape.addListener(&recorder);
    for (const char* line : {"1 + 1 = 2", "2 + 2 = 4", "3 + 3 = 6", "4 + 4 = 8"}) tape.add(line);
    ASSERT_EQ(tape.size(), 3u);
    EXPECT_EQ(tape[0], "2 + 2 = 4");
    EXPECT_EQ(tape.back(), "4 + 4 = 8");
    EXPECT_EQ(tape.text(), "2 + 2 = 4\n3 + 3 = 6\n4 + 4 = 8\n");
    EXPECT_EQ(tape.newest(2), (std::vector<std::string>{"3 + 3 = 6", "4 + 4 = 8"}));
    EXPECT_EQ(tape.newest(10).size(), 3u);
    tape.replace({"a = 1", "b = 2", "c = 3", "d = 4", "e = 5"});
    EXPECT_EQ(tape.newest(10), (std::vector<std::string>{"c = 3", "d = 4", "e = 5"}));
    tape.clear();
    EXPECT_TRUE(tape.empty());
    EXPECT_EQ(tape.text(), "");
    tape.removeListener(&recorder);
    tape.add("5 + 5 = 10");
    EXPECT_EQ(recorder.heard,
              (std::vector<std::string>{"before added 0", "after added 1", "before added 1",
                                        "after added 2", "before added 2", "after added 3",
                                        "before dropped 3", "after dropped 2", "before added 2",
                                        "after added 3", "before replaced 3", "after replaced 3",
                                        "before cleared 3", "after cleared 0"}));
}

TEST(Tape, ASessionKeepsTenThousandLinesAndTheNewestThousandAreKept) {
    Calculator calc;
    Tape tape;
    TapeWriter writer(calc, tape);
    Press(calc, "1 +");
    for (int i = 0; i < 10'050; ++i) calc.form().click(control::Calculate);
    EXPECT_EQ(tape.size(), Tape::kMostLines);
    EXPECT_EQ(tape[0], "51 + 1 = 52");
    EXPECT_EQ(tape.back(), "10050 + 1 = 10051");
    const auto kept = tape.newest(Tape::kMostKeptLines);
    ASSERT_EQ(kept.size(), 1000u);
    EXPECT_EQ(kept.front(), "9051 + 1 = 9052");
}

// The tape only watches: the calculator shows the same after every key with a tape as without.
// The calculator tells what each key finished, once, as it finishes it; the tape only writes it.
TEST(Tape, TheKeysTellEachStepTheyFinish) {
    struct Heard final : Steps {
        std::vector<std::string> steps;
        static std::string Of(const Operand& x) { return x.shown + (x.exact.empty() ? "" : "*"); }
        static std::string Of(const Result& r) { return r.failed ? "ERROR " + r.shown : r.shown; }
        static std::string Of(Operation o) { return std::string(CodeOf(o)); }
        void Keyed(Constant c, const Operand& x) override {
            steps.push_back(std::string(c == Constant::Pi ? "pi " : "e ") + Of(x));
        }
        void Cleared() override { steps.push_back("C"); }
        void Began(const Operand& left, Operation o) override {
            steps.push_back("began " + Of(left) + " " + Of(o));
        }
        void Finished(Operation pending, const Operand& right, const Result& r,
                      Operation next) override {
            steps.push_back("finished " + Of(pending) + " " + Of(right) + " = " + Of(r) + " then " +
                            Of(next));
        }
        void Repeated(Operation pending, const Operand& x, const Result& r) override {
            steps.push_back("again " + Of(pending) + " " + Of(x) + " = " + Of(r));
        }
        void Applied(Function f, const Operand& x, bool radians, const Result& r) override {
            steps.push_back("function " + platform::IntegerToText(int(f)) + " " + Of(x) +
                            (radians ? " rad" : "") + " = " + Of(r));
        }
        void Refused(Operation key, const Operand& x, Operation pending) override {
            steps.push_back("refused " + Of(key) + " " + Of(x) + " after " + Of(pending));
        }
    } heard;
    Calculator calc;
    calc.tellSteps(&heard);
    Press(calc, "12 + 3 * 4 = = pi sin 9 / 0 - C 5 lgx type:abc =");
    calc.tellSteps(nullptr);
    const std::vector<std::string> expected = {
        "began 12 0",                   // "+", code 0
        "finished 0 3 = 15 then 2",     // "*" finishes "+": a chain
        "finished 2 4 = 60 then None",  // "="
        "again 2 60* = 240",            // "=" again
        "pi 3.14159265358979*",
        "function 3 3.14159265358979* = 0.0548036651487895",  // sin, in degrees
        "began 9 3",
        "finished 3 0 = ERROR 0 then 1",  // a division by zero on the way: "-" goes on
        "C",
        "began 5 5",
        "refused None abc after 5",  // "=" of text that is no number
    };
    EXPECT_EQ(heard.steps, expected);
    Press(calc, "5");
    EXPECT_EQ(heard.steps.size(), expected.size()) << "nobody listens any more";
}

TEST(Tape, WritingTheTapeChangesNothingTheCalculatorShows) {
    for (const auto& c : testing::kEverydayAnswers) {
        SCOPED_TRACE(c.keys);
        Calculator calc;
        Tape tape;
        TapeWriter writer(calc, tape);
        Press(calc, c.keys);
        EXPECT_EQ(Shown(calc, control::Calc), c.display);
        EXPECT_EQ(Shown(calc, control::errorbox), c.error);
    }
}

}  // namespace
}  // namespace calculator
