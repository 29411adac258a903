// SPDX-License-Identifier: MIT
#include "zorbalune/form_table.h"

#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "platform/model/displayed_text.h"
#include "zorbalune/vocabulary.h"

namespace zorbalune {
namespace {

using platform::Align;
using platform::ControlRow;
using platform::FontStyle;
using platform::Kind;
namespace colors = platform::colors;

// The board spells the program's name in greyed letters until the first Start.
constexpr std::string_view kLetters = "ZORBALUNE";
// How assistive technology names each cell, in reading order.
constexpr const char* kPlaces[] = {"top left",    "top centre",    "top right",
                                   "middle left", "centre",        "middle right",
                                   "bottom left", "bottom centre", "bottom right"};
// Cells are 975 twips square on a 1200-twip pitch from (120, 120).
constexpr int kCellSize = 975, kCellPitch = 1200, kBoardEdge = 120;

struct LineEnds {
    int x1, y1, x2, y2;
};

// End points of each win line's `Line` control, in the order of kWinLines.
constexpr LineEnds kLineEnds[] = {
    {600, 120, 600, 3480},  {1800, 120, 1800, 3480}, {3000, 120, 3000, 3480},
    {120, 600, 3480, 600},  {120, 1800, 3480, 1800}, {120, 3000, 3480, 3000},
    {120, 120, 3480, 3480}, {3480, 120, 120, 3480},
};
static_assert(std::size(kLineEnds) == kWinLines.size());

struct PaletteRow {
    const char* name;
    int top;
    const char* caption;
    platform::Color fore, back;
};

constexpr PaletteRow kPalettes[] = {
    {Bluebox, 120, "B", 0x00FF0000, 0x00800000},
    {Redbox, 1320, "R", 0x000000FF, 0x00000080},
    {Defaultbox, 2520, "D", 0x00FFFFFF, 0x00000000},
};

// What a cell holds: a mark, or nothing. The letters the board spells before the first Start
// are decoration, drawn in the cells' background colour (greyed only because the cells take no
// click yet); a mark always stands out from its cell.
std::string Read(const platform::Control& control) {
    if (!CellNamed(control.name()))
        return {};
    const std::string& caption = control.caption();
    const bool mark = caption == kMarkX || caption == kMarkO;
    return mark && control.foreColor() != control.backColor() ? caption : "empty";
}

// The computer's move, which happens on a cell other than the one pressed: "O takes the centre".
std::string Announce(const platform::Form& form, const platform::Control& clicked,
                     std::span<const int> changed) {
    // Where O begins, Start and a tick of "CPU" may have the computer open the game: its mark is
    // then the board's one move, wherever the last game had a mark.
    if (clicked.name() == Thebutton || clicked.name() == CPU) {
        if (form(Turns).text() != "1")
            return {};
        for (const Cell& cell : kCells)
            if (form(cell).caption() == kMarkO)
                return std::string(kMarkO) + " takes the " + kPlaces[cell.index];
        return {};
    }
    for (int id : changed) {
        const platform::Control& control = form.controls()[size_t(id)];
        const auto cell = CellNamed(control.name());
        if (cell && &control != &clicked && !control.enabled() && !control.caption().empty())
            return control.caption() + " takes the " + kPlaces[cell->index];
    }
    return {};
}

}  // namespace

platform::FormTable Form1Table() {
    platform::FormTable form;
    form.caption = "Zorbalune";
    form.messageTitle = "zorbalune";
    form.icon = kIdentity.id;
    form.width = 3630;
    form.height = 4845;
    form.reading = Read;
    form.announce = Announce;
    form.reviewKeys = {{review::Board, "the board row by row, then whose turn it is"},
                       {review::Turn, "whose turn it is"}};
    auto& c = form.controls;

    for (const Cell& cell : kCells) {
        c.push_back({.kind = Kind::Label,
                     .name = cell.name,
                     .left = kBoardEdge + kCellPitch * (cell.index % 3),
                     .top = kBoardEdge + kCellPitch * (cell.index / 3),
                     .width = kCellSize,
                     .height = kCellSize,
                     .caption = std::string(1, kLetters[size_t(cell.index)]),
                     .font = FontStyle{"Tahoma", 36, true},
                     .foreColor = colors::Black,
                     .backColor = colors::Black,
                     .framed = true,
                     .align = Align::Center,
                     .enabled = false,
                     .accessibleName = kPlaces[cell.index],
                     .board = kBoard});
    }
    for (size_t i = 0; i < kWinLines.size(); ++i) {
        const LineEnds& ends = kLineEnds[i];
        c.push_back({.kind = Kind::Line,
                     .name = kWinLines[i].line,
                     .x1 = ends.x1,
                     .y1 = ends.y1,
                     .x2 = ends.x2,
                     .y2 = ends.y2,
                     .visible = false,
                     .borderColor = colors::White,
                     .borderWidth = 5});
    }

    // State holders: the player to move and the number of moves made.
    c.push_back({.kind = Kind::Label,
                 .name = Counter,
                 .left = 2760,
                 .top = 4320,
                 .width = 135,
                 .height = 255,
                 .caption = kMarkX,
                 .visible = false});
    c.push_back({.kind = Kind::TextBox,
                 .name = Turns,
                 .left = 3000,
                 .top = 4320,
                 .width = 375,
                 .height = 285,
                 .caption = "0",
                 .foreColor = colors::WindowText,
                 .backColor = colors::WindowBackground,
                 .visible = false});

    // Colour palettes copied onto the cells; they lie outside the window and are never shown.
    for (const auto& palette : kPalettes) {
        c.push_back({.kind = Kind::Label,
                     .name = palette.name,
                     .left = 3720,
                     .top = palette.top,
                     .width = 975,
                     .height = 975,
                     .caption = palette.caption,
                     .font = FontStyle{"Impact", 36},
                     .foreColor = palette.fore,
                     .backColor = palette.back,
                     .visible = false});
    }

    c.push_back({.kind = Kind::Label,
                 .name = Display,
                 .left = 120,
                 .top = 3600,
                 .width = 3375,
                 .height = 375,
                 .caption = "Push start to begin.",
                 .font = FontStyle{"@Arial Unicode MS", 12},
                 .foreColor = colors::Black,
                 .transparent = true,
                 .align = Align::Center,
                 .statusLine = true});
    c.push_back({.kind = Kind::Label,
                 .name = Label2,
                 .left = 120,
                 .top = 3960,
                 .width = 855,
                 .height = 255,
                 .caption = "Options:",
                 .font = FontStyle{"MS Sans Serif", 8.25, false, false, true},
                 .transparent = true});
    c.push_back({.kind = Kind::CheckBox,
                 .name = CPU,
                 .left = 120,
                 .top = 4200,
                 .width = 255,
                 .height = 255,
                 .value = 0,
                 .accessibleName = "CPU"});
    c.push_back({.kind = Kind::Label,
                 .name = Label1,
                 .left = 360,
                 .top = 4200,
                 .width = 735,
                 .height = 255,
                 .caption = "CPU",
                 .transparent = true});
    c.push_back({.kind = Kind::CommandButton,
                 .name = Thebutton,
                 .left = 1200,
                 .top = 4080,
                 .width = 1335,
                 .height = 375,
                 .caption = "Start"});
    c.push_back({.kind = Kind::Label,
                 .name = Label3,
                 .left = 2520,
                 .top = 4320,
                 .width = 1095,
                 .height = 495,
                 .caption = "       Note:  CPU is stupid.",
                 .transparent = true});
    return form;
}

std::string BoardInWords(const platform::Form& form) {
    static constexpr const char* kRows[] = {"top row", "middle row", "bottom row"};
    std::string words;
    for (int row = 0; row < 3; ++row) {
        words += std::string(row == 0 ? "" : "; ") + kRows[row] + ":";
        for (int column = 0; column < 3; ++column)
            words += std::string(column == 0 ? " " : ", ") +
                     form.reading(form(kCells[size_t(3 * row + column)]));
    }
    return words + ". " + TurnInWords(form);
}

std::string TurnInWords(const platform::Form& form) {
    return form(Display).caption();
}

}  // namespace zorbalune
