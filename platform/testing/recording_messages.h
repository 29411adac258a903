// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "platform/model/message_sink.h"

namespace platform {

struct ShownMessage {
    std::string title{};
    std::string text{};
    bool operator==(const ShownMessage&) const = default;
};

// Records the message boxes a form shows, in order, and returns at once as if OK was pressed.
class RecordingMessages final : public MessageSink {
  public:
    void showMessage(const std::string& title, const std::string& text) override {
        shown.push_back({title, text});
    }
    std::vector<ShownMessage> shown;
};

}  // namespace platform
