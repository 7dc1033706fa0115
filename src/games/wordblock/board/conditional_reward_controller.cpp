/*
 * Waits, then turns a random free cell into a money cell, over and over, for as long as a reward
 * can be earned. An explosion on such a cell comes back through the board's event and is claimed
 * here. When no reward is left, the component switches itself off.
 */
#include "games/wordblock/board/conditional_reward_controller.h"

#include "engine/core/random.h"
#include "engine/scene/items.h"
#include "foundation/remote_config/remote_config_manager.h"
#include "platform/money/conditional_reward_manager.h"

namespace wordblock {

using foundation::GameName;
using platform::ConditionalRewardManager;

void ConditionalRewardController::OnEnabled() {
  ListenWhileActive(board->OnConditionalRewardCellExplode, this, [this](Cell* cell) { Claim(cell); });
}

void ConditionalRewardController::EnableRewardRoutine() {
  // A restarted round calls this again; without the stop, two loops would spawn side by side.
  spawning_.Stop();
  spawning_ = SpawnRoutine();
}

engine::Routine ConditionalRewardController::SpawnRoutine() {
  if (!co_await ConditionalRewardManager::CheckConditionalRewardAvailability(GameName::seruna)) {
    SetActive(false);
    co_return;
  }
  while (true) {
    co_await Seconds(static_cast<float>(engine::PlayRandom().Int(minSpawnTimeInterval, maxSpawnTimeInterval)));
    // Read anew on each pass, so the settings in force at that moment decide. A refusal just leads
    // to another wait.
    const auto& settings = foundation::RemoteConfigManager::Records().serunaGameConditionalRewardSettingsConfig;
    if (settings.IsConditionAppear()) Spawn(settings.ReturnConditionDisappearTime());
  }
}

void ConditionalRewardController::Spawn(float seconds) {
  constexpr int DRAWS = 26;
  // Tries are limited, so a full board can't hang the loop; after 26 misses nothing appears this
  // time. If half the cells qualify, that happens about once in 67 million.
  for (int draw = 0; draw < DRAWS; ++draw) {
    const Spot spot{engine::PlayRandom().Int(0, Board::SIZE), engine::PlayRandom().Int(0, Board::SIZE)};
    if (board->rules.IsFilled(spot) || board->CellAt(spot).isConditionalRewardCell) continue;
    return board->CellAt(spot).SetConditionalRewardCell(seconds);
  }
}

engine::Routine ConditionalRewardController::Claim(Cell* cell) {
  co_await ConditionalRewardManager::EarnConditionalReward(GameName::seruna, 0,
                                                           {.particleSpawnPosition = engine::CanvasCentre(cell)});
  if (!co_await ConditionalRewardManager::CheckConditionalRewardAvailability(GameName::seruna)) SetActive(false);
}

}  // namespace wordblock
