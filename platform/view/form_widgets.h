// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/model/form.h"
#include "platform/view/focus_mark.h"
#include "platform/view/painting.h"
#include "platform/view/qt_look.h"

// The widgets a form window makes of its controls, beyond Qt's own buttons and the text box
// (text_box.h).
namespace platform {

// The palette role of the greyed text of a label that keeps the focus while the model refuses
// its clicks: it stays enabled for Qt, which moves the focus away from disabled widgets.
inline constexpr QPalette::ColorRole kUnavailableText = QPalette::PlaceholderText;

// A label or picture that answers clicks: by mouse, or with Space once it has the focus. The
// arrow keys move the focus to the nearest such control in their direction (across a board).
class ClickLabel : public QLabel {
  public:
    using QLabel::QLabel;

    std::function<void()> clicked;
    std::function<void(ClickLabel*, int dx, int dy)> arrow;  // a board cell's
    std::function<void()> focused;
    bool framed = false;
    QColor frameColor = Qt::black;
    qreal lineWidth = 1;     // of the frame, in pixels; the focus mark is twice as wide
    bool pictogram = false;  // the text is a pictogram, drawn to fill the box
    // A label that answers clicks keeps the keyboard focus, and Tab reaches it, whether or not
    // the model takes its clicks.
    bool keepsFocus = false;

    // Shows what `control` holds now, setting only what changed since the last call. `window`
    // is the palette the form's system colours come from; `zoom` how much larger than actual
    // size the window draws.
    void showState(const Control& control, const QPalette& window, double zoom);
    // Forgets what it was given: the next showState sets everything anew (a new palette, a new
    // zoom).
    void forgetShown() { shown_.set = false; }

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // QLabel keeps the text of a label that can take the focus in a text document, laid out
    // again on every change of text or font and costly to build. Only the label that has the
    // focus needs one (QLabel makes it on focus-in), so the others take their text as labels
    // without focus would.
    void setCaption(const QString& text);
    void arrowTo(int dx, int dy);

    // What the label was last given, so that an update of a board sets only what changed.
    struct Shown {
        bool set = false;
        Color fore = 0, back = 0;
        std::string family, text;
    } shown_;
};

// An option button or a check box that the model selects or ticks: a click leaves it as it is,
// and the window shows what the model made of the click. Its circle or box is outlined in a
// colour that stands out from what lies around and inside it, which the style's own outline
// does not on every desktop.
template <class Button>
class ModelChecked : public FocusMarked<Button> {
  public:
    using FocusMarked<Button>::FocusMarked;

  protected:
    void nextCheckState() override {}

    void paintEvent(QPaintEvent* event) override {
        FocusMarked<Button>::paintEvent(event);
        constexpr bool radio = std::is_same_v<Button, QRadioButton>;
        QStyleOptionButton option;
        this->initStyleOption(&option);
        const QRect box = this->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, this);
        const QPalette& pal = this->palette();
        const QPalette::ColorGroup group =
            this->isEnabled() ? QPalette::Active : QPalette::Disabled;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, radio);
        painter.setBrush(Qt::NoBrush);
        // As wide as a frame: one pixel, more in a zoomed window.
        const qreal width = this->markWidth / 2;
        painter.setPen(QPen(
            ReadableLine(pal.color(group, QPalette::Dark),
                         {pal.color(group, QPalette::Window), pal.color(group, QPalette::Base)}),
            width));
        const QRectF outline = QRectF(box).adjusted(width / 2, width / 2, -width / 2, -width / 2);
        if (radio)
            painter.drawEllipse(outline);
        else
            painter.drawRect(outline);
    }
};

// A Line control: drawn over what it crosses, and never in the way of the mouse.
class LineWidget : public QWidget {
  public:
    explicit LineWidget(QWidget* parent);
    // From one end to the other in the parent's pixels, `width` pixels wide.
    void place(QPoint from, QPoint to, qreal width);
    void setColor(QColor color);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QPoint from_, to_;
    QColor color_ = Qt::black;
    qreal width_ = 1;
};

// The desktop's style with the circles of option buttons and the boxes of check boxes, and the
// room beside them, as large as a zoomed window draws the rest.
class ZoomedStyle final : public QProxyStyle {
  public:
    explicit ZoomedStyle(double zoom) : zoom_(zoom) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;

  private:
    double zoom_;
};

// A control's font at a zoom: its size multiplied, as the window's lengths are.
FontStyle Zoomed(FontStyle style, double zoom);

// Setting a font or a palette costs a resolve against the parent even when nothing changes: only
// what differs is set.
void SetFont(QWidget* w, const QFont& font);
bool HasColors(const QWidget* w,
               std::initializer_list<std::pair<QPalette::ColorRole, QColor>> roles);

}  // namespace platform
