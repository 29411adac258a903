// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/model/dialogs.h"
#include "platform/model/form.h"
#include "platform/model/menus.h"
#include "platform/model/program.h"
#include "platform/model/zoom.h"

class QAction;
class QBoxLayout;
class QMenu;
class QStyle;

namespace platform {

class FormWindow;

// A program's window: a menu bar built from the program's menus above its form, which keeps
// its size and places (FormWindow, unchanged), and optionally a panel beside or below it. The
// window keeps a fixed size. It shows the program's documents (help, records) and asks its
// questions (DialogSink); the form's message boxes open over it.
//
// The menus are read by a screen reader as any menu bar: Alt and an underlined letter opens a
// menu, F10 the first one. Whether each item can be chosen and is ticked is asked of the
// program before a menu opens, after each item chosen and after each click on the form.
//
// With a zoom, View → Zoom in, Zoom out and Actual size draw the form larger or smaller; the
// menu bar and the panel keep the desktop's size.
class ProgramWindow : public QMainWindow, public DialogSink {
  public:
    // The window of `program`, the one way every program is put into its window: its form and
    // its menus, with `zoomed` its zoom (View → Zoom), and once the window has been drawn the
    // first time, Program::Opened.
    explicit ProgramWindow(Program& program, bool zoomed = false, QWidget* parent = nullptr);
    ProgramWindow(Form& form, std::vector<Menu> menus, Zoom* zoom = nullptr,
                  QWidget* parent = nullptr);
    ~ProgramWindow() override;

    FormWindow& formWindow() { return *formWindow_; }
    Form& form() { return form_; }

    // A panel of the program's own beside or below the form (a calculator's tape), shown while
    // `shown` says so (always, without it); the window takes its size with it and without it.
    // Keys the form names press its controls from the panel too, all but Enter while the panel
    // keeps it (`keepsEnter`; always, without it).
    enum class PanelPlace { Beside, Below };
    void setPanel(QWidget* panel, PanelPlace place, std::function<bool()> shown = {},
                  std::function<bool()> keepsEnter = {});

    // Work to do after every click and edit the form takes, once the menus are up to date.
    void afterInput(std::function<void()> work) { afterInput_.push_back(std::move(work)); }

    // Work that can wait until the window has been drawn once (reading what was kept): run
    // once, after the first frame.
    void whenOpened(std::function<void()> work);

    // The action of an item found by plain texts, as FindItem finds it ({"Game", "Undo"}), or
    // nullptr. Triggering it is choosing the item.
    QAction* action(std::initializer_list<std::string_view> path);

    // Brings the items' availability and ticks, and the panel, up to date with the program.
    void refresh();

    void showDocument(const Document& document) override;
    void showAbout(const AboutBox& about) override;
    void ask(const Question& question, std::function<void(bool yes)> answered) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildMenu(QMenu* menu, const std::vector<MenuItem>& items);
    // What assistive technology reads of an item beyond its action (accessible_menus.h).
    void describe(QAction* action, std::function<std::string()> unavailable);
    void sayWhenSwitchedTo(QMenu* menu);
    void choose(const MenuItem& item);
    void takeFocus(const MenuItem& item);
    void openFirstMenu();

    Form& form_;
    std::vector<Menu> menus_;
    Zoom* zoom_;
    FormWindow* formWindow_ = nullptr;
    QBoxLayout* layout_ = nullptr;
    QWidget* panel_ = nullptr;
    std::function<bool()> panelShown_;
    // Each item's action, with the item it stands for, for refresh().
    std::vector<std::pair<QAction*, const MenuItem*>> actions_;
    std::vector<std::function<void()>> whenOpened_;
    std::vector<std::function<void()>> afterInput_;
    bool opened_ = false;
    QStyle* menuStyle_ = nullptr;
    bool menuJustClosed_ = false;  // a menu closed within this turn of the event loop
};

}  // namespace platform
