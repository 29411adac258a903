// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QMenu>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/model/lines.h"

namespace platform {

// A list of a program's lines (a calculator's tape) beside its form. Assistive technology reads
// it as a list, each line one list item read whole. Up, Down, Page Up, Page Down, Home and End
// move through it; Enter or a double click uses a line; Ctrl+C copies it; its context menu (the
// Menu key, Shift+F10) copies one line or all, clears them or saves them as a text file. A new
// line becomes the current one while the list has the keyboard focus, so that a screen reader
// says it then, and only then.
//
// Where keys typed in the list do other work too (a calculator's keys), Enter uses a line only
// while the line is the last thing chosen (lineChosen): moving to it, clicking it or coming into
// the list chooses it; the owner forgets the choice once anything else is done.
//
// Every line has the same height, and only the lines in sight are drawn: a new line costs the
// same with ten lines as with ten thousand (a list view lays every line out again for each).
// Hidden, the list follows nothing and costs nothing; shown again, it shows the lines as they
// are.
class LinesPanel : public QAbstractScrollArea, private Lines::Listener {
  public:
    struct Commands {
        // What the list is called ("Tape"), the title of the window that saves it ("Save the
        // tape") and the message of a save that failed ("The tape could not be saved to {path}:
        // {reason}."), each a whole sentence of the owner's catalogue, so that a language gives
        // the list's name the gender and case each sentence asks for.
        std::string name{};
        std::string saveTitle{};
        std::string notSaved{};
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

    // The lines it shows: all of them while shown, none while hidden.
    int rowCount() const;
    QString rowText(int row) const;
    // The current line, -1 for none.
    int currentRow() const { return current_; }
    void setCurrentRow(int row);
    // Whether the current line is the last thing chosen, and forgetting that it is.
    bool lineChosen() const { return lineChosen_ && current_ >= 0; }
    void forgetChoice() { lineChosen_ = false; }
    // Where a line is drawn, in the viewport's coordinates.
    QRect rowRect(int row) const;
    int rowAt(int y) const;

    // Writes every line to a text file (WriteWholeFile); a file that cannot be written is left
    // as it was, the lines too, and a message says why. Returns whether it was written.
    bool saveTo(const QString& path);
    // Asks where to save, then saves there.
    void saveAs();
    // Where saveAs begins: the user's documents folder where there is one, else home.
    static QString SaveFolder();
    void copyCurrent();
    void copyAll();
    // What its context menu offers now: copy the current line, copy all, clear, save as.
    std::unique_ptr<QMenu> contextMenu();

    // Hidden, the list lets go of the lines; shown, it takes them as they are.
    void setVisible(bool visible) override;
    QSize sizeHint() const override;

    // What assistive technology reads of one line (LinesPanel's own accessible interface asks).
    QAccessibleInterface* lineInterface(int row);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void beforeChange(Lines::Change change) override;
    void afterChange(Lines::Change change) override;
    void attach(bool attached);
    void updateScrollBar();
    void scrollToRow(int row);
    void useCurrent();
    // Tells assistive technology which line has the focus.
    void tellFocus();
    // Line interfaces stand for a row: when rows move, the old ones go.
    void forgetLineInterfaces();

    Lines& lines_;
    Commands commands_;
    bool attached_ = false;
    int current_ = -1;
    bool lineChosen_ = false;
    // The view was at the newest line before a change: it stays there.
    bool atBottom_ = true;
    std::unordered_map<int, QAccessible::Id> lineInterfaces_;
};

}  // namespace platform
