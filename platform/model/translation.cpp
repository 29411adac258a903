// SPDX-License-Identifier: MIT
#include "platform/model/translation.h"

#include <libintl.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

// The domain whose catalogue is in use; empty for none.
std::string& Domain() {
    static std::string domain;
    return domain;
}

// A context and its text as gettext keeps them: "context\004text".
const char* WithContext(const char* context, const char* english) {
    thread_local std::string key;
    key.assign(context);
    key += '\004';
    key += english;
    return key.c_str();
}

bool Named(const char* value) {
    return value != nullptr && *value != '\0';
}

bool IsC(const char* locale) {
    return Named(locale) && (std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0);
}

// C.UTF-8 (or C.utf8): the C locale in UTF-8, the default of many a minimal system. glibc 2.41
// and later pass over LANGUAGE in it as in "C"; earlier ones follow it.
bool IsCInUtf8(const char* locale) {
    return Named(locale) && std::strncmp(locale, "C.", 2) == 0;
}

}  // namespace

std::string_view Tr(const char* english) {
    if (Domain().empty() || *english == '\0')
        return english;
    return dgettext(Domain().c_str(), english);
}

std::string_view Tr(std::string_view english) {
    if (Domain().empty() || english.empty())
        return english;
    // gettext answers with the key itself where the catalogue has no translation.
    const std::string key(english);
    const char* found = dgettext(Domain().c_str(), key.c_str());
    return found == key.c_str() ? english : std::string_view(found);
}

std::string_view Tr(const char* context, const char* english) {
    if (context == nullptr)
        return Tr(english);
    if (Domain().empty() || *english == '\0')
        return english;
    const char* key = WithContext(context, english);
    const char* found = dgettext(Domain().c_str(), key);
    return found == key ? english : found;
}

std::string_view Tr(const Translatable& text) {
    return Tr(text.context, text.english);
}

std::string_view Tr(const Plural& plural, unsigned long count) {
    if (Domain().empty())
        return count == 1 ? plural.one : plural.other;
    if (plural.context == nullptr)
        return dngettext(Domain().c_str(), plural.one, plural.other, count);
    const char* key = WithContext(plural.context, plural.one);
    const char* found = dngettext(Domain().c_str(), key, plural.other, count);
    return found == key ? plural.one : found;
}

void TakeLocaleFromEnvironment() {
    // Where the locale named is not installed, setlocale fails and the texts' locale stays "C".
    const bool taken = std::setlocale(LC_ALL, "") != nullptr;
    const char* messages = taken ? std::setlocale(LC_MESSAGES, nullptr) : nullptr;
    // A language's locale: gettext follows LANGUAGE, or else the locale. In C.UTF-8 a language
    // LANGUAGE names is followed on every glibc.
    if (taken && !IsC(messages) && !(IsCInUtf8(messages) && Named(std::getenv("LANGUAGE"))))
        return;
    const char* named = nullptr;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (Named(std::getenv(variable))) {
            named = std::getenv(variable);
            break;
        }
    }
    if (IsC(named))
        return;  // English asked for
    // No locale named, one this machine lacks, or C.UTF-8 with LANGUAGE: a locale of the messages
    // in which gettext follows LANGUAGE.
    messages = nullptr;
    for (const char* candidate : {"en_US.UTF-8", "C.UTF-8"}) {
        if (std::setlocale(LC_MESSAGES, candidate) != nullptr) {
            messages = candidate;
            break;
        }
    }
    if (messages == nullptr)
        return;
    if (Named(named) && !Named(std::getenv("LANGUAGE")))
        setenv("LANGUAGE", named, 1);
    if (!Named(std::getenv("LC_ALL")))
        setenv("LC_MESSAGES", messages, 1);
}

std::string UseCatalogue(const std::string& domain, const std::string& folder) {
    bindtextdomain(domain.c_str(), folder.c_str());
    bind_textdomain_codeset(domain.c_str(), "UTF-8");
    // gettext keeps what it has found until it is told that the catalogues changed, which setting
    // the default domain again does: a language chosen anew is then looked up anew.
    textdomain(textdomain(nullptr));
    Domain() = domain;
    return CatalogueLanguage();
}

std::string CatalogueLanguage() {
    if (Domain().empty())
        return {};
    // The header of the catalogue gettext found, whose "Language:" line names its language; ""
    // where it found none.
    const std::string_view header = dgettext(Domain().c_str(), "");
    constexpr std::string_view kField = "Language:";
    size_t at = header.starts_with(kField) ? 0 : header.find("\nLanguage:");
    if (at == std::string_view::npos)
        return {};
    at = header.find(':', at) + 1;
    const size_t end = std::min(header.find('\n', at), header.size());
    std::string_view language = header.substr(at, end - at);
    while (!language.empty() && language.front() == ' ') language.remove_prefix(1);
    while (!language.empty() && language.back() == ' ') language.remove_suffix(1);
    return std::string(language);
}

void UseNoCatalogue() {
    Domain().clear();
}

std::string CatalogueFolderOfThisProgram() {
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed)
        return KROVOLISK_INSTALLED_LOCALEDIR;
    return (program.parent_path() / KROVOLISK_LOCALEDIR_FROM_PROGRAM).lexically_normal();
}

}  // namespace platform
