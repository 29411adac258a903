// SPDX-License-Identifier: MIT
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "floors.h"

namespace floors {

namespace {

const QColor kFormColor(0x97, 0x8C, 0x81);
const QColor kFace(0xD4, 0xD0, 0xC8);
const QColor kGreyed(128, 128, 128);

QFont Font(const char* family, double points, bool bold = false) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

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

KrovoliskFloor::KrovoliskFloor() : background_(":/krovolisk/background.png") {
    setWindowTitle("Krovolisk! - Epic Soviet Guessing Game!");
    setFixedSize(337, 385);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kFormColor);
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(Font("Liberation Sans", 8.25));

    cellFont = Font("Liberation Sans", 8.25, true);
    waterFont = Font("DejaVu Sans", 8.25, true);
    markFont = Font("DejaVu Sans", 13.2, true);
    const QFont plain = font();
    const QFont notice = Font("Liberation Sans", 9.75);

    notice1 = Notice(this, "NotificationBox1", {16, 64, 305, 17},
                     "In Soviet Russia, Battleship sink you!", notice);
    notice2 = Notice(this, "NotificationBox2", {16, 80, 305, 17},
                     "Prepare for epic guessing action!", notice);
    banner = new QLabel(this);
    banner->setObjectName("Picture1");
    banner->setGeometry(104, 32, 129, 25);
    banner->setPixmap(QPixmap(":/krovolisk/banner.png"));
    banner->setScaledContents(true);
    banner->setAutoFillBackground(true);
    banner->setAccessibleName("KROVOLISK");

    Box(this, "Label38", {48, 112, 113, 17}, "YOUR FIELD", cellFont, Qt::white);
    Box(this, "Label39", {208, 112, 113, 17}, "YOUR FLEET", cellFont, Qt::white);
    Box(this, "Label42", {16, 136, 17, 17}, "", plain);
    for (int n = 1; n <= 10; ++n)
        Box(this, QString("Row%1").arg(n), {16 + 16 * n, 136, 17, 17}, QString::number(n),
            cellFont);
    const char* letterNames[] = {"Label3", "Label2", "Label4", "Label5",  "Label6",
                                 "Label7", "Label8", "Label9", "Label10", "Label11"};
    for (int r = 0; r < 10; ++r)
        Box(this, letterNames[r], {16, 152 + 16 * r, 17, 17}, QString(QChar('A' + r)), cellFont);

    for (int i = 0; i < 100; ++i) {
        QLabel* cell = Box(this, QString("Abox_%1").arg(i),
                           {32 + 16 * (i % 10), 152 + 16 * (i / 10), 17, 17}, "", cellFont);
        cell->setEnabled(false);
        cell->setAccessibleName(QString("%1%2").arg(QChar('A' + i / 10)).arg(i % 10 + 1));
        cell->setAccessibleDescription("empty");
        cells[size_t(i)] = cell;
    }

    const char* fleet[] = {"Supercarrier", "Krovolisk", "Cruiser", "Dstr", "EBoat", "UB", "PT"};
    const char* fleetNames[] = {"YourCarrier", "YourKrovolisk", "YourCruiser", "YourD1",
                                "YourD2",      "YourS1",        "YourS2"};
    const int lengths[] = {5, 4, 3, 2, 2, 1, 1};
    for (int i = 0; i < 7; ++i) {
        counters[size_t(i)] = Box(this, QString("P1Counter_%1").arg(i), {208, 136 + 16 * i, 17, 17},
                                  QString::number(lengths[i]), plain);
        QLabel* ship =
            Box(this, fleetNames[i], {240, 136 + 16 * i, 16 * lengths[i] + 1, 17}, fleet[i], plain);
        ship->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    start = Button(this, "Reset", {208, 256, 113, 25}, "Start!", cellFont, true);
    war = Button(this, "WarButton", {208, 288, 113, 25}, "Make With War", cellFont, false);
    Notice(this, "Label1", {208, 320, 113, 17}, "Shot Counter", notice);
    shots =
        Notice(this, "Turncounter", {208, 336, 113, 25}, "0", Font("Liberation Sans", 15.75, true));
    vertical = Button(this, "VerticalPick", {32, 320, 65, 17}, "Vertical", plain, false);
    horizontal = Button(this, "HorizontalPick", {128, 320, 65, 17}, "Horizontal", plain, false);

    const char* optionNames[] = {"Option1", "Option3", "Option2", "Option4",
                                 "Option5", "Option6", "Option7"};
    const char* shipNames[] = {"Supercarrier", "Krovolisk", "Cruiser", "Destroyer",
                               "E-Boat",       "U-Boat",    "PT Boat"};
    const char* codes[] = {"S", "K", "C", "D", "E", "U", "P"};
    for (int k = 0; k < 7; ++k) {
        auto* option = new QRadioButton(this);
        option->setObjectName(optionNames[k]);
        option->setGeometry(32 + 24 * k, 344, 17, 17);
        option->setAutoFillBackground(true);
        option->setAutoExclusive(false);
        option->setEnabled(false);
        option->setAccessibleName(shipNames[k]);
        options[size_t(k)] = option;
        auto* letter = new QLabel(codes[k], this);
        letter->setObjectName(QString("Label%1").arg(12 + k));
        letter->setGeometry(32 + 24 * k, 360, 17, 17);
        letter->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    help = Button(this, "HelpButton", {312, 360, 17, 17}, "?", plain, true);
    help->setAccessibleName("Help");
}

void KrovoliskFloor::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
}

}  // namespace floors
