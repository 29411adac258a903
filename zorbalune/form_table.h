// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/model/form.h"

namespace zorbalune {

// The window: nine cells, the eight win lines, the hidden state holders and palette labels,
// and the options row.
platform::FormTable Form1Table();

// What the review keys say: the board row by row, then whose turn it is ("top row: X, empty, O;
// middle row: ...; bottom row: .... O's Turn!"); and whose turn it is alone, as the window shows
// it.
std::string BoardInWords(const platform::Form& form);
std::string TurnInWords(const platform::Form& form);

}  // namespace zorbalune
