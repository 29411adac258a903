// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/model/dialogs.h"
#include "platform/model/message_sink.h"

namespace platform {

struct ShownMessage {
    std::string title{};
    std::string text{};
    bool operator==(const ShownMessage&) const = default;
};

// Records the message boxes a form shows, in order, and returns at once as if OK was pressed;
// and the documents and about boxes it shows and the questions it asks, each answered at once with
// `answer`.
class RecordingMessages final : public MessageSink, public DialogSink {
  public:
    void showMessage(const std::string& title, const std::string& text) override {
        shown.push_back({title, text});
    }
    void showDocument(const Document& document) override {
        documents.push_back(document);
        if (whileShown)
            whileShown(documents.back());
    }
    void showAbout(const AboutBox& about) override { abouts.push_back(about); }
    void ask(const Question& question, std::function<void(bool yes)> answered) override {
        questions.push_back(question);
        if (answered)
            answered(answer);
    }
    std::vector<ShownMessage> shown;
    std::vector<Document> documents;
    std::vector<AboutBox> abouts;
    std::vector<Question> questions;
    bool answer = true;
    // What the reader does while a document is open (presses one of its buttons).
    std::function<void(Document&)> whileShown;
};

}  // namespace platform
