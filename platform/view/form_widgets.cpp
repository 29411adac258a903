// SPDX-License-Identifier: MIT
#include "platform/view/form_widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>

namespace platform {

// A label that cannot take the focus, or already has it, takes the text directly. Any other label
// drops its focus policy to NoFocus for the setText and then gets the policy back, so the text
// goes in as for a label without focus.
void ClickLabel::setCaption(const QString& text) {
    const Qt::FocusPolicy policy = focusPolicy();
    if (policy == Qt::NoFocus || hasFocus())
        return setText(text);
    setFocusPolicy(Qt::NoFocus);
    setText(text);
    setFocusPolicy(policy);
}

// The callback runs before QLabel's handler. A board cell uses it to record itself as the last
// cell.
void ClickLabel::focusInEvent(QFocusEvent* event) {
    if (focused)
        focused();
    QLabel::focusInEvent(event);
}

// Only a left-button release inside the label counts as a click, so a press dragged off the label
// does nothing. QLabel still sees every release.
void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        clicked)
        clicked();
    QLabel::mouseReleaseEvent(event);
}

// Space and the arrow keys act only for a label that keeps the focus. Any other key, and every key
// on other labels, goes to QLabel.
void ClickLabel::keyPressEvent(QKeyEvent* event) {
    if (!keepsFocus)
        return QLabel::keyPressEvent(event);
    switch (event->key()) {
        case Qt::Key_Space:
            clicked();
            return;
        case Qt::Key_Left:
            return arrowTo(-1, 0);
        case Qt::Key_Right:
            return arrowTo(1, 0);
        case Qt::Key_Up:
            return arrowTo(0, -1);
        case Qt::Key_Down:
            return arrowTo(0, 1);
        default:
            QLabel::keyPressEvent(event);
    }
}

// The arrow callback is set only on board cells, so arrow keys on other focus-keeping labels do
// nothing.
void ClickLabel::arrowTo(int dx, int dy) {
    if (arrow)
        arrow(this, dx, dy);
}

