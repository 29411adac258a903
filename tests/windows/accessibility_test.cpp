// SPDX-License-Identifier: MIT
// What assistive technology (a screen reader, through Qt's accessibility interfaces and so
// through AT-SPI) learns from the three windows, and what it can do in them.
#include <QAccessible>
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/testing/soak.h"
#include "platform/testing/view_match.h"
#include "platform/view/accessibility.h"
#include "tests/windows/windows.h"

namespace windows {
namespace {

QAccessibleInterface* Interface(AnyRunning& running, const std::string& name, int index = -1) {
    QWidget* widget = running.window().widget(name, index);
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

std::string Label(const std::string& name, int index) {
    return index < 0 ? name : name + "(" + std::to_string(index) + ")";
}

struct RoleRow {
    const char* program;
    std::string_view control;
    int index;
    QAccessible::Role role;
    const char* name;
    bool checkable;
};

// Controls as a screen reader meets them when the program starts.
TEST(Accessibility, ControlsSayWhatTheyAreAndWhatTheyAreCalled) {
    using Q = QAccessible;
    const RoleRow rows[] = {
        {"krovolisk", krovolisk::control::Abox, 0, Q::Button, "A1 empty", false},
        {"krovolisk", krovolisk::control::Abox, 9, Q::Button, "A10 empty", false},
        {"krovolisk", krovolisk::control::Abox, 99, Q::Button, "J10 empty", false},
        {"krovolisk", krovolisk::control::VerticalPick, -1, Q::RadioButton, "Vertical", true},
        {"krovolisk", krovolisk::control::HorizontalPick, -1, Q::RadioButton, "Horizontal", true},
        {"krovolisk", krovolisk::kShips[krovolisk::kSupercarrier].optionButton, -1, Q::RadioButton,
         "Supercarrier", true},
        {"krovolisk", krovolisk::kShips[krovolisk::kKrovolisk].optionButton, -1, Q::RadioButton,
         "Krovolisk", true},
        {"krovolisk", krovolisk::kShips[krovolisk::kPTBoat].optionButton, -1, Q::RadioButton,
         "PT Boat", true},
        {"krovolisk", krovolisk::control::P1Counter, 0, Q::StaticText,
         "Supercarrier: 5 cells afloat", false},
        {"krovolisk", krovolisk::control::P1Counter, 3, Q::StaticText, "Destroyer: 2 cells afloat",
         false},
        {"krovolisk", krovolisk::control::P1Counter, 6, Q::StaticText, "PT Boat: 1 cell afloat",
         false},
        {"krovolisk", krovolisk::control::Turncounter, -1, Q::Button, "Shots fired: 0", false},
        {"krovolisk", krovolisk::control::NotificationBox1, -1, Q::Notification,
         "In Soviet Russia, Battleship sink you!", false},
        {"krovolisk", krovolisk::control::NotificationBox2, -1, Q::Notification,
         "Prepare for epic guessing action!", false},
        {"krovolisk", krovolisk::kShips[krovolisk::kDestroyer].fleetLabel, -1, Q::Button,
         "Destroyer", false},
        {"krovolisk", krovolisk::kShips[krovolisk::kEBoat].fleetLabel, -1, Q::Button, "E-Boat",
         false},
        {"krovolisk", krovolisk::kShips[krovolisk::kUBoat].fleetLabel, -1, Q::Button, "U-Boat",
         false},
        {"krovolisk", krovolisk::kShips[krovolisk::kPTBoat].fleetLabel, -1, Q::Button, "PT Boat",
         false},
        {"krovolisk", krovolisk::control::Picture1, -1, Q::Button, "KROVOLISK", false},
        {"krovolisk", krovolisk::control::Label1, -1, Q::StaticText, "Shot Counter", false},
        {"krovolisk", krovolisk::control::Reset, -1, Q::Button, "Start!", false},
        {"krovolisk", krovolisk::control::HelpButton, -1, Q::Button, "Help", false},
        {"zorbalune", zorbalune::Aone.name, -1, Q::Button, "top left empty", false},
        {"zorbalune", zorbalune::Btwo.name, -1, Q::Button, "centre empty", false},
        {"zorbalune", zorbalune::Cthree.name, -1, Q::Button, "bottom right empty", false},
        {"zorbalune", zorbalune::CPU, -1, Q::CheckBox, "CPU", true},
        {"zorbalune", zorbalune::Display, -1, Q::Notification, "Push start to begin.", false},
        {"zorbalune", zorbalune::Thebutton, -1, Q::Button, "Start", false},
        {"calculator", "Seven", -1, Q::Button, "Seven", false},
        {"calculator", calculator::control::ModeButn, -1, Q::Button, "Degrees or radians", false},
        {"calculator", "Calc", -1, Q::EditableText, "Display", false},
        {"calculator", calculator::control::errorbox, -1, Q::Notification, "", false},
        {"calculator", calculator::control::Mode, -1, Q::StaticText, "Angle mode: degrees", false},
    };
    for (auto program : kPrograms) {
        auto running = Start(program);
        for (const auto& row : rows) {
            if (program != row.program)
                continue;
            const std::string control(row.control);
            SCOPED_TRACE(Label(control, row.index));
            QAccessibleInterface* iface = Interface(*running, control, row.index);
            ASSERT_NE(iface, nullptr);
            EXPECT_EQ(iface->role(), row.role);
            if (*row.name != '\0') {
                EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), row.name);
            }
            EXPECT_EQ(iface->state().checkable, row.checkable);
            // A board cell keeps the focus while it takes no click: it is unavailable instead
            // of disabled, and says so.
            QWidget* widget = running->window().widget(control, row.index);
            const bool enabled = running->form()(row.control, row.index).enabled();
            EXPECT_EQ(iface->state().disabled || platform::IsUnavailable(widget), !enabled);
            EXPECT_FALSE(iface->text(QAccessible::Name).contains("unavailable"));
            EXPECT_FALSE(iface->text(QAccessible::Description).contains("unavailable"));
        }
    }
}

// Each program's window is a frame called by its title, where a screen reader's "speak title"
// finds it; the same window as the client area of another window's frame is no second frame.
TEST(Accessibility, EachWindowIsAFrameWithItsTitle) {
    const std::pair<std::string_view, const char*> titles[] = {
        {"krovolisk", "Krovolisk! - Epic Soviet Guessing Game!"},
        {"zorbalune", "Zorbalune"},
        {"calculator", "Calculator"},
    };
    for (const auto& [program, title] : titles) {
        SCOPED_TRACE(program);
        auto running = Start(program);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&running->window());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->role(), QAccessible::Window);
        EXPECT_EQ(window->text(QAccessible::Name).toStdString(), title);
    }
    auto running = Start("calculator");
    QMainWindow frame;
    frame.setWindowTitle("Calculator");
    frame.setCentralWidget(&running->window());
    QAccessibleInterface* inside = QAccessible::queryAccessibleInterface(&running->window());
    EXPECT_EQ(inside->role(), QAccessible::Client);
    EXPECT_TRUE(inside->text(QAccessible::Name).isEmpty());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&frame)->role(), QAccessible::Window);
    running->window().setParent(nullptr);  // the running program owns its window
}

