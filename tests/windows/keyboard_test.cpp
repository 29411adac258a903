// SPDX-License-Identifier: MIT
// Whole games played with the keyboard alone, as a person who cannot use a mouse plays them:
// Tab and Shift+Tab from control to control, the arrow keys across a board, Space to press.
// After every key the focus is on a control that shows it has it.
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/testing/view_match.h"
#include "platform/view/qt_look.h"
#include "tests/windows/windows.h"

namespace windows {
namespace {

class Keyboard {
  public:
    explicit Keyboard(AnyRunning& running) : running_(running), window_(running.window()) {
        window_.show();
        window_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    QWidget* widget(std::string_view name, int index = -1) { return window_.widget(name, index); }
    QWidget* focus() const { return QApplication::focusWidget(); }
    int keys() const { return keys_; }

    // One key, as the keyboard sends it to the window; then the focus must be visibly marked.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window_.windowHandle(), key, modifiers);
        ++keys_;
        expectFocusMarked();
    }

    // Moves the focus to `target`: with the arrow keys between board cells, otherwise with Tab
    // or Shift+Tab, whichever gets there in fewer presses.
    void moveTo(QWidget* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->isEnabled());
        for (int step = 0; step < 40 && focus() != target && isCell(focus()) && isCell(target);
             ++step) {
            const QPoint d = target->geometry().center() - focus()->geometry().center();
            QWidget* before = focus();
            if (std::abs(d.y()) > focus()->height() / 2)
                press(d.y() > 0 ? Qt::Key_Down : Qt::Key_Up);
            else
                press(d.x() > 0 ? Qt::Key_Right : Qt::Key_Left);
            if (focus() == before)
                break;
        }
        const int forward = chainDistance(target, true);
        const int backward = chainDistance(target, false);
        ASSERT_TRUE(forward >= 0 && backward >= 0) << "not in the focus chain";
        const bool ahead = forward <= backward;
        for (int n = 0; n < (ahead ? forward : backward); ++n)
            press(Qt::Key_Tab, ahead ? Qt::NoModifier : Qt::ShiftModifier);
        ASSERT_EQ(focus(), target) << target->objectName().toStdString();
    }

    // Moves to a control and presses Space on it.
    void pressOn(QWidget* target) {
        moveTo(target);
        press(Qt::Key_Space);
    }

  private:
    // Board cells: labels that answer clicks, between which the arrow keys move.
    static bool isCell(const QWidget* w) {
        return qobject_cast<const QLabel*>(w) != nullptr && w->focusPolicy() != Qt::NoFocus;
    }

    static bool takesTab(const QWidget* w) {
        return w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus);
    }

    // Presses of Tab (or Shift+Tab) from the focus to `target`; -1 if it is never reached.
    int chainDistance(QWidget* target, bool forward) const {
        int n = 0;
        QWidget* w = focus();
        for (int guard = 0; guard < 1000 && w != target; ++guard) {
            w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
            if (takesTab(w) && window_.isAncestorOf(w))
                ++n;
            if (w == focus())
                return -1;
        }
        return w == target ? n : -1;
    }

    // The focused control's picture differs from its picture without the focus in a mark that
    // stands out at 3:1.
    void expectFocusMarked() {
        QWidget* marked = focus();
        ASSERT_NE(marked, nullptr) << "after key " << keys_;
        ASSERT_TRUE(window_.isAncestorOf(marked));
        ASSERT_TRUE(marked->isEnabled() && marked->isVisible());
        const QImage with = Picture(marked);
        marked->clearFocus();
        const QImage without = Picture(marked);
        marked->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(focus(), marked);
        int standing = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                standing +=
                    platform::Contrast(QColor(with.pixel(x, y)), QColor(without.pixel(x, y))) >= 3;
        EXPECT_GE(standing, 8) << marked->objectName().toStdString() << " after key " << keys_;
    }

    AnyRunning& running_;
    platform::FormWindow& window_;
    int keys_ = 0;
};

