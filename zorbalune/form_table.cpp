// SPDX-License-Identifier: MIT
#include "zorbalune/form_table.h"

#include <string_view>

#include "model/displayed_text.h"

namespace zorbalune {
namespace {

using platform::Align;
using platform::ControlRow;
using platform::FontStyle;
using platform::Kind;
namespace colors = platform::colors;

struct CellRow {
    const char* name;
    int left, top;
    const char* letter;  // greyed until the first Start
    const char* place;
};

constexpr CellRow kCells[] = {
    {"Aone", 120, 120, "Z", "top left"},         {"Bone", 1320, 120, "O", "top centre"},
    {"Cone", 2520, 120, "R", "top right"},       {"Atwo", 120, 1320, "B", "middle left"},
    {"Btwo", 1320, 1320, "A", "centre"},         {"Ctwo", 2520, 1320, "L", "middle right"},
    {"Athree", 120, 2520, "U", "bottom left"},   {"Bthree", 1320, 2520, "N", "bottom centre"},
    {"Cthree", 2520, 2520, "E", "bottom right"},
};

struct LineRow {
    const char* name;
    int x1, y1, x2, y2;
};

constexpr LineRow kLines[] = {
    {"LineOne", 600, 120, 600, 3480},     {"LineTwo", 1800, 120, 1800, 3480},
    {"LineThree", 3000, 120, 3000, 3480}, {"LineFour", 120, 600, 3480, 600},
    {"LineFive", 120, 1800, 3480, 1800},  {"LineSix", 120, 3000, 3480, 3000},
    {"LineSeven", 120, 120, 3480, 3480},  {"LineEight", 3480, 120, 120, 3480},
};

struct PaletteRow {
    const char* name;
    int top;
    const char* caption;
    platform::Color fore, back;
};

constexpr PaletteRow kPalettes[] = {
    {"Bluebox", 120, "B", 0x00FF0000, 0x00800000},
    {"Redbox", 1320, "R", 0x000000FF, 0x00000080},
    {"Defaultbox", 2520, "D", 0x00FFFFFF, 0x00000000},
};

bool IsCell(std::string_view name) {
    for (const auto& cell : kCells) {
        if (name == cell.name)
            return true;
    }
    return false;
}

// What a sighted player reads on a cell: the greyed letter before the first Start, then the
// mark or nothing.
std::string Describe(const platform::Control& control) {
    if (!IsCell(control.name()))
        return {};
    std::string shown = platform::DisplayedText(control);
    return shown.empty() ? "empty" : shown;
}

}  // namespace

platform::FormTable Form1Table() {
    platform::FormTable form;
    form.caption = "Zorbalune";
    form.messageTitle = "zorbalune";
    form.icon = "org.krovolisk.Zorbalune";
    form.width = 3630;
    form.height = 4845;
    form.describe = Describe;
    auto& c = form.controls;

    for (const auto& cell : kCells) {
        c.push_back({.kind = Kind::Label,
                     .name = cell.name,
                     .left = cell.left,
                     .top = cell.top,
                     .width = 975,
                     .height = 975,
                     .caption = cell.letter,
                     .font = FontStyle{"Tahoma", 36, true},
                     .foreColor = colors::Black,
                     .backColor = colors::Black,
                     .framed = true,
                     .align = Align::Center,
                     .enabled = false,
                     .accessibleName = cell.place});
    }
    for (const auto& line : kLines) {
        c.push_back({.kind = Kind::Line,
                     .name = line.name,
                     .x1 = line.x1,
                     .y1 = line.y1,
                     .x2 = line.x2,
                     .y2 = line.y2,
                     .visible = false,
                     .borderColor = colors::White,
                     .borderWidth = 5});
    }

    // State holders: the player to move and the number of moves made.
    c.push_back({.kind = Kind::Label,
                 .name = "Counter",
                 .left = 2760,
                 .top = 4320,
                 .width = 135,
                 .height = 255,
                 .caption = "X",
                 .visible = false});
    c.push_back({.kind = Kind::TextBox,
                 .name = "Turns",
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
                 .name = "Display",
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
                 .name = "Label2",
                 .left = 120,
                 .top = 3960,
                 .width = 855,
                 .height = 255,
                 .caption = "Options:",
                 .font = FontStyle{"MS Sans Serif", 8.25, false, false, true},
                 .transparent = true});
    c.push_back({.kind = Kind::CheckBox,
                 .name = "CPU",
                 .left = 120,
                 .top = 4200,
                 .width = 255,
                 .height = 255,
                 .value = 0,
                 .accessibleName = "CPU"});
    c.push_back({.kind = Kind::Label,
                 .name = "Label1",
                 .left = 360,
                 .top = 4200,
                 .width = 735,
                 .height = 255,
                 .caption = "CPU",
                 .transparent = true});
    c.push_back({.kind = Kind::CommandButton,
                 .name = "Thebutton",
                 .left = 1200,
                 .top = 4080,
                 .width = 1335,
                 .height = 375,
                 .caption = "Start"});
    c.push_back({.kind = Kind::Label,
                 .name = "Label3",
                 .left = 2520,
                 .top = 4320,
                 .width = 1095,
                 .height = 495,
                 .caption = "       Note:  CPU is stupid.",
                 .transparent = true});
    return form;
}

}  // namespace zorbalune
