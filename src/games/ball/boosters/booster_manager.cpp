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
  if (tier == PaidBooster::Shield) RunShield();
  OnBoosterClickedAction.Raise(data);
  DeactivateCheckBoosters();
}

// Each badge's end switches the doubling off, even while a later badge still runs; the badge shows until the last.
engine::Task<> BoosterManager::RunDoubleScore() {
  constexpr float SHRINK_TIME = 0.2f;
  const QPointer<BoosterManager> self = this;
  showsBadge = true;
  isBadgeTiming = false;
  badgeUses = badgeUses + 1;
  badgeFill = 1;
  ++runningBadges_;
  co_await engine::Seconds(badgeRiseUpTime);
  if (!self || !gameManager_ || !gameManager_->GetPitch()) co_return;
  gameManager_->GetPitch()->SetDoubleScore(true);
  isBadgeTiming = true;
  co_await engine::tween::To(this, badgeFill, 0, doubleScoreTime).Ease(QEasingCurve::Linear);
  if (!self) co_return;
  if (gameManager_ && gameManager_->GetPitch()) gameManager_->GetPitch()->SetDoubleScore(false);
  if (--runningBadges_ > 0) co_return;
  isBadgeTiming = false;
  badgeEnds = badgeEnds + 1;
  co_await engine::Seconds(SHRINK_TIME);
  if (self && runningBadges_ == 0) {
    showsBadge = false;
    badgeFill = 1;
  }
}

engine::Task<> BoosterManager::RunShield() {
  const QPointer<BoosterManager> self = this;
  showsShield = true;
  shieldUses = shieldUses + 1;
  co_await engine::Seconds(1.6f);
  if (self) showsShield = false;
}

}  // namespace ball
