// SPDX-License-Identifier: MIT
#include "platform/model/form.h"

#include "platform/model/words.h"
#include "platform/services/numbers.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform {

// Each setter calls this only after its value actually differs, or a status line is rewritten, so
// the form's change list holds real changes only.
void Control::changed() {
    form_->markChanged(id_);
}

namespace {

// Cuts UTF-8 `text` after the last whole character within `units` UTF-16 code units.
void KeepFirstUnits(std::string& text, int units) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte alone sets the step: below 0x80 one byte, below 0xE0 two, below 0xF0
        // three, otherwise four.
        const size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // With units 3 and "ab" followed by a four-byte character: a and b leave 1 unit, the pair
        // needs 2, units reaches -1 and the text is cut to "ab".
        units -= bytes == 4 ? 2 : 1;  // beyond the basic plane: a surrogate pair
        if (units < 0)
            break;
        i += bytes;
    }
    // If the last lead byte claims more bytes than remain, i runs past the end; the min keeps
    // resize from lengthening the string.
    text.resize(std::min(i, text.size()));
}

}  // namespace

void Control::setCaption(std::string caption) {
    // Cutting comes before the comparison, so a too-long text whose first maxLength units match
    // the current caption counts as no change.
    if (p_.kind == Kind::TextBox)
        KeepFirstUnits(caption, p_.maxLength);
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

// Controls are stored in table order, so a control's id is its position in controls_, the position
// also used by changedFlags_, takeChanges and FormState.
Form::Form(FormTable table)
    : caption_(std::move(table.caption)),
      messageTitle_(std::move(table.messageTitle)),
      width_(table.width),
      height_(table.height),
      backColor_(table.backColor),
      picture_(std::move(table.picture)),
      icon_(std::move(table.icon)),
      reading_(std::move(table.reading)),
      describe_(std::move(table.describe)),
      name_(std::move(table.name)),
      announce_(std::move(table.announce)),
      textGlyphs_(std::move(table.textGlyphs)),
      clicksKeepFocus_(table.clicksKeepFocus),
      reviewKeys_(std::move(table.reviewKeys)) {
    controls_.reserve(table.controls.size());
    for (auto& row : table.controls) {
        if (!row.font)
            row.font = table.font;
        const int id = int(controls_.size());
        // byName_ keeps, per name, the ids in Index order; a control without Index is stored as a
        // one-entry list.
        auto& ids = byName_[row.name];
        if (row.index >= 0) {
            // Array rows may arrive in any order: Index 2 first gives [-1, -1, id], and later rows
            // for 0 and 1 fill the placeholders; filling one twice throws.
            if (ids.size() <= size_t(row.index))
                ids.resize(size_t(row.index) + 1, -1);
            if (ids[size_t(row.index)] != -1)
                throw std::invalid_argument("duplicate control " + row.name + "(" +
                                            IntegerToText(row.index) + ")");
            ids[size_t(row.index)] = id;
        } else {
            // A name without Index may appear only once, and not after array rows of the same
            // name.
            if (!ids.empty())
                throw std::invalid_argument("duplicate control " + row.name);
            ids.push_back(id);
        }
        controls_.push_back(Control(this, id, std::move(row)));
    }
    // A -1 left over means an Index was skipped, such as 0 and 2 without 1, and the table is
    // refused.
    for (const auto& [name, ids] : byName_) {
        if (std::find(ids.begin(), ids.end(), -1) != ids.end())
            throw std::invalid_argument("control array " + name + " has a gap");
    }
    changedFlags_.assign(controls_.size(), 0);
}

// Returns null rather than throwing for an unknown name, a negative index on an array, a
// non-negative index on a single control (judged by the first entry's Index), or an index past the
// array's end.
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

// One handler per name, shared by every element of an array and passed the clicked control's
// index; registering again replaces it.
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
    // A disabled or hidden control takes no click: no watcher, handler or afterInput_ runs, and
    // false is returned.
    if (!control.enabled() || !control.visible())
        return false;
    if (watcher_ != nullptr)
        watcher_->beforeClick(control);
    // Option buttons are exclusive across the whole form, not per container: every other one drops
    // to 0 before the handler runs, so it sees the new values.
    if (control.kind() == Kind::OptionButton) {
        for (auto& other : controls_) {
            if (other.kind() == Kind::OptionButton)
                other.setValue(&other == &control ? 1 : 0);
        }
    } else if (control.kind() == Kind::CheckBox) {
        // A check box at 1 goes to 0; at any other value it goes to 1.
        control.setValue(control.value() == 1 ? 0 : 1);
    }
    auto it = handlers_.find(control.name());
    // A name registered with an empty handler does nothing here, though answersClick still reports
    // it.
    if (it != handlers_.end() && it->second)
        it->second(control.index());
    if (watcher_ != nullptr)
        watcher_->afterClick(control);
    // afterInput_ comes last, after the handler and the watcher's afterClick, so it sees
    // everything the click changed.
    if (afterInput_)
        afterInput_();
    return true;
}

void Form::requireTextBox(std::string_view name) const {
    const auto ids = byName_.find(std::string(name));
    // For an array, only the first element's kind is checked.
    if (ids == byName_.end() || controls_[size_t(ids->second.front())].kind() != Kind::TextBox)
        throw std::out_of_range("no text box " + std::string(name));
}

