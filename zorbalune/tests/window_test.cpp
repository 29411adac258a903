// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

#include "platform/testing/recording_messages.h"
#include "platform/testing/view_match.h"
#include "platform/view/form_window.h"
#include "platform/view/picture.h"
#include "zorbalune/game.h"
#include "zorbalune/testing/board.h"

namespace zorbalune {
namespace {

using namespace zorbalune::testing;

// Builds a Game with a real FormWindow on its form, shows it and records its messages. game is
// declared first because window is built from game.form().
struct Window {
    Window() {
        window.show();
        game.form().setMessageSink(&messages);
    }

    QWidget* widget(std::string_view name) { return window.widget(name); }
    // Labels and any button kind give their text; any other widget gives an empty string.
    QString text(std::string_view name) {
        if (auto* label = qobject_cast<QLabel*>(widget(name)))
            return label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget(name)))
            return button->text();
        return {};
    }
    // A real left mouse click on the widget, through Qt's event path rather than the form.
    void click(std::string_view name) { QTest::mouseClick(widget(name), Qt::LeftButton); }
    // Clicks the cells named by the digits 1 to 9 (reading order).
    void play(std::string_view moves) {
        for (char move : moves) click(kCells[size_t(move - '1')]);
    }
    // What the cells show, in the form "XO./..."
    std::string board() {
        // BoardFrom builds the board text from each cell widget's text.
        return BoardFrom([this](const Cell& cell) { return text(cell).toStdString(); });
    }

    Game game;
    platform::FormWindow window{game.form()};
    platform::RecordingMessages messages;
};

TEST(Window, PlaysTwoPlayersToAWinByClickingTheWidgets) {
    Window w;
    // Before the first Start the cells show these letters and look disabled.
    EXPECT_EQ(w.board(), "ZOR/BAL/UNE");
    EXPECT_FALSE(viewmatch::ShowsEnabled(w.widget(Aone)));
    EXPECT_EQ(w.text(Label3), "       Note:  CPU is stupid.");

    w.click(Thebutton);
    EXPECT_EQ(w.board(), ".../.../...");
    EXPECT_EQ(w.text(Thebutton), "Start Over");
    EXPECT_EQ(w.text(Display), "X's Turn!");

    w.play("1425");
    EXPECT_EQ(w.board(), "XX./OO./...");
    EXPECT_EQ(w.text(Display), "X's Turn!");
    EXPECT_FALSE(viewmatch::ShowsEnabled(w.widget(Aone)));
    EXPECT_FALSE(w.widget(CPU)->isEnabled());
    // Until the game ends, LineFour stays hidden and the CPU box stays locked.
    EXPECT_FALSE(w.widget("LineFour")->isVisible());

    w.play("3");
    EXPECT_EQ(w.board(), "XXX/OO./...");
    EXPECT_EQ(w.text(Display), "X Wins!");
    EXPECT_EQ(w.text(Thebutton), "New Game");
    // The win shows LineFour but not LineOne, disables every cell and hides Counter, Turns and
    // Bluebox.
    EXPECT_TRUE(w.widget("LineFour")->isVisible());
    EXPECT_FALSE(w.widget("LineOne")->isVisible());
    for (const Cell& cell : kCells)
        EXPECT_FALSE(viewmatch::ShowsEnabled(w.widget(cell))) << cell.name;
    EXPECT_FALSE(w.widget(Counter)->isVisible());
    EXPECT_FALSE(w.widget(Turns)->isVisible());
    EXPECT_FALSE(w.widget(Bluebox)->isVisible());
    EXPECT_TRUE(w.messages.shown.empty());

    w.click(Thebutton);
    EXPECT_FALSE(w.widget("LineFour")->isVisible());
    EXPECT_EQ(w.board(), ".../.../...");
    EXPECT_TRUE(w.widget(CPU)->isEnabled());
}

