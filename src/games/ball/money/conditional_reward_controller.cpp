/*
 * Runs a loop that waits a random time, puts a money pickup at a random listed position, and pays
 * through the platform when the pitch reports it collected. Initialize must come before
 * EnableRewardRoutine, because the loop reads the pitch through the stored game pointer. The
 * reward's availability is checked before the loop starts and again after a refused payment; a
 * negative answer shuts the controller down.
 */
#include "games/ball/money/conditional_reward_controller.h"

#include "backend/sign_in/backend_manager.h"
#include "foundation/remote_config/remote_config_manager.h"
#include "games/ball/game_manager.h"
#include "platform/money/conditional_reward_manager.h"

namespace ball {
namespace {

using platform::ConditionalRewardManager;

constexpr auto GAME = foundation::GameName::bolvo;

const foundation::BolvoGameConditionalRewardSettingsConfig& Settings() {
  return foundation::RemoteConfigManager::Records().bolvoGameConditionalRewardSettingsConfig;
}

}  // namespace

void ConditionalRewardController::Initialize(GameManager* gameManager) {
  gameManager_ = gameManager;
  gameManager->GetPitch()->OnMoneyCollected.Listen(this, [this](MoneyPickup* pickup) { Collect(pickup->Position()); });
}

// The old routine is stopped first so that two spawn loops never run side by side. After SwitchOff
// this does nothing.
void ConditionalRewardController::EnableRewardRoutine() {
  if (isStopped_) return;
  routine_.Stop();
  routine_ = Start();
}

engine::Routine ConditionalRewardController::Start() {
  if (!co_await ConditionalRewardManager::CheckConditionalRewardAvailability(GAME)) {
    SwitchOff();
    co_return;
  }
  random_ = engine::Random();
  isActive = true;
  co_await SpawnRoutine();
}

engine::Routine ConditionalRewardController::SpawnRoutine() {
  const MoneyData& data = gameManager_->GetPitch()->Data().money;
  while (true) {
    co_await Seconds(static_cast<float>(random_.Int(data.minSpawnTimeInterval, data.maxSpawnTimeInterval)));
    // Read afresh after each wait, so a changed setting takes effect without restarting the loop.
    if (!Settings().IsConditionAppear() || data.positions.empty()) continue;
    // Relies on an exclusive upper bound: three positions give Int(0, 3), and index 3 would be
    // past the end.
    const CollectibleSpawnPosition& place = data.positions[random_.Int(0, static_cast<int>(data.positions.size()))];
    if (MoneyPickup* pickup = Spawn(ToVector(place.position), 0)) pickup->ActivateIceObject(place.isGuarded);
  }
}

MoneyPickup* ConditionalRewardController::Spawn(QVector2D position, float lifetime) {
  if (!gameManager_ || !gameManager_->GetPitch()) return nullptr;
  MoneyPickup& pickup = gameManager_->GetPitch()->Pickups().Pull();
  pickup.Spawn(position, lifetime > 0 ? lifetime : Settings().ReturnConditionDisappearTime());
  return &pickup;
}

engine::Routine ConditionalRewardController::Collect(QVector2D position) {
  const QPointer<GameManager> game = gameManager_;
  if (!game) co_return;
  const auto isRefused = std::make_shared<bool>(false);
  co_await ConditionalRewardManager::EarnConditionalReward(
      GAME, 0,
      {.particleSpawnPosition = game->scene->CanvasPoint(position),
       .currentBalance = backend::BackendManager::UserSoftDollarBalance()},
      1, {this, [isRefused](bool) { *isRefused = true; }});
  // A refusal alone does not end the spawning; the reward must also have become unavailable.
  if (*isRefused && !co_await ConditionalRewardManager::CheckConditionalRewardAvailability(GAME)) SwitchOff();
}

void ConditionalRewardController::SwitchOff() {
  isStopped_ = true;
  isActive = false;
  routine_.Stop();
}

// Leaves isStopped_ alone, unlike SwitchOff, so EnableRewardRoutine can start the loop again.
void ConditionalRewardController::OnDisabled() { isActive = false; }

}  // namespace ball
