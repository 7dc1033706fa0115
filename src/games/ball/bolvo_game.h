#pragma once

#include "games/ball/rules/pitch.h"
#include "platform/games/game.h"

namespace ball {

// The ball game's descriptor, with its score values.
class BolvoGame : public platform::Game {
 public:
  BolvoGame();

  static ScoreValues Scores();
  // Whole seconds left at which the last seconds press.
  static float TimePressureStartLimit();
};

}  // namespace ball
