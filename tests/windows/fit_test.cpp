// SPDX-License-Identifier: MIT
// The room of every caption: the described windows are fixed, so each caption a control shows, in
// the language the environment names, is measured in the face its control's font resolves to on
// this machine (Liberation where it is installed, as the package wants, else DejaVu) at 96, 144
// and 192 dpi, by the font's metrics, not by pixels. A caption that does not fit would be
// clipped; a translation that does not fit is shortened in its catalogue instead
// (docs/translating.md). Run in English, in every language of po/LINGUAS, and in the
// pseudo-language, whose texts are about 40 % longer: there only the tight rooms below, whose
// texts tell translators their room, may overflow.
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/model/translation.h"
#include "platform/view/desktop_program.h"
#include "platform/view/program_window.h"
#include "tests/windows/windows.h"

namespace windows {
namespace {

struct State {
    std::string program;
    std::string clicks;
};

// The states in which the windows' captions change: a game begun, ships laid, war, a shot, a
// win, a draw; the calculator's error.
std::vector<State> States() {
    namespace naval = krovolisk::control;
    const auto& ships = krovolisk::kShips;
    return {
        {"krovolisk", ""},
        {"krovolisk", NavalSteps({naval::Reset, ships[krovolisk::kSupercarrier].optionButton,
                                  naval::VerticalPick, NavalCell(5)})},
        {"krovolisk", kFleetAndWar + " " + NavalSteps({NavalCell(1), NavalCell(5)})},
        {"zorbalune", ""},
        {"zorbalune", "Thebutton Aone"},
        {"zorbalune", "Thebutton Aone Bone Atwo Btwo Athree"},
        {"zorbalune", "Thebutton Aone Bone Cone Btwo Atwo Athree Ctwo Cthree Bthree"},
        {"calculator", ""},
        {"calculator", "Calc=abc Add"},
    };
}

// A paint device of `dpi` dots per inch, for the fonts' metrics at that resolution.
const QImage& Device(int dpi) {
    static std::map<int, QImage> devices;
    QImage& image = devices[dpi];
    if (image.isNull()) {
        image = QImage(1, 1, QImage::Format_ARGB32);
        image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
        image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    }
    return image;
}

// The room a widget gives its text, in pixels at 96 dpi, and whether the text wraps in it.
struct Room {
    double width = 0;
    double height = 0;
    bool wraps = false;
};

Room RoomOf(QWidget* w) {
    QStyle* style = w->style();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const QRect inside = label->contentsRect();
        return {double(inside.width()), double(inside.height()), label->wordWrap()};
    }
    const double frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
    if (qobject_cast<QPushButton*>(w) != nullptr)
        return {w->width() - 2 * frame - style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w),
                double(w->height())};
    if (qobject_cast<QCheckBox*>(w) != nullptr)
        return {double(w->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) -
                       style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w)),
                double(w->height())};
    return {double(w->width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) -
                   style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w)),
            double(w->height())};
}

// What a caption needs at `dpi` in `font`, in the same pixels as its room there.
QSizeF Needs(const QString& text, const QFont& font, int dpi, const Room& room) {
    const QFontMetricsF metrics(font, &Device(dpi));
    const double scale = dpi / 96.0;
    // On one line, the ink: a caption is clipped where its glyphs reach past its room.
    if (!room.wraps || !text.contains(QLatin1Char(' ')))
        return {metrics.tightBoundingRect(text).width() / scale, metrics.height() / scale};
    const QRectF used =
        metrics.boundingRect(QRectF(0, 0, room.width * scale, 1e6), Qt::TextWordWrap, text);
    return {used.width() / scale, used.height() / scale};
}

// The rooms a translation as long as the pseudo-language's does not fit: their texts carry a
// translator's comment with the room (in the form tables and krovolisk/vocabulary.h).
bool IsTightRoom(std::string_view program, const platform::Control& control) {
    namespace naval = krovolisk::control;
    if (program == "krovolisk") {
        if (control.name() == naval::HorizontalPick)
            return true;
        for (const krovolisk::Ship& ship : krovolisk::kShips)
            if (control.name() == ship.fleetLabel)
                return true;
    }
    return program == "zorbalune" && control.name() == zorbalune::Label3;
}

