// SPDX-License-Identifier: MIT
#include "form.h"

#include "services/numbers.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform {

void Control::changed() {
    form_->markChanged(id_);
}

void Control::setCaption(std::string caption) {
    if (p_.caption != caption) {
        p_.caption = std::move(caption);
        changed();
    } else if (p_.statusLine) {
        changed();  // a message written again is news again
    }
}

void Control::setEnabled(bool enabled) {
    if (p_.enabled != enabled) {
        p_.enabled = enabled;
        changed();
    }
}

void Control::setVisible(bool visible) {
    if (p_.visible != visible) {
        p_.visible = visible;
        changed();
    }
}

void Control::setForeColor(Color color) {
    if (p_.foreColor != color) {
        p_.foreColor = color;
        changed();
    }
}

void Control::setBackColor(Color color) {
    if (p_.backColor != color) {
        p_.backColor = color;
        changed();
    }
}

void Control::setFontName(std::string family) {
    if (p_.font->family != family) {
        p_.font->family = std::move(family);
        changed();
    }
}

void Control::setBorderColor(Color color) {
    if (p_.borderColor != color) {
        p_.borderColor = color;
        changed();
    }
}

void Control::setValue(int value) {
    if (p_.value != value) {
        p_.value = value;
        changed();
    }
}

Form::Form(FormSpec spec)
    : caption_(std::move(spec.caption)),
      messageTitle_(std::move(spec.messageTitle)),
      width_(spec.width),
      height_(spec.height),
      backColor_(spec.backColor),
      picture_(std::move(spec.picture)),
      icon_(std::move(spec.icon)),
      describe_(std::move(spec.describe)) {
    controls_.reserve(spec.controls.size());
    for (auto& row : spec.controls) {
        if (!row.font)
            row.font = spec.font;
        const int id = int(controls_.size());
        auto& ids = byName_[row.name];
        if (row.index >= 0) {
            if (ids.size() <= size_t(row.index))
                ids.resize(size_t(row.index) + 1, -1);
            if (ids[size_t(row.index)] != -1)
                throw std::invalid_argument("duplicate control " + row.name + "(" +
                                            IntegerToText(row.index) + ")");
            ids[size_t(row.index)] = id;
        } else {
            if (!ids.empty())
                throw std::invalid_argument("duplicate control " + row.name);
            ids.push_back(id);
        }
        controls_.push_back(Control(this, id, std::move(row)));
    }
    for (const auto& [name, ids] : byName_) {
        if (std::find(ids.begin(), ids.end(), -1) != ids.end())
            throw std::invalid_argument("control array " + name + " has a gap");
    }
    changedFlags_.assign(controls_.size(), 0);
}

Control* Form::find(std::string_view name, int index) {
    auto it = byName_.find(std::string(name));
    if (it == byName_.end())
        return nullptr;
    const auto& ids = it->second;
    if (index < 0) {
        // A single control; an array must be addressed by Index.
        if (ids.size() != 1 || controls_[size_t(ids[0])].index() >= 0)
            return nullptr;
        return &controls_[size_t(ids[0])];
    }
    if (size_t(index) >= ids.size() || controls_[size_t(ids[0])].index() < 0)
        return nullptr;
    return &controls_[size_t(ids[size_t(index)])];
}

Control& Form::operator()(std::string_view name) {
    if (auto* c = find(name))
        return *c;
    throw std::out_of_range("no control " + std::string(name));
}

Control& Form::operator()(std::string_view name, int index) {
    if (auto* c = find(name, index))
        return *c;
    throw std::out_of_range("no control " + std::string(name) + "(" + IntegerToText(index) + ")");
}

const Control& Form::operator()(std::string_view name) const {
    return const_cast<Form&>(*this)(name);
}

const Control& Form::operator()(std::string_view name, int index) const {
    return const_cast<Form&>(*this)(name, index);
}

int Form::count(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? 0 : int(it->second.size());
}

void Form::onClick(std::string_view name, ClickHandler handler) {
    if (!byName_.contains(std::string(name)))
        throw std::out_of_range("no control " + std::string(name));
    handlers_[std::string(name)] = std::move(handler);
}

bool Form::answersClick(std::string_view name) const {
    return handlers_.contains(std::string(name));
}

bool Form::click(std::string_view name, int index) {
    Control* control = find(name, index);
    return control != nullptr && click(*control);
}

