// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "krovolisk/game.h"
#include "krovolisk/testing/placements.h"
#include "krovolisk/vocabulary.h"
#include "platform/testing/recording_messages.h"
#include "platform/testing/view_match.h"
#include "platform/view/form_window.h"

namespace krovolisk {
namespace {

using testing::CellsOf;
using testing::PlacementsOf;

// The fleet in both orientations.
constexpr const char* kFleetBoard =
    "P....S...."
    ".U...S...."
    ".....S...C"
    ".....S...C"
    ".....S...C"
    ".........."
    "..DD......"
    ".......E.."
    ".......E.."
    "KKKK......";

// Its cells, ship after ship.
const std::vector<int> kShipCells = CellsOf(kFleetBoard, testing::ShipCodes());

// Fixture that builds a Game and a FormWindow over its form, so tests drive the game only through
// clicks on real widgets. game is declared before window, so it is constructed first and
// game.form() is valid in the initializer. messages is declared after both and only receives
// messages once a test makes it the sink.
class WindowTest : public ::testing::Test {
  protected:
    // By default the form's message boxes go to the window itself.
    // WholeGameByClicksOnTheRealWindow swaps in the recorder instead, while
    // RefusalBoxShowsOverTheWipedField keeps the real box and handles it with a timer.
    WindowTest() : window(std::make_unique<platform::FormWindow>(game.form())) {
        game.form().setMessageSink(window.get());
    }

    // Fails when the widget is missing or disabled, so a click the game would ignore is reported
    // rather than passing silently. A fatal assertion here ends only Click, not the calling test.
    // The tests leave the index at -1 for controls they name without one.
    void Click(std::string_view name, int index = -1) {
        QWidget* w = window->widget(name, index);
        ASSERT_NE(w, nullptr) << name;
        ASSERT_TRUE(w->isEnabled()) << name << " " << index;
        QTest::mouseClick(w, Qt::LeftButton);
    }
    // qobject_cast yields nullptr for a widget that is not a QLabel. The tests call this only on
    // labels: field cells, counters and notification boxes.
    QLabel* Label(std::string_view name, int index = -1) const {
        return qobject_cast<QLabel*>(window->widget(name, index));
    }
    QString Shown(std::string_view name) const { return Label(name)->text(); }
    // What assistive technology calls a cell.
    QString Read(int cell) const {
        // The cell's accessible name, which the tests expect to be its coordinate followed by its
        // reading: "E6 S" for a laid ship, "A2 miss" after a miss.
        return QAccessible::queryAccessibleInterface(Label(control::Abox, cell))
            ->text(QAccessible::Name);
    }
    void ExpectNoLetterOnAnEnabledCell() const {
        // Only enabled cells, those still open to a shot, are checked. Each must show no letter
        // and read as "... empty", so a hidden ship is given away neither to sight nor to a screen
        // reader.
        for (int i = 0; i < 100; ++i) {
            const QLabel* cell = Label(control::Abox, i);
            if (!viewmatch::ShowsEnabled(cell))
                continue;
            EXPECT_EQ(cell->text(), "") << i;
            EXPECT_TRUE(Read(i).endsWith(" empty")) << i << " reads " << Read(i).toStdString();
        }
    }

