// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace platform {

// Where a form's message boxes go: the window, or a recorder in tests.
class MessageSink {
  public:
    virtual ~MessageSink() = default;
    // Modal: returns once the user has dismissed the message.
    virtual void showMessage(const std::string& title, const std::string& text) = 0;
};

}  // namespace platform
