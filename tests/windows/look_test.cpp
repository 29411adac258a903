// SPDX-License-Identifier: MIT
// How the three windows look, measured on the pixels they render (as the render command draws
// them) at this run's screen scale: greyed text that stays readable, disabled option buttons and
// check boxes that look disabled, pictograms whole inside their cells, captions clear of their
// frames, win lines on whole pixels, and each program's icon.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "platform/view/qt_look.h"
#include "tests/windows/windows.h"

namespace windows {
namespace {

using platform::Contrast;

struct State {
    std::string program;
    std::string clicks;
};

std::string AllShots() {
    std::string shots;
    for (int cell : kShipCells) shots.append(" ").append(NavalCell(cell));
    return shots;
}

// Every state in which the windows show something disabled or coloured differently.
std::vector<State> States() {
    namespace naval = krovolisk::control;
    const auto& ships = krovolisk::kShips;
    const std::string& war = kFleetAndWar;
    return {
        {"krovolisk", ""},
        {"krovolisk", NavalSteps({naval::Reset, ships[krovolisk::kSupercarrier].optionButton,
                                  naval::VerticalPick, NavalCell(5),
                                  ships[krovolisk::kKrovolisk].optionButton})},
        {"krovolisk",
         war + " " + NavalSteps({NavalCell(1), NavalCell(5), NavalCell(50), NavalCell(15)})},
        {"krovolisk", war + " " + NavalCell(1) + AllShots()},
        {"zorbalune", ""},
        {"zorbalune", "Thebutton Aone Bone Atwo Btwo Athree"},                          // X wins
        {"zorbalune", "Thebutton Bone Aone Btwo Atwo Cthree Athree"},                   // O wins
        {"zorbalune", "Thebutton Aone Bone Cone Btwo Atwo Athree Ctwo Cthree Bthree"},  // draw
        {"calculator", ""},
        {"calculator", "Calc=abc Add"},  // "ERROR"
    };
}

// The desktops the windows are looked at under: the application's own (light) palette, a dark
// one and a white-on-black high-contrast one.
struct Desktop {
    const char* name;
    QPalette palette;
};

std::vector<Desktop> Desktops() {
    static const QPalette light = QApplication::palette();
    return {{"light palette", light},
            {"dark palette", render::DarkPalette()},
            {"high-contrast palette", render::HighContrastPalette()}};
}

std::string Name(const platform::Control& control) {
    return control.index() < 0 ? control.name()
                               : control.name() + "(" + std::to_string(control.index()) + ")";
}

// How a window comes to show a desktop's palette: opened under it, or opened under another
// desktop's and switched to it while it runs (the desktop turned from light to dark), in its
// program's window with the menus around it.
enum class Arrival { OpenedUnder, SwitchedTo };

// Starts `program` for a look under `desktops[which]`: under it, or under the next one, to be
// switched by SwitchTo once the steps are played.
std::unique_ptr<AnyRunning> StartFor(std::string_view program, const std::vector<Desktop>& desktops,
                                     size_t which, Arrival arrival) {
    if (arrival == Arrival::OpenedUnder) {
        QApplication::setPalette(desktops[which].palette);
        return Start(program);
    }
    QApplication::setPalette(desktops[(which + 1) % desktops.size()].palette);
    auto running = render::Start(program, render::Frame::WithMenus);
    running->window().setZoom(TestZoom());
    return running;
}

void SwitchTo(const Desktop& desktop) {
    QApplication::setPalette(desktop.palette);
}

std::string Named(const Desktop& desktop, Arrival arrival) {
    return std::string(desktop.name) +
           (arrival == Arrival::SwitchedTo ? ", switched to while running" : "");
}

// Shows every control of every window in every state, under each desktop's palette, opened
// under it and switched to it, to look(running, control, widget), with the palette, the state
// and the control named in any failure.
template <typename Look>
void InEveryState(Look look) {
    const std::vector<Desktop> desktops = Desktops();
    for (size_t d = 0; d < desktops.size(); ++d) {
        for (const Arrival arrival : {Arrival::OpenedUnder, Arrival::SwitchedTo}) {
            for (const State& state : States()) {
                auto running = StartFor(state.program, desktops, d, arrival);
                PlaySteps(*running, state.clicks);
                SwitchTo(desktops[d]);
                for (const auto& control : running->form().controls()) {
                    SCOPED_TRACE(Named(desktops[d], arrival) + ", " + state.program + " after \"" +
                                 state.clicks + "\": " + Name(control));
                    look(*running, control,
                         running->window().widget(control.name(), control.index()));
                }
            }
        }
    }
    QApplication::setPalette(desktops.front().palette);
}

bool IsGrey(const QColor& c) {
    return c.red() == c.green() && c.green() == c.blue();
}

// The colours a control's widget draws its disabled text and its background in, and its
// enabled text for comparison, read from the palettes the view set.
struct TextColours {
    const char* part;
    QColor greyed, background, enabled;
};

std::vector<TextColours> ColoursOf(QWidget* w, const QPalette& window) {
    const QPalette& p = w->palette();
    auto on = [&p](QPalette::ColorRole text, QPalette::ColorRole back) {
        return std::pair{p.color(QPalette::Disabled, text), p.color(QPalette::Disabled, back)};
    };
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const QColor back = label->autoFillBackground() ? p.color(QPalette::Window)
                                                        : window.color(QPalette::Window);
        return {{"caption", p.color(QPalette::Disabled, QPalette::WindowText), back,
                 p.color(QPalette::Active, QPalette::WindowText)},
                {"focused caption", p.color(QPalette::Disabled, QPalette::Text), back,
                 p.color(QPalette::Active, QPalette::Text)}};
    }
    if (qobject_cast<QPushButton*>(w)) {
        auto [text, back] = on(QPalette::ButtonText, QPalette::Button);
        return {{"caption", text, back, p.color(QPalette::Active, QPalette::ButtonText)}};
    }
    if (qobject_cast<QAbstractButton*>(w)) {
        auto [caption, around] = on(QPalette::WindowText, QPalette::Window);
        auto [mark, fill] = on(QPalette::Text, QPalette::Base);
        return {{"caption", caption, around, p.color(QPalette::Active, QPalette::WindowText)},
                {"mark", mark, fill, p.color(QPalette::Active, QPalette::Text)}};
    }
    if (qobject_cast<QLineEdit*>(w)) {
        auto [text, back] = on(QPalette::Text, QPalette::Base);
        return {{"text", text, back, p.color(QPalette::Active, QPalette::Text)}};
    }
    return {};
}

// Greyed text in the colours the view really uses, on every background of every control in
// every state: grey, at least 3:1, and dimmer than the control's enabled text wherever that
// text itself stands out.
TEST(Look, GreyedTextIsGreyDimAndStillReadableOnEveryBackground) {
    int checked = 0;
    InEveryState([&](AnyRunning& running, const platform::Control&, QWidget* w) {
        for (const TextColours& c : ColoursOf(w, running.window().palette())) {
            SCOPED_TRACE(c.part);
            EXPECT_TRUE(IsGrey(c.greyed)) << c.greyed.name().toStdString();
            EXPECT_GE(Contrast(c.greyed, c.background), 3.0)
                << c.greyed.name().toStdString() << " on " << c.background.name().toStdString();
            if (Contrast(c.enabled, c.background) >= 3.0) {
                EXPECT_LT(Contrast(c.greyed, c.background), Contrast(c.enabled, c.background));
            }
            ++checked;
        }
    });
    EXPECT_GT(checked, 1000);
}

// The colours a control's widget draws its text (caption, mark, typed text) and its background
// in while it is enabled, read from the palettes the view set.
struct NormalColours {
    const char* part;
    QColor text, background;
};

std::vector<NormalColours> NormalColoursOf(QWidget* w, const QPalette& window) {
    const QPalette& p = w->palette();
    auto on = [&p](const char* part, QPalette::ColorRole text, QPalette::ColorRole back) {
        return NormalColours{part, p.color(QPalette::Active, text),
                             p.color(QPalette::Active, back)};
    };
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().trimmed().isEmpty())
            return {};
        return {{"caption", p.color(QPalette::Active, QPalette::WindowText),
                 label->autoFillBackground() ? p.color(QPalette::Window)
                                             : window.color(QPalette::Window)}};
    }
    if (qobject_cast<QPushButton*>(w))
        return {on("caption", QPalette::ButtonText, QPalette::Button)};
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        std::vector<NormalColours> parts{on("mark", QPalette::Text, QPalette::Base)};
        if (!button->text().isEmpty())
            parts.push_back(on("caption", QPalette::WindowText, QPalette::Window));
        return parts;
    }
    if (qobject_cast<QLineEdit*>(w))
        return {on("text", QPalette::Text, QPalette::Base)};
    return {};
}

