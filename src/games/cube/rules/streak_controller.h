#pragma once

#include <algorithm>

namespace cube {

// The bar that merges fill and idleness drains, from 0 to 1.
class StreakController {
 public:
  // A merge. True when it fills the bar, which then starts again and takes more merges.
  [[nodiscard]] bool IncreaseStreakSliderPoint(int streak) {
    untilDrain_ = STREAK_LOSE_TIME + REST_AFTER_MERGE;
    return ArrangeSliderVal(streakConstant_, streak);
  }

  // Playing time passes.
  void Advance(float seconds) {
    untilDrain_ -= seconds;
    if (untilDrain_ < 0) DecreaseStreakSliderPoint(seconds);
  }

  float Value() const { return value_; }

  // The bar counts as full only below this streak, so at 1 or less it never does.
  int maximumStreak = 2;

 private:
  bool ArrangeSliderVal(float increase, int streak) {
    value_ = std::min(value_ + increase, 1.f);
    if (value_ < 1 || streak >= maximumStreak) return false;
    // What goes past the top is lost.
    streakConstant_ *= 0.8f;
    value_ = 0;
    return true;
  }

  void DecreaseStreakSliderPoint(float seconds) { value_ = std::max(0.f, value_ - seconds * DRAIN_PER_SECOND); }

  static constexpr float STREAK_LOSE_TIME = 3;
  static constexpr float REST_AFTER_MERGE = 0.5f;
  static constexpr float DRAIN_PER_SECOND = 0.06f;

  float value_ = 0;
  float streakConstant_ = 0.1f;
  float untilDrain_ = STREAK_LOSE_TIME;
};

}  // namespace cube
