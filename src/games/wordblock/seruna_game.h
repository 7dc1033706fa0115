/*
 * A word game that gives its base the name Wordblock.
 */
#pragma once

#include "platform/games/game.h"

namespace wordblock {

class SerunaGame : public platform::WordGame {
 public:
  SerunaGame() : WordGame("Wordblock") {}
};

}  // namespace wordblock
