// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/model/colors.h"
#include "platform/model/dialogs.h"
#include "platform/model/message_sink.h"

namespace platform {

enum class Kind { Label, CommandButton, OptionButton, CheckBox, TextBox, Line, PictureBox };
enum class Align { Left, Center, Right };

struct FontStyle {
    std::string family{};
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// One row of a form table. Lengths are twips (1440 to the inch).
struct ControlRow {
    Kind kind = Kind::Label;
    std::string name{};
    int index = -1;  // element of a control array when >= 0
    int left = 0, top = 0, width = 0, height = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a Line's end points
    std::string caption{};               // Caption, or the Text of a text box
    std::optional<FontStyle> font{};     // the form's font when absent
    Color foreColor = colors::ButtonText;
    Color backColor = colors::ButtonFace;
    bool transparent = false;  // clear background
    bool framed = false;       // single border
    Align align = Align::Left;
    bool enabled = true;
    bool visible = true;
    int value = 0;  // check box: 1 ticked; option button: 1 selected
    Color borderColor = colors::Black;
    int borderWidth = 1;
    std::string toolTip{};
    // Only where the shown text alone does not say what the control is.
    std::string accessibleName{};
    // The board a cell belongs to (a label that answers clicks): the arrow keys move among the
    // cells of one board and stay inside it at every edge. "" for a control of no board.
    std::string board{};
    // A command button that chooses one of a few settings (an orientation): assistive technology
    // sees it as a radio button, selected while its `value` is 1.
    bool choice = false;
    // A label whose messages assistive technology speaks as they come, without the focus going
    // there (what the game has just done, whose turn it is). Writing it reports a change even
    // when the text stays the same: the same message again is news again.
    bool statusLine = false;
    std::string picture{};  // resource path of a picture box's picture
    // Keys that press the control wherever the focus is in the window, a text box included:
    // characters as typed ("7", "+"), or "Enter" (either Enter key), "Escape", "Delete".
    std::vector<std::string> keys{};
    // Whether those keys, typed into a text box that holds an entry being typed (see
    // Form::onNewEntry) whose text is selected or whose caret is before the end, edit the text
    // there as in any text box instead of pressing the control (a calculator's digits, its point
    // and Delete).
    bool keysEditText = false;
    // Text box: typed characters it leaves out (a calculator's display takes no typed spaces;
    // what is pasted keeps them).
    std::vector<std::string> ignoredKeys{};
    // The most characters a text box holds (UTF-16 code units, as Qt counts them), Qt's own
    // limit unless a form table sets another: longer text, typed or written, keeps its first
    // part.
    int maxLength = kDefaultMaxLength;
    static constexpr int kDefaultMaxLength = 32767;
};

class Control;
class Form;

// Fills a slot that holds one subscriber (a watcher, an observer, a handler): a second one while
// the slot is taken is an error, since it would silently take the first one's place; none
// (nullptr, an empty function) empties the slot.
template <class Subscriber>
void Subscribe(Subscriber& slot, Subscriber subscriber, std::string_view what) {
    if (slot && subscriber)
        throw std::logic_error(std::string(what) + " has its one subscriber already");
    slot = std::move(subscriber);
}

// A key that tells a screen-reader user about the window without pressing anything in it (the
// row of the focused cell, the fleet, the display), listed where a help text can show it.
struct ReviewKey {
    std::string key;    // a letter as typed ("R"), or a function key ("F2")
    std::string tells;  // what it says, for the help text: "the row of the focused cell"
};

// Told of every click a form delivers, before and after its handler runs: a record of what was
// pressed (a calculator's tape) reads the controls on both sides of the click.
class ClickWatcher {
  public:
    virtual void beforeClick(const Control& control) = 0;
    virtual void afterClick(const Control& control) = 0;

