// SPDX-License-Identifier: MIT
// The heaviest clicks of each program, three ways in one run:
//   <click>/model  the model alone (click handlers, no widgets);
//   <click>/view   model plus Qt view, until FormWindow::sync has brought every widget up to date;
//   <click>/floor  the same widget updates written directly on the floor's widgets.
// Every iteration starts from the same state, built while the timer is paused; pending paints
// are done there too, so no side paints inside the timed region. Layout requests posted by the
// updates are delivered inside it, on both sides.
#include <benchmark/benchmark.h>
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/floors.h"
#include "calculator/calculator.h"
#include "calculator/program.h"
#include "calculator/window.h"
#include "krovolisk/game.h"
#include "krovolisk/vocabulary.h"
#include "platform/model/displayed_text.h"
#include "platform/model/form.h"
#include "platform/model/kept_values.h"
#include "platform/services/numbers.h"
#include "platform/testing/recording_messages.h"
#include "platform/view/accessibility.h"
#include "platform/view/form_window.h"
#include "platform/view/settings_file.h"
#include "zorbalune/game.h"

namespace {

using platform::Control;
using platform::Form;

struct Click {
    std::string_view name;
    int index = -1;
};
using Clicks = std::vector<Click>;

void Run(Form& form, const Clicks& clicks) {
    for (const Click& c : clicks) form.click(c.name, c.index);
}

void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

QString ObjectName(const Control& c) {
    const std::string name =
        c.index() >= 0 ? c.name() + "_" + platform::IntegerToText(c.index()) : c.name();
    return QString::fromStdString(name);
}

// Untimed: puts a floor's widgets in the state a form's controls hold, the floor's own fonts and
// colours chosen by `dress`, so that a direct update starts from the same state as the view.
template <class Floor>
using Dress = std::function<void(const Form&, const Control&, QWidget&, Floor&)>;

template <class Floor>
void Mirror(const Form& form, Floor& floor, const Dress<Floor>& dress) {
    for (const Control& c : form.controls()) {
        auto* w = floor.template findChild<QWidget*>(ObjectName(c));
        if (w == nullptr)
            continue;
        const QString text = QString::fromStdString(platform::DisplayedText(c));
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->pixmap().isNull())
                label->setText(text);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            button->setText(text);
            button->setChecked(c.value() == 1);
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            edit->setText(text);
        }
        w->setEnabled(c.enabled());
        w->setVisible(c.visible());
        if (dress)
            dress(form, c, *w, floor);
    }
}

// What a floor shows, widget by widget, to check that a direct update reaches the same state
// as the program does.
std::string Snapshot(QWidget& floor) {
    std::string out;
    for (QWidget* w : floor.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty())
            continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            text = button->text() + (button->isChecked() ? "[x]" : "[ ]");
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            text = edit->text();
        else if (auto* line = dynamic_cast<floors::LineWidget*>(w))
            text = line->color.name();
        const QPalette& p = w->palette();
        out += QString("%1 '%2' en%3 hid%4 %5 %6 %7/%8/%9 '%10'\n")
                   .arg(w->objectName(), text)
                   .arg(w->isEnabled())
                   .arg(w->isHidden())
                   .arg(w->font().family())
                   .arg(w->font().pointSizeF())
                   .arg(p.color(QPalette::Active, QPalette::WindowText).name(),
                        p.color(QPalette::Disabled, QPalette::WindowText).name(),
                        p.color(QPalette::Window).name(), w->accessibleDescription())
                   .toStdString();
    }
    return out;
}

// The timed part of a view case, a function of its own so that a profiler can be told to
// count only it (valgrind --toggle-collect='*ClickThroughView*').
[[gnu::noinline]] void ClickThroughView(Form& form, platform::FormWindow& window,
                                        const Clicks& clicks) {
    for (const Click& c : clicks) {
        form.click(c.name, c.index);
        window.sync();
    }
    Settle();
}

// The same, then what the window does once the keys are done (a shown tape follows its new
// lines, and lays them out again).
[[gnu::noinline]] void ClickThroughWindowUntilIdle(Form& form, platform::FormWindow& window,
                                                   const Clicks& clicks) {
    ClickThroughView(form, window, clicks);
    QCoreApplication::processEvents();
}