    Game game;
    std::unique_ptr<platform::FormWindow> window;
    platform::RecordingMessages messages;
};

// Checks that the pictures come from the compiled-in Qt resources and that widgets carry
// accessible names. Cell 99 is row 9 and column 9, so it is named "J10".
TEST_F(WindowTest, PicturesAreCompiledIn) {
    EXPECT_TRUE(QFile::exists(":/krovolisk/background.png"));
    EXPECT_EQ(QPixmap(":/krovolisk/background.png").size(), QSize(158, 153));
    EXPECT_EQ(QPixmap(":/krovolisk/banner.png").size(), QSize(129, 25));
    EXPECT_EQ(window->windowTitle(), "Krovolisk! - Epic Soviet Guessing Game!");
    EXPECT_EQ(window->widget(control::Abox, 99)->accessibleName(), "J10");
    EXPECT_EQ(window->widget(kShips[kKrovolisk].optionButton)->accessibleName(), "Krovolisk");
    EXPECT_EQ(window->widget(control::HelpButton)->accessibleName(), "Help");
}

// A whole game by clicks on the real widgets: lay the fleet, go to war, miss a dozen times,
// then sink everything.
TEST_F(WindowTest, WholeGameByClicksOnTheRealWindow) {
    // The recorder takes the form's messages, so any box would be recorded instead of blocking the
    // test. No box is expected until the clicks at the end.
    game.form().setMessageSink(&messages);
    // Before "Start!" the field is disabled; Reset enables it.
    EXPECT_FALSE(viewmatch::ShowsEnabled(window->widget(control::Abox, 0)));
    Click(control::Reset);
    EXPECT_TRUE(viewmatch::ShowsEnabled(window->widget(control::Abox, 0)));
    EXPECT_EQ(Shown(control::NotificationBox1), "Prepare for krovolisk battle!");

    // For each ship, PlacementsOf gives its option button, its orientation pick and its first
    // cell. Once the cell is clicked the ship is laid, so its option button becomes disabled.
    for (const auto& p : PlacementsOf(kFleetBoard)) {
        const std::string_view option = kShips[size_t(p.ship)].optionButton;
        Click(option);
        EXPECT_TRUE(qobject_cast<QRadioButton*>(window->widget(option))->isChecked());
        Click(p.pick);
        Click(control::Abox, p.cell);
        EXPECT_FALSE(window->widget(option)->isEnabled());
    }
    // Cell 45 is E6, the last cell of the vertical S column at column 6. Cell 93 is J4, inside the
    // KKKK run on row J.
    EXPECT_EQ(Label(control::Abox, 45)->text(), "S") << "a placed ship shows on its locked cell";
    EXPECT_EQ(Label(control::Abox, 93)->text(), "K");
    EXPECT_EQ(Read(45), "E6 S");
    EXPECT_EQ(Shown(control::NotificationBox1), "All ships placed.");
    EXPECT_TRUE(messages.shown.empty());

    // Going to war disables the war button and the orientation picks, and hides the fleet's
    // letters on the now-enabled cells.
    Click(control::WarButton);
    EXPECT_FALSE(window->widget(control::WarButton)->isEnabled());
    EXPECT_FALSE(window->widget(control::VerticalPick)->isEnabled());
    ExpectNoLetterOnAnEnabledCell();

    // Twelve water cells in rows A and B. They skip 0 (P), 5 and 15 (S) and 11 (U).
    const int misses[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 12, 13, 14};
    for (int cell : misses) Click(control::Abox, cell);
    EXPECT_EQ(Shown(control::NotificationBox1), "A Miss!");
    EXPECT_EQ(Label(control::Abox, 1)->text(), QString::fromUtf8("\u2716"));
    EXPECT_EQ(Read(1), "A2 miss");

    // kShipCells runs ship by ship, Supercarrier first (cells 5, 15, 25, 35, 45). So cell 45 sinks
    // it, and its counter reads 0 at that moment.
    for (int cell : kShipCells) {
        EXPECT_NE(Shown(control::NotificationBox1), "Game over!");
        Click(control::Abox, cell);
        ExpectNoLetterOnAnEnabledCell();
        if (cell == 45) {
            EXPECT_EQ(Shown(control::NotificationBox1), "Supercarrier sunk!");
            EXPECT_EQ(Label(control::P1Counter, kSupercarrier)->text(), "0");
        }
    }
    EXPECT_EQ(Label(control::Abox, 45)->text(), QString::fromUtf8("\u2620"));
    EXPECT_EQ(Read(45), "E6 hit");
    // 12 misses plus the fleet's 18 cells (5+4+3+2+2+1+1) make 30 shots, which falls in the 30 to
    // 59 band rated "You did ok.".
    EXPECT_EQ(Shown(control::Turncounter), "30");
    EXPECT_EQ(Shown(control::NotificationBox1), "Game over!");
    EXPECT_EQ(Shown(control::NotificationBox2), "You did ok.");
    // When the game ends, each ship's counter is full again, so the Supercarrier's shows its
    // length.
    EXPECT_EQ(Label(control::P1Counter, kSupercarrier)->text(), "5");
    for (int i = 0; i < 100; ++i)
        EXPECT_FALSE(viewmatch::ShowsEnabled(window->widget(control::Abox, i))) << i;
    EXPECT_EQ(Label(control::Abox, 50)->text(), "") << "unshot water stays blank";
    EXPECT_TRUE(messages.shown.empty());

    // After the game, the banner and the shot counter each raise one box titled "krovolisk", and
    // Label1 raises none, hence exactly two recorded messages.
    Click(control::Picture1);
    Click(control::Turncounter);
    Click(control::Label1);  // says nothing
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0], (platform::ShownMessage{"krovolisk", "You forgot Poland!"}));
    EXPECT_EQ(messages.shown[1],
              (platform::ShownMessage{"krovolisk", "You'd click anything wouldn't you?"}));
}

// The refusal's message box comes up over a field that is already wiped.
TEST_F(WindowTest, RefusalBoxShowsOverTheWipedField) {
    // A horizontal Supercarrier laid from A1 fills cells 0 to 4.
    Click(control::Reset);
    Click(kShips[kSupercarrier].optionButton);
    Click(control::HorizontalPick);
    Click(control::Abox, 0);
    ASSERT_EQ(Label(control::Abox, 4)->text(), "S");

    QString title, text, cellWhileShown;
    bool cellEnabledWhileShown = false;
    // The zero-delay timer fires once an event loop runs, which here is the modal message box's
    // own loop. It therefore reads the box and the field while the box is up, then accepts the box
    // so the click can return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        cellWhileShown = Label(control::Abox, 4)->text();
        cellEnabledWhileShown = viewmatch::ShowsEnabled(Label(control::Abox, 4));
        box->accept();
    });
    Click(kShips[kCruiser].optionButton);
    Click(control::HorizontalPick);
    // Cell 58 is F9. A horizontal Cruiser of 3 cells from column 9 would need columns 9 to 11,
    // past the edge. The refusal wipes the field, leaving cell 4 blank and enabled, before the box
    // shows, and makes the Supercarrier choosable again.
    Click(control::Abox, 58);  // C would run on into row G
    EXPECT_EQ(title, "krovolisk");
    EXPECT_EQ(text, "Good job douche. The game will restart now.");
    EXPECT_EQ(cellWhileShown, "");
    EXPECT_TRUE(cellEnabledWhileShown);
    EXPECT_TRUE(window->widget(kShips[kSupercarrier].optionButton)->isEnabled());
}

}  // namespace
}  // namespace krovolisk
