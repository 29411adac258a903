// SPDX-License-Identifier: MIT
#pragma once

#include <Qt>

#include <cstdint>
#include <functional>

#include "platform/testing/soak.h"
#include "platform/view/form_window.h"

class QWidget;

namespace soak {

// SOAK_WINDOW_CLICKS, or `plain`.
std::uint64_t WindowClicks(std::uint64_t plain);

// The soak on a real window (offscreen), shown and active: clicks reach the widgets of the
// controls the weights pick, and after every step each widget must show what its control holds
// in the model, and assistive technology, asked at once, must read what the model holds. Where
// Qt's private headers were found, Qt's accessibility is on throughout, as with a screen reader
// that reads what each event is about; what a step has spoken must then come behind fewer
// events than a screen reader passes over speech behind.
class WindowSoak final : public Soak {
  public:
    WindowSoak(platform::FormWindow& window, ClickWeights weights);
    ~WindowSoak() override;

    // Keys to whatever has the focus, taken instead of a click with probability `share`: Space
    // presses it, the arrows and Tab move on. `skip` passes over a key that a test of its own
    // covers; the step is then spent on nothing.
    void addFocusKeys(double share, Take take,
                      std::function<bool(QWidget* focus, Qt::Key key)> skip = {});

    platform::FormWindow& window() { return window_; }
    // Steps by focus keys that changed the model.
    long keysThatChanged() const { return keysThatChanged_; }

  protected:
    std::string ready() override;
    bool press(platform::Control& control) override;
    void check(Step& step) override;

  private:
    platform::FormWindow& window_;
    long keysThatChanged_ = 0;
};

}  // namespace soak
