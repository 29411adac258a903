// SPDX-License-Identifier: MIT
// The programs in their own windows, a menu bar over the described form: the form below looks
// as it does on its own; the menus open from the keyboard; the help names every key; what is
// kept between sessions is read back from its file after a restart and survives a damaged one;
// the computer's hidden fleet is in no widget's text; an undo puts the window back.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "krovolisk/program.h"
#include "platform/testing/recording_messages.h"
#include "platform/testing/view_match.h"
#include "platform/view/document_view.h"
#include "platform/view/form_window.h"
#include "platform/view/program_window.h"
#include "platform/view/settings_file.h"
#include "tests/windows/windows.h"
#include "zorbalune/program.h"

namespace windows {
namespace {

// The rows of a document's tables as assistive technology reads them, cell by cell, the column
// headings first.
std::vector<QStringList> TableRows(QWidget* window) {
    // Returns no rows when the window has no text browser or its browser is not a DocumentView, so
    // a caller comparing with expected rows sees a plain mismatch rather than a crash.
    std::vector<QStringList> rows;
    auto* view = dynamic_cast<platform::DocumentView*>(window->findChild<QTextBrowser*>());
    if (view == nullptr)
        return rows;
    QAccessibleInterface* document = QAccessible::queryAccessibleInterface(view);
    // Walks the document's accessible children; any child without a table interface is skipped,
    // and a null document lets the loop end at once.
    for (int i = 0; document != nullptr && i < document->childCount(); ++i) {
        QAccessibleTableInterface* table = document->child(i)->tableInterface();
        if (table == nullptr)
            continue;
        // The headings row is pushed even for a table of no rows, and several tables follow one
        // another in one flat list with no marker between them: two tables of one row each give
        // four entries.
        QStringList headings;
        for (int column = 0; column < table->columnCount(); ++column)
            headings << table->columnDescription(column);
        rows.push_back(headings);
        for (int row = 0; row < table->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table->columnCount(); ++column)
                cells << table->cellAt(row, column)->text(QAccessible::Name);
            rows.push_back(cells);
        }
    }
    return rows;
}

using render::Frame;

struct State {
    std::string program;
    std::string steps;
};

// Each program appears once untouched and at least once after steps, as PlaySteps reads them, so
// the forms are compared both fresh and mid-game.
std::vector<State> States() {
    return {
        {"krovolisk", ""},
        {"krovolisk", kFleetAndWar + " " + NavalCell(1) + " " + NavalCell(5)},
        {"zorbalune", ""},
        {"zorbalune", "Thebutton Aone Bone Atwo Btwo Athree"},
        {"zorbalune", "CPU Thebutton Aone"},
        {"calculator", ""},
        {"calculator", "Calc=abc Add"},
    };
}

// Two palettes times seven states gives fourteen side-by-side comparisons of a bare form and the
// same form under menus.
TEST(ProgramWindows, BelowTheMenuBarEachFormLooksAsOnItsOwnAndKeepsItsPlaces) {
    // The palette is application-wide, so the light one is kept here to be put back at the end for
    // the tests that follow.
    const QPalette light = QApplication::palette();
    for (const QPalette& palette : {light, render::DarkPalette()}) {
        QApplication::setPalette(palette);
        for (const State& state : States()) {
            SCOPED_TRACE(state.program + " after \"" + state.steps + "\"");
            // Two separate runs of the same program; both play the same steps, so any difference
            // comes from the frame alone.
            auto alone = Start(state.program, Frame::FormAlone);
            auto framed = Start(state.program, Frame::WithMenus);
            PlaySteps(*alone, state.steps);
            PlaySteps(*framed, state.steps);
            platform::ProgramWindow& window = *framed->programWindow();
            // The window takes its size hint before its layout is checked; otherwise its size
            // would not yet reflect the menu bar.
            window.adjustSize();
            platform::FormWindow& form = framed->window();
            EXPECT_EQ(form.size(), alone->window().size());
            const QWidget* bar = window.menuWidget();  // none for a program without menus
            // geometry().bottom() is inclusive, so a bar covering rows 0 to 24 puts the form at y
            // 25; with no bar the form starts at the top.
            EXPECT_EQ(form.mapTo(&window, QPoint(0, 0)),
                      QPoint(0, bar != nullptr ? bar->geometry().bottom() + 1 : 0));
            // Equal minimum and maximum sizes mean the user cannot resize the window.
            EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "a fixed-size window";
            for (const auto& control : alone->form().controls()) {
                const QWidget* a = alone->window().widget(control.name(), control.index());
                const QWidget* b = form.widget(control.name(), control.index());
                // An ASSERT here ends the whole test at the first control out of place.
                ASSERT_EQ(a->geometry(), b->geometry()) << control.name();
            }
            // The final check is pixel for pixel, catching differences that the geometry
            // comparison above cannot see.
            EXPECT_EQ(Picture(&form), Picture(&alone->window()));
        }
    }
    QApplication::setPalette(light);
}

// A program shown in its window, whose documents and questions open for real.
std::unique_ptr<AnyRunning> Shown(std::string_view program) {
    auto running = Start(program, Frame::WithMenus);
    platform::ProgramWindow& window = *running->programWindow();
    // The program window becomes the form's dialog sink, so the form's documents and questions
    // open as real windows over it.
    running->form().setDialogSink(&window);
    window.show();
    window.activateWindow();
    // Keys sent later go to the active window, so the test waits until this one is active.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    return running;
}

// Runs `look` on the modal window that `open` opens, then closes it with Escape. The window is
// open once `open` returns: nothing waits inside a key or a command for it to close.
void WhileOpen(const std::function<void()>& open, const std::function<void(QWidget*)>& look) {
    open();
    QWidget* modal = QApplication::activeModalWidget();
    // An ASSERT inside this helper returns from it only; the failure is recorded but the caller
    // carries on.
    ASSERT_NE(modal, nullptr);
    look(modal);
    // Escape goes to the focused child when there is one, as a real key press would.
    QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Escape);
    // The modal window must be gone before the caller opens another, or activeModalWidget would
    // still find this one.
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
}

