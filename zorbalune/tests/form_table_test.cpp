// SPDX-License-Identifier: MIT
#include "zorbalune/form_table.h"

#include <gtest/gtest.h>

#include "zorbalune/game.h"
#include "zorbalune/testing/board.h"

namespace zorbalune {
namespace {

using platform::Align;
using platform::Kind;
namespace colors = platform::colors;

// Checks the window table that Form1Table returns and the form built from it. Each group of
// controls (the nine letter cells, the eight win lines, the palette labels, then the state holders
// and the options row) is compared field by field against a local table of expected rows, with
// SCOPED_TRACE naming the control when a row fails. The last two tests drive a real Game by clicks
// to check what a cell reads aloud and what the review keys say.
TEST(FormTable, WindowIsTitledZorbaluneWithTwentyEightControls) {
    const auto table = Form1Table();
    EXPECT_EQ(table.caption, "Zorbalune");
    EXPECT_EQ(table.messageTitle, "zorbalune");
    EXPECT_EQ(table.width, 3630);
    EXPECT_EQ(table.height, 4845);
    EXPECT_EQ(table.backColor, colors::ButtonFace);
    // The total agrees with the tables below: 9 cells, 8 lines, 3 palette labels and 8 other
    // controls make 28.
    EXPECT_EQ(table.controls.size(), 9u + 8u + 5u + 6u);
}

struct CellRow {
    Cell cell;
    int left, top;
    const char* caption;
    const char* place;
};

TEST(FormTable, CellsAreBlackFramedTahomaLettersLockedUntilStart) {
    // Cells step by 1200 from 120 in both directions (120, 1320, 2520), each 975 wide. The
    // captions, read row by row, spell the name that Board shows as "ZOR/BAL/UNE" in game_test.
    const CellRow rows[] = {
        {Aone, 120, 120, "Z", "top left"},         {Bone, 1320, 120, "O", "top centre"},
        {Cone, 2520, 120, "R", "top right"},       {Atwo, 120, 1320, "B", "middle left"},
        {Btwo, 1320, 1320, "A", "centre"},         {Ctwo, 2520, 1320, "L", "middle right"},
        {Athree, 120, 2520, "U", "bottom left"},   {Bthree, 1320, 2520, "N", "bottom centre"},
        {Cthree, 2520, 2520, "E", "bottom right"},
    };
    platform::Form form(Form1Table());
    for (const auto& r : rows) {
        SCOPED_TRACE(r.cell.name);
        // The form is indexed by the Cell itself here, and by a plain name string in the other
        // tests.
        const auto& p = form(r.cell).properties();
        EXPECT_EQ(p.kind, Kind::Label);
        EXPECT_EQ(p.index, -1);
        EXPECT_EQ(p.left, r.left);
        EXPECT_EQ(p.top, r.top);
        EXPECT_EQ(p.width, 975);
        EXPECT_EQ(p.height, 975);
        EXPECT_EQ(p.caption, r.caption);
        EXPECT_EQ(p.font->family, "Tahoma");
        EXPECT_EQ(p.font->points, 36);
        EXPECT_TRUE(p.font->bold);
        EXPECT_EQ(p.foreColor, colors::Black);
        // Fore and back colour are the same before Start. game_test shows Start turning the fore
        // colour white.
        EXPECT_EQ(p.backColor, colors::Black);
        EXPECT_FALSE(p.transparent);
        EXPECT_TRUE(p.framed);
        EXPECT_EQ(p.align, Align::Center);
        // Cells start disabled, which is why game_test finds that a cell takes no click before
        // Start.
        EXPECT_FALSE(p.enabled);
        EXPECT_TRUE(p.visible);
        EXPECT_EQ(p.accessibleName, r.place);
    }
}

struct LineRow {
    const char* name;
    int x1, y1, x2, y2;
};

TEST(FormTable, WinLinesAreHiddenWhiteAndFivePixelsWide) {
    // Three vertical lines at x 600, 1800 and 3000, three horizontal lines at the same y values,
    // and two diagonals running corner to corner between 120 and 3480.
    const LineRow rows[] = {
        {"LineOne", 600, 120, 600, 3480},     {"LineTwo", 1800, 120, 1800, 3480},
        {"LineThree", 3000, 120, 3000, 3480}, {"LineFour", 120, 600, 3480, 600},
        {"LineFive", 120, 1800, 3480, 1800},  {"LineSix", 120, 3000, 3480, 3000},
        {"LineSeven", 120, 120, 3480, 3480},  {"LineEight", 3480, 120, 120, 3480},
    };
    platform::Form form(Form1Table());
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const auto& p = form(r.name).properties();
        EXPECT_EQ(p.kind, Kind::Line);
        EXPECT_EQ(p.x1, r.x1);
        EXPECT_EQ(p.y1, r.y1);
        EXPECT_EQ(p.x2, r.x2);
        EXPECT_EQ(p.y2, r.y2);
        EXPECT_EQ(p.borderWidth, 5);
        EXPECT_EQ(p.borderColor, colors::White);
        // Hidden in the table. game_test checks through ShownLines that a win shows only the
        // matching line.
        EXPECT_FALSE(p.visible);
    }
}

struct PaletteRow {
    const char* name;
    const char* caption;
    platform::Color fore, back;
};

TEST(FormTable, PaletteLabelsLieOutsideTheWindowAndAreNeverShown) {
    // Cells copy their colours from these labels: game_test compares a played cell's fore and back
    // colour with Bluebox or Redbox, and a fresh cell's with Defaultbox.
    const PaletteRow rows[] = {
        {Bluebox, "B", 0x00FF0000, 0x00800000},
        {Redbox, "R", 0x000000FF, 0x00000080},
        {Defaultbox, "D", 0x00FFFFFF, 0x00000000},
    };
    platform::Form form(Form1Table());
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const auto& p = form(r.name).properties();
        EXPECT_EQ(p.kind, Kind::Label);
        EXPECT_EQ(p.left, 3720);
        // With the window 3630 wide, a left edge of 3720 puts the whole label beyond the right
        // border.
        EXPECT_GE(p.left, form.width()) << "outside the window";
        EXPECT_EQ(p.width, 975);
        EXPECT_EQ(p.height, 975);
        EXPECT_EQ(p.caption, r.caption);
        EXPECT_EQ(p.font->family, "Impact");
        EXPECT_EQ(p.font->points, 36);
        EXPECT_EQ(p.foreColor, r.fore);
        EXPECT_EQ(p.backColor, r.back);
        EXPECT_FALSE(p.visible);
    }
}

