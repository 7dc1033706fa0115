#pragma once

#include "engine/scene/component.h"

namespace bingo {

// The round's score, and its doubling.
class ScoreManager : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(int, score)
  SHOWN(bool, x2BoosterActive)

 public:
  // A daub's points count when its spark is about to land, and the doubling is that moment's.
  engine::Routine AddScore(int points) {
    co_await Seconds(0.65f);
    GainBingoScore(points);
  }
  void GainBingoScore(int points) { score = score + (x2BoosterActive ? 2 * points : points); }
  void GainRemainingTimeScore(int points) { score = score + points; }
};

}  // namespace bingo
