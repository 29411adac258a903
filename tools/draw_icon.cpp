// SPDX-License-Identifier: MIT
// Draws an SVG icon to a PNG of a given size, as the desktop's icon engine draws it; or lays PNG
// icons side by side, each magnified with whole pixels, on a light and on a dark desktop, to look
// at them:
//   draw_icon ICON.svg SIZE OUT.png
//   draw_icon --sheet OUT.png MAGNIFY ICON.png...
// scripts/icons.sh draws the PNG icons kept beside each program's SVG, and their sheet, with it.
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

int Sheet(const char* command, int argc, char** argv) {
    const QString out = QString::fromLocal8Bit(argv[2]);
    const int magnify = QString::fromLocal8Bit(argv[3]).toInt();
    std::vector<QImage> icons;
    int side = 0;
    for (int i = 4; i < argc; ++i) {
        icons.emplace_back(QString::fromLocal8Bit(argv[i]));
        if (icons.back().isNull()) {
            std::fprintf(stderr, "%s: could not read %s\n", command, argv[i]);
            return 1;
        }
        side = std::max({side, icons.back().width(), icons.back().height()});
    }
    const int gap = 8;
    const int cell = side * magnify + 2 * gap;
    QImage sheet(std::max<int>(1, int(icons.size())) * cell, 2 * cell, QImage::Format_RGB32);
    QPainter painter(&sheet);
    painter.fillRect(0, 0, sheet.width(), cell, QColor(0xF0, 0xF0, 0xF0));
    painter.fillRect(0, cell, sheet.width(), cell, QColor(0x22, 0x20, 0x20));
    for (size_t i = 0; i < icons.size(); ++i) {
        const QImage big = icons[i].scaled(icons[i].size() * magnify, Qt::IgnoreAspectRatio,
                                           Qt::FastTransformation);
        for (int row = 0; row < 2; ++row)
            painter.drawImage(int(i) * cell + gap, row * cell + gap, big);
    }
    painter.end();
    if (!sheet.save(out, "PNG")) {
        std::fprintf(stderr, "%s: could not write %s\n", command, argv[2]);
        return 1;
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc >= 5 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--sheet"))
        return Sheet(argv[0], argc, argv);
    if (argc != 4) {
        std::fprintf(
            stderr,
            "usage: %s ICON.svg SIZE OUT.png\n       %s --sheet OUT.png MAGNIFY ICON.png...\n",
            argv[0], argv[0]);
        return 2;
    }
    const int size = QString::fromLocal8Bit(argv[2]).toInt();
    const QIcon icon(QString::fromLocal8Bit(argv[1]));
    QImage image = icon.pixmap(QSize(size, size)).toImage();
    if (size <= 0 || image.isNull() || image.size() != QSize(size, size)) {
        std::fprintf(stderr, "%s: could not draw %s at %d pixels\n", argv[0], argv[1], size);
        return 1;
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "%s: could not write %s\n", argv[0], argv[3]);
        return 1;
    }
    return EXIT_SUCCESS;
}
