// SPDX-License-Identifier: MIT
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <string_view>

#include "bench/floors.h"
#include "krovolisk/vocabulary.h"

namespace floors {

namespace {

using namespace krovolisk;

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// An element of a control array: its name and index.
QString ElementName(std::string_view name, int index) {
    return ToQString(name) + "_" + QString::number(index);
}

// Colours for the form background, the face of framed boxes, and the grey of disabled text.
const QColor kFormColor(0x97, 0x8C, 0x81);
const QColor kFace(0xD4, 0xD0, 0xC8);
const QColor kGreyed(128, 128, 128);

// Like the calculator's helper, but with only a bold flag instead of a weight and italic.
QFont Font(const char* family, double points, bool bold = false) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A framed, filled label with black text that greys when disabled. Snapshot compares the active
// and disabled text colours and the window colour, so these palettes are part of the checked
// state.
QLabel* Box(QWidget* parent, const QString& name, QRect place, const QString& text,
            const QFont& font, QColor back = kFace) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, kGreyed);
    label->setPalette(palette);
    label->setFont(font);
    return label;
}

// A message line with white text and no filled background. The form's background picture shows
// through it.
QLabel* Notice(QWidget* parent, const QString& name, QRect place, const QString& text,
               const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setFont(font);
    return label;
}

// A push button placed absolutely. Its enabled flag is given at creation, because several buttons
// start disabled.
QPushButton* Button(QWidget* parent, const QString& name, QRect place, const QString& text,
                    const QFont& font, bool enabled) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setFont(font);
    button->setEnabled(enabled);
    return button;
}

}  // namespace