struct ControlRow {
    const char* name;
    Kind kind;
    int left, top, width, height;
    const char* caption;
    bool visible;
};

TEST(FormTable, StateHoldersAreHiddenAndTheOptionsRowIsOnShow) {
    // Counter holds the mark whose turn it is and Turns the move count, as game_test reads them.
    // Both are hidden, while the rest form the visible options row under the board.
    const ControlRow rows[] = {
        {Counter, Kind::Label, 2760, 4320, 135, 255, "X", false},
        {Turns, Kind::TextBox, 3000, 4320, 375, 285, "0", false},
        {Display, Kind::Label, 120, 3600, 3375, 375, "Push start to begin.", true},
        {Label2, Kind::Label, 120, 3960, 855, 255, "Options:", true},
        {CPU, Kind::CheckBox, 120, 4200, 255, 255, "", true},
        {Label1, Kind::Label, 360, 4200, 735, 255, "CPU", true},
        {Thebutton, Kind::CommandButton, 1200, 4080, 1335, 375, "Start", true},
        {Label3, Kind::Label, 2520, 4320, 1095, 495, "       Note:  CPU is stupid.", true},
    };
    platform::Form form(Form1Table());
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const auto& p = form(r.name).properties();
        EXPECT_EQ(p.kind, r.kind);
        EXPECT_EQ(p.left, r.left);
        EXPECT_EQ(p.top, r.top);
        EXPECT_EQ(p.width, r.width);
        EXPECT_EQ(p.height, r.height);
        EXPECT_EQ(p.caption, r.caption);
        EXPECT_EQ(p.visible, r.visible);
        EXPECT_TRUE(p.enabled);
    }
    const auto& display = form(Display).properties();
    EXPECT_EQ(display.font->family, "@Arial Unicode MS");
    EXPECT_EQ(display.font->points, 12);
    EXPECT_EQ(display.foreColor, colors::Black);
    EXPECT_TRUE(display.transparent);
    EXPECT_EQ(display.align, Align::Center);
    // The font is reached here through font() on the control, not through properties().font.
    EXPECT_TRUE(form(Label2).font().underline);
    EXPECT_TRUE(form(Label2).properties().transparent);
    EXPECT_TRUE(form(Label1).properties().transparent);
    EXPECT_TRUE(form(Label3).properties().transparent);
    // The CPU box starts unticked. Clicking it toggles the value between 0 and 1 (see CpuBox in
    // game_test).
    EXPECT_EQ(form(CPU).value(), 0);
    EXPECT_EQ(form(CPU).properties().accessibleName, "CPU");
}

