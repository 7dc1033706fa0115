#pragma once

#include "backend/api/models/rewards.h"
#include "engine/core/callback.h"
#include "engine/time/routine.h"

namespace rewards {

// A spin whose prize the backend picks and credits. Input is off until the caller has been answered.
class PrizeWheel {
 public:
  // Answers once: (true, amount) when the prize has been shown, or (false, 0) after a refusal.
  static engine::Task<> SpinPrizeWheel(backend::PrizeWheelPlacementId placementId,
                                       engine::Callback<bool, float> onAnimationEnd);
};

}  // namespace rewards
