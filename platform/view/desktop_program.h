// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

#include <optional>
#include <string>

#include "platform/model/program_identity.h"

namespace platform {

// Qt's own texts (the buttons of its boxes, its file dialog, its command-line help) in `language`,
// the language of the program's catalogue in use (platform::UseCatalogue), from Qt's catalogues;
// as they are for "" (English) or a language Qt has none for.
void TranslateQt(const std::string& language);

// The Qt application of a desktop program, opened from its command line as a desktop program
// should be: its texts in the user's language, from its catalogue (platform/model/translation.h)
// and Qt's; --help and --version answer without a display; Qt's own options (-platform,
// -style, ...) go to Qt, anything else is refused with status 1; and where no display can be
// opened, one line on standard error says so and the process ends with status 1 instead of
// Qt's abort. SIGTERM, SIGHUP and SIGINT end the program as Quit does: its windows close, and
// what closing keeps is kept.
class DesktopProgram {
  public:
    DesktopProgram(int& argc, char** argv, const ProgramIdentity& identity);

    // Runs until the last window closes; the process's exit status.
    int exec() { return QApplication::exec(); }

  private:
    std::optional<QApplication> application_;
};

}  // namespace platform