TEST(ProgramWindows, MenusOpenWithAltAndTheirLetterAndWithF10AndTheHelpNamesEveryKey) {
    for (std::string_view program : {"krovolisk", "zorbalune", "calculator"}) {
        SCOPED_TRACE(program);
        auto running = Shown(program);
        platform::ProgramWindow& window = *running->programWindow();
        QWindow* handle = window.windowHandle();
        const QList<QAction*> menus = window.menuBar()->actions();
        // The calculator has one menu more than the two games.
        ASSERT_EQ(menus.size(), program == "calculator" ? 4 : 3);

        // F10 must open the first menu as a popup, not only highlight the bar.
        QTest::keyClick(handle, Qt::Key_F10);
        EXPECT_EQ(QApplication::activePopupWidget(), menus[0]->menu());
        // The first Escape closes the popup; the second, sent to the bar, leaves its highlighted
        // state so the Alt+H that follows starts from the window.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTest::keyClick(window.menuBar(), Qt::Key_Escape);
        // Alt with H must open the last menu.
        QTest::keyClick(handle, Qt::Key_H, Qt::AltModifier);
        EXPECT_EQ(QApplication::activePopupWidget(), menus.back()->menu());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTest::keyClick(window.menuBar(), Qt::Key_Escape);
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);

        // Every shortcut of the menus, as the desktop writes it, is a cell of the help's tables.
        QStringList keys;
        // A std::function lets the lambda call itself, so submenus such as an opponent list are
        // searched too; only leaf actions that have a shortcut are collected.
        std::function<void(QMenu*)> collect = [&](QMenu* menu) {
            for (QAction* a : menu->actions()) {
                if (a->menu())
                    collect(a->menu());
                else if (!a->shortcut().isEmpty())
                    keys << a->shortcut().toString(QKeySequence::NativeText);
            }
        };
        for (QAction* menu : menus) collect(menu->menu());
        // At least three shortcuts, so the check against the help cannot pass on an empty list.
        EXPECT_GE(keys.size(), 3);
        WhileOpen([&] { QTest::keyClick(handle, Qt::Key_F1); },
                  [&](QWidget* help) {
                      auto* text =
                          dynamic_cast<platform::DocumentView*>(help->findChild<QTextBrowser*>());
                      ASSERT_NE(text, nullptr);
                      // Focus must be on the help text when it opens.
                      EXPECT_EQ(help->focusWidget(), text) << "the text is read first";
                      QStringList cells;
                      // All rows of all tables become one list, so a key counts wherever it stands
                      // in any table.
                      for (const QStringList& row : TableRows(help)) cells << row;
                      for (const QString& key : keys)
                          EXPECT_TRUE(cells.contains(key)) << key.toStdString();
                  });
    }
}

