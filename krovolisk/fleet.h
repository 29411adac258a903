// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Where ships may lie: the rules that refuse a player's placement, and the computer's fleet
// laid by the same rules.
namespace krovolisk {

// A ship laid from `start` to `end`, `step` cells apart (1 rightwards, 10 downwards): whether it
// leaves the field, past J10 or round the end of a row.
bool LeavesField(int start, int end, int step);

// Whether it crosses a cell that `taken` says holds a ship already.
bool CrossesShip(int start, int end, int step, const std::function<bool(int cell)>& taken);

// A fleet of the seven ships at random, each laid where those rules let a player lay it, in
// ship-table order: the field from A1 to J10, one character per cell, '.' for water and the
// ship's code on each of its cells. The same seed lays the same fleet; every ship can come to
// lie in every place a player could lay it.
std::string ComputerFleet(std::uint64_t seed);

}  // namespace krovolisk