// Text in its normal colours reads at 4.5:1 or more wherever the desktop gives its colour or its
// background, under a light, a dark and a high-contrast palette: the naval grid, the three-in-a-row
// status line, the calculator's error. Where the form table gives both (white on the naval window),
// they are the table's under any palette, as the window was designed, and read at 3:1 or more.
TEST(Look, TextReadsUnderALightADarkAndAHighContrastPalette) {
    int checked = 0;
    InEveryState([&](AnyRunning& running, const platform::Control& control, QWidget* w) {
        // A played board cell keeps the focus, and so stays enabled for Qt: it shows greyed.
        if (!w->isEnabled() || !control.enabled() || !w->isVisibleTo(&running.window()))
            return;
        const platform::ControlRow& p = control.properties();
        const platform::Color behind = p.transparent ? running.form().backColor() : p.backColor;
        const bool tableColours =
            !platform::colors::IsSystem(p.foreColor) && !platform::colors::IsSystem(behind);
        for (const NormalColours& c : NormalColoursOf(w, running.window().palette())) {
            SCOPED_TRACE(c.part);
            if (tableColours && qobject_cast<QLabel*>(w)) {
                EXPECT_EQ(c.text, platform::ToQColor(p.foreColor, QPalette()));
                EXPECT_GE(Contrast(c.text, c.background), 3.0);
            } else {
                EXPECT_GE(Contrast(c.text, c.background), platform::kTextContrast)
                    << c.text.name().toStdString() << " on " << c.background.name().toStdString();
            }
            ++checked;
        }
    });
    EXPECT_GT(checked, 500);
}

