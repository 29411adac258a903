// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QTimer;

namespace platform {
class Announcer;
class KeyPresses;
}  // namespace platform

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

    // Brings every widget whose control changed up to date.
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
    bool paste(std::string_view textBox);
    // Keys typed in a widget outside the form (a panel beside it) press the form's controls as
    // they do anywhere in the window, all but those the widget keeps for itself ("Enter").
    void pressKeysIn(QWidget* widget, const std::vector<std::string>& keptKeys);

    // Logical pixels for a length in twips at this window's screen resolution.
    int toPixels(int twips) const;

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
    QWidget* makeLine(const ControlRow& row);
    void fitToControls();
    void apply(const Control& control);
    // The status lines first, so that a screen reader hears their messages before the rest.
    void applyChanges(const std::vector<int>& changed);
    // Keeps, while a click runs, the labels whose description it changed.
    void noteNewReadings(const std::vector<int>& changed);
    bool deliverClick(int controlId);
    void moveFocusFrom(QWidget* from, int dx, int dy);
    // Tells assistive technology what a board cell now reads, now or, for a cell without the
    // focus while a screen reader listens, a little later (tellSome).
    void tell(QWidget* label);
    void tellLater(QWidget* label);
    void tellSome();
    // Speaks the lines that greet the window, once it is first shown and has the focus.
    void greet();

    Form& form_;
    double pixelsPerTwip_;
    std::vector<QWidget*> widgets_;  // by control id
    QPixmap* background_ = nullptr;
    bool iconPending_ = false;  // the program's icon, set after the first frame
    std::unique_ptr<Announcer> announcer_;
    KeyPresses* keys_ = nullptr;
    std::vector<QWidget*> untold_;  // board cells assistive technology has yet to hear of
    QTimer* tellTimer_ = nullptr;
    bool greeted_ = false;
    // The labels whose description changed since a click began, for the form's announcement.
    bool clicking_ = false;
    std::vector<int> clickChanges_;
};

}  // namespace platform
