// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

namespace platform {

// A text box whose border is a single line of its own, as the form tables draw frames, rather
// than the style's frame and padding: the whole width less a pixel each side holds text. The
// focus mark takes the border's place while the box has the focus.
class TextBox : public QLineEdit {
  public:
    explicit TextBox(QWidget* parent, bool framed);

  protected:
    void paintEvent(QPaintEvent* event) override;
    // Copy with nothing selected is the window's (a menu's Copy of the whole box), not the
    // box's, which would copy nothing.
    bool event(QEvent* event) override;

  private:
    bool framed_;
};

}  // namespace platform
