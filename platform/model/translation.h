// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// Every text a person sees or hears comes from the program's catalogue (GNU gettext, one catalogue
// per program and language, made from po/<language>.po): the English is written in the source and
// is what every language without a translation shows. A text is marked where it is written, so
// that xgettext finds it (the keywords are listed in scripts/update-pot.sh):
//   N_("&Game")                    a text kept in a constant or a form table, as it stands
//   NP_("{count} line", "{count} lines") a sentence in the forms a count asks for
//   Tr("...")                      a text said where it is written
// and said in the user's language where it reaches a person, so that the model and the logic keep
// working on the English: FillIn says its sentence and every text filled into it, a plural takes
// its form from the catalogue, and the window says each control's caption (DisplayedText), its
// title, messages, menus, documents and questions, and what the screen reader hears. A text
// missing from the catalogue shows as written; with the pseudo-language (scripts/pseudo-po.py),
// every catalogue text shows in brackets, so a text that was not marked shows at once.
namespace platform {

// A text as the source writes it, marked for the catalogue, with the context that tells it apart
// from the same English meaning something else (NC_), or none.
struct Translatable {
    constexpr Translatable(const char* english) : context(nullptr), english(english) {}
    constexpr Translatable(const char* context, const char* english)
        : context(context), english(english) {}
    const char* context;
    const char* english;
};

// A sentence in the forms a count asks for (made by NP_ and NPC_): the English has one for 1 and
// one for any other count; a language's catalogue has as many as its grammar wants (Russian
// three).
struct Plural {
    constexpr Plural(const char* context, const char* one, const char* other)
        : context(context), one(one), other(other) {}
    const char* context;
    const char* one;
    const char* other;
};

// Marks a text for the catalogue where it is written and gives it as it stands: its English, for
// a constant, a caption or a Translatable.
constexpr const char* N_(const char* english) {
    return english;
}
constexpr Translatable NC_(const char* context, const char* english) {
    return {context, english};
}
constexpr Plural NP_(const char* one, const char* other) {
    return {nullptr, one, other};
}
constexpr Plural NPC_(const char* context, const char* one, const char* other) {
    return {context, one, other};
}

// The text in the user's language: the catalogue's translation, or the English where the
// catalogue has none (or none is in use). What it points to lasts as long as the program.
std::string_view Tr(const char* english);
std::string_view Tr(std::string_view english);
std::string_view Tr(const char* context, const char* english);
std::string_view Tr(const Translatable& text);
std::string_view Tr(const Plural& plural, unsigned long count);

// The locale from the environment, as every desktop program takes it: LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG name the language of the texts. gettext passes over LANGUAGE while the
// messages' locale is "C", which it is where no locale is named or the one named is not installed
// here, and glibc 2.41 and later count C.UTF-8 as "C" too: then, and in C.UTF-8 while LANGUAGE
// names a language, the texts' locale becomes en_US.UTF-8 where that is installed, else C.UTF-8
// (in which earlier glibc follow LANGUAGE), and the environment says so, since Qt sets the locale
// from it again when its application starts; a language named by a locale that is not installed
// is taken as the language of the texts all the same. A locale named "C" or "POSIX" keeps the
// English, as GNU programs do.
void TakeLocaleFromEnvironment();

// Uses the catalogue of `domain` kept in `folder` (<folder>/<language>/LC_MESSAGES/<domain>.mo)
// from now on, in the language the environment chooses. Returns the language of the catalogue
// found ("de", "pt_BR", as its header says), or "" where the texts stay English.
std::string UseCatalogue(const std::string& domain, const std::string& folder);
// The language of the catalogue in use, or "".
std::string CatalogueLanguage();
// No catalogue: every text English (tests of the English).
void UseNoCatalogue();

// Where an installed program's catalogues are: beside the program, as installed
// (<prefix>/games/krovolisk finds <prefix>/share/locale); so the build folder's programs find
// the build folder's catalogues.
std::string CatalogueFolderOfThisProgram();

}  // namespace platform