  protected:
    ~ClickWatcher() = default;
};

// What the logic can change of one control (see FormState).
struct ControlState {
    std::string caption{};
    std::string fontName{};
    Color foreColor = 0, backColor = 0, borderColor = 0;
    bool enabled = true, visible = true;
    int value = 0;
    bool operator==(const ControlState&) const = default;
};

// Every control of a form at one moment, as the logic left it: a form put back to it (an undo)
// reports what differs as changes, as the logic's own writes do.
struct FormState {
    std::vector<ControlState> controls{};
    bool operator==(const FormState&) const = default;
};

struct FormTable {
    std::string caption{};
    std::string messageTitle{};  // caption of the program's message boxes
    int width = 0, height = 0;   // outer size, twips
    Color backColor = colors::ButtonFace;
    std::string picture{};  // drawn at the top-left corner
    // The program's reverse-DNS id, which names its icon: the installed one, or the view's own
    // copy when none is installed.
    std::string icon{};
    FontStyle font{"MS Sans Serif", 8.25};
    std::vector<ControlRow> controls{};
    // What a control holds, in words, where what it shows does not say it (a board cell: "hit",
    // "X", "empty"). Assistive technology reads it in the control's name, after what the control
    // is ("B2 hit"), where a review of the whole window reads it too.
    std::function<std::string(const Control&)> reading{};
    // What assistive technology reads as a control's description (a key's tool tip). Without
    // it, controls have none.
    std::function<std::string(const Control&)> describe{};
    // What assistive technology calls a control whose name carries its value ("Supercarrier: 3
    // cells afloat"); "" where the accessible name of its row, or else what it shows, serves.
    std::function<std::string(const Control&)> name{};
    // What a click (or an edit of a text box) changed on the window that a screen reader user
    // would otherwise not hear (a ship laid, the computer's answer, a new result), in words, or
    // "". It receives the control clicked and the controls whose reading the click changed
    // (the one clicked too), in order; when the view speaks it is the narrator's to say
    // (platform/view/narrator.h).
    std::function<std::string(const Form&, const Control& clicked, std::span<const int> changed)>
        announce{};
    // Runs of characters the form's text fonts show as other characters (a raised dot before a
    // superscript one shows as a superscript minus), for DisplayedText.
    std::vector<std::pair<std::string, std::string>> textGlyphs{};
    // Command buttons take the keyboard focus by Tab only, so that a mouse click leaves it where
    // it was: a keypad used while typing into a text box.
    bool clicksKeepFocus = false;
    // The keys that tell about the window; the logic answers them (Form::onReview).
    std::vector<ReviewKey> reviewKeys{};
};

// A live control: the properties the logic reads and writes. Every change is reported to the
// form, so that a view can bring only what changed up to date.
class Control {
  public:
    Kind kind() const { return p_.kind; }
    const std::string& name() const { return p_.name; }
    int index() const { return p_.index; }
    int id() const { return id_; }
    const ControlRow& properties() const { return p_; }
    const Form& form() const { return *form_; }
    const FontStyle& font() const { return *p_.font; }

    const std::string& caption() const { return p_.caption; }
    void setCaption(std::string caption);
    const std::string& text() const { return p_.caption; }
    void setText(std::string text) { setCaption(std::move(text)); }
    bool enabled() const { return p_.enabled; }
    void setEnabled(bool enabled);
    bool visible() const { return p_.visible; }
    void setVisible(bool visible);
    Color foreColor() const { return p_.foreColor; }
    void setForeColor(Color color);
    Color backColor() const { return p_.backColor; }
    void setBackColor(Color color);
    const std::string& fontName() const { return p_.font->family; }
    void setFontName(std::string family);
    Color borderColor() const { return p_.borderColor; }
    void setBorderColor(Color color);
    int value() const { return p_.value; }
    void setValue(int value);

  private:
    friend class Form;
    Control(Form* form, int id, ControlRow row) : form_(form), id_(id), p_(std::move(row)) {}
    void changed();

    Form* form_;
    int id_;
    ControlRow p_;
};

// The windowless model of one window: its controls, their click handlers and its message box.
class Form {
  public:
    using ClickHandler = std::function<void(int index)>;
    using EditHandler = std::function<void(int index)>;
    // Receives the board cell that has the keyboard focus, or had it last (nullptr for none).
    using ReviewHandler = std::function<std::string(const Control* cell)>;
    using NewEntryRule = std::function<bool(int index)>;
    using PasteRule = std::function<std::optional<std::string>(std::string_view pasted)>;

