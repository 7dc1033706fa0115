/*
 * Holds the total that is shown, and a flag that is up from the first landed share until the
 * flight is finished.
 */
#pragma once

#include "engine/scene/component.h"

namespace trivia {

class TotalScoreContainer : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(int, score)
  SHOWN(bool, isScoreIncreasing)

 public:
  void OnScoreChange(int total) { score = total; }
  void OnScoreIncreased() { isScoreIncreasing = true; }
  void OnScoreIncreaseFinished() { isScoreIncreasing = false; }
};

}  // namespace trivia
