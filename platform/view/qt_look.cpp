// SPDX-License-Identifier: MIT
#include "platform/view/qt_look.h"

#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <unordered_map>

#include "platform/model/displayed_text.h"

namespace platform {

Qt::Alignment ToQtAlignment(Align align) {
    switch (align) {
        case Align::Center:
            return Qt::AlignHCenter;
        case Align::Right:
            return Qt::AlignRight;
        case Align::Left:
            break;
    }
    return Qt::AlignLeft;
}

QColor ToQColor(Color color, const QPalette& palette) {
    if (!colors::IsSystem(color))
        return QColor(colors::Red8(color), colors::Green8(color), colors::Blue8(color));
    switch (color) {
        case colors::WindowBackground:
            return palette.color(QPalette::Base);
        case colors::WindowText:
            return palette.color(QPalette::Text);
        case colors::ActiveBorder:  // on a classic desktop the colour of a button's face
            return palette.color(QPalette::Button);
        case colors::ButtonFace:
            return palette.color(QPalette::Window);
        case colors::ButtonText:
            return palette.color(QPalette::WindowText);
        default:
            return palette.color(QPalette::Window);
    }
}

namespace {

QColor Mix(const QColor& from, const QColor& to, double t) {
    return QColor(int(std::lround(from.red() + (to.red() - from.red()) * t)),
                  int(std::lround(from.green() + (to.green() - from.green()) * t)),
                  int(std::lround(from.blue() + (to.blue() - from.blue()) * t)));
}

// A system colour as the light desktops the form tables were drawn for show it.
QColor ClassicColor(Color color) {
    switch (color) {
        case colors::WindowBackground:
            return QColor(0xFF, 0xFF, 0xFF);
        case colors::WindowText:
        case colors::ButtonText:
            return QColor(0x00, 0x00, 0x00);
        default:
            return QColor(0xD4, 0xD0, 0xC8);
    }
}

}  // namespace

QColor TextColor(Color text, Color behind, const QColor& background, const QPalette& palette) {
    if (colors::IsSystem(behind))
        return ReadableText(ToQColor(text, palette), background, palette);
    return colors::IsSystem(text) ? ClassicColor(text) : ToQColor(text, palette);
}

QColor ReadableText(const QColor& text, const QColor& background, const QPalette& palette) {
    if (Contrast(text, background) >= kTextContrast)
        return text;
    QColor own = palette.color(QPalette::WindowText);
    for (auto role : {QPalette::Text, QPalette::ButtonText})
        if (Contrast(palette.color(role), background) > Contrast(own, background))
            own = palette.color(role);
    if (text.hsvSaturation() == 0 || Contrast(own, background) < kTextContrast)
        return own;
    // The first shade on the way to that colour (in steps of 1/64) that reads.
    QColor shaded = own;
    for (int step = 1; step < 64; ++step) {
        const QColor mix = Mix(text, own, step / 64.0);
        if (Contrast(mix, background) >= kTextContrast) {
            shaded = mix;
            break;
        }
    }
    return shaded;
}

QColor ReadableLine(const QColor& color, const std::vector<QColor>& backgrounds) {
    // A window draws its lines on a few backgrounds, again and again.
    static std::map<std::vector<QRgb>, QRgb> known;
    std::vector<QRgb> key{color.rgb()};
    for (const QColor& back : backgrounds) key.push_back(back.rgb());
    if (const auto it = known.find(key); it != known.end())
        return QColor(it->second);
    const auto least = [&backgrounds](const QColor& line) {
        double worst = 21;
        for (const QColor& back : backgrounds) worst = std::min(worst, Contrast(line, back));
        return worst;
    };
    QColor best = color;
    double bestContrast = least(color);
    // In steps of 1/64 on the way to white and to black, the nearer first.
    for (int step = 0; step <= 64 && bestContrast < kLineContrast; ++step)
        for (const QColor& target : {QColor(Qt::white), QColor(Qt::black)}) {
            const QColor shade = Mix(color, target, step / 64.0);
            if (const double c = least(shade); c > bestContrast) {
                best = shade;
                bestContrast = c;
                if (c >= kLineContrast)
                    break;
            }
        }
    known.emplace(std::move(key), best.rgb());
    return best;
}

namespace {

struct FamilyMapping {
    std::string_view windowsName;
    QStringList families;
    int weight;  // QFont::Weight to force, or 0 for the style's bold flag
    double scale = 1.0;
};

const FamilyMapping* FindMapping(std::string_view family) {
    static const FamilyMapping mappings[] = {
        {"Arial", {"Liberation Sans", "DejaVu Sans"}, 0},
        {"Arial Unicode MS", {"Liberation Sans", "DejaVu Sans"}, 0},
        {"Arial Narrow", {"Liberation Sans Narrow", "DejaVu Sans Condensed"}, 0},
        {"Arial Black", {"DejaVu Sans", "Liberation Sans"}, QFont::Black},
        {"Courier New", {"Liberation Mono", "DejaVu Sans Mono"}, 0},
        {"Times New Roman", {"Liberation Serif", "DejaVu Serif"}, 0},
        {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}, 0},
        {"Tahoma", {"DejaVu Sans", "Liberation Sans"}, 0},
        {"Impact", {"DejaVu Sans Condensed", "Liberation Sans Narrow"}, QFont::Black},
        // A Wingdings pictogram fills the whole em; the Unicode ones are drawn smaller.
        {"Wingdings", {"DejaVu Sans"}, 0, 1.6},
        {"Marlett", {"DejaVu Sans"}, 0},
        {"Symbol", {"DejaVu Sans", "Liberation Serif"}, 0},
    };
    // "@Name" is the vertical-writing face of Name; the programs only write across.
    if (family.starts_with('@'))
        family.remove_prefix(1);
    for (const auto& m : mappings)
        if (m.windowsName == family)
            return &m;
    return nullptr;
}

struct FontKey {
    std::string family;
    double points;
    bool bold, italic, underline;
    bool operator==(const FontKey&) const = default;
};

// A font looked up without copying its family's name.
struct FontKeyView {
    std::string_view family;
    double points;
    bool bold, italic, underline;
};

struct FontKeyHash {
    using is_transparent = void;
    size_t operator()(const FontKeyView& k) const {
        return std::hash<std::string_view>{}(k.family) ^ (std::hash<double>{}(k.points) << 1) ^
               (size_t(k.bold) << 2) ^ (size_t(k.italic) << 3) ^ (size_t(k.underline) << 4);
    }
    size_t operator()(const FontKey& k) const {
        return (*this)(FontKeyView{k.family, k.points, k.bold, k.italic, k.underline});
    }
};

struct FontKeyEqual {
    using is_transparent = void;
    static FontKeyView View(const FontKey& k) {
        return {k.family, k.points, k.bold, k.italic, k.underline};
    }
    static FontKeyView View(const FontKeyView& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        const FontKeyView x = View(a), y = View(b);
        return x.family == y.family && x.points == y.points && x.bold == y.bold &&
               x.italic == y.italic && x.underline == y.underline;
    }
};

}  // namespace