// The orientation buttons say which orientation is chosen for the next ship: the one pressed
// last is selected, the other not, and neither before the first choice.
TEST(Accessibility, TheOrientationButtonsSayWhichIsChosen) {
    using namespace krovolisk;
    auto running = Start("krovolisk");
    auto checked = [&](std::string_view pick) {
        return bool(Interface(*running, std::string(pick))->state().checked);
    };
    PlaySteps(*running, NavalSteps({control::Reset, kShips[kCruiser].optionButton}));
    EXPECT_FALSE(checked(control::VerticalPick));
    EXPECT_FALSE(checked(control::HorizontalPick));
    PlaySteps(*running, control::VerticalPick);
    EXPECT_TRUE(checked(control::VerticalPick));
    EXPECT_FALSE(checked(control::HorizontalPick));
    PlaySteps(*running, control::HorizontalPick);
    EXPECT_FALSE(checked(control::VerticalPick));
    EXPECT_TRUE(checked(control::HorizontalPick));
    PlaySteps(*running, NavalCell(0));  // laid: the choice stays what it was
    EXPECT_TRUE(checked(control::HorizontalPick));
}

// The values a sighted player reads off the counters are in their names, where a screen reader
// reads them, as the game goes.
TEST(Accessibility, CountersSayTheirNumbersInTheirNames) {
    using namespace krovolisk;
    auto running = Start("krovolisk");
    PlaySteps(*running, kFleetAndWar);
    PlaySteps(*running, NavalSteps({NavalCell(1), NavalCell(5), NavalCell(15), NavalCell(11)}));
    auto name = [&](std::string_view control, int index = -1) {
        return Interface(*running, std::string(control), index)
            ->text(QAccessible::Name)
            .toStdString();
    };
    EXPECT_EQ(name(control::P1Counter, kSupercarrier), "Supercarrier: 3 cells afloat");
    EXPECT_EQ(name(control::P1Counter, kUBoat), "U-Boat: 0 cells afloat");
    EXPECT_EQ(name(control::P1Counter, kCruiser), "Cruiser: 3 cells afloat");
    EXPECT_EQ(name(control::Turncounter), "Shots fired: 4");
}