// What a label fills its background with.
QRgb Background(const QWidget* label) {
    return label->palette().color(QPalette::Window).rgb();
}

// Inside the single frame that a framed label draws on its edges, in one colour: one pixel wide
// at this scale and zoom, rounded up (on a background of the frame's colour too).
QRect InsideFrame(const QImage& image) {
    const int most = int(std::ceil(qApp->devicePixelRatio() * std::lround(TestZoom())));
    const QRgb frame = image.pixel(0, image.height() / 2) & 0xFFFFFF;
    auto black = [&image, frame](int x0, int y0, int dx, int dy, int n) {
        for (int i = 0; i < n; ++i)
            if ((image.pixel(x0 + i * dx, y0 + i * dy) & 0xFFFFFF) != frame)
                return false;
        return true;
    };
    const int w = image.width();
    const int h = image.height();
    int left = 0, right = w - 1, top = 0, bottom = h - 1;
    while (left < most && black(left, 0, 0, 1, h)) ++left;
    while (right >= w - most && black(right, 0, 0, 1, h)) --right;
    while (top < most && black(0, top, 1, 0, w)) ++top;
    while (bottom >= h - most && black(0, bottom, 1, 0, w)) --bottom;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Ink: pixels a person can tell from the background, and the box around them.
struct Ink {
    QRect box;
    int pixels = 0;
    int strong = 0;  // at 3:1 or more
    double most = 1;
};

Ink InkIn(const QImage& image, const QRect& region, QRgb background) {
    Ink ink;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            const double c = Contrast(QColor(image.pixel(x, y)), QColor(background));
            if (c < 1.1)
                continue;
            ink.box |= QRect(x, y, 1, 1);
            ++ink.pixels;
            ink.strong += c >= 3.0;
            ink.most = std::max(ink.most, c);
        }
    return ink;
}

