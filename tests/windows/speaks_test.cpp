// SPDX-License-Identifier: MIT
// Each program started in a language of po/LINGUAS (the run's LANGUAGE names it) speaks it
// wherever a person meets it: in its window, its menus, its help, a message and what a screen
// reader is told. What each should say is written out here, as a reader of that language reads
// it, so that a text the catalogue lost, or a sentence the program put together in English,
// shows at once.
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Qt tells assistive technology of changes only once a screen reader has asked for them.
// Offscreen none asks; the test switches it on as one would, through Qt's platform layer.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/model/translation.h"
#include "platform/view/accessibility.h"
#include "platform/view/desktop_program.h"
#include "platform/view/document_view.h"
#include "platform/view/lines_panel.h"
#include "platform/view/program_window.h"
#include "tests/windows/windows.h"

namespace windows {
namespace {

// What a person meets of one program in one language.
struct Speech {
    std::string_view language;
    std::string_view program;
    std::string window;       // the window's title, or what its status line shows at first
    std::string menu;         // the first menu of the menu bar
    std::string helpTitle;    // the help's window
    std::string helpHeading;  // its first heading
    std::vector<std::string> menuLetter;  // the help's row for the first menu's Alt key
    std::string message;                  // the start of a message box's text
    std::string announcement;             // a notification a screen reader speaks
    std::string counter{};      // the naval game's PT Boat counter once it is sunk: a count of 0
    std::string description{};  // what a screen reader reads as the calculator's display
};

const std::vector<Speech>& Speeches() {
    static const std::vector<Speech> speeches{
        {"de",
         "krovolisk",
         "Krovolisk! - Episches Sowjet-Ratespiel!",
         "&Spiel",
         "Krovolisk: Tasten und Regeln",
         "So wird gespielt",
         {"Alt+S", "das Menü „Spiel“ öffnen"},
         "Zerstörer: Ein kleines Schiff mit Kanonen und so.",
         "Daneben!",
         "PT-Boot: 0 Felder über Wasser"},
        {"de",
         "zorbalune",
         "Bitte Start drücken.",
         "&Spiel",
         "Zorbalune: Tasten und Regeln",
         "So wird gespielt",
         {"Alt+S", "das Menü „Spiel“ öffnen"},
         "Statistik zurücksetzen? Die Siege, Niederlagen und Unentschieden",
         "X ist dran!"},
        {"de",
         "calculator",
         "Rechner",
         "&Datei",
         "Krovolisk-Rechner: Tasten",
         "So wird gerechnet",
         {"Alt+D", "das Menü „Datei“ öffnen"},
         "Der Rechenstreifen konnte nicht unter ",
         "FEHLER",
         {},
         "Die verflixte Anzeige"},
        {"fr",
         "krovolisk",
         "Krovolisk\u00A0! – Épique devinette soviétique\u00A0!",
         "&Partie",
         "Krovolisk\u00A0: touches et règles",
         "Comment jouer",
         {"Alt+P", "ouvrir le menu Partie"},
         "Destroyer\u00A0: un petit navire avec des canons et tout ça.",
         "À l'eau\u00A0!",
         "PT Boat\u00A0: 0 case à flot"},
        {"fr",
         "zorbalune",
         "Appuyez sur Jouer.",
         "&Partie",
         "Zorbalune\u00A0: touches et règles",
         "Comment jouer",
         {"Alt+P", "ouvrir le menu Partie"},
         "Réinitialiser les statistiques\u00A0? Les victoires",
         "Au tour de X\u00A0!"},
        {"fr",
         "calculator",
         "Calculatrice",
         "&Fichier",
         "Calculatrice Krovolisk\u00A0: touches",
         "Comment elle calcule",
         {"Alt+F", "ouvrir le menu Fichier"},
         "Le ruban n'a pas pu être enregistré dans ",
         "ERREUR",
         {},
         "Ce fichu écran"},
        {"es",
         "krovolisk",
         "¡Krovolisk! - ¡Épica adivinanza soviética!",
         "&Juego",
         "Krovolisk: teclas y reglas",
         "Cómo jugar",
         {"Alt+J", "abrir el menú Juego"},
         "Destructor: un barco pequeño con cañones y cosas así.",
         "¡Agua!",
         "Bote PT: 0 casillas a flote"},
        {"es",
         "zorbalune",
         "Pulse «Empezar» para jugar.",
         "&Juego",
         "Zorbalune: teclas y reglas",
         "Cómo jugar",
         {"Alt+J", "abrir el menú Juego"},
         "¿Restablecer las estadísticas? Se olvidarán",
         "¡Turno de X!"},
        {"es",
         "calculator",
         "Calculadora",
         "&Archivo",
         "Teclas de Calculadora Krovolisk",
         "Cómo calcula",
         {"Alt+A", "abrir el menú Archivo"},
         "No se pudo guardar la cinta en ",
         "ERROR",
         {},
         "La maldita pantalla"},
        {"ru",
         "krovolisk",
         "Krovolisk! — Эпичная советская угадайка!",
         "&Игра",
         "Krovolisk: клавиши и правила",
         "Как играть",
         {"Alt+И", "открыть меню «Игра»"},
         "Эсминец: небольшой корабль с пушками и всяким таким.",
         "Промах!",
         "ТК: на плаву 0 клеток"},
        {"ru",
         "zorbalune",
         "Нажмите «Старт».",
         "&Игра",
         "Zorbalune: клавиши и правила",
         "Как играть",
         {"Alt+И", "открыть меню «Игра»"},
         "Сбросить статистику? Победы",
         "Ход X!"},
        {"ru",
         "calculator",
         "Калькулятор",
         "&Файл",
         "Клавиши программы «Калькулятор Krovolisk»",
         "Как считает калькулятор",
         {"Alt+Ф", "открыть меню «Файл»"},
         "Не удалось сохранить ленту в ",
         "ОШИБКА",
         {},
         "Этот чёртов дисплей"},
    };
    return speeches;
}

std::vector<std::string>& Spoken() {
    static std::vector<std::string> spoken;
    return spoken;
}

class Speaks : public ::testing::TestWithParam<std::string_view> {
  protected:
    static void SetUpTestSuite() {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            if (event->type() != QAccessible::ObjectShow)
                return;
            if (QAccessibleInterface* iface = event->accessibleInterface();
                iface != nullptr && iface->role() == QAccessible::Notification)
                Spoken().push_back(iface->text(QAccessible::Name).toStdString());
        });
    }
    static void TearDownTestSuite() {
        QAccessible::installUpdateHandler(nullptr);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    }
    void SetUp() override {
        platform::TakeLocaleFromEnvironment();
        language_ = platform::UseCatalogue(std::string(render::Command(GetParam())),
                                           KROVOLISK_BUILD_LOCALEDIR);
        platform::TranslateQt(language_);
        Spoken().clear();
    }
    void TearDown() override {
        while (QWidget* open = QApplication::activeModalWidget()) {
            open->close();
            QApplication::processEvents();
        }
        platform::UseNoCatalogue();
    }
    const Speech* Expected() const {
        for (const Speech& speech : Speeches())
            if (speech.language == language_ && speech.program == GetParam())
                return &speech;
        return nullptr;
    }
    std::string language_;
};

