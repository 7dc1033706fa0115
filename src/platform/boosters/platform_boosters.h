#pragma once

#include <vector>

#include "backend/api/models/games.h"
#include "engine/time/routine.h"
#include "foundation/enums.h"

namespace platform {

using BoosterTable = std::vector<backend::BoosterTypeData>;

// What the boosters of all games have in common: the fees, and the count of uses in the session.
class PlatformBoosters {
 public:
  // In order of tier, and fetched once in a run. Empty after a failure, and then the next call tries again.
  static engine::Task<BoosterTable> OnGameOpenedGetBoosterDataArray();

  // The counts lie in the session's record, so each opening of a game clears them.
  static void OnGameBoosterUsed(foundation::BoosterTier boosterTier, bool isForTutorial, float usageFee);
  static int ReturnGameUsedTotalBoosterCount();
  // Whether the session's mode allows one more. A tutorial's uses count too.
  static bool IsGameBoosterUseAvailable();
};

}  // namespace platform
