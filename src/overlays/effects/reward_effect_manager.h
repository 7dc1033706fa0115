#pragma once

#include "overlays/effects/reward_effect_request.h"

namespace overlays {

// Plays the short animations that celebrate a reward. They take no input, and several may run side by side.
class RewardEffectManager {
 public:
  // The request's onEffectEnd runs exactly once, also when there is nothing to play.
  static void Play(RewardEffectRequest request);
};

}  // namespace overlays