// Every disabled label with text, as drawn: its greyed text reaches 3:1 against its own
// background (the naval cells' letters and shot marks, the three-in-a-row letters and marks on
// black, blue and red).
TEST(Look, DisabledCaptionsAsDrawnReachThreeToOne) {
    int measured = 0;
    InEveryState([&](AnyRunning& running, const platform::Control& control, QWidget* w) {
        auto* label = qobject_cast<QLabel*>(w);
        if (label == nullptr || control.enabled() || !label->isVisibleTo(&running.window()) ||
            label->text().trimmed().isEmpty() || !label->autoFillBackground())
            return;
        const QImage image = Picture(label);
        const QRect inside = control.properties().framed ? InsideFrame(image) : image.rect();
        const Ink ink = InkIn(image, inside, Background(label));
        EXPECT_GE(ink.most, 3.0);
        // Not just a stray pixel: a good part of the strokes reaches it.
        EXPECT_GE(ink.strong * 4, ink.pixels) << ink.strong << " of " << ink.pixels;
        ++measured;
    });
    EXPECT_GT(measured, 40);
}

// The share of two same-sized pictures' pixels that differ by 1.2:1 or more.
double Differing(const QImage& a, const QImage& b) {
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differ += Contrast(QColor(a.pixel(x, y)), QColor(b.pixel(x, y))) >= 1.2;
    return double(differ) / (a.width() * a.height());
}

struct Pair {
    const char* program;
    std::string_view control;
    const char* enabled;   // clicks that leave it enabled
    const char* disabled;  // clicks that leave it disabled, in the same checked state
};

// A disabled option button or check box looks disabled: its circle or box and mark are greyed,
// so that its picture differs from the enabled one in the same checked state.
TEST(Look, DisabledOptionButtonsAndCheckBoxesLookDisabled) {
    using krovolisk::kShips;
    namespace naval = krovolisk::control;
    const std::string_view supercarrier = kShips[krovolisk::kSupercarrier].optionButton;
    const std::string started = NavalSteps({naval::Reset});
    const std::string selected = NavalSteps({started, supercarrier});
    const std::string laid = NavalSteps({selected, naval::VerticalPick, NavalCell(5)});
    const Pair pairs[] = {
        {"krovolisk", kShips[krovolisk::kCruiser].optionButton, started.c_str(), ""},
        {"krovolisk", supercarrier, selected.c_str(), laid.c_str()},
        {"zorbalune", "CPU", "", "Thebutton Aone"},
        {"zorbalune", "CPU", "CPU", "CPU Thebutton Aone"},
    };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(std::string(pair.program) + " " + std::string(pair.control) + " after \"" +
                     pair.enabled + "\" and \"" + pair.disabled + "\"");
        auto on = Start(pair.program);
        auto off = Start(pair.program);
        PlaySteps(*on, pair.enabled);
        PlaySteps(*off, pair.disabled);
        auto* a = qobject_cast<QAbstractButton*>(on->window().widget(pair.control));
        auto* b = qobject_cast<QAbstractButton*>(off->window().widget(pair.control));
        ASSERT_TRUE(a->isEnabled());
        ASSERT_FALSE(b->isEnabled());
        ASSERT_EQ(a->isChecked(), b->isChecked());
        EXPECT_GE(Differing(Picture(a), Picture(b)), 0.25);
    }
}

