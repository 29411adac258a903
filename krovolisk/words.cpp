// SPDX-License-Identifier: MIT
#include "krovolisk/words.h"

#include <vector>

#include "krovolisk/vocabulary.h"
#include "platform/model/displayed_text.h"
#include "platform/services/numbers.h"

namespace krovolisk::words {

using platform::FillIn;
using platform::IntegerToText;
using platform::words::kListSeparator;

namespace {

// What a cell holds.
// TRANSLATORS: what a cell of the naval field holds, as the screen reader says it after the
// cell's name ("B2 hit") and in "Last shot: B2, hit."; one word, the same in both.
constexpr std::string_view kHitWord = N_("hit");
constexpr std::string_view kMissWord = N_("miss");
// Said both for a free cell while placing (an empty caption) and for water while guessing (a
// single space); see Reading.
constexpr std::string_view kEmptyWord = N_("empty");

// The counters' names.
constexpr std::string_view kShotsFired = N_("Shots fired: {count}");
// The count chooses between the singular and plural sentence.
constexpr platform::Plural kCellsAfloat =
    platform::NP_("{ship}: {count} cell afloat", "{ship}: {count} cells afloat");
// {cells} is the list built with AddTo in Announcement, for example "A6, B6, C6, D6, E6".
constexpr std::string_view kShipLaid = N_("{ship} laid on {cells}");

// The review keys' answers.
constexpr std::string_view kRow = N_("row {row}: {cells}");
constexpr std::string_view kColumn = N_("column {column}: {cells}");
// Used by Runs for a run of one cell; kRunOfCells is used for two or more alike cells in a row.
constexpr std::string_view kOneCell = N_("{first} {reading}");
constexpr std::string_view kRunOfCells = N_("{first} to {last} {reading}");
constexpr std::string_view kAllSunk = N_("All ships sunk.");
constexpr std::string_view kAfloatAndSunk = N_("Afloat: {afloat}. Sunk: {sunk}.");
// FleetInWords fills in each ship's full length here, not the cells it still has afloat.
constexpr platform::Plural kShipOfCells =
    platform::NP_("{ship} {count} cell", "{ship} {count} cells");
constexpr std::string_view kNone = N_("none");
constexpr std::string_view kNoShipLaid = N_("No ship laid.");
constexpr std::string_view kLaid = N_("Laid: {ships}.");
// {laid} takes the whole sentence already filled from kLaid or kNoShipLaid.
constexpr std::string_view kLaidAndToLay = N_("{laid} To lay: {ships}.");
constexpr std::string_view kShipOnCell = N_("{ship} on {cell}");
constexpr std::string_view kShipOnCells = N_("{ship} on {first} to {last}");
constexpr std::string_view kNoShot = N_("No shot fired yet.");
constexpr std::string_view kLastShot = N_("Last shot: {cell}, {reading}. Shots fired: {count}.");

// The rows are named by letters, the columns by numbers from 1.
std::string RowLetter(int row) {
    // Rows 0 to 9 become "A" to "J".
    return std::string(1, char('A' + row));
}

std::string ColumnNumber(int column) {
    // Columns are counted from 0 but named from 1, so column 9 is "10".
    return IntegerToText(column + 1);
}

// The separator goes only between items, so the first item gets none. Each item, already filled
// in, is passed through Tr as well.
void AddTo(std::string& list, const std::string& item) {
    if (!list.empty())
        list += platform::Tr(kListSeparator);
    list += platform::Tr(item);
}

// Cells that read alike, told together: "1 to 4 empty", "5 hit". `name(i)` names the i-th cell
// of the line.
template <typename Name>
std::string Runs(const platform::Form& form, int first, int step, Name name) {
    // start marks the first cell of the current run. Each i from 1 to 10 either extends the run or
    // closes it at i-1. The pass at i == 10 closes the last run without reading an eleventh cell.
    // Example: four empty cells, one hit and five empty give "1 to 4 empty", "5 hit", "6 to 10
    // empty".
    std::string words;
    int start = 0;
    for (int i = 1; i <= 10; ++i) {
        const std::string reading = form.reading(form(control::Abox, first + step * start));
        // The i < 10 test comes first, so its short circuit keeps the read inside the line when i
        // reaches 10.
        if (i < 10 && form.reading(form(control::Abox, first + step * i)) == reading)
            continue;
        AddTo(words,
              start == i - 1
                  ? FillIn(kOneCell, {{"first", name(start)}, {"reading", reading}})
                  : FillIn(kRunOfCells,
                           {{"first", name(start)}, {"last", name(i - 1)}, {"reading", reading}}));
        start = i;
    }
    return words;
}

}  // namespace

// The row's letter, then the column's number appended: GCC 12 at -O3 misreads the copies of
// one string added to another (-Wrestrict).
std::string Coordinate(int cell) {
    // Cell 45 gives "E" then "6", so "E6"; cell 99 gives "J10".
    std::string coordinate = RowLetter(cell / 10);
    coordinate += ColumnNumber(cell % 10);
    return coordinate;
}

// What a sighted player sees on a cell, spelled out. An enabled cell hides its letter.
std::string Reading(const platform::Control& control) {
    // Only field cells have a reading; any other control reads as an empty string.
    if (control.name() != control::Abox)
        return {};
    const std::string shown = platform::DisplayedText(control);
    // A shot cell's caption is a symbol-font code rather than a letter, so it is turned into its
    // word before the displayed text is used.
    if (control.fontName() == kShotFont) {
        if (control.caption() == kHit.caption)
            return std::string(kHitWord);
        if (control.caption() == kMiss.caption)
            return std::string(kMissWord);
    }
    // Anything else shown, such as a laid ship's letter, is read as it stands, for example "S".
    if (shown.empty() || shown == " ")
        return std::string(kEmptyWord);
    return shown;
}

// "Supercarrier: 3 cells afloat", "Shots fired: 12": what the counters show, with what they
// count.
std::string CounterName(const platform::Control& counter) {
    // The shot counter's caption goes in as it stands. Any other counter is taken to be a ship's
    // P1Counter, whose index, 0 to 6, picks the ship.
    if (counter.name() == control::Turncounter)
        return FillIn(kShotsFired, {{"count", counter.caption()}});
    const Ship& ship = kShips[size_t(counter.index())];
    // A caption that is not a number counts as 0. The count picks between singular and plural.
    const long afloat = platform::TextToInteger(counter.caption()).value_or(0);
    return FillIn(kCellsAfloat, afloat, {{"ship", ship.name}});
}

// A ship laid: its cells show its letter. "Supercarrier laid on A6, B6, C6, D6, E6".
std::string Announcement(const platform::Form& form, const platform::Control&,
                         std::span<const int> changed) {
    // Keeps only the changed controls that are disabled field cells holding a ship's code in the
    // placing font, that is, cells of a ship just laid. When none match, the result is empty and
    // nothing is announced. When several ships' cells change at once, the name is that of the last
    // one seen.
    std::string_view ship;
    std::string cells;
    for (int id : changed) {
        const platform::Control& cell = form.controls()[size_t(id)];
        // -1 for water, marks and blanks, which are then skipped.
        const int laid = ShipOfCode(cell.caption());
        if (cell.name() != control::Abox || cell.enabled() || laid < 0 ||
            cell.fontName() != kPlacingFont)
            continue;
        ship = kShips[size_t(laid)].name;
        AddTo(cells, Coordinate(cell.index()));
    }
    return ship.empty() ? std::string() : FillIn(kShipLaid, {{"ship", ship}, {"cells", cells}});
}

// Row r covers cells 10r to 10r+9, stepping by 1, and names its cells by column number.
std::string RowInWords(const platform::Form& form, int row) {
    return FillIn(kRow,
                  {{"row", RowLetter(row)}, {"cells", Runs(form, 10 * row, 1, ColumnNumber)}});
}

// Column c covers c, c+10 and so on up to c+90, and names its cells by row letter. For the fleet
// board, column 6 reads "A to E S, F to J empty".
std::string ColumnInWords(const platform::Form& form, int column) {
    return FillIn(kColumn,
                  {{"column", ColumnNumber(column)}, {"cells", Runs(form, column, 10, RowLetter)}});
}

// Chooses its sentence by phase. While guessing it says which ships are afloat or sunk; while
// placing it says where each laid ship lies and which ships are still to lay.
std::string FleetInWords(const platform::Form& form, bool guessing) {
    std::string first, second;
    if (guessing) {
        // The game is over once no cell takes a shot; the counters are full again by then.
        bool shooting = false;
        // The game counts as over when no cell is enabled; then the counters say nothing about
        // sinking.
        for (int i = 0; i < kCells; ++i) shooting = shooting || form(control::Abox, i).enabled();
        if (!shooting)
            return std::string(kAllSunk);
        for (int s = 0; s < int(kShips.size()); ++s) {
            const Ship& ship = kShips[size_t(s)];
            // A counter of "0" puts the ship in the sunk list. Each ship is listed with its full
            // length.
            AddTo(form(control::P1Counter, s).caption() == "0" ? second : first,
                  FillIn(kShipOfCells, ship.length, {{"ship", ship.name}}));
        }
        // An empty list is read as "none".
        return FillIn(kAfloatAndSunk, {{"afloat", first.empty() ? kNone : first},
                                       {"sunk", second.empty() ? kNone : second}});
    }
    // A laid ship's cells are the disabled cells holding its code in the placing font. They are
    // scanned in cell order, so front and back are its two ends, for example "Supercarrier on A6
    // to E6".
    for (const Ship& ship : kShips) {
        std::vector<int> cells;
        for (int i = 0; i < kCells; ++i) {
            const platform::Control& cell = form(control::Abox, i);
            if (!cell.enabled() && cell.caption() == ship.code && cell.fontName() == kPlacingFont)
                cells.push_back(i);
        }
        // Ships with no laid cell go to the to-lay list by name alone.
        if (cells.empty())
            AddTo(second, std::string(ship.name));
        else if (cells.size() == 1)
            AddTo(first,
                  FillIn(kShipOnCell, {{"ship", ship.name}, {"cell", Coordinate(cells[0])}}));
        else
            AddTo(first, FillIn(kShipOnCells, {{"ship", ship.name},
                                               {"first", Coordinate(cells.front())},
                                               {"last", Coordinate(cells.back())}}));
    }
    const std::string laid =
        first.empty() ? std::string(kNoShipLaid) : FillIn(kLaid, {{"ships", first}});
    return second.empty() ? laid : FillIn(kLaidAndToLay, {{"laid", laid}, {"ships", second}});
}

// A negative last shot or a zero count means nothing has been fired. Otherwise the last cell's
// current reading is given, for example "Last shot: A2, miss. Shots fired: 12.".
std::string ShotsInWords(const platform::Form& form, int lastShot, int shots) {
    if (lastShot < 0 || shots == 0)
        return std::string(kNoShot);
    return FillIn(kLastShot, {{"cell", Coordinate(lastShot)},
                              {"reading", form.reading(form(control::Abox, lastShot))},
                              {"count", IntegerToText(shots)}});
}

// Builds the help document: rules, a fleet table drawn from kShips, and two key tables. The first
// key table lists the menu keys, then the window's own keys, then the find key; the second lists
// the review keys that the form reports.
platform::Document KeysAndRules(const platform::Form& form, std::span<const platform::Menu> menus) {
    using platform::Heading;
    using platform::Paragraph;
    namespace common = platform::words;
    constexpr std::string_view kTitle = N_("Krovolisk: keys and rules");
    constexpr std::string_view kHowToPlay = N_("How to play");
    constexpr std::string_view kWhatItIs =
        N_("Krovolisk is a naval guessing game for two people at one screen, or for one player "
           "against the computer.");
    constexpr std::string_view kLaying =
        N_("In a game of two, the first player hides the fleet while the second looks away. Press "
           "\"Start!\" (or choose Game, New game for two players). For each of the seven ships, "
           "choose it with its round button at the bottom (S, K, C, D, E, U, P), then \"Vertical\" "
           "or \"Horizontal\", then the cell where it begins: it runs from there downwards or to "
           "the right. A ship that would leave the field or cross another wipes the field, and "
           "laying starts again. Once all seven are laid, \"Make With War\" hides them.");
    constexpr std::string_view kFiring =
        N_("The second player then fires at the field, one cell at a time. A hit shows a skull, a "
           "miss a cross. Beside the fleet, each ship's counter shows how many of its cells are "
           "still afloat, and the shot counter shows the shots fired. When every ship is sunk the "
           "game is over and the shots are rated: 18 to 29 \"You did well.\", 30 to 59 \"You did "
           "ok.\", 60 or more \"You sucked!\".");
    constexpr std::string_view kAgainstTheComputer =
        N_("Against the computer (Game, New game against the computer), the computer hides its "
           "fleet at random and you fire at once, as the second player does. To give up, choose "
           "either new game from the Game menu: the ships you did not sink are shown where they "
           "lay, and the next new game begins. \"Start!\" instead abandons the game without "
           "showing them and begins laying a fleet for two players. Your games against the "
           "computer played to the end are kept in the records (Game, Records): the fewest shots, "
           "the average and the number of games; a game given up or abandoned is not counted. "
           "There is no undo.");
    constexpr std::string_view kTheFleet = N_("The fleet");
    constexpr std::string_view kShipColumn = N_("Ship");
    constexpr std::string_view kLetterColumn = N_("Letter");
    constexpr std::string_view kCellsColumn = N_("Cells");
    constexpr std::string_view kCellsInAll =
        N_("{cells} cells in all. The \"?\" button gives tips, of a kind.");
    constexpr std::string_view kWindowKeys[][2] = {
        {common::kFocusKeys, common::kFocusKeysTell},
        {N_("Arrow keys"), N_("move across the field")},
        {N_("Space"), N_("fire at the cell, or press the control, that has the focus")},
        {common::kCloseKey, common::kCloseKeyTells}};
    constexpr std::string_view kCellsRead =
        N_("With a screen reader, each cell reads its name (A1 to J10) and what it holds: empty, "
           "hit, miss, or a ship's letter while the fleet is laid. The counters read "
           "\"Supercarrier: 3 cells afloat\" and \"Shots fired: 12\".");
    constexpr std::string_view kReviewKeys =
        N_("These keys say what the window holds, for a screen reader, and press nothing:");

    platform::Table fleet{.columns = {std::string(kShipColumn), std::string(kLetterColumn),
                                      std::string(kCellsColumn)}};
    // The ship lengths sum to 5+4+3+2+2+1+1 = 18, which fills kCellsInAll. This matches the lowest
    // band in kFiring, "18 to 29".
    int cells = 0;
    for (const Ship& ship : kShips) {
        fleet.rows.push_back(
            {std::string(ship.name), std::string(ship.code), IntegerToText(ship.length)});
        cells += ship.length;
    }
    platform::Table keys{
        .columns = {std::string(common::kKeyColumn), std::string(common::kWhatItDoesColumn)},
        .rows = platform::MenuKeyRows(menus)};
    for (const auto& [key, tells] : kWindowKeys)
        keys.rows.push_back({std::string(key), std::string(tells)});
    keys.rows.push_back({std::string(common::kFindKey), std::string(common::kFindKeyTells)});
    return {
        .title = std::string(kTitle),
        .blocks = {Heading(std::string(kHowToPlay)), Paragraph(std::string(kWhatItIs)),
                   Paragraph(std::string(kLaying)), Paragraph(std::string(kFiring)),
                   Paragraph(std::string(kAgainstTheComputer)), Heading(std::string(kTheFleet)),
                   platform::CountTable(std::move(fleet)),
                   Paragraph(FillIn(kCellsInAll, {{"cells", IntegerToText(cells)}})),
                   Heading(std::string(common::kKeysHeading)), platform::KeyTable(std::move(keys)),
                   Heading(std::string(common::kWithAScreenReader)),
                   Paragraph(std::string(kCellsRead)), Paragraph(std::string(kReviewKeys)),
                   platform::KeyTable({.columns = {std::string(common::kKeyColumn),
                                                   std::string(common::kWhatItSaysColumn)},
                                       .rows = platform::ReviewKeyRows(form)})}};
}

std::vector<std::string> Credits() {
    return {N_("Game, fleet pictures and jokes: the Krovolisk developers."),
            N_("Comrade Computer, who hides its fleet at random: the Krovolisk developers.")};
}

// games chooses the sentence; the singular one leaves out the count.
std::string ResetQuestion(int games, int fewest, const std::string& average) {
    constexpr platform::Plural kQuestion = platform::NP_(
        "Reset the records? The one game against the computer played to the end, with the fewest "
        "shots ({fewest}) and the average ({average} shots), will be forgotten. This cannot be "
        "undone.",
        "Reset the records? The {count} games against the computer played to the end, with the "
        "fewest shots ({fewest}) and the average ({average} shots), will be forgotten. This "
        "cannot be undone.");
    return FillIn(kQuestion, games, {{"fewest", IntegerToText(fewest)}, {"average", average}});
}

// One row, for the computer. With no games played, the fewest and average cells stay blank, and
// the paragraph says that nothing has been played to the end yet.
platform::Blocks RecordsContents(int games, int fewest, const std::string& average) {
    constexpr std::string_view kOpponentColumn = N_("Opponent");
    constexpr std::string_view kGamesColumn = N_("Games played to the end");
    constexpr std::string_view kFewestColumn = N_("Fewest shots");
    constexpr std::string_view kAverageColumn = N_("Average shots");
    constexpr std::string_view kTheComputer = N_("The computer");
    constexpr std::string_view kNoGameYet =
        N_("No game against the computer has been played to the end yet. A game given up or "
           "abandoned is not counted.");
    constexpr std::string_view kGamesCounted = N_("Games given up or abandoned are not counted.");
    platform::Table table{.columns = {std::string(kOpponentColumn), std::string(kGamesColumn),
                                      std::string(kFewestColumn), std::string(kAverageColumn)},
                          .rows = {{std::string(kTheComputer), IntegerToText(games),
                                    games > 0 ? IntegerToText(fewest) : std::string(),
                                    games > 0 ? average : std::string()}}};
    return {platform::CountTable(std::move(table)),
            platform::Paragraph(std::string(games > 0 ? kGamesCounted : kNoGameYet))};
}

}  // namespace krovolisk::words
