// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QString>

#include <string>
#include <vector>

#include "platform/model/form.h"

namespace platform {

// The model's text (UTF-8) as Qt holds it.
inline QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

// How a form table aligns a control's text, as Qt aligns it across.
Qt::Alignment ToQtAlignment(Align align);

// A colour of the form tables on this desktop: plain 0x00BBGGRR values as they are, the
// system colours from the palette.
QColor ToQColor(Color color, const QPalette& palette);

// The colour of a control's text, taken from where its background comes from. On a background
// the form table fixes (`behind`: the control's own background colour, or the form's where the
// control is clear), the table's text colour, a system colour as a light desktop shows it (black
// text); on a background from the desktop's palette, the palette's colour, made readable by
// ReadableText. `background` is that background as drawn.
QColor TextColor(Color text, Color behind, const QColor& background, const QPalette& palette);

// `text` where it reads at kTextContrast or more on `background`. Otherwise, for an uncoloured
// text (black, a grey) the palette's text colour that stands out most there; for a coloured one
// (the red of an error) its own hue, shaded towards that palette colour until it reads.
QColor ReadableText(const QColor& text, const QColor& background, const QPalette& palette);

// The Windows families the forms name, mapped to installed look-alikes: the metric-compatible
// Liberation fonts where they exist, a close sans elsewhere. Symbol fonts map to a font with
// the Unicode pictograms that DisplayedText puts in their place.
QFont ToQFont(const FontStyle& style, const std::string& family);
// The same at a zoom: ToQFont(Zoomed(style, zoom), family), without copying the style.
QFont ToQFont(const FontStyle& style, const std::string& family, double zoom);

// ToQFont, narrowed (never below half its width) so that the widest word of `text` fits in
// `width` pixels: a caption that fits its box as written keeps its font.
QFont FittingFont(const FontStyle& style, const std::string& family, const std::string& text,
                  int width);

// Whether the installed fonts draw every character of `text` in `font`, from the font itself or
// from one Qt falls back to, rather than as an empty box.
bool FontsDraw(const QFont& font, const QString& text);

// The text the widget of `control` shows: DisplayedText, where a form's text glyph (a superscript
// minus) is used only if the fonts draw it in the control's font.
std::string ShownText(const Control& control);

// Whether a family's characters are pictograms (a skull, a cross) that fill their box, drawn as
// large as the box allows rather than at their point size.
bool IsPictogramFamily(const std::string& family);

// Relative luminance, 0 for black to 1 for white, on which contrast ratios are defined.
double Luminance(const QColor& color);

// Contrast ratio of two colours: 1 for equal colours up to 21 for black on white.
double Contrast(const QColor& a, const QColor& b);

// The least contrast against its background at which text stays readable, greyed or not, and
// the contrast that greyed (disabled) text has: dim, yet readable.
inline constexpr double kReadableContrast = 3.0;
inline constexpr double kGreyedContrast = 4.0;
// The contrast that text in its normal colours reaches where the view chooses them.
inline constexpr double kTextContrast = 4.5;
// The contrast at which a line (a frame, a win line) stands out from what lies beside it.
inline constexpr double kLineContrast = 3.0;

// `color` where it stands out at kLineContrast or more from each of `backgrounds`; otherwise the
// nearest shade of it, towards white or towards black, that does, or failing that the shade that
// stands out most from the one it stands out least from.
QColor ReadableLine(const QColor& color, const std::vector<QColor>& backgrounds);

// The grey in which disabled text is drawn on `background`: darker than the background where the
// control's enabled `text` is darker (and there is room), lighter otherwise; at kGreyedContrast,
// or halfway down to kReadableContrast where the enabled text itself stands out less than that.
QColor GreyedText(const QColor& background, const QColor& text);

// Sets the disabled text roles of `palette` to greyed text on their own backgrounds (window
// text on the window, button text on buttons, text on the base).
void GreyOut(QPalette& palette);

// Sets the disabled roles of an option button's or check box's palette, whose Window is the
// colour around it: the circle or box filled with that colour shaded instead of the base, the
// mark in it and the caption greyed.
void GreyOutIndicator(QPalette& palette);

// The icon of the program whose reverse-DNS id is `id`: the installed one from the icon theme,
// else the copy compiled in at ":/icons/<id>.svg", else none.
QIcon ProgramIcon(const std::string& id);

}  // namespace platform
