#pragma once

#include <QImage>
#include <array>
#include <optional>
#include <vector>

#include "engine/core/random.h"

namespace rewards {

struct ScratchCard {
  std::array<int, 9> values{};
  std::array<int, 3> winningFrames{};
};

// The losing frames show values of [min, max) other than the won one, all different while the range allows it.
ScratchCard DealScratchCard(int won, int min, int max, engine::Random& random);

// A picture that a round brush rubs away.
class Foil {
 public:
  Foil() = default;
  Foil(const QImage& picture, int brushRadius);

  // Continues the stroke to this pixel, or begins one there.
  void RubTo(QPoint point);
  void Lift() { lastPos_.reset(); }

  bool IsClearedBeyond(float percent) const;
  const QImage& Picture() const { return picture_; }

 private:
  QImage picture_;
  int radius_ = 0;
  std::optional<QPoint> lastPos_;
  std::vector<bool> isCleared_;
  int clearedCount_ = 0;
};

}  // namespace rewards
