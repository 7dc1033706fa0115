#include "games/ball/boosters/booster_manager.h"

#include "engine/tween/tweens.h"
#include "games/ball/game_manager.h"

namespace ball {
namespace {

constexpr auto GAME = foundation::GameName::bolvo;

}  // namespace

void BoosterManager::GameStartActivateBoosters() { SetUp(); }

// A tier that the backend does not name leaves its button non-usable, and the rest is set up all the same.
engine::Task<> BoosterManager::SetUp() {
  co_await SetUpBoosters();
  isSetUp_ = true;
  if (isOver_) co_return;
  ActivateCheckBoosters();
  LockCheckBoosters(GAME);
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
  if (tier == PaidBooster::Shield) RunShield();
  OnBoosterClickedAction.Raise(data);
  DeactivateCheckBoosters();
}

// The score stays doubled until the last running badge has ended.
engine::Task<> BoosterManager::RunDoubleScore() {
  const QPointer<BoosterManager> self = this;
  showsBadge = true;
  badgeUses = badgeUses + 1;
  badgeFill = 1;
  co_await engine::Seconds(badgeRiseTime);
  if (!self || !gameManager_ || !gameManager_->GetPitch()) co_return;
  Pitch* pitch = gameManager_->GetPitch();
  pitch->SetDoubleScore(true);
  ++runningBadges_;
  co_await engine::tween::To(this, badgeFill, 0, doubleScoreTime).Ease(QEasingCurve::Linear);
  if (!self) co_return;
  if (gameManager_ && gameManager_->GetPitch()) gameManager_->GetPitch()->SetDoubleScore(false);
  if (--runningBadges_ == 0) showsBadge = false;
}

engine::Task<> BoosterManager::RunShield() {
  const QPointer<BoosterManager> self = this;
  showsShield = true;
  shieldUses = shieldUses + 1;
  co_await engine::Seconds(1.6f);
  if (self) showsShield = false;
}

}  // namespace ball