    explicit Form(FormTable table);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& caption() const { return caption_; }
    const std::string& messageTitle() const { return messageTitle_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Color backColor() const { return backColor_; }
    const std::string& picture() const { return picture_; }
    const std::string& icon() const { return icon_; }
    const std::vector<std::pair<std::string, std::string>>& textGlyphs() const {
        return textGlyphs_;
    }
    bool clicksKeepFocus() const { return clicksKeepFocus_; }

    // Throws std::out_of_range for a name the form does not have.
    Control& operator()(std::string_view name);
    Control& operator()(std::string_view name, int index);
    const Control& operator()(std::string_view name) const;
    const Control& operator()(std::string_view name, int index) const;
    Control* find(std::string_view name, int index = -1);
    std::span<Control> controls() { return controls_; }
    std::span<const Control> controls() const { return controls_; }
    // Number of elements of a control array (1 for a single control, 0 for none).
    int count(std::string_view name) const;

    // One handler per control, or per control array (it receives the element's Index).
    void onClick(std::string_view name, ClickHandler handler);
    bool answersClick(std::string_view name) const;

    // A click reaches a control only while it is enabled and visible. An option button becomes
    // the selected one of the form and a check box toggles before the handler runs.
    // Returns whether the click was delivered.
    bool click(std::string_view name, int index = -1);
    bool click(Control& control);
    // The one watcher of delivered clicks (a second is an error), or nullptr for none.
    void setClickWatcher(ClickWatcher* watcher) {
        Subscribe(watcher_, watcher, "the click watcher");
    }

    // One handler per text box, or per array of them: it runs after the user changed the text.
    void onEdit(std::string_view name, EditHandler handler);
    // What the user types into a text box: its text becomes `text`, then its edit handler
    // runs. Only an enabled and visible text box takes it; returns whether it did.
    bool edit(std::string_view name, std::string text);
    bool edit(Control& control, std::string text);

    std::string reading(const Control& control) const {
        return reading_ ? reading_(control) : std::string();
    }
    // Where typed and pasted text goes. While `rule` says that the text box's next entry starts
    // anew (a calculator's display showing a result, or the 0 it starts with), whatever is typed
    // or pasted into it replaces its whole text, wherever its caret or selection is: a key that
    // the form lists for a control presses that control, as a click on it does, and a paste
    // (or text dropped on it, or committed by an input method) becomes its whole text. Only
    // while it holds an entry being typed do its caret and selection place typed characters and
    // pastes, as in any text box. A click into it moves the caret and changes nothing else. A
    // text box without a rule always holds an entry being typed.
    void onNewEntry(std::string_view name, NewEntryRule rule);
    bool startsNewEntry(const Control& textBox) const;
    // Text that stands for other text when pasted into a text box (or dropped on it): `rule`
    // gives the whole new text of the box, "" for nothing to paste, or none where the text is
    // pasted as it stands. Set by what goes around a window (a calculator's tape: a line pasted
    // is its result).
    void onPaste(std::string_view name, PasteRule rule);
    std::optional<std::string> pastedAs(const Control& textBox, std::string_view pasted) const;

    std::string description(const Control& control) const {
        return describe_ ? describe_(control) : std::string();
    }
    // The name that carries a control's value, or "" (see FormTable::name).
    std::string accessibleName(const Control& control) const {
        return name_ ? name_(control) : std::string();
    }
    // What a click changed, in words, or "" (see FormTable::announce).
    std::string announcement(const Control& clicked, std::span<const int> changed) const {
        return announce_ ? announce_(*this, clicked, changed) : std::string();
    }

    // The keys of FormTable::reviewKeys, each with its answer; only a listed key takes a
    // handler. review() gives the words for a key ("" for a key without a handler).
    void onReview(std::string_view key, ReviewHandler handler);
    const std::vector<ReviewKey>& reviewKeys() const { return reviewKeys_; }
    std::string review(std::string_view key, const Control* cell) const;

    // Where ShowMessage goes: a window (FormWindow is one), or a recorder in tests.
    void setMessageSink(MessageSink* sink) { sink_ = sink; }
    MessageSink* messageSink() const { return sink_; }
    void ShowMessage(const std::string& text);

    // Where the program's documents and questions go: its window (ProgramWindow), or a recorder.
    void setDialogSink(DialogSink* sink) { dialogs_ = sink; }
    DialogSink* dialogSink() const { return dialogs_; }
    void ShowDocument(const Document& document);
    void ShowAbout(const AboutBox& about);
    // Asks, and runs `answered` with the answer once it is given: false, as if declined, at once
    // where there is nobody to ask.
    void Ask(const Question& question, std::function<void(bool yes)> answered);

    // Runs after every click and edit the form takes, once its handler is done: for what shows
    // the program's state outside the form (the ticks and the availability of its menu items).
    // One observer (a second is an error); an empty function for none.
    void setAfterInput(std::function<void()> observer) {
        Subscribe(afterInput_, std::move(observer), "the observer after input");
    }

    // What the logic can change of every control, and putting it back: each control that then
    // differs is reported changed.
    FormState state() const;
    void restore(const FormState& state);

    // Controls changed since the last call, each once, in order of first change.
    std::vector<int> takeChanges();

  private:
    friend class Control;
    void markChanged(int id);
    // Throws std::out_of_range unless `name` is a text box of the form.
    void requireTextBox(std::string_view name) const;

    std::string caption_;
    std::string messageTitle_;
    int width_;
    int height_;
    Color backColor_;
    std::string picture_;
    std::string icon_;
    std::vector<Control> controls_;
    std::unordered_map<std::string, std::vector<int>> byName_;  // name -> ids by Index
    std::unordered_map<std::string, ClickHandler> handlers_;
    std::unordered_map<std::string, EditHandler> editHandlers_;
    std::unordered_map<std::string, NewEntryRule> newEntryRules_;
    std::unordered_map<std::string, PasteRule> pasteRules_;
    std::vector<char> changedFlags_;
    std::vector<int> changed_;
    std::function<std::string(const Control&)> reading_;
    std::function<std::string(const Control&)> describe_;
    std::function<std::string(const Control&)> name_;
    std::function<std::string(const Form&, const Control&, std::span<const int>)> announce_;
    std::vector<std::pair<std::string, std::string>> textGlyphs_;
    bool clicksKeepFocus_;
    std::vector<ReviewKey> reviewKeys_;
    std::unordered_map<std::string, ReviewHandler> reviewHandlers_;
    MessageSink* sink_ = nullptr;
    ClickWatcher* watcher_ = nullptr;
    DialogSink* dialogs_ = nullptr;
    std::function<void()> afterInput_;
};
// The review keys as rows of a help's table of keys: {"R", "the row of the focused cell"}.
std::vector<std::vector<std::string>> ReviewKeyRows(const Form& form);

}  // namespace platform