// What each control offers to be done with it: a press wherever a click does something, and
// only while it is enabled (as Qt lists actions).
TEST(Accessibility, EveryControlThatAnswersAClickOffersAPressWhileEnabled) {
    for (auto program : kPrograms) {
        auto running = Start(program);
        PlaySteps(*running, program == "krovolisk"   ? krovolisk::control::Reset
                            : program == "zorbalune" ? zorbalune::Thebutton
                                                     : "");
        for (const auto& control : running->form().controls()) {
            if (!control.visible())
                continue;
            SCOPED_TRACE(std::string(program) + " " + Label(control.name(), control.index()));
            QAccessibleInterface* iface = Interface(*running, control.name(), control.index());
            ASSERT_NE(iface, nullptr);
            const bool clickable = running->form().answersClick(control.name()) ||
                                   control.kind() == platform::Kind::CommandButton ||
                                   control.kind() == platform::Kind::OptionButton ||
                                   control.kind() == platform::Kind::CheckBox;
            const QStringList actions =
                iface->actionInterface() ? iface->actionInterface()->actionNames() : QStringList();
            EXPECT_EQ(actions.contains(QAccessibleActionInterface::pressAction()),
                      clickable && control.enabled());
        }
    }
}

struct Walk {
    const char* program;
    const char* before;  // clicks in the model first
};

// The press action does exactly what a mouse click does: two copies of a program, one pressed
// through its accessibility interfaces, the other clicked in the model, stay equal control by
// control, message by message, with the window showing its model, over walks that press every
// control that takes a click (those disabled at the time must refuse).
TEST(Accessibility, PressingAControlIsAClickAndADisabledOneRefusesIt) {
    const std::string armed = NavalSteps({krovolisk::control::Reset,
                                          krovolisk::kShips[krovolisk::kSupercarrier].optionButton,
                                          krovolisk::control::HorizontalPick});
    const Walk walks[] = {
        {"krovolisk", ""},
        {"krovolisk", armed.c_str()},  // the Supercarrier armed to lie across
        {"krovolisk", kFleetAndWar.c_str()},
        {"zorbalune", ""},
        {"zorbalune", zorbalune::Thebutton},
        {"zorbalune", "CPU Thebutton"},
        {"calculator", ""},
        {"calculator", "Two Add Three Calculate"},
    };
    int delivered = 0;
    int refused = 0;
    for (const auto& walk : walks) {
        SCOPED_TRACE(std::string(walk.program) + " after \"" + walk.before + "\"");
        auto pressed = Start(walk.program);
        auto clicked = Start(walk.program);
        PlaySteps(*pressed, walk.before);
        PlaySteps(*clicked, walk.before);
        for (int round = 0; round < 2; ++round) {
            for (auto& control : pressed->form().controls()) {
                const platform::ControlRow& p = control.properties();
                const bool pressable = pressed->form().answersClick(control.name()) ||
                                       p.kind == platform::Kind::CommandButton ||
                                       p.kind == platform::Kind::OptionButton ||
                                       p.kind == platform::Kind::CheckBox;
                if (!pressable)
                    continue;
                SCOPED_TRACE(Label(control.name(), control.index()));
                QAccessibleInterface* iface = Interface(*pressed, control.name(), control.index());
                ASSERT_NE(iface, nullptr);
                ASSERT_NE(iface->actionInterface(), nullptr);
                const auto before = soak::SnapshotOf(pressed->form());
                const bool enabled = control.enabled() && control.visible();
                iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                QCoreApplication::processEvents();  // where the press waits, as a click does
                clicked->form().click(control.name(), control.index());
                clicked->window().sync();
                ASSERT_EQ(soak::SnapshotOf(pressed->form()), soak::SnapshotOf(clicked->form()));
                ASSERT_EQ(pressed->messages.shown, clicked->messages.shown);
                ASSERT_EQ(viewmatch::Mismatches(pressed->window()), std::vector<std::string>());
                if (enabled)
                    ++delivered;
                else {
                    ++refused;
                    ASSERT_EQ(soak::SnapshotOf(pressed->form()), before) << "a refused press";
                }
            }
        }
    }
    // The walks pressed both kinds.
    EXPECT_GT(delivered, 200);
    EXPECT_GT(refused, 100);
}

