// SPDX-License-Identifier: MIT
#include "platform/model/menus.h"

#include <utility>

#include "platform/model/form.h"
#include "platform/model/program_identity.h"

namespace platform {

MenuItem Separator() {
    return {.separator = true};
}

MenuItem QuitItem() {
    return {
        .text = "&Quit", .standardKey = StandardKey::Quit, .keys = "Ctrl+Q", .closesWindow = true};
}

Menu HelpMenu(std::string keysText, std::function<Document()> keys, Form& form,
              const ProgramIdentity& identity) {
    return {"&Help",
            {{.text = std::move(keysText),
              .standardKey = StandardKey::HelpContents,
              .action =
                  [&form, keys = std::move(keys)] {
                      form.ShowDocument(keys());
                  }},
             {.text = "&About", .action = [&form, &identity] {
                  form.ShowDocument(AboutDocument(identity));
              }}}};
}

std::string PlainText(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;  // "&x" is x, "&&" a plain "&"
        plain += text[i];
    }
    return plain;
}

namespace {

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
    if (path.size() < 2)
        return nullptr;
    for (const Menu& menu : menus) {
        if (PlainText(menu.text) == path.front())
            return FindIn(menu.items, path.data() + 1, path.data() + path.size());
    }
    return nullptr;
}

bool Choose(const MenuItem& item, Form& form) {
    if (item.separator || !item.items.empty() || !IsEnabled(item))
        return false;
    if (!item.presses.empty())
        form.click(item.presses);
    if (item.action)
        item.action();
    return true;
}

}  // namespace platform