[[gnu::noinline]] void ClickThroughFloor(const std::function<void()>& direct) {
    direct();
    Settle();
}

void ShowAndPaint(QWidget& w) {
    w.show();
    QApplication::processEvents();
}

// One click scenario of one program.
template <class Floor>
struct Scenario {
    std::string name;
    Clicks prepare;  // from any state to the state before the click
    Clicks clicks;   // the timed click, or chain of clicks
    std::function<void(Floor&)> direct;
};

template <class Program, class Floor>
void Register(const Scenario<Floor>& s, const Dress<Floor>& dress) {
    benchmark::RegisterBenchmark((s.name + "/model").c_str(), [s](benchmark::State& state) {
        Program program;
        platform::RecordingMessages messages;
        program.form().setMessageSink(&messages);
        for (auto _ : state) {
            state.PauseTiming();
            Run(program.form(), s.prepare);
            program.form().takeChanges();
            state.ResumeTiming();
            Run(program.form(), s.clicks);
        }
    });

    benchmark::RegisterBenchmark((s.name + "/view").c_str(), [s](benchmark::State& state) {
        Program program;
        platform::FormWindow window(program.form());
        platform::RecordingMessages messages;
        program.form().setMessageSink(&messages);
        ShowAndPaint(window);
        for (auto _ : state) {
            state.PauseTiming();
            Run(program.form(), s.prepare);
            window.sync();
            QApplication::processEvents();
            state.ResumeTiming();
            ClickThroughView(program.form(), window, s.clicks);
        }
    });

    benchmark::RegisterBenchmark((s.name + "/floor").c_str(), [s, dress](benchmark::State& state) {
        platform::RecordingMessages messages;
        Program before;
        before.form().setMessageSink(&messages);
        Run(before.form(), s.prepare);
        Program after;
        after.form().setMessageSink(&messages);
        Run(after.form(), s.prepare);
        Run(after.form(), s.clicks);

        Floor floor;
        ShowAndPaint(floor);
        // The direct update must end where the program ends.
        Mirror(after.form(), floor, dress);
        const std::string expected = Snapshot(floor);
        Mirror(before.form(), floor, dress);
        s.direct(floor);
        if (const std::string got = Snapshot(floor); got != expected) {
            std::fprintf(stderr, "%s: direct update differs\n--- program\n%s--- floor\n%s",
                         s.name.c_str(), expected.c_str(), got.c_str());
            state.SkipWithError("the direct update does not reach the program's state");
            return;
        }
        for (auto _ : state) {
            state.PauseTiming();
            Mirror(before.form(), floor, dress);
            QApplication::processEvents();
            state.ResumeTiming();
            ClickThroughFloor([&] { s.direct(floor); });
        }
    });
}

// --- krovolisk ---------------------------------------------------------------------------------

Clicks Then(Clicks clicks, const Clicks& more) {
    clicks.insert(clicks.end(), more.begin(), more.end());
    return clicks;
}

// The fleet laid row by row from the left edge: ship k on row k.
Clicks PlaceFleet() {
    using namespace krovolisk;
    Clicks clicks{{control::Reset}};
    for (int k = 0; k < int(kShips.size()); ++k) {
        clicks.push_back({kShips[size_t(k)].optionButton});
        clicks.push_back({control::HorizontalPick});
        clicks.push_back({control::Abox, 10 * k});
    }
    return clicks;
}

Clicks Shots(std::initializer_list<int> cells) {
    Clicks clicks;
    for (int cell : cells) clicks.push_back({krovolisk::control::Abox, cell});
    return clicks;
}

void DressKrovolisk(const Form&, const Control& c, QWidget& w, floors::KrovoliskFloor& floor) {
    using namespace krovolisk;
    if (c.name() != control::Abox)
        return;
    const std::string& family = c.fontName();
    w.setFont(family == kHidingFont ? floor.waterFont
              : family == kShotFont ? floor.markFont
                                    : floor.cellFont);
}

