/*
 * Looks up how the revive offer presents a way of losing. An empty table gives a row of default
 * values, and of several rows for one type the first counts.
 */
#include "platform/revive/game_end_fail_table.h"

#include <algorithm>
#include <vector>

#include "engine/io/json.h"

namespace platform {

GameEndFailRewardedStruct FindFailRow(foundation::GameEndFailType gameEndFailType) {
  const auto rows = engine::LoadAsset<std::vector<GameEndFailRewardedStruct>>("Platform/data/revives.json");
  if (rows.empty()) return {};
  const auto found = std::ranges::find(rows, gameEndFailType, &GameEndFailRewardedStruct::gameEndFailType);
  return found == rows.end() ? rows.front() : *found;
}

}  // namespace platform
