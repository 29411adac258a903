// SPDX-License-Identifier: MIT
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include <string_view>

#include "bench/floors.h"
#include "calculator/vocabulary.h"

namespace floors {

namespace {

using namespace calculator;

// Builds the QString from the view's pointer and length, so a string_view that is not
// null-terminated still converts whole.
QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Builds the font for one key or box: the family, a fractional point size such as 9.75, a weight
// cast to QFont::Weight, and an optional italic.
QFont Font(const char* family, double points, int weight = QFont::Normal, bool italic = false) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setWeight(QFont::Weight(weight));
    font.setItalic(italic);
    return font;
}

// One calculator key: its control name, its geometry in pixels, its caption, font, tool tip and
// accessible name. Rows are read by position, so their order fixes which entry of keys each key
// lands in.
struct KeyRow {
    std::string_view name;
    int x, y, width, height;
    const char* text;
    QFont font;
    const char* toolTip;
    const char* spoken;
};

}  // namespace

// The fixed 201 by 273 size keeps every absolute geometry below where it is placed.
CalculatorFloor::CalculatorFloor() {
    setWindowTitle("Calculator");
    setFixedSize(201, 273);

    // Fonts shared by several keys: narrow for the digits, small italic for sin, cos, tan and ln,
    // heavy for multiply and equals.
    const QFont narrow = Font("Liberation Sans Narrow", 9.75);
    const QFont small = Font("Liberation Sans Narrow", 6.75, QFont::Normal, true);
    const QFont heavy = Font("DejaVu Sans", 9.75, QFont::Black);
    const KeyRow rows[] = {
        {control::ModeButn, 8, 48, 25, 25, "\u00B0/R", Font("Liberation Sans Narrow", 8.25),
         "Mode (Degrees/Radians)", "Degrees or radians"},
        {control::sine, 40, 48, 25, 25, "sin ", small, "Sine (A sin)", "Sine"},
        {control::cosine, 72, 48, 25, 25, "cos ", small, "Cosine (A cos)", "Cosine"},
        {control::tangent, 104, 48, 25, 25, "tan ", small, "Tangent (A tan)", "Tangent"},
        {control::Pi, 136, 48, 25, 25, "\u03C0 ", Font("DejaVu Sans", 12, QFont::Normal, true),
         "Pi", "Pi"},
        {control::ClearEntry, 168, 48, 25, 25, "CE", Font("Liberation Sans", 6.75, QFont::Bold),
         "Clear Entry", "Clear entry"},
        {control::Power, 8, 80, 25, 25, "^", Font("Liberation Sans", 9.75, QFont::Bold),
         "Exponent (A ^ B)", "Power"},
        {control::natural, 40, 80, 25, 25, "ln ", small, "Natural Log (A ln)", "Natural logarithm"},
        {control::logarithm, 72, 80, 25, 25, "log ", small, "Base-10 Log (A log)",
         "Common logarithm"},
        {control::baselog, 104, 80, 25, 25, "lgx",
         Font("Liberation Sans Narrow", 8.25, QFont::Bold), "Base-X Log (A lgx B: B = base)",
         "Logarithm to a base"},
        {control::Euler, 136, 80, 25, 25, "e", Font("Liberation Sans", 9.75, QFont::Normal, true),
         "Euler's constant", "Euler's number"},
        {control::Divide, 168, 80, 25, 25, "\u00F7", Font("Liberation Sans", 12, QFont::Bold),
         "Division (A / B)", "Divide"},
        {control::Squared, 8, 112, 33, 25, "x\u00B2 ", Font("Liberation Sans Narrow", 9, 400, true),
         "Square (A x2)", "Square"},
        {control::Digits[7], 56, 112, 25, 25, "7", narrow, "", "Seven"},
        {control::Digits[8], 88, 112, 25, 25, "8", narrow, "", "Eight"},
        {control::Digits[9], 120, 112, 25, 25, "9", narrow, "", "Nine"},
        {control::Multiply, 160, 112, 33, 25, "\u00D7", heavy, "Multiply (A x B)", "Multiply"},
        {control::Invert, 8, 144, 33, 25, "x\u207B\u00B9 ",
         Font("Liberation Sans Narrow", 9.75, QFont::Normal, true), "Inverse (A x-1)",
         "Reciprocal"},
        {control::Digits[4], 56, 144, 25, 25, "4", narrow, "", "Four"},
        {control::Digits[5], 88, 144, 25, 25, "5", narrow, "", "Five"},
        {control::Digits[6], 120, 144, 25, 25, "6", narrow, "", "Six"},
        {control::Subtract, 160, 144, 33, 25, "\u2013", Font("DejaVu Sans", 12, QFont::Black),
         "Subtract (A - B)", "Subtract"},
        {control::Root, 8, 176, 33, 25, "\u221A   ", Font("DejaVu Sans", 9.75, QFont::Normal, true),
         "Root (A rt)", "Square root"},
        {control::Digits[1], 56, 176, 25, 25, "1", narrow, "", "One"},
        {control::Digits[2], 88, 176, 25, 25, "2", narrow, "", "Two"},
        {control::Digits[3], 120, 176, 25, 25, "3", narrow, "", "Three"},
        {control::Add, 160, 176, 33, 25, "+", Font("Liberation Sans", 9.75, QFont::Bold),
         "Addition (A + B)", "Add"},
        {control::Restart, 8, 208, 33, 57, "C", Font("Liberation Sans", 8.25, QFont::Bold),
         "Clear/Reset", "Clear"},
        {control::PlusOrMinus, 56, 208, 25, 25, "\u00B1", Font("Liberation Sans Narrow", 9),
         "Sign Change (A +/-)", "Change sign"},
        {control::Digits[0], 88, 208, 25, 25, "0", narrow, "", "Zero"},
        {control::Decimal, 120, 208, 25, 25, ".", Font("Liberation Sans Narrow", 12, QFont::Bold),
         "", "Decimal point"},
        {control::Calculate, 160, 208, 33, 57, "=", heavy, "Get the Answer, jeez.", "Equals"},
    };

    // The display is named after its control, so the benchmark's Mirror and Snapshot can find it
    // with findChild. The same holds for every widget named below.
    display = new QLineEdit("0", this);
    display->setObjectName(ToQString(control::Calc));
    display->setGeometry(8, 8, 169, 25);
    display->setFont(Font("Liberation Mono", 9.75));
    display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display->setToolTip("The friggin' display");
    display->setAccessibleName("Display");
    display->setAccessibleDescription("The friggin' display");

    // The angle-mode indicator starts with the degree sign. It fills its own background.
    mode = new QLabel("\u00B0", this);
    mode->setObjectName(ToQString(control::Mode));
    mode->setGeometry(184, 8, 9, 25);
    mode->setFont(Font("Liberation Sans Narrow", 12));
    mode->setAutoFillBackground(true);
    mode->setToolTip("Mode (Degrees or Radians)");
    mode->setAccessibleName("Angle mode");

    // Reads rows by the size of keys, so rows must hold at least that many entries. Here 32 rows
    // run from ModeButn at index 0 to Calculate at index 31.
    for (size_t i = 0; i < keys.size(); ++i) {
        const KeyRow& row = rows[i];
        auto* key = new QPushButton(QString::fromUtf8(row.text), this);
        key->setObjectName(ToQString(row.name));
        key->setGeometry(row.x, row.y, row.width, row.height);
        key->setFont(row.font);
        key->setAutoDefault(false);
        // Digit keys and the decimal point pass an empty tool tip. Testing the first character
        // leaves them with none set.
        if (*row.toolTip)
            key->setToolTip(row.toolTip);
        key->setAccessibleName(row.spoken);
        keys[i] = key;
    }

    // The error box draws red text on a filled background. It starts empty until an error text is
    // set.
    error = new QLabel(this);
    error->setObjectName(ToQString(control::errorbox));
    error->setGeometry(56, 240, 89, 25);
    error->setFont(Font("Liberation Sans", 12));
    error->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    error->setAutoFillBackground(true);
    QPalette red = error->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    error->setPalette(red);

    // These hidden boxes must stay in the same order as entries 1 to 8 of the benchmark's names
    // list. Its direct update writes step index `which` to registers[which - 1].
    const std::string_view names[] = {control::Hidd1,     control::Maththingy, control::store,
                                      control::Acted,     control::Crunch,     control::Repeat,
                                      control::CalcExact, control::Taken};
    // The start texts pair with names by position: Hidd1 starts at "0", Maththingy at the code of
    // no operation, CalcExact empty, and so on.
    const std::string_view starts[] = {"0", CodeOf(Operation::None), kOff, kOff, "0", kOff, "",
                                       kOff};
    const QFont tiny = Font("Liberation Sans", 6.75);
    for (int i = 0; i < int(std::size(names)); ++i) {
        auto* box = new QLineEdit(ToQString(starts[i]), this);
        box->setObjectName(ToQString(names[i]));
        // Places the boxes in two columns of four, 16 pixels apart. For example, i = 5 lands at x
        // 184, y 240. They are hidden, so only their texts matter to the snapshot.
        box->setGeometry(168 + 16 * (i % 2), 208 + 16 * (i / 2), 9, 12);
        box->setFont(tiny);
        box->hide();
        registers[size_t(i)] = box;
    }

    // By row order, index 31 is the Calculate key and index 27 is Restart. Return and Enter press
    // equals, and Escape presses clear, through shortcuts owned by the floor.
    QPushButton* equals = keys[31];
    QPushButton* clear = keys[27];
    new QShortcut(Qt::Key_Return, this, [equals] { equals->click(); });
    new QShortcut(Qt::Key_Enter, this, [equals] { equals->click(); });
    new QShortcut(Qt::Key_Escape, this, [clear] { clear->click(); });
}

}  // namespace floors
