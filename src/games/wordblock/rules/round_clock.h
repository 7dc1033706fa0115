#pragma once

#include <algorithm>
#include <array>

namespace wordblock {

// The round's time, which moves in whole seconds, and its three stages of pressure.
struct RoundClock {
  enum class Tick { Plain, FirstStage, SecondStage, ThirdStage, TimeOut };

  // A stage comes once in a round, and at most one to a tick.
  Tick Advance() {
    static constexpr std::array STAGE_SECONDS{16.f, 8.f, 1.f};
    if (timeRemaining <= 0) {
      timeRemaining = 0;
      return Tick::TimeOut;
    }
    timeRemaining -= 1;
    if (timePressureCount == std::ssize(STAGE_SECONDS) || timeRemaining > STAGE_SECONDS[timePressureCount])
      return Tick::Plain;
    return static_cast<Tick>(++timePressureCount);
  }
  int ShownSeconds() const { return static_cast<int>(std::max(timeRemaining, 0.f)); }

  float timeRemaining = 0;
  int timePressureCount = 0;
};

}  // namespace wordblock
