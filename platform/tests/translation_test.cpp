// SPDX-License-Identifier: MIT
// The catalogue: the language the environment names, as every desktop program chooses it, and
// the texts, their contexts and plural forms said from it; English wherever it has none.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/model/menus.h"
#include "platform/model/translation.h"
#include "platform/model/words.h"

namespace platform {
namespace {

constexpr const char* kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// The environment's language variables as a case sets them (unset where empty), put back and the
// catalogue dropped afterwards.
class Translation : public ::testing::Test {
  protected:
    struct Environment {
        const char* language = "";
        const char* all = "";
        const char* messages = "";
        const char* lang = "";
    };

    Translation() {
        for (size_t i = 0; i < std::size(kVariables); ++i)
            if (const char* value = std::getenv(kVariables[i]))
                saved_[i] = value;
    }
    ~Translation() override {
        UseNoCatalogue();
        for (size_t i = 0; i < std::size(kVariables); ++i)
            Set(kVariables[i], saved_[i] ? saved_[i]->c_str() : "");
        std::setlocale(LC_ALL, "C");
    }

    static void Set(const char* name, const char* value) {
        if (*value == '\0')
            unsetenv(name);
        else
            setenv(name, value, 1);
    }

    // The language of the test catalogue the environment chooses ("" for English).
    static std::string Choose(const Environment& environment) {
        Set("LANGUAGE", environment.language);
        Set("LC_ALL", environment.all);
        Set("LC_MESSAGES", environment.messages);
        Set("LANG", environment.lang);
        TakeLocaleFromEnvironment();
        return UseCatalogue("translation_test", KROVOLISK_TEST_CATALOGUES);
    }

  private:
    std::optional<std::string> saved_[std::size(kVariables)];
};

TEST_F(Translation, WithoutACatalogueEveryTextIsItsEnglish) {
    UseNoCatalogue();
    EXPECT_EQ(Tr("Start!"), "Start!");
    EXPECT_EQ(Tr("calculator", "Clear"), "Clear");
    const Plural lines = NP_("Tape shown, {count} line", "Tape shown, {count} lines");
    EXPECT_EQ(FillIn(lines, 1), "Tape shown, 1 line");
    EXPECT_EQ(FillIn(lines, 21), "Tape shown, 21 lines");
    EXPECT_EQ(CatalogueLanguage(), "");
}

// Each variable in the order gettext reads them: LANGUAGE first, then the first of LC_ALL,
// LC_MESSAGES and LANG that is set, even where that locale is not installed here, and LANGUAGE in
// C.UTF-8 as well (which glibc 2.41 passes over). "xx", a language without a catalogue, and the C
// locale keep the English.
TEST_F(Translation, TheLanguageIsTheFirstTheEnvironmentNames) {
    struct Case {
        Environment environment;
        std::string language;
    };
    const Case cases[] = {
        {{.language = "ru"}, "ru"},
        {{.lang = "ru_RU.UTF-8"}, "ru"},
        {{.messages = "ru_RU.UTF-8", .lang = "de_DE.UTF-8"}, "ru"},
        {{.all = "ru_RU.UTF-8", .messages = "de_DE.UTF-8", .lang = "de_DE.UTF-8"}, "ru"},
        {{.language = "xx:ru", .lang = "de_DE.UTF-8"}, "ru"},
        {{.language = "xx", .lang = "ru_RU.UTF-8"}, ""},
        {{.language = "de", .lang = "ru_RU.UTF-8"}, ""},
        {{.language = "ru", .all = "C"}, ""},
        {{.language = "ru", .lang = "C.UTF-8"}, "ru"},
        {{.lang = "C.UTF-8"}, ""},
        {{.messages = "POSIX", .lang = "ru_RU.UTF-8"}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        const Environment& e = c.environment;
        EXPECT_EQ(Choose(e), c.language) << "LANGUAGE=" << e.language << " LC_ALL=" << e.all
                                         << " LC_MESSAGES=" << e.messages << " LANG=" << e.lang;
        EXPECT_EQ(Tr("Start!"), c.language.empty() ? "Start!" : "Старт!");
    }
}

TEST_F(Translation, TheCatalogueSaysTextsByContextAndCountAndFillsInItsWords) {
    ASSERT_EQ(Choose({.language = "ru"}), "ru");
    EXPECT_EQ(Tr("Start!"), "Старт!");
    EXPECT_EQ(Tr(std::string_view("Start! and more").substr(0, 6)), "Старт!");
    EXPECT_EQ(Tr("Clear"), "Очистить");
    EXPECT_EQ(Tr("calculator", "Clear"), "Сброс");
    EXPECT_EQ(Tr(NC_("zorbalune", "Clear")), "Clear");  // a context the catalogue lacks
    EXPECT_EQ(Tr("Not in the catalogue"), "Not in the catalogue");
    EXPECT_EQ(Tr(""), "");  // never the catalogue's header
    // A sentence and the catalogue's words filled into it; what is not a word stays.
    EXPECT_EQ(FillIn("{ship} sunk!", {{"ship", "Cruiser"}}), "Крейсер потоплен!");
    EXPECT_EQ(FillIn("{ship} sunk!", {{"ship", "B2"}}), "B2 потоплен!");
    // Russian's three forms.
    const Plural lines = NP_("Tape shown, {count} line", "Tape shown, {count} lines");
    EXPECT_EQ(FillIn(lines, 1), "Лента показана, 1 строка");
    EXPECT_EQ(FillIn(lines, 3), "Лента показана, 3 строки");
    EXPECT_EQ(FillIn(lines, 5), "Лента показана, 5 строк");
    EXPECT_EQ(FillIn(lines, 11), "Лента показана, 11 строк");
    EXPECT_EQ(FillIn(lines, 21), "Лента показана, 21 строка");
}

// A menu's letter in the help is the whole character after "&", of any alphabet: a Cyrillic
// letter is two bytes of UTF-8, and one of them alone would be no character at all.
TEST_F(Translation, TheHelpNamesAMenuByTheWholeLetterItsTranslationUnderlines) {
    ASSERT_EQ(Choose({.language = "ru"}), "ru");
    const std::vector<Menu> menus{{"&Game", {}}, {"&View", {}}};
    EXPECT_EQ(MenuKeyRows(menus),
              (std::vector<std::vector<std::string>>{
                  {"F10", "open the menus"},  // said where it is shown, as each key is
                  {"Alt+И", "открыть меню «Игра»"},
                  {"Alt+д", "открыть меню «Вид»"}}));
}

}  // namespace
}  // namespace platform