bool Form::click(Control& control) {
    if (!control.enabled() || !control.visible())
        return false;
    if (control.kind() == Kind::OptionButton) {
        for (auto& other : controls_) {
            if (other.kind() == Kind::OptionButton)
                other.setValue(&other == &control ? 1 : 0);
        }
    } else if (control.kind() == Kind::CheckBox) {
        control.setValue(control.value() == 1 ? 0 : 1);
    }
    auto it = handlers_.find(control.name());
    if (it != handlers_.end() && it->second)
        it->second(control.index());
    return true;
}

void Form::onEdit(std::string_view name, EditHandler handler) {
    const auto ids = byName_.find(std::string(name));
    if (ids == byName_.end() || controls_[size_t(ids->second.front())].kind() != Kind::TextBox)
        throw std::out_of_range("no text box " + std::string(name));
    editHandlers_[std::string(name)] = std::move(handler);
}

bool Form::edit(std::string_view name, std::string text) {
    Control* control = find(name);
    return control != nullptr && edit(*control, std::move(text));
}

bool Form::edit(Control& control, std::string text) {
    if (control.kind() != Kind::TextBox || !control.enabled() || !control.visible())
        return false;
    control.setText(std::move(text));
    auto it = editHandlers_.find(control.name());
    if (it != editHandlers_.end() && it->second)
        it->second(control.index());
    return true;
}

void Form::ShowMessage(const std::string& text) {
    if (sink_ != nullptr)
        sink_->showMessage(messageTitle_, text);
}

void Form::markChanged(int id) {
    if (!changedFlags_[size_t(id)]) {
        changedFlags_[size_t(id)] = 1;
        changed_.push_back(id);
    }
}

std::vector<int> Form::takeChanges() {
    for (int id : changed_) changedFlags_[size_t(id)] = 0;
    return std::exchange(changed_, {});
}

namespace {

struct Glyph {
    std::string_view from;
    std::string_view to;
};

// What the symbol fonts show for the characters the programs use, and a few neighbours.
constexpr Glyph kWingdings[] = {
    {"J", "\u263A"},      {"K", "\U0001F610"},  {"L", "\u2639"},      {"N", "\u2620"},
    {"\u00FB", "\u2716"}, {"\u00FC", "\u2714"}, {"\u00FD", "\u2612"}, {"\u00FE", "\u2611"},
};

constexpr Glyph kSymbol[] = {
    {"a", "\u03B1"},      {"b", "\u03B2"},      {"c", "\u03C7"},      {"d", "\u03B4"},
    {"e", "\u03B5"},      {"f", "\u03C6"},      {"g", "\u03B3"},      {"h", "\u03B7"},
    {"i", "\u03B9"},      {"j", "\u03D5"},      {"k", "\u03BA"},      {"l", "\u03BB"},
    {"m", "\u03BC"},      {"n", "\u03BD"},      {"o", "\u03BF"},      {"p", "\u03C0"},
    {"q", "\u03B8"},      {"r", "\u03C1"},      {"s", "\u03C3"},      {"t", "\u03C4"},
    {"u", "\u03C5"},      {"v", "\u03D6"},      {"w", "\u03C9"},      {"x", "\u03BE"},
    {"y", "\u03C8"},      {"z", "\u03B6"},      {"\u00B0", "\u00B0"}, {"\u00B1", "\u00B1"},
    {"\u00B4", "\u00D7"}, {"\u00B8", "\u00F7"}, {"\u00D6", "\u221A"},
};

// In text fonts a raised dot before a superscript one stands for a superscript minus (x⁻¹).
constexpr Glyph kText[] = {
    {"\u00B7\u00B9", "\u207B\u00B9"},
};

std::string MapGlyphs(std::string_view text, std::span<const Glyph> table) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        const Glyph* match = nullptr;
        for (const auto& g : table) {
            if (text.substr(i, g.from.size()) == g.from) {
                match = &g;
                break;
            }
        }
        if (match) {
            out += match->to;
            i += match->from.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

}  // namespace

std::string DisplayedText(const Control& control) {
    const auto& family = control.fontName();
    if (family == "Marlett")
        return {};
    const auto& p = control.properties();
    if (control.kind() == Kind::Label && control.enabled() && !p.transparent &&
        p.foreColor == p.backColor)
        return {};
    if (family == "Wingdings")
        return MapGlyphs(control.caption(), kWingdings);
    if (family == "Symbol")
        return MapGlyphs(control.caption(), kSymbol);
    return MapGlyphs(control.caption(), kText);
}

}  // namespace platform