// Counts the message boxes shown and those shown over another; runs `whileShown` once, inside the
// first box's own event loop. A box shown over another is closed at once, so that a fault cannot
// leave the test waiting for a person.
class MessageBoxWatch : public QObject {
  public:
    explicit MessageBoxWatch(std::function<void(QMessageBox*)> whileShown)
        : whileShown_(std::move(whileShown)) {
        qApp->installEventFilter(this);
    }
    ~MessageBoxWatch() override { qApp->removeEventFilter(this); }

    int shown = 0;
    int stacked = 0;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(object);
        if (box == nullptr || (event->type() != QEvent::Show && event->type() != QEvent::Hide))
            return false;
        if (event->type() == QEvent::Hide) {
            --open_;
            return false;
        }
        ++shown;
        if (open_++ > 0) {
            ++stacked;
            QTimer::singleShot(0, box, &QDialog::reject);
        } else if (whileShown_) {
            QTimer::singleShot(0, box, [this, box] { std::exchange(whileShown_, {})(box); });
        }
        return false;
    }

  private:
    std::function<void(QMessageBox*)> whileShown_;
    int open_ = 0;
};

// A press through assistive technology waits for the event loop, as a click does: the caller
// hears back at once, before the message box that the press brings. While that box is up, the
// window under it refuses presses of labels and buttons alike, as it refuses the mouse: one box,
// never a stack of them.
TEST(Accessibility, PressesWaitForTheEventLoopAndRefuseWhileAMessageBoxIsUp) {
    using namespace krovolisk;
    auto running = Start("krovolisk");
    running->form().setMessageSink(&running->window());  // real message boxes
    running->window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&running->window()));
    QAccessibleInterface* field = Interface(*running, std::string(control::Label38));
    QAccessibleInterface* help = Interface(*running, std::string(control::HelpButton));
    ASSERT_NE(field, nullptr);
    ASSERT_NE(help, nullptr);
    const auto press = [](QAccessibleInterface* control) {
        control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };

    bool blocked = false;
    QStringList offered;
    MessageBoxWatch boxes([&](QMessageBox* box) {
        blocked = QApplication::activeModalWidget() == box;
        // Nothing offers a press, so that AT-SPI reports a press as not done.
        offered = field->actionInterface()->actionNames() + help->actionInterface()->actionNames();
        for (int i = 0; i < 18; ++i) {
            press(field);
            press(help);
        }
        QTest::qWait(300);  // a press that slipped through would come now
        box->accept();
    });
    press(field);
    EXPECT_EQ(boxes.shown, 0) << "the press waits for the event loop";
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return boxes.shown > 0 && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(blocked);
    EXPECT_FALSE(offered.contains(QAccessibleActionInterface::pressAction()))
        << offered.join(QChar(',')).toStdString();
    EXPECT_EQ(boxes.shown, 1);
    EXPECT_EQ(boxes.stacked, 0);

    // With the box gone, presses are taken again.
    MessageBoxWatch again([](QMessageBox* box) { box->accept(); });
    press(help);
    EXPECT_TRUE(QTest::qWaitFor([&] { return again.shown == 1; }));
}