// A cell reads its mark or "empty": the letters the board spells before the first Start are
// decoration, and the "O" among them is no mark.
TEST(Read, CellsReadTheirMarkOrEmpty) {
    Game game;
    auto& form = game.form();
    for (const Cell& cell : kCells)
        EXPECT_EQ(form.reading(form(cell)), "empty") << cell.name << " before the first Start";
    // Guards the premise: the centre top cell shows the mark letter as decoration, yet still read
    // "empty" above.
    ASSERT_EQ(form(Bone).caption(), kMarkO);
    form.click(Thebutton);
    EXPECT_EQ(form.reading(form(Aone)), "empty");
    // X takes the centre, then O the top left.
    form.click(Btwo);
    form.click(Aone);
    EXPECT_EQ(form.reading(form(Btwo)), "X");
    EXPECT_EQ(form.reading(form(Aone)), "O");
    EXPECT_EQ(form.reading(form(Cthree)), "empty");
    // Only cells get a reading; any other control gives an empty string.
    EXPECT_EQ(form.reading(form(Thebutton)), "") << "other controls say it themselves";
    // A win and a draw repaint the cells; the marks still read.
    for (const char* move : {"Bone", "Atwo", "Ctwo", "Cone", "Athree", "Bthree", "Cthree"})
        form.click(move);
    // The seven clicks fill the board as OXO/OXX/XOX, which holds no line, so the game ends drawn.
    ASSERT_EQ(form(Display).caption(), "CAT!");
    EXPECT_EQ(form.reading(form(Cthree)), "X");
    EXPECT_EQ(form.reading(form(Aone)), "O");
}

// The review keys tell the board row by row, then whose turn it is, as the window shows it.
TEST(Review, TheBoardRowByRowAndWhoseTurnItIs) {
    Game game;
    auto& form = game.form();
    // Before Start every cell reads "empty" despite its letter, and the Display caption is added
    // at the end.
    EXPECT_EQ(form.review(review::Board, nullptr),
              "top row: empty, empty, empty; middle row: empty, empty, empty; bottom row: "
              "empty, empty, empty. Push start to begin.");
    form.click(Thebutton);
    for (const char* move : {"Aone", "Btwo", "Cthree"}) form.click(move);
    // X at the top left, O at the centre, X at the bottom right. The turn text is taken from the
    // Display caption.
    EXPECT_EQ(form.review(review::Board, nullptr),
              "top row: X, empty, empty; middle row: empty, O, empty; bottom row: empty, empty, "
              "X. O's Turn!");
    EXPECT_EQ(form.review(review::Turn, nullptr), "O's Turn!");
    for (const char* move : {"Atwo", "Athree", "Ctwo"}) form.click(move);
    // O's last click completes the middle row (Atwo, Btwo, Ctwo), so the turn key reports the win.
    EXPECT_EQ(form.review(review::Turn, nullptr), "O Wins!");
}

}  // namespace
}  // namespace zorbalune
