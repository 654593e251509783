#pragma once

// What a ticket wins in the player's words: a game's prize categories and a
// wheel's guarantees.

#include "wheels/cover/cover.h"
#include "wheels/cover/guarantee.h"
#include "wheels/player/games/game.h"

#include <string>

namespace wheel {

// What a ticket must meet for a category: "5 din 6", "5 din primele 5",
// "4 din 5 + Joker".
std::string categoryRule(const Game& game, int category);

// "categoria II (5 din 6)", "categoria I (5 din primele 5)", "categoria III
// (4 din 5 + Joker)".
std::string categoryText(const Game& game, int category);

// shortGuaranteeText ("4 daca 6") is the cover layer's, beside the guarantee.

// How a guarantee is put: with the counts of the wheel ("... daca 5 din cele
// 6 extrase sunt printre cele 12 jucate", the game's draw for the ticket
// size), or to the player who picked their own numbers ("... daca 5 din
// cele extrase sunt printre numerele tale").
enum class GuaranteeWords { counts, playersNumbers };

// "4 numere castigatoare daca 5 din ..."; the counts those of `game`, or
// else of the game of the ticket size.
std::string guaranteeText(const CoverParameters& parameters, GuaranteeWords words, const Game* game = nullptr);

// guaranteeText of every guarantee, joined by "; si ".
std::string guaranteesText(const CoverParameters& parameters, GuaranteeWords words);

} // namespace wheel
