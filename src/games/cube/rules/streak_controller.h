#pragma once

#include <algorithm>

namespace cube {

// The bar that merges fill and idleness drains, from 0 to 1.
class StreakController {
 public:
  // True when this merge fills the bar. It then starts again, and takes more merges.
  [[nodiscard]] bool IncreaseStreakSliderPoint() {
    untilDrain_ = STREAK_LOSE_TIME + REST_AFTER_MERGE;
    value_ += streakConstant_;
    if (value_ < 1) return false;
    streakConstant_ *= 0.8f;
    value_ = 0;
    return true;
  }

  // Playing time passes.
  void Advance(float seconds) {
    untilDrain_ -= seconds;
    if (untilDrain_ < 0) value_ = std::max(0.f, value_ - seconds * DRAIN_PER_SECOND);
  }

  float Value() const { return value_; }

 private:
  static constexpr float STREAK_LOSE_TIME = 3;
  static constexpr float REST_AFTER_MERGE = 0.5f;
  static constexpr float DRAIN_PER_SECOND = 0.06f;

  float value_ = 0;
  float streakConstant_ = 0.1f;
  float untilDrain_ = STREAK_LOSE_TIME;
};

}  // namespace cube