struct FastPresses {
    const char* keys;  // control names
    int apartMs;       // time between presses, the event loop running meanwhile
    const char* display;
};

// Presses through assistive technology count one each and at once, however fast they come: a
// screen reader's user pressing "7" five times, or "=" again and again.
TEST(Accessibility, EveryPressOfAKeyCountsOnceAndAtOnce) {
    using namespace calculator;
    const FastPresses rows[] = {
        {"Seven Seven Seven Seven Seven", 50, "77777"},
        {"Two Multiply Three Calculate Calculate Calculate", 50, "54"},
        {"Seven Seven Seven Seven Seven", 0, "77777"},
        {"Nine Nine Divide Three Calculate Calculate", 10, "11"},
        {"Restart One Add ClearEntry Two Calculate", 50, "3"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.keys) + ", " + std::to_string(row.apartMs) + " ms apart");
        auto running = Start("calculator");
        running->window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&running->window()));
        std::string keys = row.keys;
        std::vector<std::string> names;
        for (size_t at = 0; at < keys.size();) {
            const size_t end = std::min(keys.find(' ', at), keys.size());
            names.push_back(keys.substr(at, end - at));
            at = end + 1;
        }
        // A second calculator, clicked in its model, says what each press shows.
        auto model = Start("calculator");
        for (const std::string& name : names) {
            QAccessibleInterface* key = Interface(*running, name);
            ASSERT_NE(key, nullptr) << name;
            ASSERT_TRUE(key->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()))
                << name;
            key->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            model->form().click(name);
            if (row.apartMs > 0) {
                QTest::qWait(row.apartMs);
                EXPECT_EQ(running->form()(control::Calc).text(),
                          model->form()(control::Calc).text())
                    << "after " << name;
            }
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(running->form()(control::Calc).text(), row.display);
        QAccessibleInterface* display = Interface(*running, std::string(control::Calc));
        EXPECT_EQ(display->text(QAccessible::Value).toStdString(), row.display);
    }
}

struct SetText {
    const char* how;
    void (*set)(QAccessibleInterface*, const QString&);
};

// Text that assistive technology sets in the calculator's display, whichever way it sets it, is
// the display's text as if typed: the calculator computes with it, a longer one keeps its first
// part; a hidden register refuses it and goes on showing its own. Like a press, it reaches the
// form once the event loop runs, so that the call returns at once.
TEST(Accessibility, TextSetThroughTheInterfaceIsTypedText) {
    const SetText ways[] = {
        {"value",
         [](QAccessibleInterface* i, const QString& t) {
             i->setText(QAccessible::Value, t);
         }},
        {"replaced",
         [](QAccessibleInterface* i, const QString& t) {
             i->editableTextInterface()->replaceText(0, i->textInterface()->characterCount(), t);
         }},
        {"inserted",
         [](QAccessibleInterface* i, const QString& t) {
             i->editableTextInterface()->deleteText(0, i->textInterface()->characterCount());
             i->editableTextInterface()->insertText(0, t);
         }},
    };
    using namespace calculator;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        auto running = Start("calculator");
        const platform::Form& form = running->form();
        QAccessibleInterface* display = Interface(*running, std::string(control::Calc));
        ASSERT_NE(display, nullptr);
        ASSERT_NE(display->editableTextInterface(), nullptr);
        way.set(display, "123");
        EXPECT_EQ(form(control::Calc).text(), "0") << "not within the call";
        QCoreApplication::processEvents();
        EXPECT_EQ(form(control::Calc).text(), "123");
        PlaySteps(*running, "Add One Calculate");
        EXPECT_EQ(form(control::Calc).text(), "124");
        EXPECT_EQ(display->text(QAccessible::Value), "124");

        way.set(display, QString(2 << 20, '9'));
        QCoreApplication::processEvents();
        EXPECT_EQ(form(control::Calc).text(), std::string(kDisplayLength, '9'));
        EXPECT_EQ(viewmatch::Mismatches(running->window()), std::vector<std::string>());

        QAccessibleInterface* hidden = Interface(*running, std::string(control::Hidd1));
        ASSERT_NE(hidden, nullptr);
        const std::string held = form(control::Hidd1).text();
        way.set(hidden, "5");
        QCoreApplication::processEvents();
        EXPECT_EQ(form(control::Hidd1).text(), held);
        EXPECT_EQ(viewmatch::Mismatches(running->window()), std::vector<std::string>());
    }
}