void Form::onEdit(std::string_view name, EditHandler handler) {
    requireTextBox(name);
    editHandlers_[std::string(name)] = std::move(handler);
}

void Form::onNewEntry(std::string_view name, NewEntryRule rule) {
    requireTextBox(name);
    newEntryRules_[std::string(name)] = std::move(rule);
}

bool Form::startsNewEntry(const Control& textBox) const {
    const auto it = newEntryRules_.find(textBox.name());
    // Without a rule, or with an empty one, the answer is false.
    return it != newEntryRules_.end() && it->second && it->second(textBox.index());
}

void Form::onPaste(std::string_view name, PasteRule rule) {
    requireTextBox(name);
    pasteRules_[std::string(name)] = std::move(rule);
}

std::optional<std::string> Form::pastedAs(const Control& textBox, std::string_view pasted) const {
    const auto it = pasteRules_.find(textBox.name());
    // Without a rule this is nullopt; otherwise the rule's own answer is returned as it is.
    if (it == pasteRules_.end() || !it->second)
        return std::nullopt;
    return it->second(pasted);
}

bool Form::edit(std::string_view name, std::string text) {
    Control* control = find(name);
    return control != nullptr && edit(*control, std::move(text));
}

bool Form::edit(Control& control, std::string text) {
    // Unlike click, an edit tells no watcher; the new text is set before the edit handler and
    // afterInput_ run.
    if (control.kind() != Kind::TextBox || !control.enabled() || !control.visible())
        return false;
    control.setText(std::move(text));
    auto it = editHandlers_.find(control.name());
    if (it != editHandlers_.end() && it->second)
        it->second(control.index());
    if (afterInput_)
        afterInput_();
    return true;
}

void Form::onReview(std::string_view key, ReviewHandler handler) {
    // Only keys listed in the form's review table can take a handler, so every handled key also
    // appears in ReviewKeyRows.
    if (std::none_of(reviewKeys_.begin(), reviewKeys_.end(),
                     [key](const ReviewKey& listed) { return listed.key == key; }))
        throw std::out_of_range("no review key " + std::string(key));
    reviewHandlers_[std::string(key)] = std::move(handler);
}

std::vector<std::vector<std::string>> ReviewKeyRows(const Form& form) {
    std::vector<std::vector<std::string>> rows;
    for (const ReviewKey& key : form.reviewKeys()) rows.push_back({key.key, key.tells});
    return rows;
}

std::string Form::review(std::string_view key, const Control* cell) const {
    const auto it = reviewHandlers_.find(std::string(key));
    // A listed key without a handler reads as an empty string.
    return it == reviewHandlers_.end() || !it->second ? std::string() : it->second(cell);
}

void Form::ShowMessage(const std::string& text) {
    if (sink_ != nullptr)
        sink_->showMessage(messageTitle_, text);
}

void Form::ShowDocument(const Document& document) {
    if (dialogs_ != nullptr)
        dialogs_->showDocument(document);
}

void Form::ShowAbout(const AboutBox& about) {
    if (dialogs_ != nullptr)
        dialogs_->showAbout(about);
}

void Form::Ask(const Question& question, std::function<void(bool yes)> answered) {
    // Without a dialog sink the question is declined at once, so a caller waiting on `answered`
    // still gets its answer, as false.
    if (dialogs_ != nullptr)
        dialogs_->ask(question, std::move(answered));
    else if (answered)
        answered(false);
}

// A snapshot by position: control i of the form is entry i of the state.
FormState Form::state() const {
    FormState state;
    state.controls.reserve(controls_.size());
    for (const Control& c : controls_) {
        state.controls.push_back({c.caption(), c.fontName(), c.foreColor(), c.backColor(),
                                  c.borderColor(), c.enabled(), c.visible(), c.value()});
    }
    return state;
}

void Form::restore(const FormState& state) {
    // Only the first min(controls, saved entries) are restored; extra entries on either side are
    // left alone.
    for (size_t i = 0; i < controls_.size() && i < state.controls.size(); ++i) {
        Control& c = controls_[i];
        const ControlState& s = state.controls[i];
        // A status line written with its own text again would be news: only what differs.
        if (c.caption() != s.caption)
            c.setCaption(s.caption);
        c.setFontName(s.fontName);
        c.setForeColor(s.foreColor);
        c.setBackColor(s.backColor);
        c.setBorderColor(s.borderColor);
        c.setEnabled(s.enabled);
        c.setVisible(s.visible);
        c.setValue(s.value);
    }
}

void Form::markChanged(int id) {
    // The flag keeps an id in changed_ once, in the order of its first change since the last
    // takeChanges.
    if (!changedFlags_[size_t(id)]) {
        changedFlags_[size_t(id)] = 1;
        changed_.push_back(id);
    }
}

std::vector<int> Form::takeChanges() {
    // Flags are cleared before the list is handed over, so the next change of any control is
    // recorded again.
    for (int id : changed_) changedFlags_[size_t(id)] = 0;
    return std::exchange(changed_, {});
}

}  // namespace platform
