#pragma once

#include "backend/api/models/experience.h"
#include "backend/providers/cache.h"

namespace backend {

class LevelThresholdsProvider {
 public:
  // From the lowest level up. Fetched once in a run.
  static engine::Task<Rows<LevelThreshold>> GetLevelThresholds();
};

}  // namespace backend