// The circle of an option button and the box of a check box are outlined in a colour that stands
// out at 3:1 from the colour around them, enabled or not, on every desktop (a high-contrast
// desktop's black would hide the style's own outline on a black window).
TEST(Look, OptionCirclesAndCheckBoxesAreOutlined) {
    int measured = 0;
    InEveryState([&](AnyRunning&, const platform::Control& control, QWidget* w) {
        if (control.kind() != platform::Kind::OptionButton &&
            control.kind() != platform::Kind::CheckBox)
            return;
        QStyleOptionButton option;
        option.initFrom(w);
        const QRect box = w->style()->subElementRect(control.kind() == platform::Kind::CheckBox
                                                         ? QStyle::SE_CheckBoxIndicator
                                                         : QStyle::SE_RadioButtonIndicator,
                                                     &option, w);
        const QImage image = Picture(w);
        const double scale = image.width() / double(w->width());
        const QColor around = w->palette().color(
            w->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Window);
        int strong = 0;
        for (int y = int(box.top() * scale); y < int((box.bottom() + 1) * scale); ++y)
            for (int x = int(box.left() * scale); x < int((box.right() + 1) * scale); ++x)
                strong += Contrast(QColor(image.pixel(x, y)), around) >= platform::kLineContrast;
        EXPECT_GE(strong, int((box.width() + box.height()) * scale * 3 / 4))
            << "of " << box.width() << "x" << box.height() << " at " << scale;
        ++measured;
    });
    EXPECT_GT(measured, 20);
}

// Hit and miss marks lie wholly inside their cells, clear of the grid lines, centred, and as
// large as that allows; and they are dark enough to see.
TEST(Look, ShotMarksFillTheirCellsWholeAndCentred) {
    auto running = Start("krovolisk");
    const int shots[] = {1, 5, 0, 99, 90};
    std::string steps = kFleetAndWar;
    for (int cell : shots) steps.append(" ").append(NavalCell(cell));
    PlaySteps(*running, steps);
    for (int cell : shots) {
        SCOPED_TRACE("cell " + std::to_string(cell));
        QWidget* widget = running->window().widget(krovolisk::control::Abox, cell);
        const QImage image = Picture(widget);
        const QRect inside = InsideFrame(image);
        const Ink ink = InkIn(image, inside, Background(widget));
        ASSERT_GT(ink.pixels, 0);
        const int left = ink.box.left() - inside.left();
        const int right = inside.right() - ink.box.right();
        const int top = ink.box.top() - inside.top();
        const int bottom = inside.bottom() - ink.box.bottom();
        EXPECT_GE(std::min({left, right, top, bottom}), 1) << "clear of the grid lines";
        EXPECT_LE(std::abs(left - right), 1) << "centred across";
        EXPECT_LE(std::abs(top - bottom), 1) << "centred down";
        EXPECT_LE(std::min(left + right, top + bottom), 3) << "as large as the cell allows";
        EXPECT_GE(ink.strong * 2, ink.pixels) << ink.strong << " of " << ink.pixels;
    }
}

// No letter of a framed caption touches its frame; a caption written from the left starts one
// or two pixels inside it.
TEST(Look, FramedCaptionsKeepClearOfTheirFrames) {
    const double scale = qApp->devicePixelRatio();
    int measured = 0;
    InEveryState([&](AnyRunning& running, const platform::Control& control, QWidget* w) {
        auto* label = qobject_cast<QLabel*>(w);
        if (label == nullptr || !control.properties().framed || label->text().trimmed().isEmpty() ||
            !label->isVisibleTo(&running.window()))
            return;
        const QImage image = Picture(label);
        const QRect inside = InsideFrame(image);
        const Ink ink = InkIn(image, inside, Background(label));
        ASSERT_GT(ink.pixels, 0);
        const int left = ink.box.left() - inside.left();
        EXPECT_GE(left, 1);
        EXPECT_GE(inside.right() - ink.box.right(), 1);
        EXPECT_GE(ink.box.top() - inside.top(), 1);
        EXPECT_GE(inside.bottom() - ink.box.bottom(), 1);
        if (control.properties().align == platform::Align::Left) {
            EXPECT_LE(left, std::ceil(2 * scale * TestZoom()));
        }
        ++measured;
    });
    EXPECT_GT(measured, 100);
}