// The background picture is loaded once here and drawn by paintEvent.
KrovoliskFloor::KrovoliskFloor() : background_(":/krovolisk/background.png") {
    setWindowTitle("Krovolisk! - Epic Soviet Guessing Game!");
    setFixedSize(337, 385);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kFormColor);
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(Font("Liberation Sans", 8.25));

    // The three fonts a grid cell can wear. DressKrovolisk picks one by the control's font name,
    // and the direct updates assign them by hand.
    cellFont = Font("Liberation Sans", 8.25, true);
    waterFont = Font("DejaVu Sans", 8.25, true);
    markFont = Font("DejaVu Sans", 13.2, true);
    const QFont plain = font();
    const QFont notice = Font("Liberation Sans", 9.75);

    notice1 = Notice(this, ToQString(control::NotificationBox1), {16, 64, 305, 17},
                     "In Soviet Russia, Battleship sink you!", notice);
    notice2 = Notice(this, ToQString(control::NotificationBox2), {16, 80, 305, 17},
                     "Prepare for epic guessing action!", notice);
    banner = new QLabel(this);
    banner->setObjectName(ToQString(control::Picture1));
    banner->setGeometry(104, 32, 129, 25);
    banner->setPixmap(QPixmap(":/krovolisk/banner.png"));
    banner->setScaledContents(true);
    banner->setAutoFillBackground(true);
    banner->setAccessibleName("KROVOLISK");

    Box(this, ToQString(control::Label38), {48, 112, 113, 17}, "YOUR FIELD", cellFont, Qt::white);
    Box(this, ToQString(control::Label39), {208, 112, 113, 17}, "YOUR FLEET", cellFont, Qt::white);
    Box(this, ToQString(control::Label42), {16, 136, 17, 17}, "", plain);
    // Column headers sit at x = 16 + 16n, so header 1 lands at 32, above cell column 0. Boxes are
    // 17 wide on a 16 step, so neighbours share a border pixel.
    for (int n = 1; n <= 10; ++n)
        Box(this, ToQString(control::ColumnNumbers[size_t(n - 1)]), {16 + 16 * n, 136, 17, 17},
            QString::number(n), cellFont);
    for (int r = 0; r < 10; ++r)
        Box(this, ToQString(control::RowLetters[size_t(r)]), {16, 152 + 16 * r, 17, 17},
            QString(QChar('A' + r)), cellFont);

    // Cell i sits on row i / 10 and column i % 10. For example, i = 23 goes to x 80, y 184 and is
    // spoken as "C4". Cells start disabled until the war begins.
    for (int i = 0; i < kCells; ++i) {
        QLabel* cell = Box(this, ElementName(control::Abox, i),
                           {32 + 16 * (i % 10), 152 + 16 * (i / 10), 17, 17}, "", cellFont);
        cell->setEnabled(false);
        cell->setAccessibleName(QString("%1%2").arg(QChar('A' + i / 10)).arg(i % 10 + 1));
        cells[size_t(i)] = cell;
    }

    // Ship i gets a counter at y 136 + 16i holding its length. It also gets a fleet label 16
    // pixels per cell plus one for the closing border.
    for (int i = 0; i < int(kShips.size()); ++i) {
        const Ship& ship = kShips[size_t(i)];
        counters[size_t(i)] = Box(this, ElementName(control::P1Counter, i),
                                  {208, 136 + 16 * i, 17, 17}, QString::number(ship.length), plain);
        // The spoken counter uses "cell afloat" only for length 1 and "cells afloat" otherwise.
        counters[size_t(i)]->setAccessibleName(
            ToQString(ship.name) + ": " + QString::number(ship.length) +
            (ship.length == 1 ? " cell afloat" : " cells afloat"));
        QLabel* fleet =
            Box(this, ToQString(ship.fleetLabel), {240, 136 + 16 * i, 16 * ship.length + 1, 17},
                ToQString(ship.fleetCaption), plain);
        fleet->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        fleet->setAccessibleName(ToQString(ship.name));
    }

    // Only Start is enabled at first. War and the two direction buttons stay disabled, as do the
    // ship options further down.
    start = Button(this, ToQString(control::Reset), {208, 256, 113, 25}, "Start!", cellFont, true);
    war = Button(this, ToQString(control::WarButton), {208, 288, 113, 25}, "Make With War",
                 cellFont, false);
    Notice(this, ToQString(control::Label1), {208, 320, 113, 17}, "Shot Counter", notice);
    shots = Notice(this, ToQString(control::Turncounter), {208, 336, 113, 25}, "0",
                   Font("Liberation Sans", 15.75, true));
    // The shot counter shows "0" in large bold. Its accessible name is set separately.
    shots->setAccessibleName("Shots fired: 0");
    vertical =
        Button(this, ToQString(control::VerticalPick), {32, 320, 65, 17}, "Vertical", plain, false);
    horizontal = Button(this, ToQString(control::HorizontalPick), {128, 320, 65, 17}, "Horizontal",
                        plain, false);

    // Options sit 24 pixels apart, with their ship's code letter below. Auto-exclusivity is off,
    // so checking one never unchecks another, and each keeps the checked state Mirror gives it.
    for (int k = 0; k < int(kShips.size()); ++k) {
        const Ship& ship = kShips[size_t(k)];
        auto* option = new QRadioButton(this);
        option->setObjectName(ToQString(ship.optionButton));
        option->setGeometry(32 + 24 * k, 344, 17, 17);
        option->setAutoFillBackground(true);
        option->setAutoExclusive(false);
        option->setEnabled(false);
        option->setAccessibleName(ToQString(ship.name));
        options[size_t(k)] = option;
        auto* letter = new QLabel(ToQString(ship.code), this);
        letter->setObjectName(ToQString(control::OptionLetters[size_t(k)]));
        letter->setGeometry(32 + 24 * k, 360, 17, 17);
        letter->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    // The help button is the only small button enabled from the start.
    help = Button(this, ToQString(control::HelpButton), {312, 360, 17, 17}, "?", plain, true);
    help->setAccessibleName("Help");
}

// Draws the background picture at the origin on each paint. Children that fill their background
// cover it, while notices and letters let it show.
void KrovoliskFloor::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
}

}  // namespace floors
