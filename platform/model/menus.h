// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Form;
struct AboutBox;
struct Document;

// A shortcut named as the desktop names it, so that each desktop's own binding applies (Ctrl+N
// for New, F1 for the help).
enum class StandardKey { None, New, Undo, Quit, HelpContents, Copy, Paste, ZoomIn, ZoomOut };

// One entry of a menu: a command, a submenu (when `items` is not empty) or a separator. What
// an item does and whether it can be chosen or is ticked are asked of the program whenever the
// window shows them, so they always say what the program holds.
struct MenuItem {
    // What the item says, with "&" before the letter that chooses it ("&New game"); "&&" is a
    // plain "&".
    std::string text{};
    StandardKey standardKey = StandardKey::None;
    // A shortcut where no standard key serves, or beside it where a desktop's key scheme may give
    // the standard key none, in Qt's portable form ("Ctrl+Shift+N", "F2"; several apart by "; ").
    std::string keys{};
    // What its shortcut does, for the help, which lists the menus' shortcuts from the menus
    // ("new game, as \"Start\"", "copies the display").
    std::string tells{};
    // A control of the form that choosing the item presses, as a click on it does (a new game
    // presses "Start!"); a screen reader then hears what the click changed, as after a click.
    std::string presses{};
    // What choosing it does otherwise.
    std::function<void()> action{};
    // Text that choosing it puts on the clipboard (Edit → Copy).
    std::function<std::string()> copies{};
    // A text box of the form that choosing it pastes the clipboard into, exactly as the box's
    // own Paste does (Edit → Paste).
    std::string pastes{};
    // What the action changed that no status line of the form says, in words for a screen
    // reader ("" for nothing), asked right after the action.
    std::function<std::string()> news{};
    // Whether it can be chosen now; always, without it.
    std::function<bool()> enabled{};
    // Why it cannot be chosen now, in a whole sentence ("The computer has opened this game."),
    // asked while it cannot; for a submenu whose items all cannot be chosen, why not.
    std::function<std::string()> unavailable{};
    // A control of the form that takes the keyboard focus once the item has run, and is then
    // read as any control that takes the focus (a new game against the computer: the field's
    // first cell).
    std::string focuses{};
    int focusesIndex = -1;
    // Whether it is ticked now; an item with it is a check box, or a radio item in a group.
    std::function<bool()> checked{};
    // Items of one menu with the same group are exclusive, as radio buttons are.
    std::string group{};
    // Choosing it closes the program's window, which ends the program (Quit).
    bool closesWindow = false;
    bool separator = false;
    std::vector<MenuItem> items{};
};

// A menu of the menu bar: "&Game", "&Help".
struct Menu {
    std::string text{};
    std::vector<MenuItem> items{};
};

MenuItem Separator();

// Game → Quit, or wherever a program puts it: closes the window with the desktop's key, and with
// Ctrl+Q where the desktop's key scheme gives Quit none.
MenuItem QuitItem();

// The Help menu every program has: its keys, under `keysText` ("&Keys and rules") with the
// desktop's help key (F1), which `tells` of in the help ("these keys and rules"), shown as `keys`
// writes them when chosen; and About, which shows `about`.
Menu HelpMenu(std::string keysText, std::string tells, std::function<Document()> keys, Form& form,
              AboutBox about);

// A shortcut of the menus as a help text names it ("Ctrl+Shift+N"), with what it does.
struct MenuKey {
    std::string key;
    std::string tells;
};
// Every item's shortcut, menu by menu: a standard key as desktops bind it (Ctrl+N for New).
std::vector<MenuKey> MenuKeys(std::span<const Menu> menus);
// The rows of a help's table of keys for the menus: each shortcut with what it does ("Ctrl+N", "new
// game"), then how the menus open ("F10", "open the menus"; "Alt+G", "open the Game menu").
std::vector<std::vector<std::string>> MenuKeyRows(std::span<const Menu> menus);

// A menu text without its "&" marks: "&New game" is "New game", "Salt && pepper" "Salt & pepper".
std::string PlainText(std::string_view text);

// The item found by the plain texts of its menu, its submenus and itself ({"Game", "Opponent",
// "Careful: wins and blocks"}), or nullptr.
const MenuItem* FindItem(std::span<const Menu> menus, std::span<const std::string_view> path);
inline const MenuItem* FindItem(std::span<const Menu> menus,
                                std::initializer_list<std::string_view> path) {
    return FindItem(menus, std::span(path.begin(), path.size()));
}

// Whether an item can be chosen now.
inline bool IsEnabled(const MenuItem& item) {
    return !item.enabled || item.enabled();
}

// Chooses an item windowless, as the window does: only while it is enabled, pressing its
// control on `form` or running its action. Returns whether it ran. A window closes itself for
// an item that closes it, and copies and pastes through the clipboard; here those are only
// reported as run.
bool Choose(const MenuItem& item, Form& form);

}  // namespace platform
