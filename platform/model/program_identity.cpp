// SPDX-License-Identifier: MIT
#include "platform/model/program_identity.h"

namespace platform {

std::string_view ProgramVersion() {
    return KROVOLISK_VERSION;
}

Document AboutDocument(const ProgramIdentity& identity) {
    const std::string name = *identity.name != '\0' ? identity.name : identity.command;
    std::string text = name + " " + std::string(ProgramVersion()) + "\n\n";
    // The summary is written for a terminal, in lines; here it wraps as the window does.
    for (const char* c = identity.summary; *c != '\0'; ++c) text += *c == '\n' ? ' ' : *c;
    text += "\n\nCopyright 2026 The Krovolisk developers.\n\n";
    text +=
        "Licence: MIT. You may use, copy, change and share this program, alone or as part of "
        "another, for any purpose, as long as the copyright notice and the licence go with it. "
        "It comes with no warranty of any kind.";
    return {.title = "About " + name, .text = std::move(text)};
}

}  // namespace platform