TEST(KeyboardOnly, AWholeNavalGame) {
    using namespace krovolisk;
    auto running = Start("krovolisk");
    Keyboard keyboard(*running);
    keyboard.pressOn(keyboard.widget(control::Reset));
    for (const auto& placement : kNavalFleet) {
        const std::string_view option = kShips[size_t(placement.ship)].optionButton;
        SCOPED_TRACE(option);
        keyboard.pressOn(keyboard.widget(option));
        keyboard.pressOn(keyboard.widget(placement.pick));
        keyboard.pressOn(keyboard.widget(control::Abox, placement.cell));
        EXPECT_FALSE(keyboard.widget(option)->isEnabled()) << "laid";
    }
    EXPECT_EQ(running->form()(control::NotificationBox1).caption(), "All ships placed.");
    keyboard.pressOn(keyboard.widget(control::WarButton));
    EXPECT_EQ(running->form()(control::NotificationBox1).caption(),
              "Go get someone else to guess.");

    for (int cell : {1, 2, 3, 4, 6, 7, 8, 9, 10, 12, 13, 14})
        keyboard.pressOn(keyboard.widget(control::Abox, cell));
    for (int cell : kShipCells) keyboard.pressOn(keyboard.widget(control::Abox, cell));
    EXPECT_EQ(running->form()(control::NotificationBox1).caption(), "Game over!");
    EXPECT_EQ(running->form()(control::Turncounter).caption(), "30");
    EXPECT_TRUE(running->messages.shown.empty());
    RecordProperty("keys", keyboard.keys());
}

TEST(KeyboardOnly, WholeGamesOfThreeInARow) {
    auto running = Start("zorbalune");
    Keyboard keyboard(*running);
    keyboard.pressOn(keyboard.widget(zorbalune::Thebutton));
    using zorbalune::Aone, zorbalune::Atwo, zorbalune::Bone, zorbalune::Btwo, zorbalune::Cone;
    for (const zorbalune::Cell& cell : {Aone, Atwo, Bone, Btwo, Cone})
        keyboard.pressOn(keyboard.widget(cell.name));
    EXPECT_EQ(running->form()(zorbalune::Display).caption(), "X Wins!");

    // Against the computer, taking the first free cell in reading order until the game ends.
    keyboard.pressOn(keyboard.widget(zorbalune::Thebutton));
    keyboard.pressOn(keyboard.widget(zorbalune::CPU));
    EXPECT_EQ(running->form()(zorbalune::CPU).value(), 1);
    auto over = [&] {
        const std::string shown = running->form()(zorbalune::Display).caption();
        return shown == "X Wins!" || shown == "O Wins!" || shown == "CAT!";
    };
    for (int move = 0; move < 5 && !over(); ++move) {
        for (const zorbalune::Cell& cell : zorbalune::kCells) {
            if (viewmatch::ShowsEnabled(keyboard.widget(cell.name))) {
                keyboard.pressOn(keyboard.widget(cell.name));
                break;
            }
        }
    }
    EXPECT_TRUE(over()) << running->form()(zorbalune::Display).caption();
    EXPECT_TRUE(running->messages.shown.empty());
}

struct Edge {
    const char* program;
    std::string_view cell;
    int index;
    Qt::Key key;
};

// The arrow keys stay on the board at every edge (right of the naval field lies the fleet
// panel, which answers clicks too); Tab still leaves it.
TEST(KeyboardOnly, TheArrowsStayOnTheBoardAtEveryEdge) {
    using krovolisk::control::Abox;
    const Edge edges[] = {
        {"krovolisk", Abox, 9, Qt::Key_Right},
        {"krovolisk", Abox, 99, Qt::Key_Right},
        {"krovolisk", Abox, 0, Qt::Key_Left},
        {"krovolisk", Abox, 0, Qt::Key_Up},
        {"krovolisk", Abox, 95, Qt::Key_Down},
        {"zorbalune", zorbalune::Cone.name, -1, Qt::Key_Right},
        {"zorbalune", zorbalune::Aone.name, -1, Qt::Key_Up},
        {"zorbalune", zorbalune::Bthree.name, -1, Qt::Key_Down},
        {"zorbalune", zorbalune::Atwo.name, -1, Qt::Key_Left},
    };
    for (const Edge& edge : edges) {
        SCOPED_TRACE(std::string(edge.program) + " " + std::string(edge.cell) + " " +
                     std::to_string(edge.index));
        auto running = Start(edge.program);
        Keyboard keyboard(*running);
        QWidget* cell = keyboard.widget(edge.cell, edge.index);
        cell->setFocus(Qt::TabFocusReason);
        keyboard.press(edge.key);
        EXPECT_EQ(keyboard.focus(), cell);
        keyboard.press(Qt::Key_Tab);
        EXPECT_NE(keyboard.focus(), cell) << "Tab leaves";
    }
}

}  // namespace
}  // namespace windows
