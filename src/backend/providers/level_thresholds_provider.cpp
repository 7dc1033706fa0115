/*
 * Fetches the level thresholds, sorts them by level and keeps them for the run; overlapping first
 * reads share one request.
 */
#include "backend/providers/level_thresholds_provider.h"

#include "backend/api/zinto_client_api.h"

namespace backend {
namespace {

engine::Task<> FetchThresholds(RowCache<LevelThreshold>& cache) {
  const auto result = co_await ZintoClientApi::GetLevelThresholds();
  if (!result) co_return;
  // An answer without a list is cached as an empty one and not asked for again, while a failure
  // caches nothing.
  cache.value = result->LevelThresholds.value_or(std::vector<LevelThreshold>());
  std::ranges::sort(*cache.value, {}, &LevelThreshold::Level);
}

struct Levels {
  RowCache<LevelThreshold> thresholds{&FetchThresholds, Overlap::Wait};
};

}  // namespace

engine::Task<Rows<LevelThreshold>> LevelThresholdsProvider::GetLevelThresholds() {
  return engine::PerRun<Levels>().thresholds.Read();
}

}  // namespace backend
