#include "games/ball/boosters/booster_manager.h"

#include "engine/scene/items.h"
#include "engine/tween/tweens.h"
#include "games/ball/game_manager.h"
#include "games/ball/scene/pool_manager.h"

namespace ball {
namespace {

constexpr auto GAME = foundation::GameName::bolvo;

}  // namespace

void BoosterManager::GameStartActivateBoosters() { SetUp(); }

// A tier that the backend does not name leaves its button non-usable, and the rest is set up all the same.
engine::Task<> BoosterManager::SetUp() {
  co_await SetUpBoosters();
  isSetUp_ = true;
  ScaleInButtons();
  if (isOver_) co_return;
  ActivateCheckBoosters();
  LockCheckBoosters(GAME);
}

void BoosterManager::ScaleInButtons() {
  constexpr float STAGGER = 0.1f;
  for (platform::BaseBoosterButton* button : BoosterButtons()) {
    button->setScale(0);
    engine::tween::Scale(button, 1, activateBoosterTime)
        .Delay(STAGGER * static_cast<float>(static_cast<int>(button->Tier())))
        .Ease(QEasingCurve::OutBack);
  }
}

void BoosterManager::ActivateCheckBoosters() {
  if (isOver_) return DeactivateBoosters();
  BaseBoosterManager::ActivateCheckBoosters();
}

void BoosterManager::GameEndDeactivateBoosters() {
  isOver_ = true;
  DeactivateBoosters();
}

void BoosterManager::OnBoosterClicked(platform::BoosterData* data) {
  if (!data) return;
  // The pressed button is spent until the next shot.
  if (platform::BaseBoosterButton* button = ReturnTierBoosterButton(data->Tier())) button->SetButtonAsNonUsable();
  if (isOver_) return;
  const bool isFree = std::exchange(isTutorialBooster, false);
  if (!OnBoosterUsed(data, isFree)) return;  // refused: no effect
  const auto tier = static_cast<PaidBooster>(data->tier);
  if (gameManager_) gameManager_->OnBoosterClicked(tier);
  if (tier == PaidBooster::DoubleScore) RunDoubleScore();
  OnBoosterClickedAction.Raise(data);
  DeactivateCheckBoosters();
}

// The pitch counts the badges that run: the score stays doubled until the last of them has ended.
void BoosterManager::RunDoubleScore() {
  if (!gameManager_ || !gameManager_->scene || !gameManager_->scene->pools) return;
  PoolManager& pools = *gameManager_->scene->pools;
  DoubleRewardController* badge = pools.DoubleRewardControllerPool().Pull(this);
  if (!badge) return;
  badge->pools = &pools;
  badge->defaultPosition = QPointF(width() / 2, height() / 2);
  badge->movePosition = engine::Centre(badgeCorner);
  const QPointer<GameManager> game = gameManager_;
  const auto setDoubleScore = [game](bool isOn) {
    if (game && game->GetPitch()) game->GetPitch()->SetDoubleScore(isOn);
  };
  badge->Spawn({this, [setDoubleScore] { setDoubleScore(true); }}, {this, [setDoubleScore] { setDoubleScore(false); }});
}

}  // namespace ball
