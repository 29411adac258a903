// SPDX-License-Identifier: MIT
#include "qt_look.h"

#include <QStringList>

#include <functional>
#include <string_view>
#include <unordered_map>

namespace platform {

QColor ToQColor(Color color, const QPalette& palette) {
    if (!colors::IsSystem(color))
        return QColor(colors::Red8(color), colors::Green8(color), colors::Blue8(color));
    switch (color) {
        case colors::WindowBackground:
            return palette.color(QPalette::Base);
        case colors::WindowText:
            return palette.color(QPalette::Text);
        case colors::ActiveBorder:
            return QColor(0xD4, 0xD0, 0xC8);
        case colors::ButtonFace:
            return palette.color(QPalette::Window);
        case colors::ButtonText:
            return palette.color(QPalette::WindowText);
        default:
            return palette.color(QPalette::Window);
    }
}

namespace {

struct FamilyMapping {
    std::string_view windowsName;
    QStringList families;
    int weight;  // QFont::Weight to force, or 0 for the spec's bold flag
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

struct FontKeyHash {
    size_t operator()(const FontKey& k) const {
        return std::hash<std::string>{}(k.family) ^ (std::hash<double>{}(k.points) << 1) ^
               (size_t(k.bold) << 2) ^ (size_t(k.italic) << 3) ^ (size_t(k.underline) << 4);
    }
};

}  // namespace

QFont ToQFont(const FontSpec& spec, const std::string& family) {
    // Font matching is slow; the forms use a handful of fonts, so each is built once. The views
    // ask on every update, so the look-up itself must be cheap too.
    static std::unordered_map<FontKey, QFont, FontKeyHash> cache;
    FontKey key{family, spec.points, spec.bold, spec.italic, spec.underline};
    if (auto it = cache.find(key); it != cache.end())
        return it->second;

    QFont font;
    const FamilyMapping* mapping = FindMapping(family);
    QString name = QString::fromStdString(family);
    if (name.startsWith(QLatin1Char('@')))
        name.remove(0, 1);
    font.setFamilies(mapping ? mapping->families : QStringList{name, "DejaVu Sans"});
    font.setPointSizeF(spec.points * (mapping ? mapping->scale : 1.0));
    font.setWeight(mapping && mapping->weight ? QFont::Weight(mapping->weight)
                   : spec.bold                ? QFont::Bold
                                              : QFont::Normal);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    cache.emplace(std::move(key), font);
    return font;
}

}  // namespace platform
