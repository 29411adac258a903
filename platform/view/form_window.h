// SPDX-License-Identifier: MIT
#pragma once

#include <QStyle>
#include <QWidget>

class QLineEdit;

namespace platform {
class KeyPresses;
class Narrator;
}  // namespace platform

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/model/form.h"

namespace platform {

// A real window for any form: one standard widget per control, placed by the form table.
// Clicks go to the model; after each handler the window brings up to date only the widgets
// whose controls changed. It can also serve as the form's message box: install it with
// Form::setMessageSink.
class FormWindow : public QWidget, public MessageSink {
  public:
    explicit FormWindow(Form& form, QWidget* parent = nullptr);
    ~FormWindow() override;

    Form& form() { return form_; }

    // The widget that shows a control (nullptr for a name the form does not have).
    QWidget* widget(std::string_view name, int index = -1) const;
    const Form& form() const { return form_; }

    // Brings every widget whose control changed up to date, and has a screen reader say the
    // messages written to status lines since.
    void sync();

    // Shows the window state first, then a modal box with one OK button.
    void showMessage(const std::string& title, const std::string& text) override;

    // Presses a control as a click on its widget does, with what a screen reader hears of it:
    // for commands from outside the form (a menu's "New game"). Returns whether the form took it.
    bool press(std::string_view name, int index = -1);
    // Has a screen reader say `text` as the window's own notification ("" says nothing).
    void say(const std::string& text);
    // Pastes the clipboard into a text box as the box's own Paste does: for commands from
    // outside the form (a menu's Paste). Returns whether the form took the text.
    // `readWhenFocused`: the screen reader reads the box by itself, where it has the focus (a
    // menu that just closed hands the focus back to it), so the window does not say it again.
    bool paste(std::string_view textBox, bool readWhenFocused = false);
    // Keys typed in a widget outside the form (a panel beside it) press the form's controls and
    // review the window as they do anywhere in it, all but those the widget keeps ("Enter"):
    // while `keeps` says so, always without it.
    void pressKeysIn(QWidget* widget, const std::vector<std::string>& keptKeys,
                     std::function<bool()> keeps = {});

    // Logical pixels for a length in twips at this window's screen resolution and zoom.
    int toPixels(int twips) const;

    // Draws the form `zoom` times as large as at actual size (1): every place and size, font,
    // frame and line, and the window itself. At the steps Zoom offers, boxes on a grid still
    // share their frames.
    void setZoom(double zoom);
    double zoom() const { return zoom_; }
    // The width of a frame in pixels at this zoom: one at actual size.
    int lineWidth() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void build();
    // One widget for one control, of the kind the control is, placed and named.
    QWidget* makeWidget(const Control& control);
    QWidget* makeLabel(const Control& control);
    QWidget* makeCommandButton(int controlId);
    QWidget* makeIndicatorButton(const Control& control);  // option button or check box
    QWidget* makeTextBox(const Control& control);
    QWidget* makeLine();
    // Puts a control's widget where the form table places it, at this zoom.
    void place(const Control& control);
    // The window's colours from the desktop's palette: its own background, greyed text.
    void takeDesktopPalette(const QPalette& desktop);
    // Works out again every colour, font, margin and width the look derives from the desktop's
    // palette and the zoom, for every control.
    void restyle();
    void followDesktopPalette();
    void fitToControls();
    void apply(const Control& control);
    void applyChanges(const std::vector<int>& changed);
    // The colour of a line: its own, shaded where it would not stand out from what it crosses.
    QColor lineColor(const Control& line) const;
    bool deliverClick(int controlId);
    // What the user typed or pasted into a text box, or assistive technology set as its text.
    void deliverEdit(int controlId, const std::string& text);
    // To the nearest cell of the same board in the direction of (dx, dy), if there is one.
    void moveFocusFrom(QWidget* from, int dx, int dy);
    // Has the answer of a review key spoken, once for a key held down; whether `key` is one.
    bool review(int key, bool repeated);

    Form& form_;
    double actualPixelsPerTwip_;
    double pixelsPerTwip_;
    double zoom_ = 1;
    std::unique_ptr<QStyle> zoomedStyle_;  // of the option buttons and check boxes, zoomed
    std::vector<QWidget*> widgets_;        // by control id
    QPixmap* background_ = nullptr;
    bool iconPending_ = false;  // the program's icon, set after the first frame
    std::unique_ptr<Narrator> narrator_;
    KeyPresses* keys_ = nullptr;
    QObject* windowKeys_ = nullptr;  // the review keys, and Enter typed into a text box
    bool greeted_ = false;
    int lastCell_ = -1;  // the board cell that has the keyboard focus or had it last
    // The key being delivered is Enter or Delete, typed into this text box, which has the
    // focus: a screen reader reads what the press writes there by itself.
    const Control* echoedTextBox_ = nullptr;
    bool deleteTyped_ = false;
    // The paste being delivered is one the screen reader reads by itself.
    bool pastedForScreenReader_ = false;
    // The text box whose text the view is writing from the model, and that text: what it says
    // when the box tells of the change is no edit.
    const QLineEdit* writtenBox_ = nullptr;
    const QString* writtenText_ = nullptr;
};

}  // namespace platform
