// SPDX-License-Identifier: MIT
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "bench/floors.h"
#include "zorbalune/vocabulary.h"

namespace floors {

LineWidget::LineWidget(QWidget* parent, QPoint from, QPoint to)
    : QWidget(parent), from_(from), to_(to) {
    // Clicks pass through to the cells under the line.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The box spanned by the two ends, widened by 6 px on every side so the 5 px pen fits inside;
    // (40,8) to (40,232) gives x 34, y 2, 13 by 237.
    setGeometry(QRect(from, to).normalized().adjusted(-6, -6, 6, 6));
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Flat caps end the stroke exactly at its two points.
    painter.setPen(QPen(color, 5, Qt::SolidLine, Qt::FlatCap));
    // The ends are in the parent's coordinates; subtracting this widget's position makes them its
    // own.
    painter.drawLine(from_ - pos(), to_ - pos());
}

namespace {

// Each label gets the object name the programs give that control, and the parent owns it.
QLabel* Label(QWidget* parent, const char* name, QRect place, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    return label;
}

}  // namespace

ZorbaluneFloor::ZorbaluneFloor() {
    setWindowTitle("Zorbalune");
    // The palette boxes at x 248 fall outside this width; they stay hidden.
    setFixedSize(249, 329);
    QFont base("Liberation Sans");
    base.setPointSizeF(8.25);
    setFont(base);

    QFont cellFont("DejaVu Sans", 36, QFont::Bold);
    const char* letters = "ZORBALUNE";
    const char* places[] = {"top left",     "top centre",  "top right",     "middle left", "centre",
                            "middle right", "bottom left", "bottom centre", "bottom right"};
    for (int i = 0; i < 9; ++i) {
        QLabel* cell =
            Label(this, zorbalune::kCells[size_t(i)].name,
                  {8 + 80 * (i % 3), 8 + 80 * (i / 3), 65, 65}, QString(QChar(letters[i])));
        cell->setFrameStyle(QFrame::Box | QFrame::Plain);
        cell->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        cell->setAutoFillBackground(true);
        QPalette palette = cell->palette();
        palette.setColor(QPalette::Window, Qt::black);
        // Enabled, the letter would be black on black; disabled, it shows in grey.
        palette.setColor(QPalette::WindowText, Qt::black);
        palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
        cell->setPalette(palette);
        cell->setFont(cellFont);
        cell->setEnabled(false);
        cell->setAccessibleName(places[i]);
        cells[size_t(i)] = cell;
    }

    // Each line crosses the whole 8 to 232 board through cell centres (8 + 32 + 80k): three
    // columns, three rows, then both diagonals.
    const QPoint ends[8][2] = {
        {{40, 8}, {40, 232}}, {{120, 8}, {120, 232}}, {{200, 8}, {200, 232}},
        {{8, 40}, {232, 40}}, {{8, 120}, {232, 120}}, {{8, 200}, {232, 200}},
        {{8, 8}, {232, 232}}, {{232, 8}, {8, 232}},
    };
    for (int i = 0; i < 8; ++i) {
        auto* line = new LineWidget(this, ends[i][0], ends[i][1]);
        line->setObjectName(zorbalune::kWinLines[size_t(i)].line);
        // Every line starts hidden, in order with its win line.
        line->hide();
        lines[size_t(i)] = line;
    }

    // The counter and the turn count sit in the window but start hidden.
    counter = Label(this, zorbalune::Counter, {184, 288, 9, 17}, "X");
    counter->hide();
    turns = new QLineEdit("0", this);
    turns->setObjectName(zorbalune::Turns);
    turns->setGeometry(200, 288, 25, 19);
    turns->hide();

    QFont paletteFont("DejaVu Sans Condensed", 36, QFont::Black);
    const char* paletteNames[] = {zorbalune::Bluebox, zorbalune::Redbox, zorbalune::Defaultbox};
    const char* captions[] = {"B", "R", "D"};
    const QColor fore[] = {Qt::blue, Qt::red, Qt::white};
    const QColor back[] = {QColor(0, 0, 128), QColor(128, 0, 0), Qt::black};
    for (int i = 0; i < 3; ++i) {
        // Blue, red and default boxes line up in a column to the right of the board.
        QLabel* box = Label(this, paletteNames[i], {248, 8 + 80 * i, 65, 65}, captions[i]);
        box->setAutoFillBackground(true);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Window, back[i]);
        palette.setColor(QPalette::WindowText, fore[i]);
        box->setPalette(palette);
        box->setFont(paletteFont);
        box->hide();
        palettes[size_t(i)] = box;
    }

    display = Label(this, zorbalune::Display, {8, 240, 225, 25}, "Push start to begin.");
    display->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    display->setFont(QFont("Liberation Sans", 12));
    QLabel* options = Label(this, zorbalune::Label2, {8, 264, 57, 17}, "Options:");
    QFont underlined = font();
    underlined.setUnderline(true);
    options->setFont(underlined);
    cpu = new QCheckBox(this);
    cpu->setObjectName(zorbalune::CPU);
    cpu->setGeometry(8, 280, 17, 17);
    cpu->setAutoFillBackground(true);
    cpu->setAccessibleName("CPU");
    Label(this, zorbalune::Label1, {24, 280, 49, 17}, "CPU");
    start = new QPushButton("Start", this);
    start->setObjectName(zorbalune::Thebutton);
    start->setGeometry(80, 272, 89, 25);
    Label(this, zorbalune::Label3, {168, 288, 73, 33}, "       Note:  CPU is stupid.")
        ->setWordWrap(true);

    // Widgets made after the lines would cover them; raising them keeps each line drawn over the
    // cells it crosses.
    for (LineWidget* line : lines) line->raise();
}

}  // namespace floors