// A program of its own in its window, keeping its records in `path`.
template <class Program>
struct Session {
    // Members are built in declaration order: the settings file, then the program reading it, then
    // the window over the program's form and menus; reordering the fields would hand each one an
    // unbuilt neighbour.
    explicit Session(const QString& path, std::uint64_t seed)
        : file(path), program(file, seed), window(program.form(), program.menus()) {
        program.form().setMessageSink(&messages);
    }
    void Choose(std::initializer_list<std::string_view> path) {
        // Any menu path can be named; a missing or greyed action fails here instead of being
        // triggered silently.
        QAction* action = window.action(path);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
    }
    void Click(std::string_view name, int index = -1) {
        // An index of -1 names a control that is not part of an array.
        QWidget* w = window.formWindow().widget(name, index);
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton);
    }
    // The Records window's text, read in the real window.
    QString RecordsText() {
        QString shown;
        WhileOpen(
            [&] {
                Choose({"Game", "Records\u2026"});
            },
            [&](QWidget* records) {
                EXPECT_EQ(records->windowTitle(), "Records");
                // The plain text of the Records document, so callers can search it for phrases.
                shown = dynamic_cast<platform::DocumentView*>(records->findChild<QTextBrowser*>())
                            ->toPlainText();
            });
        return shown;
    }
    // The rows of the Records window's table, read through the accessibility interface.
    std::vector<QStringList> RecordsRows() {
        std::vector<QStringList> rows;
        WhileOpen(
            [&] {
                Choose({"Game", "Records\u2026"});
            },
            [&](QWidget* records) { rows = TableRows(records); });
        return rows;
    }

    platform::SettingsFile file;
    Program program;
    platform::ProgramWindow window;
    platform::RecordingMessages messages;
};

using NavalSession = Session<krovolisk::Program>;
using ThreeSession = Session<zorbalune::Program>;

