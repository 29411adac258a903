// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// Lines of text a program keeps in order and a panel shows (a calculator's tape). Whoever
// follows them listens (the panel that shows them, the program that keeps them between
// sessions): each is told before and after every change, as a list view must be.
class Lines {
  public:
    enum class Change {
        Added,          // one line at the end
        OldestDropped,  // the first line, to make room
        Cleared,
        Replaced,  // all lines at once
    };
    class Listener {
      public:
        virtual void beforeChange(Change change) = 0;
        virtual void afterChange(Change change) = 0;

      protected:
        ~Listener() = default;
    };

    Lines() = default;
    Lines(const Lines&) = delete;
    Lines& operator=(const Lines&) = delete;

    virtual size_t size() const = 0;
    // Oldest first.
    virtual const std::string& operator[](size_t i) const = 0;
    bool empty() const { return size() == 0; }

    // All lines, each ended by a line break: what a copy of them all copies and a file of them
    // holds.
    std::string text() const {
        size_t length = 0;
        for (size_t i = 0; i < size(); ++i) length += (*this)[i].size() + 1;
        std::string text;
        text.reserve(length);
        for (size_t i = 0; i < size(); ++i) {
            text += (*this)[i];
            text += '\n';
        }
        return text;
    }

    void addListener(Listener* listener) { listeners_.push_back(listener); }
    void removeListener(Listener* listener) { std::erase(listeners_, listener); }

  protected:
    ~Lines() = default;
    void notify(bool before, Change change) {
        for (Listener* listener : listeners_) {
            if (before)
                listener->beforeChange(change);
            else
                listener->afterChange(change);
        }
    }

  private:
    std::vector<Listener*> listeners_;
};

}  // namespace platform
