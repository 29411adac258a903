// SPDX-License-Identifier: MIT
// Draws an SVG icon to a PNG of a given size, as the desktop's icon engine draws it:
//   draw_icon ICON.svg SIZE OUT.png
// scripts/icons.sh draws the PNG icons kept beside each program's SVG with it.
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ICON.svg SIZE OUT.png\n", argv[0]);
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
