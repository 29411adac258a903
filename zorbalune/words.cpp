// SPDX-License-Identifier: MIT
#include "zorbalune/words.h"

#include "platform/model/words.h"
#include "platform/services/numbers.h"

namespace zorbalune::words {

using platform::Fill;
using platform::IntegerToText;

std::string RecordsText(const std::array<std::array<int, 3>, 4>& tallies) {
    constexpr std::string_view kAgainst[] = {
        "Against the stupid computer: {won} won, {lost} lost, {drawn} drawn\n",
        "Against the careful computer: {won} won, {lost} lost, {drawn} drawn\n",
        "Against the perfect computer: {won} won, {lost} lost, {drawn} drawn\n"};
    std::string text;
    for (size_t kind = 0; kind < 3; ++kind) {
        const auto& t = tallies[kind];
        text += Fill(kAgainst[kind], {{"won", IntegerToText(t[0])},
                                      {"lost", IntegerToText(t[1])},
                                      {"drawn", IntegerToText(t[2])}});
    }
    const auto& players = tallies[3];
    text += Fill("Between two players: X won {x}, O won {o}, {drawn} drawn\n",
                 {{"x", IntegerToText(players[0])},
                  {"o", IntegerToText(players[1])},
                  {"drawn", IntegerToText(players[2])}});
    return text;
}

}  // namespace zorbalune::words
