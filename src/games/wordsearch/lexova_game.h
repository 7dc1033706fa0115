/*
 * Passes the name "Wordsearch" to the platform's word game base class.
 */
#pragma once

#include "platform/games/game.h"

namespace wordsearch {

class LexovaGame : public platform::WordGame {
 public:
  LexovaGame() : WordGame("Wordsearch") {}
};

}  // namespace wordsearch