// A hit and a miss look different whatever fonts are installed: drawn from a font that has
// the pictograms, or as shapes where none has them (not the same empty box for both).
TEST(Look, HitsAndMissesLookDifferent) {
    auto running = Start("krovolisk");
    PlaySteps(*running, kFleetAndWar + " " + NavalSteps({NavalCell(1), NavalCell(5)}));
    ASSERT_EQ(running->form()(krovolisk::control::Abox, 1).caption(), krovolisk::kMiss.caption);
    ASSERT_EQ(running->form()(krovolisk::control::Abox, 5).caption(), krovolisk::kHit.caption);
    const QImage miss = Picture(running->window().widget(krovolisk::control::Abox, 1));
    const QImage hit = Picture(running->window().widget(krovolisk::control::Abox, 5));
    const QRect inside = InsideFrame(miss);
    EXPECT_GE(Differing(miss.copy(inside), hit.copy(inside)), 0.15);
}

// No caption shows a character as an empty box: the font a widget draws with, or one Qt falls
// back to, has every character of its text (the pictograms the view draws itself aside).
TEST(Look, EveryCaptionsCharactersAreInTheFonts) {
    int checked = 0;
    InEveryState([&](AnyRunning&, const platform::Control& control, QWidget* w) {
        const QString text = ShownCaption(control, w);
        const QFontMetricsF metrics(w->font());
        for (const char32_t c : text.toUcs4()) {
            EXPECT_TRUE(QChar::isSpace(c) || metrics.inFontUcs4(c))
                << "U+" << std::hex << unsigned(c) << " of \"" << text.toStdString() << "\"";
        }
        checked += !text.isEmpty();
    });
    EXPECT_GT(checked, 100);
}

// Every frame, as drawn, stands out at 3:1 from the box it frames and from the window around it,
// under every palette: the naval grid is a grid on any desktop.
TEST(Look, FramesStandOutFromWhatTheyFrameAndTheWindow) {
    int measured = 0;
    InEveryState([&](AnyRunning& running, const platform::Control& control, QWidget* w) {
        auto* label = qobject_cast<QLabel*>(w);
        if (label == nullptr || !control.properties().framed ||
            !label->isVisibleTo(&running.window()) || !label->autoFillBackground())
            return;
        const QImage image = Picture(label);
        const QRect inside = InsideFrame(image);
        // The frame: the middle of the left and the top edge, outside the text.
        for (const QPoint at : {QPoint(0, image.height() / 2), QPoint(image.width() / 2, 0)}) {
            const QColor frame(image.pixel(at));
            EXPECT_GE(Contrast(frame, QColor(Background(label))), platform::kLineContrast)
                << frame.name().toStdString() << " on "
                << QColor(Background(label)).name().toStdString();
            const QColor window = running.window().palette().color(QPalette::Window);
            EXPECT_GE(Contrast(frame, window), platform::kLineContrast)
                << frame.name().toStdString() << " beside " << window.name().toStdString();
        }
        EXPECT_LT(inside.left(), image.width() / 2) << "a frame was found";
        ++measured;
    });
    EXPECT_GT(measured, 100);
}