// An enabled naval cell reads the same whether a ship lies under it or water: nothing but its
// coordinate tells one from another.
TEST(Accessibility, AnEnabledCellHidesWhatLiesUnderIt) {
    using namespace krovolisk;
    auto running = Start("krovolisk");
    PlaySteps(*running, kFleetAndWar);
    // A miss and a hit, so that the others are not all alike.
    PlaySteps(*running, NavalSteps({NavalCell(1), NavalCell(5)}));
    std::set<std::vector<QString>> seen;
    int hiddenShips = 0;
    for (int i = 0; i < 100; ++i) {
        QWidget* cell = running->window().widget(control::Abox, i);
        if (!viewmatch::ShowsEnabled(cell))
            continue;
        hiddenShips += running->form()(control::Abox, i).caption() != kWater.caption;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(cell);
        const QString coordinate = QString(QChar('A' + i / 10)) + QString::number(i % 10 + 1);
        EXPECT_EQ(iface->text(QAccessible::Name), coordinate + " empty");
        std::vector<QString> read;
        for (auto t : {QAccessible::Description, QAccessible::Value, QAccessible::Help,
                       QAccessible::Accelerator})
            read.push_back(iface->text(t));
        read.push_back(QString::number(iface->role()));
        read.push_back(iface->actionInterface()->actionNames().join(','));
        read.push_back(cell->toolTip() + cell->whatsThis() + cell->statusTip());
        seen.insert(read);
    }
    EXPECT_EQ(hiddenShips, 17);
    EXPECT_EQ(seen.size(), 1u) << "enabled cells differ in what they tell";
    EXPECT_EQ((*seen.begin())[0], "");
}

// Everything assistive technology reads is true the moment a click returns, before the window
// itself has caught up: the hidden fleet reads as water as soon as war is declared, every cell
// that takes a shot offers its press, a move's mark is in the tree with the status line.
TEST(Accessibility, TheTreeIsTrueTheMomentAClickReturns) {
    using namespace krovolisk;
    auto running = Start("krovolisk");
    auto cell = [&](int i) {
        return Interface(*running, std::string(control::Abox), i);
    };
    PlaySteps(*running, control::Reset);
    const auto shipCells = std::set<int>(std::begin(kShipCells), std::end(kShipCells));
    for (const auto& p : kNavalFleet)
        PlaySteps(*running,
                  NavalSteps({kShips[size_t(p.ship)].optionButton, p.pick, NavalCell(p.cell)}));
    for (int i : shipCells)
        EXPECT_FALSE(cell(i)->text(QAccessible::Name).endsWith(" empty")) << i << " laid";
    ASSERT_TRUE(running->form().click(control::WarButton));
    for (int i = 0; i < 100; ++i) {
        EXPECT_TRUE(cell(i)->text(QAccessible::Name).endsWith(" empty")) << i;
        EXPECT_TRUE(cell(i)->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()))
            << i;
    }
    ASSERT_TRUE(running->form().click(control::Abox, 5));
    EXPECT_EQ(cell(5)->text(QAccessible::Name), "A6 hit");
    EXPECT_FALSE(cell(5)->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));

    auto naughts = Start("zorbalune");
    PlaySteps(*naughts, "CPU Thebutton");
    ASSERT_TRUE(naughts->form().click(zorbalune::Aone.name));
    EXPECT_EQ(Interface(*naughts, zorbalune::Aone.name)->text(QAccessible::Name), "top left X");
    EXPECT_EQ(Interface(*naughts, zorbalune::Btwo.name)->text(QAccessible::Name), "centre O");
    EXPECT_EQ(Interface(*naughts, zorbalune::Display)->text(QAccessible::Name), "X's Turn!");
}

}  // namespace
}  // namespace windows
