// SPDX-License-Identifier: MIT
#include "platform/model/program_identity.h"

#include <utility>

#include "platform/model/words.h"

namespace platform {

std::string_view ProgramVersion() {
    return KROVOLISK_VERSION;
}

AboutBox About(const ProgramIdentity& identity, std::string_view line,
               std::vector<std::string> credits) {
    // An empty name falls back to the command. The same name then fills the title and the name
    // line.
    const std::string name = *identity.name != '\0' ? identity.name : identity.command;
    // The icon is named by the program's reverse-DNS id.
    return {.title = FillIn(words::kAboutTitle, {{"name", name}}),
            .icon = identity.id,
            .name = name,
            .version = FillIn(words::kAboutVersion, {{"version", ProgramVersion()}}),
            .line = std::string(line),
            .copyright = std::string(words::kAboutCopyright),
            .licence = std::string(words::kAboutLicence),
            .creditsHeading = std::string(words::kCredits),
            .credits = std::move(credits)};
}

}  // namespace platform
