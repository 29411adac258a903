// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/testing/soak.h"
#include "zorbalune/testing/board.h"

// What must hold after any click of the three-in-a-row game, read off the controls alone.
namespace zorbalune::testing {

// "X", "O" or "" per cell, in reading order.
std::array<std::string, 9> Marks(const platform::Form& form);

// The mark of a completed line, or "".
std::string LineMark(const std::array<std::string, 9>& marks, const WinLine& line);

bool HasWinner(const std::array<std::string, 9>& marks);

int Count(const std::array<std::string, 9>& marks, const char* mark);

// Whether a cell shows the palette label's text colour and background.
bool Painted(const platform::Control& cell, const platform::Control& palette);

// Every rule that the controls break, in words; empty when all hold.
std::vector<std::string> BrokenRules(const platform::Form& form);

// How the soaks click: mostly the cells, "Start" and the CPU box now and then, the labels
// seldom; a fifth of the clicks on any control, locked and hidden ones too.
soak::ClickWeights SoakWeights();

}  // namespace zorbalune::testing