void RegisterKrovolisk() {
    using namespace krovolisk;
    using Floor = floors::KrovoliskFloor;
    const Clicks war = Then(PlaceFleet(), {{control::WarButton}});

    Register<krovolisk::Game, Floor>(
        {"krovolisk_start",
         Then(war, Shots({0, 1, 2, 3, 4, 99, 98, 10})),
         {{control::Reset}},
         [](Floor& f) {
             for (QLabel* cell : f.cells) {
                 cell->setEnabled(true);
                 cell->setText("");
                 cell->setFont(f.cellFont);
             }
             for (QRadioButton* option : f.options) option->setEnabled(true);
             f.notice1->setText("Prepare for krovolisk battle!");
             f.notice2->setText("Select ships to place.");
             f.war->setEnabled(false);
             f.vertical->setEnabled(true);
             f.horizontal->setEnabled(true);
             f.shots->setText("0");
             for (int i = 0; i < int(kShips.size()); ++i)
                 f.counters[size_t(i)]->setText(QString::number(kShips[size_t(i)].length));
         }},
        DressKrovolisk);

    Register<krovolisk::Game, Floor>({"krovolisk_war",
                                      PlaceFleet(),
                                      {{control::WarButton}},
                                      [](Floor& f) {
                                          f.vertical->setEnabled(false);
                                          f.horizontal->setEnabled(false);
                                          for (QLabel* cell : f.cells) {
                                              cell->setFont(f.waterFont);
                                              cell->setEnabled(true);
                                              cell->setText("");
                                          }
                                          f.notice1->setText("Go get someone else to guess.");
                                          f.notice2->setText("Or something...");
                                          f.war->setEnabled(false);
                                      }},
                                     DressKrovolisk);

    // Every ship cell but the PT boat's hit, six misses; the last shot ends the game.
    Clicks endgame = Then(war, Shots({90, 91, 92, 93, 94, 95}));
    for (int k = 0; k < 6; ++k)
        for (int i = 0; i < kShips[size_t(k)].length; ++i)
            endgame.push_back({control::Abox, 10 * k + i});
    Register<krovolisk::Game, Floor>(
        {"krovolisk_last_shot",
         endgame,
         {{control::Abox, 60}},
         [](Floor& f) {
             f.shots->setText(QString::number(24));
             QLabel* hit = f.cells[60];
             hit->setFont(f.markFont);
             hit->setText("\u2620");
             for (QLabel* cell : f.cells) cell->setEnabled(false);
             for (int i = 0; i < int(kShips.size()); ++i)
                 f.counters[size_t(i)]->setText(QString::number(kShips[size_t(i)].length));
             f.notice1->setText("Game over!");
             f.notice2->setText("You did well.");
         }},
        DressKrovolisk);
}

// --- zorbalune ---------------------------------------------------------------------------------

QColor Plain(platform::Color c) {
    return QColor(platform::colors::Red8(c), platform::colors::Green8(c),
                  platform::colors::Blue8(c));
}

void DressZorbalune(const Form&, const Control& c, QWidget& w, floors::ZorbaluneFloor&) {
    if (auto* line = dynamic_cast<floors::LineWidget*>(&w)) {
        line->color = Plain(c.borderColor());
        return;
    }
    if (c.kind() != platform::Kind::Label || !c.properties().framed)
        return;
    QPalette palette = w.palette();
    palette.setColor(QPalette::Window, Plain(c.backColor()));
    palette.setColor(QPalette::WindowText, Plain(c.foreColor()));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    w.setPalette(palette);
}

void RegisterZorbalune() {
    using Floor = floors::ZorbaluneFloor;
    using zorbalune::Aone, zorbalune::Atwo, zorbalune::Bone, zorbalune::Btwo, zorbalune::Cone;
    Register<zorbalune::Game, Floor>(
        {"zorbalune_win",
         {{zorbalune::Thebutton}, {Aone.name}, {Atwo.name}, {Bone.name}, {Btwo.name}},
         {{Cone.name}},
         [](Floor& f) {
             QLabel* marked = f.cells[size_t(Cone.index)];
             marked->setText("X");
             for (QLabel* cell : f.cells) {
                 QPalette palette = cell->palette();
                 palette.setColor(QPalette::Window, QColor(0, 0, 128));
                 palette.setColor(QPalette::WindowText, Qt::blue);
                 palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
                 cell->setPalette(palette);
                 cell->setEnabled(false);
             }
             f.counter->setText("O");
             f.display->setText("X Wins!");
             f.start->setText("New Game");
             f.turns->setText("0");
             f.lines[3]->color = Qt::red;
             f.lines[3]->show();
         }},
        DressZorbalune);
}

