// SPDX-License-Identifier: MIT
#include "zorbalune/words.h"

#include "platform/model/words.h"
#include "platform/services/numbers.h"

namespace zorbalune::words {

using platform::FillIn;
using platform::IntegerToText;
using platform::words::kListSeparator;

namespace {

// Turns the game window's state into the words a screen reader and the help show: what each cell
// holds, the computer's move, an undo, the board row by row, whose turn it is, the keys-and-rules
// document and the records table. Each sentence is a template with named places that FillIn fills.
// The templates are marked with N_, and Tr is applied to the separators, the cell readings and the
// status line as they are joined. Cell places always come from kPlaces, indexed by the cell's
// reading-order index.
constexpr std::string_view kEmpty = N_("empty");
constexpr std::string_view kTakes = N_("{mark} takes the {place}");
constexpr std::string_view kTakenBack = N_("Taken back: {marks}.");
constexpr std::string_view kMarkAt = N_("{mark} at the {place}");
// The board row by row, then whose turn it is.
constexpr std::string_view kRows[] = {N_("top row"), N_("middle row"), N_("bottom row")};
constexpr std::string_view kRow = N_("{row}: {cells}");
constexpr std::string_view kRowSeparator = N_("; ");
constexpr std::string_view kBoard = N_("{rows}. {turn}");

}  // namespace

// What a cell holds: a mark, or nothing. The letters the board spells before the first Start
// are decoration, drawn in the cells' background colour (greyed only because the cells take no
// click yet); a mark always stands out from its cell.
std::string Reading(const platform::Control& control) {
    // Only the nine cells have a reading; any other control gives an empty string.
    if (!CellNamed(control.name()))
        return {};
    const std::string& caption = control.caption();
    const bool mark = caption == kMarkX || caption == kMarkO;
    // A mark counts only when its text colour differs from the cell's background. So an "X" drawn
    // in the background colour, as the decoration before the first Start is, reads as "empty".
    return mark && control.foreColor() != control.backColor() ? caption : std::string(kEmpty);
}

std::string Takes(char mark, const Cell& cell) {
    // The one-character view points at the parameter `mark` and is used only within this call.
    // Btwo has index 4, so the place is "centre" and the result is "O takes the centre".
    return FillIn(kTakes, {{"mark", std::string_view(&mark, 1)}, {"place", kPlaces[cell.index]}});
}

// The computer's move, which happens on a cell other than the one pressed: "O takes the centre".
std::string Announcement(const platform::Form& form, const platform::Control& clicked,
                         std::span<const int> changed) {
    // Where O begins, Start and a tick of "CPU" may have the computer open the game: its mark is
    // then the board's one move, wherever the last game had a mark.
    if (clicked.name() == Thebutton || clicked.name() == CPU) {
        // Only when Turns reads "1" can the computer have opened the game. Any other count means
        // nothing is announced for Start or a tick of CPU.
        if (form(Turns).text() != "1")
            return {};
        // The first cell in reading order whose caption is O is taken as that opening move.
        for (const Cell& cell : kCells)
            if (form(cell).caption() == kMarkO)
                return Takes('O', cell);
        return {};
    }
    // `changed` holds indices into form.controls(). The first one that qualifies is the announced
    // move, so at most one move is ever reported.
    for (int id : changed) {
        const platform::Control& control = form.controls()[size_t(id)];
        const auto cell = CellNamed(control.name());
        // Comparing addresses leaves out the pressed cell, which changed too. The computer's cell
        // must also take no clicks and have a caption.
        if (cell && &control != &clicked && !control.enabled() && !control.caption().empty())
            return FillIn(kTakes, {{"mark", control.caption()}, {"place", kPlaces[cell->index]}});
    }
    return {};
}

std::string TakenBack(const std::vector<std::pair<Cell, char>>& marks) {
    std::string list;
    for (const auto& [cell, mark] : marks) {
        // The separator goes only between entries; an empty vector leaves the list empty.
        if (!list.empty())
            list += platform::Tr(kListSeparator);
        list +=
            FillIn(kMarkAt, {{"mark", std::string_view(&mark, 1)}, {"place", kPlaces[cell.index]}});
    }
    return FillIn(kTakenBack, {{"marks", list}});
}

std::string BoardInWords(const platform::Form& form) {
    std::string rows;
    // Row-major walk: cell index 3 * row + column. For example, row 1, column 2 gives 5, which is
    // Ctwo, the middle right.
    for (int row = 0; row < 3; ++row) {
        std::string cells;
        for (int column = 0; column < 3; ++column) {
            if (!cells.empty())
                cells += platform::Tr(kListSeparator);
            // Each cell's reading passes through Tr before it is joined, so "empty" comes out in
            // the user's language.
            cells += platform::Tr(form.reading(form(kCells[size_t(3 * row + column)])));
        }
        if (!rows.empty())
            rows += platform::Tr(kRowSeparator);
        // The row name, for example "middle row", heads its three readings, for example "middle
        // row: X, empty, O".
        rows += FillIn(kRow, {{"row", kRows[row]}, {"cells", cells}});
    }
    // The turn sentence is the same text that TurnInWords gives the Turn review key.
    return FillIn(kBoard, {{"rows", rows}, {"turn", TurnInWords(form)}});
}

std::string TurnInWords(const platform::Form& form) {
    // The status line's caption is passed through Tr as it stands.
    return std::string(platform::Tr(form(Display).caption()));
}

platform::Document KeysAndRules(const platform::Form& form, std::span<const platform::Menu> menus) {
    using platform::Heading;
    using platform::Paragraph;
    namespace common = platform::words;
    constexpr std::string_view kTitle = N_("Zorbalune: keys and rules");
    constexpr std::string_view kHowToPlay = N_("How to play");
    constexpr std::string_view kTurns =
        N_("Two players, X and O, take turns marking the cells of the board. Three marks in a row, "
           "a column or a diagonal win: the line is drawn across the board and the board takes "
           "the winner's colour. A full board without a line is a draw, \"CAT!\". \"Start\" "
           "begins a game; \"Start Over\" abandons one, and after a win the button reads \"New "
           "Game\".");
    constexpr std::string_view kWhoStarts =
        N_("X begins, unless Game, Who starts, says O; the choice counts from the next game, or at "
           "once while no move has been made.");
    constexpr std::string_view kUndo =
        N_("Undo takes back the last move, and the computer's answer with it; after a win or a "
           "draw it opens the game again.");
    constexpr std::string_view kAgainstTheComputer = N_("Against the computer");
    constexpr std::string_view kOpponents =
        N_("With \"CPU\" ticked the computer plays O and answers each move at once; where O "
           "begins, the computer opens the game. Game, Opponent, chooses which computer plays: "
           "Stupid takes the centre while it is free and otherwise plays anywhere at random, as "
           "the note beside the box warns; Careful wins when it can and blocks when it must, and "
           "otherwise plays like the stupid one, so two threats at once beat it; Perfect never "
           "loses. Choosing an opponent ticks the box. The box and the opponent can be changed "
           "until the first move of a game.");
    constexpr std::string_view kTheRecords = N_("The records");
    constexpr std::string_view kRecords =
        N_("The records (Game, Records) count the games played to the end: your wins, losses and "
           "draws against each computer, and X's wins, O's wins and the draws between two "
           "players. A game that an undo opens again leaves the records until it ends again.");
    constexpr std::string_view kWindowKeys[][2] = {
        {common::kFocusKeys, common::kFocusKeysTell},
        {N_("Arrow keys"), N_("move across the board")},
        {N_("Space"), N_("mark the cell, or press the control, that has the focus")},
        {common::kCloseKey, common::kCloseKeyTells}};
    constexpr std::string_view kCellsRead =
        N_("With a screen reader, each cell reads its place (top left to bottom right) and what it "
           "holds: empty, X or O; the computer's answer is said as \"O takes the centre\".");
    constexpr std::string_view kReviewKeys =
        N_("These keys say what the window holds, for a screen reader, and press nothing:");

    // The table begins with the menus' shortcut rows. Then come the window keys in kWindowKeys
    // order, then the find key last.
    platform::Table keys{
        .columns = {std::string(common::kKeyColumn), std::string(common::kWhatItDoesColumn)},
        .rows = platform::MenuKeyRows(menus)};
    for (const auto& [key, tells] : kWindowKeys)
        keys.rows.push_back({std::string(key), std::string(tells)});
    keys.rows.push_back({std::string(common::kFindKey), std::string(common::kFindKeyTells)});
    // The blocks appear in this order: how to play, against the computer, the records, the keys
    // table, and the screen-reader notes with the review keys' own table.
    return {
        .title = std::string(kTitle),
        .blocks = {Heading(std::string(kHowToPlay)), Paragraph(std::string(kTurns)),
                   Paragraph(std::string(kWhoStarts)), Paragraph(std::string(kUndo)),
                   Heading(std::string(kAgainstTheComputer)), Paragraph(std::string(kOpponents)),
                   Heading(std::string(kTheRecords)), Paragraph(std::string(kRecords)),
                   Heading(std::string(common::kKeysHeading)), platform::KeyTable(std::move(keys)),
                   Heading(std::string(common::kWithAScreenReader)),
                   Paragraph(std::string(kCellsRead)), Paragraph(std::string(kReviewKeys)),
                   platform::KeyTable({.columns = {std::string(common::kKeyColumn),
                                                   std::string(common::kWhatItSaysColumn)},
                                       .rows = platform::ReviewKeyRows(form)})}};
}

std::vector<std::string> Credits() {
    // A single credit line, marked for translation.
    return {N_("Game and its three computer opponents: the Krovolisk developers.")};
}

platform::Blocks RecordsContents(const std::array<std::array<int, 3>, 4>& tallies) {
    constexpr std::string_view kColumns[] = {N_("Game"), N_("Won"), N_("Lost"), N_("Drawn")};
    // In the order of the tallies: the opponents, then two players.
    constexpr std::string_view kGames[] = {
        N_("Against the stupid computer"), N_("Against the careful computer"),
        N_("Against the perfect computer"), N_("Between two players")};
    constexpr std::string_view kWhose =
        N_("Won and lost are X's: against the computer, you play X. Only games played to the end "
           "are counted.");
    platform::Table table;
    for (std::string_view column : kColumns) table.columns.emplace_back(column);
    // `kind` runs over kGames, 0 to 3, matching the tallies: the three opponents, then two
    // players. Each tally's three numbers are won, lost and drawn; for two players they are X's
    // wins, O's wins and draws.
    for (size_t kind = 0; kind < std::size(kGames); ++kind) {
        const auto& t = tallies[kind];
        table.rows.push_back({std::string(kGames[kind]), IntegerToText(t[0]), IntegerToText(t[1]),
                              IntegerToText(t[2])});
    }
    // The note under the table says whose wins and losses the counts are.
    return {platform::CountTable(std::move(table)), platform::Paragraph(std::string(kWhose))};
}

}  // namespace zorbalune::words