// The text of the message box the next step opens, which the step waits on until it is closed.
std::string MessageOf(const std::function<void()>& step) {
    std::string text;
    QTimer::singleShot(0, [&text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text().toStdString();
            box->accept();
        }
    });
    step();
    return text;
}

TEST_P(Speaks, EachProgramSpeaksTheLanguageOfItsCatalogue) {
    const Speech* expected = Expected();
    ASSERT_NE(expected, nullptr) << "no speech written for " << GetParam() << " in \"" << language_
                                 << "\"; run with LANGUAGE=de, fr, es or ru";
    auto running = render::Start(GetParam(), render::Frame::WithMenus);
    platform::ProgramWindow& window = *running->programWindow();
    running->form().setDialogSink(&window);
    running->form().setMessageSink(&running->window());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The window and its menus.
    const std::string shown = GetParam() == "zorbalune" ? running->window()
                                                              .widget(zorbalune::Display)
                                                              ->property("text")
                                                              .toString()
                                                              .toStdString()
                                                        : window.windowTitle().toStdString();
    EXPECT_EQ(shown, expected->window);
    ASSERT_FALSE(window.menuBar()->actions().isEmpty());
    EXPECT_EQ(window.menuBar()->actions().front()->text().toStdString(), expected->menu);

    // The help: its title, its first heading, and the menu's Alt key as the menu bar has it.
    PlaySteps(*running, GetParam() == "calculator" ? "menu:Help/Keys" : "menu:Help/Keys_and_rules");
    QWidget* help = QApplication::activeModalWidget();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle().toStdString(), expected->helpTitle);
    const auto* view =
        dynamic_cast<const platform::DocumentView*>(help->findChild<QTextBrowser*>());
    ASSERT_NE(view, nullptr);
    const platform::Blocks& blocks = view->blocks();
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blocks.front().text, expected->helpHeading);
    bool hasLetter = false;
    for (const platform::Block& block : blocks)
        for (const auto& row : block.table.rows)
            hasLetter = hasLetter || row == expected->menuLetter;
    EXPECT_TRUE(hasLetter) << expected->menuLetter[0] << " " << expected->menuLetter[1];
    help->close();
    QApplication::processEvents();

    // What a screen reader is told, and a message.
    std::string message;
    if (GetParam() == "krovolisk") {
        PlaySteps(*running, kFleetAndWar + " " + NavalCell(1));
        QApplication::processEvents();  // the miss is told before the next shot
        PlaySteps(*running, NavalCell(0));
        // A miss, then the PT Boat sunk: its counter says 0 in the form the language gives 0.
        EXPECT_EQ(platform::AccessibleName(
                      running->form()(krovolisk::control::P1Counter, krovolisk::kPTBoat)),
                  expected->counter);
        message = MessageOf(
            [&] { PlaySteps(*running, krovolisk::kShips[krovolisk::kDestroyer].fleetLabel); });
    } else if (GetParam() == "zorbalune") {
        PlaySteps(*running, zorbalune::Thebutton);
        PlaySteps(*running, "Aone Bone Atwo Btwo Athree");  // X wins: the records count a game
        PlaySteps(*running, "menu:Game/Records\u2026");
        QWidget* records = QApplication::activeModalWidget();
        ASSERT_NE(records, nullptr);
        const QString reset = QString::fromStdString(std::string(platform::Tr("&Reset")));
        for (QPushButton* button : records->findChildren<QPushButton*>())
            if (button->text() == reset)
                button->click();
        const auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(question, nullptr);
        message = question->text().toStdString();
    } else {
        // The display's description, which Orca reads with it, as its tool tip says it.
        QWidget* display = running->window().widget(calculator::control::Calc);
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(display)
                      ->text(QAccessible::Description)
                      .toStdString(),
                  expected->description);
        PlaySteps(*running, "Zero Invert");
        QTemporaryDir folder;
        // Found as the scroll area it is: Qt 6.8 finds only classes with a meta-object of their
        // own.
        platform::LinesPanel* tape = nullptr;
        for (auto* area : window.findChildren<QAbstractScrollArea*>())
            if (auto* panel = dynamic_cast<platform::LinesPanel*>(area))
                tape = panel;
        ASSERT_NE(tape, nullptr);
        message = MessageOf([&] { tape->saveTo(folder.filePath("no/such/folder/tape.txt")); });
    }
    QApplication::processEvents();
    EXPECT_NE(std::find(Spoken().begin(), Spoken().end(), expected->announcement), Spoken().end())
        << "heard: " << ::testing::PrintToString(Spoken());
    EXPECT_EQ(message.rfind(expected->message, 0), 0u) << message;
}

INSTANTIATE_TEST_SUITE_P(Programs, Speaks, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace windows
