// SPDX-License-Identifier: MIT
#include "platform/model/menus.h"

#include <cctype>
#include <utility>

#include "platform/model/form.h"
#include "platform/model/words.h"

namespace platform {

MenuItem Separator() {
    return {.separator = true};
}

MenuItem QuitItem() {
    return {.text = std::string(words::kQuit),
            .standardKey = StandardKey::Quit,
            .keys = "Ctrl+Q",
            .tells = std::string(words::kQuitTells),
            .closesWindow = true};
}

Menu HelpMenu(std::string keysText, std::string tells, std::function<Document()> keys, Form& form,
              AboutBox about) {
    // Both actions hold `form` by reference, so the form must outlive the menu. `keys()` runs at
    // each choice, so the document shown is built afresh every time.
    return {std::string(words::kHelpMenu),
            {{.text = std::move(keysText),
              .standardKey = StandardKey::HelpContents,
              .tells = std::move(tells),
              .action =
                  [&form, keys = std::move(keys)] {
                      form.ShowDocument(keys());
                  }},
             {.text = std::string(words::kAbout), .action = [&form, about = std::move(about)] {
                  form.ShowAbout(about);
              }}}};
}

std::string PlainText(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // The "&" is skipped and the character after it is kept. "Salt && pepper" keeps the second
        // "&". A lone "&" at the very end fails the bound check and stays in the text.
        if (text[i] == '&' && i + 1 < text.size())
            ++i;  // "&x" is x, "&&" a plain "&"
        plain += text[i];
    }
    return plain;
}

namespace {

// The first non-separator item whose plain text matches decides the result, and later items with
// the same text are never looked at. A match that is not last in the path but has no subitems ends
// in nullptr.
const MenuItem* FindIn(const std::vector<MenuItem>& items, const std::string_view* path,
                       const std::string_view* end) {
    for (const MenuItem& item : items) {
        if (item.separator || PlainText(item.text) != *path)
            continue;
        if (path + 1 == end)
            return &item;
        return FindIn(item.items, path + 1, end);
    }
    return nullptr;
}

}  // namespace

const MenuItem* FindItem(std::span<const Menu> menus, std::span<const std::string_view> path) {
    // A path needs a menu and at least one item. A single name would be a menu, which is no
    // MenuItem.
    if (path.size() < 2)
        return nullptr;
    for (const Menu& menu : menus) {
        // Only the first menu with that text is searched.
        if (PlainText(menu.text) == path.front())
            return FindIn(menu.items, path.data() + 1, path.data() + path.size());
    }
    return nullptr;
}

namespace {

// A standard key as the desktops this runs on bind it.
std::string_view StandardKeyName(StandardKey key) {
    switch (key) {
        case StandardKey::New:
            return "Ctrl+N";
        case StandardKey::Undo:
            return "Ctrl+Z";
        case StandardKey::Quit:
            return "Ctrl+Q";
        case StandardKey::HelpContents:
            return "F1";
        case StandardKey::Copy:
            return "Ctrl+C";
        case StandardKey::Paste:
            return "Ctrl+V";
        case StandardKey::ZoomIn:
            return "Ctrl++";
        case StandardKey::ZoomOut:
            return "Ctrl+-";
        case StandardKey::None:
            break;
    }
    // Reached only for None, whose empty name never gets a row.
    return {};
}

void CollectKeys(const std::vector<MenuItem>& items, std::vector<MenuKey>& keys) {
    for (const MenuItem& item : items) {
        // The subitems' shortcuts come before the item's own, depth first.
        CollectKeys(item.items, keys);
        const std::string_view key =
            item.standardKey != StandardKey::None ? StandardKeyName(item.standardKey) : item.keys;
        if (!key.empty())
            keys.push_back({std::string(key), item.tells});
    }
}

}  // namespace

std::vector<MenuKey> MenuKeys(std::span<const Menu> menus) {
    std::vector<MenuKey> keys;
    for (const Menu& menu : menus) CollectKeys(menu.items, keys);
    return keys;
}

std::vector<std::vector<std::string>> MenuKeyRows(std::span<const Menu> menus) {
    std::vector<std::vector<std::string>> rows;
    for (const MenuKey& key : MenuKeys(menus)) rows.push_back({key.key, key.tells});
    // The menu-opening row follows every shortcut, and the per-menu letters come after it.
    rows.push_back({std::string(words::kMenusKey), std::string(words::kMenusKeyTells)});
    for (const Menu& menu : menus) {
        // The letter the menu bar underlines, in the user's language.
        const std::string_view text = Tr(menu.text);
        const size_t mark = text.find('&');
        // A menu with no mark, or with the mark as its last character, gets no row.
        if (mark == std::string::npos || mark + 1 >= text.size())
            continue;
        // The whole character after "&", a letter of any alphabet being several bytes of UTF-8;
        // a letter of another alphabet stays as the menu bar underlines it.
        size_t length = 1;
        // UTF-8 continuation bytes match 10xxxxxx. A two-byte letter after "&" therefore gives
        // `length` 2 and skips the uppercasing below.
        while (mark + 1 + length < text.size() && (text[mark + 1 + length] & 0xC0) == 0x80)
            ++length;
        std::string letter(text.substr(mark + 1, length));
        if (length == 1)
            letter[0] = char(std::toupper(static_cast<unsigned char>(letter[0])));
        rows.push_back({FillIn(words::kMenuLetterKey, {{"letter", letter}}),
                        FillIn(words::kMenuLetterTells, {{"menu", PlainText(text)}})});
    }
    return rows;
}

bool Choose(const MenuItem& item, Form& form) {
    // Separators, submenus and disabled items never run.
    if (item.separator || !item.items.empty() || !IsEnabled(item))
        return false;
    // Where both are set, the control is pressed before the action runs.
    if (!item.presses.empty())
        form.click(item.presses);
    if (item.action)
        item.action();
    return true;
}

}  // namespace platform
