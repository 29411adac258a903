// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>
#include <string>

class QAction;
class QKeySequence;
class QMenu;

namespace platform {

// What assistive technology reads of a menu item beyond its action: why it cannot be chosen
// now, and where a press refused while another window is open says so.
struct MenuItemWords {
    // A whole sentence saying why the item is unavailable ("The computer has opened this
    // game."), asked while it is; none gives no reason.
    std::function<std::string()> unavailable{};
    // Says a sentence to the user as the window's news.
    std::function<void(const std::string& words)> say{};
};

// Makes assistive technology read every menu bar, menu and menu item of the program through the
// program's own interfaces, which Qt asks first from then on:
//  - a press of an item waits for the event loop, as a click does, so that the assistive
//    technology that sent it hears back at once whatever window the item opens; while another
//    window keeps the item's window from input, the press is refused and says why;
//  - each item offers its keys in the form screen readers speak ("n;<Alt>g:n;<Control>n": its
//    letter, the letters that reach it from the menu bar, its shortcut);
//  - its description says what the role and the states that reach AT-SPI cannot: "Menu." for
//    an item that opens a menu, "Not checked." for a checkable item that is not, and for an item
//    that cannot be chosen now "Unavailable." and why.
// Call it once, before any menu is shown.
void ExposeMenus();

// Gives `action` the words of `words`.
void DescribeMenuItem(QAction* action, MenuItemWords words);

// The description assistive technology reads of `action`.
QString MenuItemDescription(const QAction* action);

// The key binding of `action` in the form screen readers speak: "mnemonic;sequence;accelerator",
// accelerators written as GTK writes them ("<Control><Shift>n", "F1").
QString MenuItemKeyBinding(const QAction* action);
QString GtkAccelerator(const QKeySequence& keys);

}  // namespace platform
