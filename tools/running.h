// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "platform/model/kept_values.h"
#include "platform/model/program.h"
#include "platform/view/form_window.h"
#include "tools/render.h"

namespace render {

// A program of class `P` running in memory (keeping nothing beyond it, drawing from seed 1): its
// form in a window of its own, or the program in its `Window` with its menus and its zoom.
// Message boxes, documents and questions are recorded.
template <class P, class Window>
class RunningProgram final : public Running {
  public:
    explicit RunningProgram(Frame frame) : program_(platform::MakeProgram<P>(kept_, 1)) {
        if (frame == Frame::WithMenus)
            window_ = std::make_unique<Window>(*program_, true);
        else
            form_ = std::make_unique<platform::FormWindow>(program_->form());
        program_->form().setMessageSink(&messages);
        if (window_)
            program_->form().setDialogSink(&messages);
    }
    platform::Form& form() override { return program_->form(); }
    platform::FormWindow& window() override { return form_ ? *form_ : window_->formWindow(); }
    platform::ProgramWindow* programWindow() override { return window_.get(); }
    platform::Zoom* zoom() override { return window_ ? &program_->zoom() : nullptr; }
    platform::MemoryKeptValues* keptValues() override { return window_ ? &kept_ : nullptr; }

  private:
    platform::MemoryKeptValues kept_;
    std::unique_ptr<P> program_;
    std::unique_ptr<platform::FormWindow> form_;
    std::unique_ptr<Window> window_;
};

template <class P, class Window>
std::unique_ptr<Running> StartProgram(Frame frame) {
    return std::make_unique<RunningProgram<P, Window>>(frame);
}

}  // namespace render
