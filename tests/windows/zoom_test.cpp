// SPDX-License-Identifier: MIT
// View, Zoom in, Zoom out and Actual size: the described window drawn larger in steps, every place
// and size scaled, nothing cut off, what assistive technology reads where it is drawn, and the
// zoom kept in the program's file for the next session.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "calculator/program.h"
#include "calculator/window.h"
#include "krovolisk/program.h"
#include "platform/model/kept_apart.h"
#include "platform/model/zoom.h"
#include "platform/view/settings_file.h"
#include "tests/windows/windows.h"
#include "zorbalune/program.h"

namespace windows {
namespace {

using platform::Zoom;

QRect Expected(const platform::FormWindow& window, const platform::ControlRow& p) {
    return {window.toPixels(p.left), window.toPixels(p.top), window.toPixels(p.width),
            window.toPixels(p.height)};
}

// Whether a caption fits its widget whole: every word across, and its lines down.
bool Fits(QWidget* w) {
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && label->pixmap().isNull())
        text = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        text = button->text();
    if (text.trimmed().isEmpty())
        return true;
    const QFontMetricsF metrics(w->font());
    const QRect room = w->contentsRect();
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
        if (metrics.horizontalAdvance(word) > room.width())
            return false;
    const QRectF needed =
        metrics.boundingRect(QRectF(0, 0, room.width(), 100'000), Qt::TextWordWrap, text);
    return needed.height() <= room.height();
}

// At every step up and down again, each control lies where the form table puts it at that
// scale, its widget and what assistive technology reads of it alike; the window holds the whole
// form below the menu bar; and a caption that fits at actual size fits at every step.
TEST(Zoom, EveryStepScalesThePlacesTheExtentsAndTheWindow) {
    for (auto program : kPrograms) {
        SCOPED_TRACE(program);
        auto running = render::Start(program, render::Frame::WithMenus);
        platform::ProgramWindow& window = *running->programWindow();
        platform::FormWindow& form = running->window();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QAction* in = window.action({"View", "Zoom in"});
        QAction* out = window.action({"View", "Zoom out"});
        QAction* actual = window.action({"View", "Actual size"});
        ASSERT_NE(in, nullptr);
        ASSERT_NE(out, nullptr);
        ASSERT_NE(actual, nullptr);
        EXPECT_FALSE(out->isEnabled());
        EXPECT_FALSE(actual->isEnabled());
        const QSize actualSize = form.size();
        std::map<int, bool> fitsAtActualSize;
        for (const auto& control : running->form().controls())
            fitsAtActualSize[control.id()] = Fits(form.widget(control.name(), control.index()));
        auto check = [&](int percent) {
            SCOPED_TRACE(percent);
            EXPECT_EQ(form.zoom(), percent / 100.0);
            const double factor = percent / 100.0;
            EXPECT_NEAR(form.width(), actualSize.width() * factor, factor + 1);
            EXPECT_NEAR(form.height(), actualSize.height() * factor, factor + 1);
            // The whole form in the window, below the menu bar, once the window has taken its
            // new size.
            const QRect placed(form.mapTo(&window, QPoint(0, 0)), form.size());
            EXPECT_TRUE(QTest::qWaitFor([&] { return window.rect().contains(placed); }))
                << window.width() << "x" << window.height() << " for " << placed.right() << ","
                << placed.bottom();
            EXPECT_GE(placed.top(), window.menuBar()->geometry().bottom());
            for (const auto& control : running->form().controls()) {
                SCOPED_TRACE(control.name() + ":" + std::to_string(control.index()));
                QWidget* w = form.widget(control.name(), control.index());
                if (control.kind() == platform::Kind::Line || !control.visible())
                    continue;
                const QRect expected = Expected(form, control.properties());
                EXPECT_EQ(w->geometry(), expected);
                EXPECT_NEAR(w->width(), std::lround(control.properties().width / 15.0 * factor), 1);
                EXPECT_TRUE(form.rect().contains(w->geometry())) << "cut off by the window";
                QAccessibleInterface* read = QAccessible::queryAccessibleInterface(w);
                ASSERT_NE(read, nullptr);
                EXPECT_EQ(read->rect(), QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
                if (fitsAtActualSize[control.id()]) {
                    EXPECT_TRUE(Fits(w)) << "the caption is cut off";
                }
            }
        };
        for (int percent : Zoom::kSteps) {
            if (percent != Zoom::kSteps.front()) {
                ASSERT_TRUE(in->isEnabled());
                in->trigger();
            }
            check(percent);
        }
        EXPECT_FALSE(in->isEnabled()) << "300 % is the most";
        out->trigger();
        check(250);
        actual->trigger();
        check(100);
        EXPECT_EQ(form.size(), actualSize);
    }
}

// The keys: Ctrl++ (and Ctrl+= beside it), Ctrl+- and Ctrl+0, typed where the focus is, and
// a screen reader told the new size.
TEST(Zoom, TheKeysZoomInOutAndBack) {
    for (auto program : kPrograms) {
        SCOPED_TRACE(program);
        auto running = render::Start(program, render::Frame::WithMenus);
        platform::ProgramWindow& window = *running->programWindow();
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        auto type = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus != nullptr ? focus : &window, key, modifiers);
            QApplication::processEvents();
        };
        const std::string before = running
                                       ->form()(running->form().controls()[0].name(),
                                                running->form().controls()[0].index())
                                       .text();
        // Ctrl and "+" as the platform reports it once it has mapped Shift away.
        type(Qt::Key_Plus, Qt::ControlModifier);
        EXPECT_EQ(running->window().zoom(), 1.25);
        type(Qt::Key_Equal, Qt::ControlModifier);
        EXPECT_EQ(running->window().zoom(), 1.5);
        type(Qt::Key_Minus, Qt::ControlModifier);
        EXPECT_EQ(running->window().zoom(), 1.25);
        type(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
        EXPECT_EQ(running->window().zoom(), 1.5);
        type(Qt::Key_0, Qt::ControlModifier);
        EXPECT_EQ(running->window().zoom(), 1.0);
        EXPECT_EQ(running
                      ->form()(running->form().controls()[0].name(),
                               running->form().controls()[0].index())
                      .text(),
                  before)
            << "the keys pressed nothing of the form";
    }
    // In the calculator, Ctrl+- and Ctrl+0 are no "-" or "0" key.
    auto running = render::Start("calculator", render::Frame::WithMenus);
    running->programWindow()->show();
    running->programWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(running->programWindow()));
    const platform::FormState before = running->form().state();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(running->window().zoom(), 1.0);
    EXPECT_TRUE(running->form().state() == before) << "no key of the calculator pressed";
}

// The zoom is kept in the program's own file beside its records or tape, each left as the other
// wrote it, and the next session opens at that zoom.
TEST(Zoom, IsKeptForTheNextSessionBesideWhatTheProgramKeeps) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("krovolisk/zorbalune.ini");
    auto session = [&](auto&& play) {
        platform::SettingsFile file(path);
        platform::KeptValuesApart kept(file, Zoom::kPrefix);
        zorbalune::Program program(kept.others(), 1);
        Zoom zoom(kept.prefixed());
        zoom.load();
        platform::ProgramWindow window(program.form(), program.menus(), &zoom);
        program.Opened();
        play(program, window);
    };
    session([](zorbalune::Program& program, platform::ProgramWindow& window) {
        EXPECT_EQ(window.formWindow().zoom(), 1.0);
        // A game won by X, kept in the records.
        for (auto cell : {"Thebutton", "Aone", "Bone", "Atwo", "Btwo", "Athree"})
            program.form().click(cell);
        window.action({"View", "Zoom in"})->trigger();
        window.action({"View", "Zoom in"})->trigger();
    });
    session([](zorbalune::Program& program, platform::ProgramWindow& window) {
        EXPECT_EQ(window.formWindow().zoom(), 1.5) << "opened at the kept zoom";
        EXPECT_EQ(program.records().tally({zorbalune::Game::Result::XWon, std::nullopt})[0], 1);
        window.action({"View", "Zoom in"})->trigger();
        // Another game, written with the zoom kept beside it.
        for (auto cell : {"Thebutton", "Aone", "Bone", "Atwo", "Btwo", "Athree"})
            program.form().click(cell);
    });
    session([](zorbalune::Program& program, platform::ProgramWindow& window) {
        EXPECT_EQ(window.formWindow().zoom(), 1.75);
        EXPECT_EQ(program.records().tally({zorbalune::Game::Result::XWon, std::nullopt})[0], 2);
        window.action({"View", "Actual size"})->trigger();
    });
    session([](zorbalune::Program&, platform::ProgramWindow& window) {
        EXPECT_EQ(window.formWindow().zoom(), 1.0);
    });
}

}  // namespace
}  // namespace windows
