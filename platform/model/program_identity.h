// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/model/dialogs.h"
#include "platform/model/translation.h"

namespace platform {

// What a program tells about itself: its command, the reverse-DNS id of its desktop entry,
// metainfo and icon, one line saying what it is, and its name as people write it.
struct ProgramIdentity {
    const char* command;
    const char* id;
    // Written for a terminal (--help), in lines of at most 80 characters.
    Translatable summary;
    const char* name = "";  // "Krovolisk"; the command where empty
    // What the file it keeps in the user's configuration folder is named after ("calculator",
    // from before the calculator's command was named apart); the command where empty.
    const char* kept = "";
};

// The name of the file a program keeps, without its ending.
inline const char* KeptName(const ProgramIdentity& identity) {
    return *identity.kept != '\0' ? identity.kept : identity.command;
}

// The version of the programs, as the project names it ("1.0.0").
std::string_view ProgramVersion();

// Help → About: the program's icon, name and version, what it is in one line (`line`), the
// copyright and licence, and its credits.
AboutBox About(const ProgramIdentity& identity, std::string_view line,
               std::vector<std::string> credits);

}  // namespace platform