// A pictogram with text skips QLabel's own painting and is drawn scaled to fill the box instead.
// Everything else is painted by QLabel first. The frame and the focus mark are then drawn over it,
// with the mark inside the frame at twice its width.
void ClickLabel::paintEvent(QPaintEvent* event) {
    if (!pictogram || text().isEmpty())
        QLabel::paintEvent(event);
    QPainter painter(this);
    const QRectF inside = framed ? FrameInside(painter, rect(), lineWidth) : QRectF(rect());
    if (pictogram && !text().isEmpty())
        DrawPictogram(
            painter, inside, text(), font(),
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    // A single border, whatever the text colour (cells draw text in their background).
    if (framed)
        DrawFrame(painter, rect(), frameColor, lineWidth);
    if (hasFocus())
        DrawFocusMark(painter, inside, 2 * lineWidth);
}

void ClickLabel::showState(const Control& control, const QPalette& window, double zoom) {
    const ControlRow& p = control.properties();
    const Form& form = control.form();
    // A label that keeps the focus stays enabled even when the model disables it. Its greying
    // comes from the foreground role chosen below.
    setEnabled(p.enabled || keepsFocus);
    setVisible(p.visible);
    // The palette and frame colour are worked out again only on the first call or when the model's
    // fore or back colour changed.
    if (!shown_.set || shown_.fore != p.foreColor || shown_.back != p.backColor) {
        QPalette pal = palette();
        const QColor back = ToQColor(p.backColor, window);
        pal.setColor(QPalette::Window, back);
        const QColor behind = p.transparent ? window.color(QPalette::Window) : back;
        const QColor fore =
            TextColor(p.foreColor, p.transparent ? form.backColor() : p.backColor, behind, window);
        // Disabled labels show their caption greyed, whatever their text colour, in a grey
        // that stays readable on what lies behind it.
        const QColor greyed = GreyedText(behind, fore);
        // A label that takes the focus draws through a text document, which reads Text
        // instead of WindowText: both roles get the same colours.
        for (auto role : {QPalette::WindowText, QPalette::Text}) {
            pal.setColor(QPalette::Active, role, fore);
            pal.setColor(QPalette::Inactive, role, fore);
            pal.setColor(QPalette::Disabled, role, greyed);
        }
        pal.setColor(QPalette::All, kUnavailableText, greyed);
        setPalette(pal);
        // The frame stands out from the label and from the window around it, black where it
        // can, as the forms draw it.
        frameColor = ReadableLine(Qt::black, {behind, window.color(QPalette::Window)});
        shown_.fore = p.foreColor;
        shown_.back = p.backColor;
    }
    if (keepsFocus) {
        const QPalette::ColorRole role = p.enabled ? QPalette::WindowText : kUnavailableText;
        if (foregroundRole() != role)
            setForegroundRole(role);
    }
    // The text before the font: the focused label keeps its text in a document that a font
    // change lays out again.
    std::string text = ShownText(control);
    // A picture label never takes text, so its caption is never set.
    const bool textChanged = p.picture.empty() && (!shown_.set || text != shown_.text);
    if (textChanged) {
        setCaption(ToQString(text));
        shown_.text = std::move(text);
    }
    // The font is rebuilt when the family changes, and also when framed text changes, because the
    // fitting font depends on the text's width.
    if (!shown_.set || control.fontName() != shown_.family || (p.framed && textChanged)) {
        pictogram = IsPictogramFamily(control.fontName());
        // Framed text narrows where it would otherwise run into its frame.
        const FontStyle style = Zoomed(control.font(), zoom);
        SetFont(this, p.framed && !pictogram ? FittingFont(style, control.fontName(), shown_.text,
                                                           contentsRect().width())
                                             : ToQFont(style, control.fontName()));
        shown_.family = control.fontName();
    }
    shown_.set = true;
}

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The widget is the line's box grown by ceil(width)+1 on every side, so thick ends stay inside it.
// A 2.5-pixel line gets a pad of 4. normalized() lets the two ends come in either order.
void LineWidget::place(QPoint from, QPoint to, qreal width) {
    from_ = from;
    to_ = to;
    width_ = width;
    const int pad = int(std::ceil(width)) + 1;
    setGeometry(QRect(from, to).normalized().adjusted(-pad, -pad, pad, pad));
    update();
}

void LineWidget::setColor(QColor color) {
    if (color == color_)
        return;
    color_ = color;
    update();
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The ends are kept in the parent's pixels. Subtracting pos() turns them into this widget's
    // own.
    DrawStraightLine(painter, from_ - pos(), to_ - pos(), width_, color_);
}

// Only the indicator sizes and the spacing beside them scale. At zoom 1.5, a 13-pixel indicator
// becomes lround(19.5), which is 20.
int ZoomedStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    const int metre = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return int(std::lround(metre * zoom_));
        default:
            return metre;
    }
}

// An 8-point font at zoom 2 becomes 16 points.
FontStyle Zoomed(FontStyle style, double zoom) {
    style.points *= zoom;
    return style;
}

// A widget without its own font always gets this one set, even when the inherited font is equal.
void SetFont(QWidget* w, const QFont& font) {
    if (!w->testAttribute(Qt::WA_SetFont) || w->font() != font)
        w->setFont(font);
}

// Returns false when the widget has no palette of its own, so the caller sets one. Otherwise it
// returns true only if every listed role's Active colour matches, and an empty list counts as a
// match.
bool HasColors(const QWidget* w,
               std::initializer_list<std::pair<QPalette::ColorRole, QColor>> roles) {
    if (!w->testAttribute(Qt::WA_SetPalette))
        return false;
    const QPalette& pal = w->palette();
    for (const auto& [role, color] : roles)
        if (pal.color(QPalette::Active, role) != color)
            return false;
    return true;
}

}  // namespace platform