// A window whose desktop turns from one palette to another while it runs (light to dark, to high
// contrast and back) keeps nothing of the old one: each state is drawn exactly as in a window
// opened under the new palette, pixel for pixel, in every state of every window.
TEST(Look, APaletteSwitchedWhileRunningLeavesNothingOfTheOldOne) {
    const std::vector<Desktop> desktops = Desktops();
    int compared = 0;
    for (size_t d = 0; d < desktops.size(); ++d)
        for (const State& state : States()) {
            SCOPED_TRACE(Named(desktops[d], Arrival::SwitchedTo) + ", " + state.program +
                         " after \"" + state.clicks + "\"");
            auto opened = StartFor(state.program, desktops, d, Arrival::OpenedUnder);
            PlaySteps(*opened, state.clicks);
            auto switched = StartFor(state.program, desktops, d, Arrival::SwitchedTo);
            PlaySteps(*switched, state.clicks);
            SwitchTo(desktops[d]);
            EXPECT_EQ(Picture(&switched->window()), Picture(&opened->window()));
            for (const auto& control : opened->form().controls()) {
                QWidget* a = opened->window().widget(control.name(), control.index());
                QWidget* b = switched->window().widget(control.name(), control.index());
                EXPECT_EQ(a->palette(), b->palette()) << Name(control);
            }
            ++compared;
        }
    QApplication::setPalette(desktops.front().palette);
    EXPECT_EQ(compared, 30);
}

// The display's frame too.
TEST(Look, TheDisplaysFrameStandsOut) {
    const std::vector<Desktop> desktops = Desktops();
    for (size_t d = 0; d < desktops.size(); ++d)
        for (const Arrival arrival : {Arrival::OpenedUnder, Arrival::SwitchedTo}) {
            SCOPED_TRACE(Named(desktops[d], arrival));
            auto running = StartFor("calculator", desktops, d, arrival);
            SwitchTo(desktops[d]);
            QWidget* display = running->window().widget(calculator::control::Calc);
            const QImage image = Picture(display);
            const QColor frame(image.pixel(0, image.height() / 2));
            const QColor base = display->palette().color(QPalette::Base);
            EXPECT_GE(Contrast(frame, base), platform::kLineContrast);
            EXPECT_GE(Contrast(frame, running->window().palette().color(QPalette::Window)),
                      platform::kLineContrast);
        }
    QApplication::setPalette(Desktops().front().palette);
}

struct Win {
    const char* moves;
    const char* line;
};

// A win line stands out at 3:1 from what it crosses, the winner's cells and the window between
// them, under every palette: a blue line on O's dark red cells is drawn lighter.
TEST(Look, WinLinesStandOutFromWhatTheyCross) {
    const Win wins[] = {
        {"Thebutton Aone Bone Atwo Btwo Athree", "LineOne"},         // X: red on dark blue
        {"Thebutton Bone Aone Btwo Atwo Cthree Athree", "LineOne"},  // O: blue on dark red
        {"Thebutton Aone Atwo Bone Btwo Cone", "LineFour"},
    };
    const double scale = qApp->devicePixelRatio();
    const std::vector<Desktop> desktops = Desktops();
    for (size_t d = 0; d < desktops.size(); ++d)
        for (const Arrival arrival : {Arrival::OpenedUnder, Arrival::SwitchedTo}) {
            for (const auto& win : wins) {
                SCOPED_TRACE(Named(desktops[d], arrival) + ", " + win.moves);
                auto running = StartFor("zorbalune", desktops, d, arrival);
                PlaySteps(*running, win.moves);
                SwitchTo(desktops[d]);
                const auto& line = running->form()(win.line);
                ASSERT_TRUE(line.visible());
                const QImage image = Picture(&running->window());
                const auto& p = line.properties();
                const bool vertical = p.x1 == p.x2;
                const double at = running->window().toPixels(vertical ? p.x1 : p.y1) * scale;
                // Along the line: over a cell, above its mark, and over the gap after it.
                for (const int along : {180, 1200}) {
                    const double there = running->window().toPixels(along) * scale;
                    auto pixel = [&](double across) {
                        return vertical ? QColor(image.pixel(int(across), int(there)))
                                        : QColor(image.pixel(int(there), int(across)));
                    };
                    EXPECT_GE(Contrast(pixel(at), pixel(at - 12 * scale)), platform::kLineContrast)
                        << "at " << along << ": " << pixel(at).name().toStdString() << " on "
                        << pixel(at - 12 * scale).name().toStdString();
                }
            }
        }
    QApplication::setPalette(Desktops().front().palette);
}

