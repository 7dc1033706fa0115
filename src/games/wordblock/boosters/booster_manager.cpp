/*
 * Handles a click on a booster from the fee to the cool-down. A click that goes through is
 * announced to the round, and its button stays unusable until a delayed call checks it again.
 */
#include "games/wordblock/boosters/booster_manager.h"

#include "engine/tween/tweens.h"
#include "platform/boosters/base_booster_button.h"

namespace wordblock {

void BoosterManager::GameStartActivateBoosters() {
  SetUpBoosters().Then(this, [this] {
    ActivateCheckBoosters();
    LockCheckBoosters(foundation::GameName::seruna);
    for (platform::BaseBoosterButton* button : BoosterButtons()) {
      // The delay grows by 0.1 seconds a tier, so the buttons pop one after another.
      engine::tween::PunchScale(button, 0.15, 0.35f, 4).Delay(0.1f * static_cast<float>(button->Tier()));
    }
  });
}

void BoosterManager::OnBoosterClicked(platform::BoosterData* boosterData) {
  // The order of the tests matters: a click while use is barred leaves isTutorialBooster set for
  // the next one.
  if (!isUseAvailable || !OnBoosterUsed(boosterData, std::exchange(isTutorialBooster, false))) return;
  const foundation::BoosterTier tier = boosterData->Tier();
  OnBoosterClickedAction.Raise(tier);
  ReturnTierBoosterButton(tier)->SetButtonAsNonUsable();
  engine::DelayedGameCall(this, coolDown, [this, tier] { ActivateSpecificBooster(tier); });
  DeactivateCheckBoosters();
}

void BoosterManager::ActivateSpecificBooster(foundation::BoosterTier tier) {
  platform::BaseBoosterButton* button = ReturnTierBoosterButton(tier);
  // Checked when the cool-down ends, since the lock or the means to pay may have changed during
  // it.
  if (button && !button->isLocked && IsBoosterUseAvailable(tier)) button->SetButtonAsUsable();
}

}  // namespace wordblock