TEST(Window, TickedCpuBoxAnswersInTheCentreAndLocks) {
    Window w;
    auto* box = qobject_cast<QCheckBox*>(w.widget(CPU));
    ASSERT_NE(box, nullptr);
    // Ticking the box before Start, then playing the top-left cell, brings O into the centre. The
    // box stays ticked and locked.
    w.click(CPU);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(w.game.form()(CPU).value(), 1);
    w.click(Thebutton);
    w.play("1");
    EXPECT_EQ(w.board(), "X../.O./...");
    EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(box->isChecked());
    w.click(CPU);
    EXPECT_EQ(w.game.form()(CPU).value(), 1) << "a locked box does not toggle";
}

TEST(Window, WinLineAndBoardShowInTheirColours) {
    Window w;
    w.click(Thebutton);
    w.play("14253");
    const QImage image = platform::Picture(w.window);
    // Positions are given in twips and turned into pixels by the window, so the checks do not
    // depend on the screen's scale.
    auto at = [&](int twipsX, int twipsY) {
        return image.pixelColor(w.window.toPixels(twipsX), w.window.toPixels(twipsY));
    };
    EXPECT_EQ(at(1800, 600), QColor(255, 0, 0)) << "X's line is red";
    // Bottom left corners of cells, clear of the marks.
    EXPECT_EQ(at(1320 + 60, 1320 + 900), QColor(0, 0, 128)) << "cells in X's dark blue";
    EXPECT_EQ(at(120 + 60, 2520 + 900), QColor(0, 0, 128));
}

TEST(Window, DrawShowsTheMarksWhiteOnBlack) {
    Window w;
    w.click(Thebutton);
    w.play("123547698");
    EXPECT_EQ(w.board(), "XOX/XOX/OXO");
    EXPECT_EQ(w.text(Display), "CAT!");
    EXPECT_EQ(w.text(Thebutton), "Start Over");
    const QImage image = platform::Picture(w.window);
    // After a draw the cell's corner is black.
    EXPECT_EQ(image.pixelColor(w.window.toPixels(1320 + 60), w.window.toPixels(1320 + 900)),
              QColor(0, 0, 0));
}

std::string AccessibleName(QWidget* widget) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
    return a ? a->text(QAccessible::Name).toStdString() : std::string("<none>");
}

std::string AccessibleDescription(QWidget* widget) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
    return a ? a->text(QAccessible::Description).toStdString() : std::string("<none>");
}

struct Place {
    Cell cell;
    const char* name;
};

// A cell is called by its place and what it holds, where a review of the window reads both: no
// decorative letter before the first Start, no "unavailable" after a mark.
TEST(Accessibility, CellsAreNamedByPlaceAndWhatTheyHold) {
    const Place places[] = {
        {Aone, "top left"},      {Bone, "top centre"},      {Cone, "top right"},
        {Atwo, "middle left"},   {Btwo, "centre"},          {Ctwo, "middle right"},
        {Athree, "bottom left"}, {Bthree, "bottom centre"}, {Cthree, "bottom right"},
    };
    Window w;
    // Before Start, each cell's accessible name is its place followed by "empty", and its
    // description is empty.
    for (const auto& p : places) {
        QWidget* cell = w.widget(p.cell);
        EXPECT_EQ(AccessibleName(cell), std::string(p.name) + " empty");
        EXPECT_EQ(AccessibleDescription(cell), "");
    }
    EXPECT_EQ(AccessibleName(w.widget(CPU)), "CPU");

    w.click(Thebutton);
    // After "51", X holds the centre and O the top-left cell, and an untouched cell still reads
    // "empty".
    w.play("51");
    EXPECT_EQ(AccessibleName(w.widget(Btwo)), "centre X");
    EXPECT_EQ(AccessibleName(w.widget(Aone)), "top left O");
    EXPECT_EQ(AccessibleName(w.widget(Cthree)), "bottom right empty");
    EXPECT_EQ(AccessibleName(w.widget(Thebutton)), "Start Over");
}

}  // namespace
}  // namespace zorbalune
