// SPDX-License-Identifier: MIT
// The fonts the windows are drawn in: on this machine, with the fonts the package depends on,
// every family a form names (the Windows families, the symbol fonts of the naval marks) finds
// one of the faces the view lets stand for it. Where none of them is installed, Qt falls back to
// some other face, and captions come out larger or wider than the boxes were made for.
#include <QFontInfo>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

#include "tests/windows/windows.h"

namespace windows {
namespace {

struct State {
    std::string_view program;
    std::string clicks;
};

TEST(Fonts, EveryFamilyTheFormsNameFindsAFaceThatStandsForIt) {
    const State states[] = {
        {"krovolisk", ""},
        // Ships laid in the placing font, then hidden, hit and missed in the symbol fonts.
        {"krovolisk", kFleetAndWar + " " + NavalSteps({NavalCell(1), NavalCell(5)})},
        {"zorbalune", "Thebutton Aone Bone Atwo Btwo Athree"},
        {"calculator", ""},
    };
    int checked = 0;
    for (const State& state : states) {
        auto running = Start(state.program);
        PlaySteps(*running, state.clicks);
        for (const auto& control : running->form().controls()) {
            if (control.kind() == platform::Kind::Line ||
                control.kind() == platform::Kind::PictureBox)
                continue;  // no text
            const QFont& font = running->window().widget(control.name(), control.index())->font();
            const QString found = QFontInfo(font).family();
            EXPECT_TRUE(font.families().contains(found))
                << state.program << " after \"" << state.clicks << "\": " << control.name()
                << " in " << control.fontName() << " asks for "
                << font.families().join(", ").toStdString() << " and gets " << found.toStdString();
            ++checked;
        }
    }
    EXPECT_GT(checked, 200);
}

}  // namespace
}  // namespace windows