class Fit : public ::testing::Test {
  protected:
    void SetUp() override { platform::TakeLocaleFromEnvironment(); }
    void TearDown() override { platform::UseNoCatalogue(); }

    // Measures in the language the run's LANGUAGE names ("xx" for the English): a catalogue this
    // machine did not choose would leave the English measured in its place.
    static std::string Use(std::string_view program) {
        const std::string language = platform::UseCatalogue(std::string(render::Command(program)),
                                                            KROVOLISK_BUILD_LOCALEDIR);
        const std::string asked = qEnvironmentVariable("LANGUAGE").toStdString();
        EXPECT_EQ(language, asked == "xx" ? "" : asked) << "the language asked for";
        return language;
    }
};

TEST_F(Fit, EveryCaptionFitsItsControlAtEachResolutionInEachFace) {
    int measured = 0;
    std::vector<std::string> misfits;
    std::string language;
    for (const State& state : States()) {
        language = Use(state.program);
        auto running = render::Start(state.program);
        PlaySteps(*running, state.clicks);
        for (const platform::Control& control : running->form().controls()) {
            QWidget* w = running->window().widget(control.name(), control.index());
            const QString text = ShownCaption(control, w).remove(QLatin1Char('&'));
            if (text.trimmed().isEmpty() || !w->isVisibleTo(&running->window()))
                continue;
            const Room room = RoomOf(w);
            {
                const QString family = QFontInfo(w->font()).family();
                QFont face = w->font();
                face.setFamilies({family});
                for (const int dpi : {96, 144, 192}) {
                    const QSizeF needs = Needs(text, face, dpi, room);
                    // Half a pixel for rounding.
                    const bool tight = language == "pseudo" && IsTightRoom(state.program, control);
                    if (!tight &&
                        (needs.width() > room.width + 0.5 || needs.height() > room.height + 0.5))
                        misfits.push_back(
                            state.program + " " + control.name() + ": \"" + text.toStdString() +
                            "\" in " + family.toStdString() + " at " + std::to_string(dpi) +
                            " dpi needs " + std::to_string(needs.width()) + " x " +
                            std::to_string(needs.height()) + " of " + std::to_string(room.width) +
                            " x " + std::to_string(room.height));
                    ++measured;
                }
            }
        }
    }
    EXPECT_GT(measured, 300);
    std::string list;
    for (const std::string& misfit : misfits) list += misfit + "\n";
    EXPECT_TRUE(misfits.empty()) << (language.empty() ? "English" : language) << ": "
                                 << misfits.size() << " captions do not fit:\n"
                                 << list;
}

// Every menu of the menu bar shows its title, however long the language makes them: a title the
// bar had no room for would go behind the bar's "more" button, where nobody looks for a menu. The
// window widens for the titles as the bar lays them out, so one resolution shows it.
TEST_F(Fit, EveryMenuShowsItsTitleInTheMenuBar) {
    std::vector<std::string> misfits;
    std::string language;
    for (std::string_view program : kPrograms) {
        language = Use(program);
        auto running = render::Start(program, render::Frame::WithMenus);
        running->shown().show();
        QMenuBar* bar = running->programWindow()->menuBar();
        if (const auto* more = bar->findChild<QWidget*>("qt_menubar_ext_button");
            more != nullptr && more->isVisible())
            misfits.push_back(std::string(program) + ": the menu bar shows its more button");
        for (QAction* menu : bar->actions()) {
            const QRect title = bar->actionGeometry(menu);
            if (menu->isVisible() && (title.isEmpty() || title.right() >= bar->width()))
                misfits.push_back(std::string(program) + ": \"" + menu->text().toStdString() +
                                  "\" ends at " + std::to_string(title.right() + 1) + " of " +
                                  std::to_string(bar->width()));
        }
    }
    std::string list;
    for (const std::string& misfit : misfits) list += misfit + "\n";
    EXPECT_TRUE(misfits.empty()) << (language.empty() ? "English" : language) << ":\n" << list;
}

}  // namespace
}  // namespace windows
