#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

// A game's clock, in seconds. It reports each running out once. When it counts is the game's business, and so is
// whether time away may take it below zero.
class Countdown {
 public:
  explicit Countdown(float seconds = 0) : remaining_(std::max(seconds, 0.f)) {}

  // Playing time passes. True when the time is up and this has not been said before.
  [[nodiscard]] bool Advance(float seconds) {
    elapsed_ += std::clamp(seconds, 0.f, std::max(remaining_, 0.f));
    Take(seconds);
    if (remaining_ > 0 || isOver_) return false;
    return isOver_ = true;
  }

  // A penalty, or time spent in the background, down to zero. If it empties the clock, the next Advance says so.
  void Take(float seconds) { remaining_ -= std::clamp(seconds, 0.f, std::max(remaining_, 0.f)); }
  // Time spent in the background, all of it, even below zero.
  void Lose(float seconds) { remaining_ -= std::max(seconds, 0.f); }

  // A bonus or a revive: the clock can run out again.
  void Add(float seconds) {
    remaining_ += std::max(seconds, 0.f);
    isOver_ = false;
  }
  // A revive that gives the clock this much, whatever it had lost.
  void Restart(float seconds) {
    remaining_ = std::max(seconds, 0.f);
    isOver_ = false;
  }

  float Remaining() const { return remaining_; }
  // What Advance has counted.
  float Elapsed() const { return elapsed_; }
  // Rounded down, as the clocks show it.
  int WholeSeconds() const { return static_cast<int>(std::floor(remaining_)); }
  bool IsOver() const { return isOver_; }

 private:
  float remaining_;
  float elapsed_ = 0;
  bool isOver_ = false;
};

}  // namespace platform