// --- calculator --------------------------------------------------------------------------------

// A sequence of calculator keys, each clicked in turn.
void RegisterCalculatorKeys(const char* name, const Clicks& keys) {
    using Floor = floors::CalculatorFloor;
    using namespace calculator::control;
    // Run once before, so that every iteration starts from the same registers.
    const Clicks prepare = Then(Then({{Restart}}, keys), {{Restart}});

    // The floor has no logic: it is given the texts each key leaves, as the program computed
    // them, and only puts them on its widgets.
    const std::string_view names[] = {Calc,   Hidd1,     Maththingy, store,    Acted, Crunch,
                                      Repeat, CalcExact, Taken,      errorbox, Mode};
    using Step = std::vector<std::pair<int, QString>>;
    auto steps = std::make_shared<std::vector<Step>>();
    {
        calculator::Calculator calc;
        Run(calc.form(), prepare);
        calc.form().takeChanges();
        for (const Click& c : keys) {
            calc.form().click(c.name, c.index);
            Step step;
            for (int id : calc.form().takeChanges()) {
                const Control& control = calc.form().controls()[size_t(id)];
                for (int i = 0; i < int(std::size(names)); ++i)
                    if (control.name() == names[i])
                        step.emplace_back(i,
                                          QString::fromStdString(platform::DisplayedText(control)));
            }
            steps->push_back(std::move(step));
        }
    }
    Register<calculator::Calculator, Floor>(
        {name, prepare, keys,
         [steps](Floor& f) {
             for (const Step& step : *steps) {
                 for (const auto& [which, text] : step) {
                     if (which == 0)
                         f.display->setText(text);
                     else if (which <= int(f.registers.size()))
                         f.registers[size_t(which - 1)]->setText(text);
                     else if (which == int(f.registers.size()) + 1)
                         f.error->setText(text);
                     else
                         f.mode->setText(text);
                 }
             }
         }},
        {});
}

// The calculator in its own window, with its menus and its tape: the tape hidden, as it starts,
// timed as the view above; then until the window is idle (drawing included), the tape hidden,
// the tape shown with 100 lines (more than it has room for) and with 10,000 (each line written
// then drops the oldest).
void RegisterCalculatorWindow(const std::string& name, const Clicks& keys) {
    using namespace calculator::control;
    const Clicks prepare = Then(Then({{Restart}}, keys), {{Restart}});
    enum class Tape { Hidden, HiddenUntilIdle, ShownUntilIdle, FullUntilIdle };
    const std::pair<const char*, Tape> cases[] = {{"/window", Tape::Hidden},
                                                  {"/window_idle", Tape::HiddenUntilIdle},
                                                  {"/tape_100_idle", Tape::ShownUntilIdle},
                                                  {"/tape_10000_idle", Tape::FullUntilIdle}};
    for (const auto& [suffix, tape] : cases) {
        benchmark::RegisterBenchmark((name + suffix).c_str(), [=](benchmark::State& state) {
            platform::MemoryKeptValues kept;
            calculator::Program program(kept);
            calculator::Window window(program);
            platform::RecordingMessages messages;
            program.form().setMessageSink(&messages);
            if (tape == Tape::ShownUntilIdle || tape == Tape::FullUntilIdle) {
                // Lines of one text ("1 + 0 = 1"): the same drawn, however many there are.
                Run(program.form(), {{Digits[1]}, {Add}, {Digits[0]}});
                const size_t lines =
                    tape == Tape::FullUntilIdle ? calculator::Tape::kMostLines : 100;
                for (size_t i = 0; i < lines; ++i) program.form().click(Calculate);
            }
            if (tape == Tape::ShownUntilIdle || tape == Tape::FullUntilIdle) {
                program.ShowTape(true);
                window.programWindow().refresh();
            }
            window.show();
            QApplication::processEvents();
            for (auto _ : state) {
                state.PauseTiming();
                Run(program.form(), prepare);
                window.formWindow().sync();
                QApplication::processEvents();
                state.ResumeTiming();
                if (tape == Tape::Hidden)
                    ClickThroughView(program.form(), window.formWindow(), keys);
                else
                    ClickThroughWindowUntilIdle(program.form(), window.formWindow(), keys);
            }
            if (tape == Tape::FullUntilIdle &&
                program.tape().size() != calculator::Tape::kMostLines)
                state.SkipWithError("the tape does not hold 10,000 lines");
        });
    }
}

