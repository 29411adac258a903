// SPDX-License-Identifier: MIT
#pragma once

#include <QPalette>

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/model/form.h"
#include "platform/model/kept_values.h"
#include "platform/model/zoom.h"
#include "platform/testing/recording_messages.h"
#include "platform/view/form_window.h"
#include "platform/view/picture.h"
#include "platform/view/program_window.h"

// The programs in their real windows, driven by steps written as words and drawn to pictures:
// the render command (render_window) and the tests that look at the windows share it.
namespace render {

// The programs, in the order of the list of programs (CMakeLists.txt).
extern const std::span<const std::string_view> kPrograms;

// One program in its window; message boxes, documents and questions are recorded instead of
// waiting for a person (questions are answered yes).
class Running {
  public:
    virtual ~Running() = default;
    virtual platform::Form& form() = 0;
    // The form's window: on its own, or below the menu bar of the program's window.
    virtual platform::FormWindow& window() = 0;
    // The program's window with its menus, where it was started in one; else nullptr.
    virtual platform::ProgramWindow* programWindow() { return nullptr; }
    // The zoom of the program's window, and the memory it keeps its values in (the zoom, the
    // records, the tape), where it was started in one; else nullptr.
    virtual platform::Zoom* zoom() { return nullptr; }
    virtual platform::MemoryKeptValues* keptValues() { return nullptr; }
    // What the render command draws: the program's window, or the form's on its own.
    QWidget& shown() {
        if (platform::ProgramWindow* w = programWindow())
            return *w;
        return window();
    }
    platform::RecordingMessages messages;
};

// Where a program runs: the described window on its own, or the program's window around it
// with its menus (which keeps what it records in memory only).
enum class Frame { FormAlone, WithMenus };

// The command of one of kPrograms, which its catalogues are named after ("krovolisk-calculator");
// "" for another name.
std::string_view Command(std::string_view program);

// One of kPrograms, or nullptr for another name.
std::unique_ptr<Running> Start(std::string_view program, Frame frame = Frame::FormAlone);

// Steps: `name` clicks a control, `name:index` an element of a control array, `name=text`
// types text into a text box, and in a program's window `menu:Game/Who_starts/O` chooses a menu
// item by its plain texts, "_" for a space. Returns the first step that names nothing to click,
// type into or choose ("" once all are done), after bringing the window up to date.
std::string Play(Running& running, std::span<const std::string> steps);
// The same steps separated by spaces.
std::string Play(Running& running, std::string_view steps);

using platform::Picture;

// A dark desktop palette, as dark colour schemes set it (light text on near-black windows, dark
// grey buttons and fields), for looking at the windows as a user of a dark theme sees them.
QPalette DarkPalette();

// A white-on-black high-contrast palette, as high-contrast themes set it: black windows, fields
// and buttons, white text, disabled text in grey.
QPalette HighContrastPalette();

}  // namespace render
