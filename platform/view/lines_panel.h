// SPDX-License-Identifier: MIT
#pragma once

#include <QListView>
#include <QMenu>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/model/lines.h"

namespace platform {

class LinesModel;

// A list of a program's lines (a calculator's tape) beside its form: one item a line, which a
// screen reader reads whole. Up and Down move through it; Enter or a double click uses a line;
// Ctrl+C copies it; its context menu (the Menu key, Shift+F10) copies one line or all, clears
// them or saves them as a text file. A new line becomes the current one while the list has the
// keyboard focus, so that a screen reader says it then, and only then. Hidden, the list follows
// nothing and costs nothing; shown again, it shows the lines as they are.
class LinesPanel : public QListView {
  public:
    struct Commands {
        // What the list is called ("Tape") and what its messages call it ("tape").
        std::string name{};
        std::string what{};
        // Uses a line (Enter, a double click).
        std::function<void(size_t line)> use{};
        // Takes every line away.
        std::function<void()> clear{};
        // The name a saved file is offered under ("tape.txt").
        std::string fileName{};
        // Shows a message in the program's message box (a file that could not be written).
        std::function<void(const std::string& text)> message{};
    };

    LinesPanel(Lines& lines, Commands commands, QWidget* parent = nullptr);
    ~LinesPanel() override;

    // Writes every line to a text file; a file that cannot be written is left as it was, the
    // lines too, and a message says why. Returns whether it was written.
    bool saveTo(const QString& path);
    // Asks where to save, then saves there.
    void saveAs();
    void copyCurrent();
    void copyAll();
    // What its context menu offers now: copy the current line, copy all, clear, save as.
    std::unique_ptr<QMenu> contextMenu();

    QSize sizeHint() const override;
    // Hidden, the list lets go of the lines; shown, it takes them as they are.
    void setVisible(bool visible) override;

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void useCurrent();
    void lineAdded();
    void followNewest();

    Lines& lines_;
    Commands commands_;
    std::unique_ptr<LinesModel> model_;
    bool followPending_ = false;
};

}  // namespace platform