// Sinks the computer's fleet by clicks on the real cells, after `misses` misses.
void SinkTheFleet(NavalSession& s, int misses) {
    // Ships are found from the form's captions, which hold the hidden fleet while the widgets show
    // nothing, as the HiddenFleet test checks.
    std::vector<int> ships, water;
    for (int i = 0; i < krovolisk::kCells; ++i) {
        const auto& cell = s.program.form()(krovolisk::control::Abox, i);
        (krovolisk::ShipOfCode(cell.caption()) >= 0 ? ships : water).push_back(i);
    }
    // The misses use the first water cells in index order; `misses` must not exceed the number of
    // water cells.
    for (int k = 0; k < misses; ++k) s.Click(krovolisk::control::Abox, water[size_t(k)]);
    // Total shots are misses plus ship cells: the records below expect 22 shots for four misses
    // and 18 for none.
    for (int cell : ships) s.Click(krovolisk::control::Abox, cell);
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(KeptRecords, TheNavalGamesAgainstTheComputerAreReadBackFromTheirFileAfterARestart) {
    QTemporaryDir home;
    const QString path = home.filePath("krovolisk/krovolisk.ini");
    {
        NavalSession first(path, 1);
        // Opened is called before any use; the restart relies on it to read the kept records back.
        first.program.Opened();
        first.Choose({"Game", "New game against the computer"});
        SinkTheFleet(first, 4);
        first.Choose({"Game", "New game against the computer"});
        SinkTheFleet(first, 0);
        EXPECT_TRUE(first.messages.shown.empty());
    }
    const QByteArray text = Contents(path);
    EXPECT_TRUE(text.contains("[computer]\n")) << text.constData();
    // Both games against the computer were played to the end and counted.
    EXPECT_TRUE(text.contains("games=2\n")) << text.constData();

    NavalSession restarted(path, 2);
    restarted.program.Opened();
    EXPECT_TRUE(restarted.messages.shown.empty());
    // Two games of 22 and 18 shots give fewest 18 and average (22 + 18) / 2 = 20.0.
    EXPECT_EQ(restarted.RecordsRows(),
              (std::vector<QStringList>{
                  {"Opponent", "Games played to the end", "Fewest shots", "Average shots"},
                  {"The computer", "2", "18", "20.0"}}));
}

TEST(KeptRecords, ThreeInARowAgainstEachComputerIsReadBackFromItsFileAfterARestart) {
    QTemporaryDir home;
    const QString path = home.filePath("krovolisk/zorbalune.ini");
    std::vector<std::string> ended;
    {
        ThreeSession first(path, 3);
        first.program.Opened();
        // One game against each opponent in turn, in the order their rows appear in the Records
        // table.
        for (const char* opponent : {"Stupid: the centre, then anywhere",
                                     "Careful: wins and blocks", "Perfect: never loses"}) {
            first.Choose({"Game", "New game"});
            first.Choose({"Game", "Opponent", opponent});
            // X takes the first free cell each turn, until the game is over.
            while (first.program.form()(zorbalune::Display).caption() == "X's Turn!") {
                for (const zorbalune::Cell& cell : zorbalune::kCells)
                    if (first.program.form()(cell).enabled()) {
                        first.Click(cell);
                        break;
                    }
            }
            // The final caption decides which column of that opponent's row should read 1.
            ended.push_back(first.program.form()(zorbalune::Display).caption());
        }
    }
    ThreeSession restarted(path, 4);
    restarted.program.Opened();
    EXPECT_TRUE(restarted.messages.shown.empty());
    const std::vector<QStringList> rows = restarted.RecordsRows();
    // A heading row, one row per computer opponent, and one for two players.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], (QStringList{"Game", "Won", "Lost", "Drawn"}));
    const char* against[] = {"stupid", "careful", "perfect"};
    for (int k = 0; k < 3; ++k) {
        const std::string& end = ended[size_t(k)];
        // Exactly one of Won, Lost and Drawn is 1: an end of "O Wins!" against the careful
        // computer gives {"Against the careful computer", "0", "1", "0"}.
        const QStringList expected{QString("Against the %1 computer").arg(against[k]),
                                   end == "X Wins!" ? "1" : "0", end == "O Wins!" ? "1" : "0",
                                   end != "X Wins!" && end != "O Wins!" ? "1" : "0"};
        EXPECT_EQ(rows[size_t(k) + 1], expected) << end;
    }
    // No game between two players was played, so that row stays at zero.
    EXPECT_EQ(rows[4], (QStringList{"Between two players", "0", "0", "0"}));
}

TEST(KeptRecords, ADamagedFileIsSaidAtOnceAndStaysAsItIsUntilTheNextGameEnds) {
    QTemporaryDir home;
    const QString path = home.filePath("krovolisk/krovolisk.ini");
    // The folder is made first, since opening a file for writing does not make its folder.
    ASSERT_TRUE(QDir().mkpath(home.filePath("krovolisk")));
    const QByteArray damaged("[computer]\ngames=\x01\x02\xff\n[computer\n");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    NavalSession s(path, 5);
    s.program.Opened();
    // Opening with the damaged file gives exactly one message at once.
    ASSERT_EQ(s.messages.shown.size(), 1u);
    EXPECT_EQ(s.messages.shown[0].text,
              "The records kept in " + path.toStdString() +
                  " could not be read. They start empty, and that file stays as it is until the "
                  "next game against the computer ends.");
    // The Records window says the same.
    EXPECT_TRUE(s.RecordsText().contains("could not be read"));
    s.Choose({"Game", "New game against the computer"});
    // Switching to two players abandons the computer game, which does not count as ended, so the
    // damaged file must still be byte for byte as written.
    s.Choose({"Game", "New game for two players"});  // given up
    EXPECT_EQ(Contents(path), damaged);

    s.Choose({"Game", "New game against the computer"});
    SinkTheFleet(s, 0);
    // A finished game replaces the whole file: nothing of the damaged text is kept, only one game
    // of 18 shots.
    EXPECT_EQ(Contents(path), "[computer]\nfewest=18\ngames=1\nshots=18\n");
    // Still one message: the rewrite says nothing further.
    EXPECT_EQ(s.messages.shown.size(), 1u);
}

TEST(HiddenFleet, NoWidgetAndNothingAssistiveTechnologyAsksShowsIt) {
    auto running = Start("krovolisk", Frame::WithMenus);
    platform::ProgramWindow& window = *running->programWindow();
    // Three games in a row, since each new game against the computer hides a fresh fleet.
    for (int game = 0; game < 3; ++game) {
        window.action({"Game", "New game against the computer"})->trigger();
        for (int i = 0; i < krovolisk::kCells; ++i) {
            auto* cell =
                qobject_cast<QLabel*>(running->window().widget(krovolisk::control::Abox, i));
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->text(), "") << i;
            EXPECT_TRUE(cell->toolTip().isEmpty());
            QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(cell);
            ASSERT_NE(a11y, nullptr);
            EXPECT_EQ(a11y->text(QAccessible::Description), "") << i;
            EXPECT_EQ(a11y->text(QAccessible::Value), "") << i;
            // The name is the cell's place, then "empty": i = 37 gives 37 / 10 = 3, so D, and 37 %
            // 10 + 1 = 8, so "D8 empty".
            EXPECT_EQ(a11y->text(QAccessible::Name),
                      QString(QChar('A' + i / 10)) + QString::number(i % 10 + 1) + " empty")
                << "the coordinate, then empty";
        }
        EXPECT_TRUE(viewmatch::Mismatches(running->window()).empty());
        // Giving the game up lets the next round start a new one.
        window.action({"Game", "New game for two players"})->trigger();  // gives it up
    }
}