QFont ToQFont(const FontStyle& style, const std::string& family) {
    return ToQFont(style, family, 1);
}

QFont ToQFont(const FontStyle& style, const std::string& family, double zoom) {
    // Font matching is slow; the forms use a handful of fonts, so each is built once. The views
    // ask on every update, so the look-up itself must be cheap too: it copies nothing.
    static std::unordered_map<FontKey, QFont, FontKeyHash, FontKeyEqual> cache;
    const double points = style.points * zoom;
    const FontKeyView key{family, points, style.bold, style.italic, style.underline};
    if (auto it = cache.find(key); it != cache.end())
        return it->second;

    QFont font;
    const FamilyMapping* mapping = FindMapping(family);
    QString name = QString::fromStdString(family);
    if (name.startsWith(QLatin1Char('@')))
        name.remove(0, 1);
    font.setFamilies(mapping ? mapping->families : QStringList{name, "DejaVu Sans"});
    font.setPointSizeF(points * (mapping ? mapping->scale : 1.0));
    font.setWeight(mapping && mapping->weight ? QFont::Weight(mapping->weight)
                   : style.bold               ? QFont::Bold
                                              : QFont::Normal);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    cache.emplace(FontKey{family, points, style.bold, style.italic, style.underline}, font);
    return font;
}

namespace {

struct FitKey {
    FontKey font;
    std::string text;
    int width;
    bool operator==(const FitKey&) const = default;
};

struct FitKeyHash {
    size_t operator()(const FitKey& k) const {
        return FontKeyHash{}(k.font) ^ (std::hash<std::string>{}(k.text) << 5) ^
               (std::hash<int>{}(k.width) << 7);
    }
};

}  // namespace

