// SPDX-License-Identifier: MIT
#pragma once

// The three windows written the plain way: widgets created in code, texts, fonts, colours and
// enabled flags set directly, no model and no form table. Same window sizes and the same number
// and kinds of widgets as the programs; the reference that start-up and click costs are measured
// against. Widgets carry the programs' control names as object names.

#include <QFont>
#include <QPixmap>
#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace floors {

class KrovoliskFloor : public QWidget {
  public:
    KrovoliskFloor();

    QLabel* notice1;
    QLabel* notice2;
    QLabel* banner;
    std::array<QLabel*, 100> cells;
    std::array<QLabel*, 7> counters;
    QPushButton* start;
    QPushButton* war;
    QLabel* shots;
    QPushButton* vertical;
    QPushButton* horizontal;
    std::array<QRadioButton*, 7> options;
    QPushButton* help;

    QFont cellFont;   // a cell during placement
    QFont waterFont;  // a cell during guessing: shows nothing
    QFont markFont;   // a shot cell's pictogram

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap background_;
};

// A straight line across the board, drawn over the cells it crosses.
class LineWidget : public QWidget {
  public:
    LineWidget(QWidget* parent, QPoint from, QPoint to);
    QColor color = Qt::white;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPoint from_, to_;
};

class ZorbaluneFloor : public QWidget {
  public:
    ZorbaluneFloor();

    std::array<QLabel*, 9> cells;  // row by row
    std::array<LineWidget*, 8> lines;
    QLabel* counter;
    QLineEdit* turns;
    std::array<QLabel*, 3> palettes;
    QLabel* display;
    QCheckBox* cpu;
    QPushButton* start;
};

class CalculatorFloor : public QWidget {
  public:
    CalculatorFloor();

    QLineEdit* display;
    QLabel* mode;
    std::array<QPushButton*, 32> keys;
    QLabel* error;
    // Hidd1, Maththingy, store, Acted, Crunch, Repeat, CalcExact, Taken
    std::array<QLineEdit*, 8> registers;
};

}  // namespace floors
