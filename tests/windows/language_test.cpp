// SPDX-License-Identifier: MIT
// The windows in the language the environment names, from the build's catalogues: with "xx", a
// language without any, every text is the English the programs are written in, exactly as
// without a catalogue; with the pseudo-language (scripts/pseudo-po.py) every text of a window and
// its menus comes from the catalogue, in brackets, so that a text left out of it shows at once.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/model/translation.h"
#include "platform/view/accessibility.h"
#include "platform/view/desktop_program.h"
#include "platform/view/document_view.h"
#include "platform/view/program_window.h"
#include "tests/windows/windows.h"

namespace windows {
namespace {

// The command each program's catalogue is named after.

void AddMenuTexts(const QList<QAction*>& actions, std::vector<std::string>& texts) {
    for (const QAction* action : actions) {
        if (action->isSeparator())
            continue;
        texts.push_back(action->text().toStdString());
        if (action->menu() != nullptr)
            AddMenuTexts(action->menu()->actions(), texts);
    }
}

// What a person reads of a program just started in its window: its title, every control's
// caption, tool tip and the menus.
std::vector<std::string> Texts(std::string_view program) {
    auto running = render::Start(program, render::Frame::WithMenus);
    std::vector<std::string> texts{running->shown().windowTitle().toStdString()};
    for (const platform::Control& control : running->form().controls()) {
        const QWidget* widget = running->window().widget(control.name(), control.index());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts.push_back(button->text().toStdString());
        else if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts.push_back(label->text().toStdString());
        if (!widget->toolTip().isEmpty())
            texts.push_back(widget->toolTip().toStdString());
    }
    AddMenuTexts(running->programWindow()->menuBar()->actions(), texts);
    return texts;
}

class Language : public ::testing::TestWithParam<std::string_view> {
  protected:
    void SetUp() override {
        platform::TakeLocaleFromEnvironment();
        language_ = platform::UseCatalogue(std::string(render::Command(GetParam())),
                                           KROVOLISK_BUILD_LOCALEDIR);
        platform::TranslateQt(language_);
    }
    void TearDown() override { platform::UseNoCatalogue(); }
    std::string language_;
};

// Run with LANGUAGE=xx.
TEST_P(Language, ALanguageWithoutACatalogueShowsTheEnglishExactly) {
    if (language_ == "pseudo")
        GTEST_SKIP() << "run with LANGUAGE=xx";
    EXPECT_EQ(language_, "");
    const std::vector<std::string> shown = Texts(GetParam());
    platform::UseNoCatalogue();
    EXPECT_EQ(shown, Texts(GetParam()));
    const std::string_view titles[] = {"Krovolisk! - Epic Soviet Guessing Game!", "Zorbalune",
                                       "Calculator"};
    EXPECT_NE(std::find(std::begin(titles), std::end(titles), shown.front()), std::end(titles))
        << shown.front();
}

// What is written alike in every language, and stays out of the catalogue: the calculator's
// keys in mathematical notation, and the programs' names.
bool WrittenAlikeEverywhere(std::string_view text) {
    constexpr std::string_view kAlike[] = {"sin", "cos", "tan",       "ln",        "log",
                                           "lgx", "CE",  "Zorbalune", "Krovolisk", "KROVOLISK"};
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (std::find(std::begin(kAlike), std::end(kAlike), text) != std::end(kAlike))
        return true;
    // A mark, a letter or a number: fewer than two letters.
    return std::count_if(text.begin(), text.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
           }) < 2;
}

// Run with LANGUAGE=pseudo.
TEST_P(Language, EveryTextOfTheWindowAndItsMenusComesFromTheCatalogue) {
    if (language_ != "pseudo")
        GTEST_SKIP() << "run with LANGUAGE=pseudo";
    int checked = 0;
    for (std::string text : Texts(GetParam())) {
        if (WrittenAlikeEverywhere(text))
            continue;
        while (!text.empty() && text.front() == ' ') text.erase(0, 1);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        EXPECT_TRUE(text.starts_with('[') && text.ends_with(']'))
            << GetParam() << ": \"" << text << "\" is not from the catalogue";
        ++checked;
    }
    EXPECT_GE(checked, 8);
}

// What a screen reader hears of every control, and what the review keys answer, in the
// pseudo-language: each built from the catalogue's sentences and words ("[Â6 [ĥîţ]]" for "A6 hit").
TEST_P(Language, WhatTheScreenReaderHearsComesFromTheCatalogue) {
    if (language_ != "pseudo")
        GTEST_SKIP() << "run with LANGUAGE=pseudo";
    auto running = render::Start(GetParam());
    if (GetParam() == "krovolisk")
        PlaySteps(*running, kFleetAndWar + " " + NavalCell(5));
    int heard = 0;
    for (const platform::Control& control : running->form().controls()) {
        const std::string name = platform::AccessibleName(control);
        if (!control.visible() || WrittenAlikeEverywhere(name))
            continue;
        EXPECT_NE(name.find('['), std::string::npos)
            << GetParam() << " " << control.name() << ": \"" << name << "\"";
        ++heard;
    }
    EXPECT_GT(heard, 5);
    platform::Form& form = running->form();
    const platform::Control* cell = GetParam() == "krovolisk"   ? &form(krovolisk::control::Abox, 5)
                                    : GetParam() == "zorbalune" ? &form(zorbalune::Aone.name)
                                                                : nullptr;
    for (const platform::ReviewKey& key : form.reviewKeys()) {
        const std::string answer = form.review(key.key, cell);
        EXPECT_NE(answer.find('['), std::string::npos)
            << GetParam() << " " << key.key << ": " << answer;
    }
}

// A key as the keyboard names it ("Ctrl+N", "F10", "Alt+G"), written alike in every language.
bool IsKey(std::string_view text) {
    return text.find(' ') == std::string_view::npos &&
           (text.find('+') != std::string_view::npos || (text.size() <= 3 && text.front() == 'F'));
}

// Run with LANGUAGE=pseudo: the help, About and the records, opened from the menus, show every
// heading, paragraph and column heading from the catalogue, and so what each key does and the
// name of each row of counts.
TEST_P(Language, EveryTextOfTheHelpAboutAndRecordsComesFromTheCatalogue) {
    if (language_ != "pseudo")
        GTEST_SKIP() << "run with LANGUAGE=pseudo";
    auto running = render::Start(GetParam(), render::Frame::WithMenus);
    platform::ProgramWindow& window = *running->programWindow();
    running->form().setDialogSink(&window);
    std::vector<std::string> steps{"menu:Help/About"};
    if (GetParam() == "calculator") {
        steps.push_back("menu:Help/Keys");
    } else {
        steps.push_back("menu:Help/Keys_and_rules");
        steps.push_back("menu:Game/Records\u2026");
    }
    for (const std::string& step : steps) {
        PlaySteps(*running, step);
        QWidget* open = QApplication::activeModalWidget();
        ASSERT_NE(open, nullptr) << step;
        const auto* view =
            dynamic_cast<const platform::DocumentView*>(open->findChild<QTextBrowser*>());
        ASSERT_NE(view, nullptr) << step;
        std::vector<std::string> texts{open->windowTitle().toStdString()};
        for (const platform::Block& block : view->blocks()) {
            if (!block.text.empty())
                texts.push_back(block.text);
            for (const std::string& column : block.table.columns) texts.push_back(column);
            for (const auto& row : block.table.rows)
                texts.push_back(block.kind == platform::Block::Kind::CountTable ? row.front()
                                                                                : row.back());
        }
        int checked = 0;
        for (const std::string& text : texts) {
            if (WrittenAlikeEverywhere(text) || IsKey(text))
                continue;
            EXPECT_NE(text.find('['), std::string::npos)
                << GetParam() << " " << step << ": \"" << text << "\" is not from the catalogue";
            ++checked;
        }
        EXPECT_GE(checked, 3) << step;
        open->close();
        QApplication::processEvents();
    }
}

// Qt's own texts (the standard buttons of its boxes) in the language of the program's catalogue,
// from Qt's catalogues (qt6-translations-l10n); as they are for English.
TEST(QtLanguage, QtsOwnTextsFollowTheCataloguesLanguage) {
    const auto cancel = [] {
        return QCoreApplication::translate("QPlatformTheme", "Cancel");
    };
    platform::TranslateQt("");
    EXPECT_EQ(cancel(), "Cancel");
    platform::TranslateQt("de");
    EXPECT_EQ(cancel(), "Abbrechen");
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    platform::TranslateQt("pt_BR");  // the nearest of Qt's catalogues: qtbase_pt_BR
    EXPECT_EQ(cancel(), "Cancelar");
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, Language, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace windows
