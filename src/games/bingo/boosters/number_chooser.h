#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace bingo {

// The first booster: four numbers to pick one from, before the ring is empty.
class NumberChooser : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  TUNED(float, timerDuration, 5)
  SHOWN(QList<int>, numbers)
  // The buttons from `leftCount` up to `shownCount` are in view.
  SHOWN(int, shownCount)
  SHOWN(int, leftCount)
  SHOWN(bool, takesPresses)
  SHOWN(float, ring, 1)

 public:
  // Opens it, and gives the player's pick or else a random one.
  engine::Task<int> Choose(std::vector<int> offered);
  engine::Task<> Close();

  // Only the first pick counts.
  Q_INVOKABLE void pick(int number);

 private:
  std::optional<int> picked_;
};

}  // namespace bingo
