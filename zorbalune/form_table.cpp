// SPDX-License-Identifier: MIT
#include "zorbalune/form_table.h"

#include <iterator>
#include <string>
#include <string_view>

#include "zorbalune/vocabulary.h"
#include "zorbalune/words.h"

namespace zorbalune {
namespace {

using platform::Align;
using platform::ControlRow;
using platform::FontStyle;
using platform::Kind;
namespace colors = platform::colors;

// The board spells the program's name in greyed letters until the first Start.
constexpr std::string_view kLetters = "ZORBALUNE";
// Cells are 975 twips square on a 1200-twip pitch from (120, 120).
constexpr int kCellSize = 975, kCellPitch = 1200, kBoardEdge = 120;

// Both ends of one win line's `Line` control, in twips: it is drawn from (x1, y1) to (x2, y2).
struct LineEnds {
    int x1, y1, x2, y2;
};

// End points of each win line's `Line` control, in the order of kWinLines.
constexpr LineEnds kLineEnds[] = {
    {600, 120, 600, 3480},  {1800, 120, 1800, 3480}, {3000, 120, 3000, 3480},
    {120, 600, 3480, 600},  {120, 1800, 3480, 1800}, {120, 3000, 3480, 3000},
    {120, 120, 3480, 3480}, {3480, 120, 120, 3480},
};
// Ties the end points to kWinLines one for one, so a win line added without its ends, or ends left
// over, stops the build. The loop below pairs kLineEnds[i] with kWinLines[i].
static_assert(std::size(kLineEnds) == kWinLines.size());

// One hidden palette label. `Mark` copies the colours of one of these labels onto a cell as it is
// taken, and `Paint` copies them onto all nine cells.
struct PaletteRow {
    const char* name;
    int top;
    const char* caption;
    platform::Color fore, back;
};

// The three palettes are stacked 1200 twips apart at left 3720, which is beyond the form's
// 3630-twip width. Game uses Bluebox for X (its marks and its wins), Redbox for O, and Defaultbox
// for a new game or a draw.
constexpr PaletteRow kPalettes[] = {
    {Bluebox, 120, "B", 0x00FF0000, 0x00800000},
    {Redbox, 1320, "R", 0x000000FF, 0x00000080},
    {Defaultbox, 2520, "D", 0x00FFFFFF, 0x00000000},
};

}  // namespace

// The game's form is built from this description: `Game`'s constructor passes it to its `form_`
// and then attaches the click and review handlers to the names given here.
platform::FormTable Form1Table() {
    platform::FormTable form;
    form.caption = "Zorbalune";
    form.messageTitle = "zorbalune";
    form.icon = kIdentity.id;
    form.width = 3630;
    form.height = 4845;
    form.reading = words::Reading;
    form.announce = words::Announcement;
    // Connects the two review ids to their keys in `words`; `Game` registers what each review says
    // under the same ids.
    form.reviewKeys = {{review::Board, std::string(words::kBoardKey)},
                       {review::Turn, std::string(words::kTurnKey)}};
    auto& c = form.controls;

    // Cells are laid out row by row from their index: index 5 gives left 120 + 1200 × 2 = 2520 and
    // top 120 + 1200 × 1 = 1320, with a 225-twip gap between cells. Each cell starts disabled and
    // shows one letter of kLetters (index 5 shows 'L'). The Start click clears the captions and
    // enables the cells.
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
                     .accessibleName = std::string(words::kPlaces[cell.index]),
                     .board = kBoard});
    }
    // The lines start hidden and white. `WinTest` gives a line its player's colour and shows it,
    // and the Start click hides all of them again.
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
    // Holds the count of moves made, as text. `Game` parses it, reads "0" (also set again on a
    // win) as no game in play, and reads "9" as a draw.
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
        // Each palette label is hidden and lies outside the window, so only its colours matter.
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

    // The game writes whose turn it is, the win and the draw into this label; `statusLine` marks
    // it as the form's status text.
    c.push_back({.kind = Kind::Label,
                 .name = Display,
                 .left = 120,
                 .top = 3600,
                 .width = 3375,
                 .height = 375,
                 .caption = N_("Push start to begin."),
                 .font = FontStyle{"@Arial Unicode MS", 12},
                 .foreColor = colors::Black,
                 .transparent = true,
                 .align = Align::Center,
                 .statusLine = true});
    // Underlined text heading the options row; it does nothing when clicked.
    c.push_back({.kind = Kind::Label,
                 .name = Label2,
                 .left = 120,
                 .top = 3960,
                 .width = 855,
                 .height = 255,
                 .caption = N_("Options:"),
                 .font = FontStyle{"MS Sans Serif", 8.25, false, false, true},
                 .transparent = true});
    // Unticked at first. `Game` treats `value() == 1` as ticked, which means the computer plays O.
    // The box carries its own accessible name because the label "CPU" beside it is a separate
    // control.
    c.push_back({.kind = Kind::CheckBox,
                 .name = CPU,
                 .left = 120,
                 .top = 4200,
                 .width = 255,
                 .height = 255,
                 .value = 0,
                 .accessibleName = N_("CPU")});
    c.push_back({.kind = Kind::Label,
                 .name = Label1,
                 .left = 360,
                 .top = 4200,
                 .width = 735,
                 .height = 255,
                 .caption = N_("CPU"),
                 .transparent = true});
    // Starts a game. Its caption becomes "Start Over" once a game is running and "New Game" after
    // a win.
    c.push_back({.kind = Kind::CommandButton,
                 .name = Thebutton,
                 .left = 1200,
                 .top = 4080,
                 .width = 1335,
                 .height = 375,
                 .caption = N_("Start")});
    // Sits over the bottom right of the form, above the hidden `Counter` and `Turns`, which share
    // its top of 4320.
    c.push_back({.kind = Kind::Label,
                 .name = Label3,
                 .left = 2520,
                 .top = 4320,
                 .width = 1095,
                 .height = 495,
                 // TRANSLATORS: two lines of 73 pixels at 96 dpi, beside the CPU box; the spaces
                 // before it keep clear of the box. No longer than the English.
                 .caption = N_("       Note:  CPU is stupid."),
                 .transparent = true});
    // The form is returned by value; nothing keeps a reference to it.
    return form;
}

}  // namespace zorbalune