TEST(ProgramWindows, CtrlZPutsTheWindowBackAsItWasBeforeTheMove) {
    auto running = Shown("zorbalune");
    platform::ProgramWindow& window = *running->programWindow();
    QWindow* handle = window.windowHandle();
    // Ctrl+N starts a new game from the keyboard before the opponent is chosen.
    QTest::keyClick(handle, Qt::Key_N, Qt::ControlModifier);
    window.action({"Game", "Opponent", "Careful: wins and blocks"})->trigger();
    const platform::FormState start = running->form().state();
    // A focus frame would change the picture, so focus is cleared before the first snapshot and
    // again before the last.
    if (QWidget* focus = QApplication::focusWidget())
        focus->clearFocus();
    const QImage before = Picture(&running->window());
    QTest::mouseClick(running->window().widget(zorbalune::Aone), Qt::LeftButton);
    // The careful computer answers X at the top left with the centre, within the same click.
    ASSERT_EQ(running->form()(zorbalune::Btwo).caption(), "O") << "the computer's answer";
    EXPECT_TRUE(window.action({"Game", "Undo"})->isEnabled());
    // The opponent cannot be changed in the middle of a game, and can again once the board is
    // empty.
    EXPECT_FALSE(window.action({"Game", "Opponent", "Perfect: never loses"})->isEnabled());
    // One Ctrl+Z takes back both X's move and the computer's answer, bringing the form back to its
    // state before the move.
    QTest::keyClick(handle, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(running->form().state(), start);
    EXPECT_TRUE(viewmatch::Mismatches(running->window()).empty());
    EXPECT_FALSE(window.action({"Game", "Undo"})->isEnabled());
    EXPECT_TRUE(window.action({"Game", "Opponent", "Perfect: never loses"})->isEnabled());
    if (QWidget* focus = QApplication::focusWidget())
        focus->clearFocus();
    EXPECT_EQ(Picture(&running->window()), before);
}

}  // namespace
}  // namespace windows