// The same keys with the tape kept between sessions, in a file of a temporary folder that
// holds 1,000 lines already: what a key that writes a line costs when it is kept.
void RegisterCalculatorKept(const std::string& name, const Clicks& keys) {
    using namespace calculator::control;
    const Clicks prepare = Then(Then({{Restart}}, keys), {{Restart}});
    benchmark::RegisterBenchmark((name + "/window_kept").c_str(), [=](benchmark::State& state) {
        QTemporaryDir folder;
        platform::SettingsFile kept(folder.filePath("calculator.ini"));
        calculator::Program program(kept);
        calculator::Window window(program);
        platform::RecordingMessages messages;
        program.form().setMessageSink(&messages);
        program.KeepTape(true);
        Run(program.form(), {{Digits[1]}, {Add}});
        for (size_t i = 0; i < calculator::Tape::kMostKeptLines; ++i)
            program.form().click(Calculate);
        window.show();
        QApplication::processEvents();
        for (auto _ : state) {
            state.PauseTiming();
            Run(program.form(), prepare);
            window.formWindow().sync();
            QApplication::processEvents();
            state.ResumeTiming();
            ClickThroughView(program.form(), window.formWindow(), keys);
        }
        program.KeepNow();
        if (kept.values().size() != calculator::Tape::kMostKeptLines + 1 || !messages.shown.empty())
            state.SkipWithError("the tape is not kept");
    });
}

void RegisterCalculator() {
    using namespace calculator::control;
    // 12 + 34 x 56 - 7 = =: whole numbers, whose exact texts are short.
    const Clicks chain = {{Digits[1]}, {Digits[2]}, {Add},       {Digits[3]},
                          {Digits[4]}, {Multiply},  {Digits[5]}, {Digits[6]},
                          {Subtract},  {Digits[7]}, {Calculate}, {Calculate}};
    RegisterCalculatorWindow("calculator_chain", chain);
    RegisterCalculatorKept("calculator_chain", chain);
    const Clicks functions = {{Digits[0]}, {Decimal}, {Digits[1]}, {Add},
                              {Digits[2]}, {Divide},  {Digits[7]}, {Calculate},
                              {sine},      {Squared}, {Invert}};
    RegisterCalculatorWindow("calculator_functions", functions);
    RegisterCalculatorKeys("calculator_chain", {{Digits[1]},
                                                {Digits[2]},
                                                {Add},
                                                {Digits[3]},
                                                {Digits[4]},
                                                {Multiply},
                                                {Digits[5]},
                                                {Digits[6]},
                                                {Subtract},
                                                {Digits[7]},
                                                {Calculate},
                                                {Calculate}});
    // 0.1 + 2 / 7 = sin x2 1/x: a decimal, a quotient and functions, whose exact texts take all
    // 79 digits.
    RegisterCalculatorKeys("calculator_functions", {{Digits[0]},
                                                    {Decimal},
                                                    {Digits[1]},
                                                    {Add},
                                                    {Digits[2]},
                                                    {Divide},
                                                    {Digits[7]},
                                                    {Calculate},
                                                    {sine},
                                                    {Squared},
                                                    {Invert}});
}

// The cost of pausing and resuming the timer, which every case above pays once per iteration.
void PauseResume(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        state.ResumeTiming();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QApplication app(argc, argv);
    RegisterKrovolisk();
    RegisterZorbalune();
    RegisterCalculator();
    benchmark::RegisterBenchmark("timer_pause_resume", PauseResume);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