// A win line along a row or column lands on whole pixels: across it, every pixel is either the
// line's colour or what lies beside it, never a blend, and it is the width of 5 pixels at this
// scale, rounded.
TEST(Look, WinLinesAlongRowsAndColumnsAreSharp) {
    const Win wins[] = {
        {"Thebutton Aone Bone Atwo Btwo Athree", "LineOne"},
        {"Thebutton Bone Aone Btwo Atwo Bthree", "LineTwo"},
        {"Thebutton Aone Atwo Bone Btwo Cone", "LineFour"},
        {"Thebutton Atwo Aone Btwo Bone Ctwo", "LineFive"},
    };
    const double scale = qApp->devicePixelRatio();
    for (const auto& win : wins) {
        SCOPED_TRACE(win.line);
        auto running = Start("zorbalune");
        PlaySteps(*running, win.moves);
        const auto& line = running->form()(win.line);
        ASSERT_TRUE(line.visible());
        const QImage image = Picture(&running->window());
        const auto& p = line.properties();
        const bool vertical = p.x1 == p.x2;
        // The line's colour, as drawn over the first cell it crosses.
        const QColor colour(
            image.pixel(int(running->window().toPixels(p.x1 + (vertical ? 0 : 480)) * scale),
                        int(running->window().toPixels(p.y1 + (vertical ? 480 : 0)) * scale)));
        // Across the line where it passes the gap between the first two rows (or columns) of
        // cells, from well before it to well after it.
        const double at = running->window().toPixels(vertical ? p.x1 : p.y1) * scale;
        const int gap = int(std::floor(running->window().toPixels(1200) * scale));
        auto pixel = [&](int i) {
            return QColor(vertical ? image.pixel(i, gap) : image.pixel(gap, i));
        };
        const QColor beside = pixel(int(at) - 12);
        int width = 0, blends = 0;
        double centre = 0;
        for (int i = int(at) - 12; i <= int(at) + 12; ++i) {
            if (pixel(i) == colour) {
                ++width;
                centre += i + 0.5;
            } else if (pixel(i) != beside) {
                ++blends;
            }
        }
        EXPECT_EQ(blends, 0);
        EXPECT_EQ(width, std::max(1L, std::lround(5 * TestZoom() * scale)));
        EXPECT_NEAR(centre / width, at, 1.0);
    }
}

// Each window carries its program's icon: the installed one if there is one, the program's own
// SVG otherwise, drawn (Qt's SVG icon engine is there).
TEST(Look, EachWindowShowsItsProgramsIcon) {
    for (auto program : kPrograms) {
        SCOPED_TRACE(program);
        auto running = Start(program);
        running->window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&running->window()));
        // It comes once the window has painted its first frame.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !running->window().windowIcon().isNull(); }));
        const QIcon icon = running->window().windowIcon();
        ASSERT_FALSE(icon.isNull());
        const QString id = QString::fromStdString(running->form().icon());
        EXPECT_TRUE(id.startsWith("org.krovolisk."));
        const QImage shown = icon.pixmap(QSize(32, 32)).toImage();
        ASSERT_FALSE(shown.isNull());
        int opaque = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) opaque += qAlpha(shown.pixel(x, y)) > 128;
        EXPECT_GT(opaque, shown.width() * shown.height() / 4);
        if (!QIcon::hasThemeIcon(id)) {
            EXPECT_EQ(shown, QIcon(":/icons/" + id + ".svg").pixmap(QSize(32, 32)).toImage());
        }
    }
}

}  // namespace
}  // namespace windows
