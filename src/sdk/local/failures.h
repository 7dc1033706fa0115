#pragma once

#include <limits>

#include "sdk/outcome.h"

namespace sdk::local {

inline constexpr char SIMULATED_FAILURE[] = "Simulated failure";

// How many of the next calls fail: `core.initializeFailures = 2`, or `= Failures::ALWAYS`.
class Failures {
 public:
  static constexpr int ALWAYS = std::numeric_limits<int>::max();

  Failures(int count = 0) : left_(count) {}

  // Whether this call is one of them.
  bool Strikes() {
    if (left_ <= 0) return false;
    if (left_ != ALWAYS) --left_;
    return true;
  }

  Outcome NextOutcome() { return Strikes() ? Outcome::Failure(SIMULATED_FAILURE) : Outcome::Success(); }

 private:
  int left_;
};

}  // namespace sdk::local
