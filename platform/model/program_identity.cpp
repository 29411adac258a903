// SPDX-License-Identifier: MIT
#include "platform/model/program_identity.h"

#include "platform/model/words.h"

namespace platform {

std::string_view ProgramVersion() {
    return KROVOLISK_VERSION;
}

Document AboutDocument(const ProgramIdentity& identity) {
    const std::string name = *identity.name != '\0' ? identity.name : identity.command;
    // The summary is written for a terminal, in lines; here it wraps as the window does.
    std::string summary(Tr(identity.summary));
    for (char& c : summary)
        if (c == '\n')
            c = ' ';
    return {.title = FillIn(words::kAboutTitle, {{"name", name}}),
            .text = FillIn(words::kAboutText,
                           {{"name", name}, {"version", ProgramVersion()}, {"summary", summary}})};
}

}  // namespace platform