QFont FittingFont(const FontStyle& style, const std::string& family, const std::string& text,
                  int width) {
    QFont font = ToQFont(style, family);
    if (text.empty() || width <= 0)
        return font;
    // Measuring text costs more than a whole update of a label; the windows show a handful of
    // captions in a handful of boxes, each measured once.
    static std::unordered_map<FitKey, int, FitKeyHash> stretches;
    FitKey key{{family, style.points, style.bold, style.italic, style.underline}, text, width};
    auto it = stretches.find(key);
    if (it == stretches.end()) {
        const QFontMetricsF metrics(font);
        qreal widest = 0;
        for (const QString& word :
             QString::fromStdString(text).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest = std::max(widest, metrics.horizontalAdvance(word));
        const int stretch = widest > width ? std::max(50, int(100 * width / widest)) : 0;
        it = stretches.emplace(std::move(key), stretch).first;
    }
    if (it->second != 0)
        font.setStretch(it->second);
    return font;
}

bool FontsDraw(const QFont& font, const QString& text) {
    // Looking through the fallback fonts loads them; a window asks about a handful of texts.
    static QHash<QString, bool> known;
    const QString key = font.key() + QLatin1Char('\n') + text;
    if (auto it = known.constFind(key); it != known.cend())
        return *it;
    const QFontMetricsF metrics(font);
    bool draws = true;
    for (const char32_t c : text.toUcs4())
        draws = draws && (QChar::isSpace(c) || metrics.inFontUcs4(c));
    known.insert(key, draws);
    return draws;
}

std::string ShownText(const Control& control) {
    return DisplayedText(control, [&control](std::string_view glyphs) {
        return FontsDraw(ToQFont(control.font(), control.fontName()),
                         QString::fromUtf8(glyphs.data(), qsizetype(glyphs.size())));
    });
}

bool IsPictogramFamily(const std::string& family) {
    return family == "Wingdings";
}

namespace {

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The 8-bit grey level whose luminance is `luminance`, rounded away from `from` so that the
// contrast to a colour of luminance `from` is not less than asked.
int GreyLevel(double luminance, double from) {
    luminance = std::clamp(luminance, 0.0, 1.0);
    const double c =
        luminance <= 0.0031308 ? 12.92 * luminance : 1.055 * std::pow(luminance, 1 / 2.4) - 0.055;
    const double level = c * 255.0;
    return std::clamp(int(luminance < from ? std::floor(level) : std::ceil(level)), 0, 255);
}

}  // namespace

double Luminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * Linear(rgb.red()) + 0.7152 * Linear(rgb.green()) + 0.0722 * Linear(rgb.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor GreyedText(const QColor& background, const QColor& text) {
    // Boards repaint their cells in a few colour pairs, again and again.
    static std::unordered_map<std::uint64_t, QRgb> known;
    const std::uint64_t key = (std::uint64_t(background.rgb()) << 32) | text.rgb();
    if (auto it = known.find(key); it != known.end())
        return QColor(it->second);
    const double back = Luminance(background);
    const bool darkText = Luminance(text) <= back;
    // Dimmer than the enabled text where that text stands out by itself, halfway between it and
    // the least that stays readable.
    const double shown = Contrast(text, background);
    double target = kGreyedContrast;
    if (shown >= kReadableContrast)
        target = std::min(target, (kReadableContrast + shown) / 2);
    const double darker = (back + 0.05) / target - 0.05;
    const double lighter = target * (back + 0.05) - 0.05;
    // Every background leaves room on one side at least: the worst case, a luminance of 0.18,
    // reaches 4.58 both ways.
    const bool useDarker = darkText ? darker >= 0 : lighter > 1;
    const int level = GreyLevel(useDarker ? darker : lighter, back);
    known.emplace(key, qRgb(level, level, level));
    return QColor(level, level, level);
}

void GreyOut(QPalette& palette) {
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::WindowText, QPalette::Window},
        {QPalette::ButtonText, QPalette::Button},
        {QPalette::Text, QPalette::Base},
    };
    for (const auto& [text, background] : pairs)
        palette.setColor(QPalette::Disabled, text,
                         GreyedText(palette.color(QPalette::Active, background),
                                    palette.color(QPalette::Active, text)));
}

void GreyOutIndicator(QPalette& palette) {
    const QColor around = palette.color(QPalette::Active, QPalette::Window);
    const QColor fill = around.darker(115);
    palette.setColor(QPalette::Disabled, QPalette::Base, fill);
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     GreyedText(fill, palette.color(QPalette::Active, QPalette::Text)));
    palette.setColor(QPalette::Disabled, QPalette::WindowText,
                     GreyedText(around, palette.color(QPalette::Active, QPalette::WindowText)));
}

QIcon ProgramIcon(const std::string& id) {
    const QString name = QString::fromStdString(id);
    if (QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    // Only programs link their copy in; a window built without it (in a test) has no icon.
    const QString own = QStringLiteral(":/icons/%1.svg").arg(name);
    return QFile::exists(own) ? QIcon(own) : QIcon();
}

}  // namespace platform
