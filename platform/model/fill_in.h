// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// A whole sentence with its blanks filled in: every "{name}" takes the text given for it, so
// that a sentence is written, and can be translated, in one piece ("The records could not be
// written to {path}: {reason}."). A blank without a text stays as it stands. The sentence and each
// text filled in are said in the user's language (platform/model/translation.h): a word of the
// catalogue ("hit", a ship's name) is translated, a number or a path is not in it and stays.
std::string FillIn(std::string_view sentence,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> blanks);

}  // namespace platform
