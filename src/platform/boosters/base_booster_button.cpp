/*
 * Keeps the state of one booster button and passes its taps on to the manager's callback. The
 * usable, locked and unlocking flags are changed together by the setters, so that a lock never
 * lingers on a usable button. Initialize supplies the manager, the fee and the callback.
 */
#include "platform/boosters/base_booster_button.h"

#include "audio/sounds.h"
#include "engine/text/number_text.h"
#include "platform/boosters/base_booster_manager.h"

namespace platform {
namespace {

constexpr float UNLOCK_START = 0.1f;
constexpr float UNLOCK_END = 1.05f;

}  // namespace

void BaseBoosterButton::OnCreated() {
  Button::OnCreated();
  OnClick.Listen(this, &BaseBoosterButton::OnBoosterClicked);
}

void BaseBoosterButton::SetBoosterData(BoosterData* data) {
  boosterData = data;
  Q_EMIT boosterDataChanged();
}

void BaseBoosterButton::Initialize(BaseBoosterManager* boosterManager, const backend::BoosterTypeData& typeData,
                                   engine::Callback<BoosterData*> onBoosterClicked) {
  boosterManager_ = boosterManager;
  onBoosterClicked_ = std::move(onBoosterClicked);
  fee = engine::NumberText(typeData.UsageFee);
}

void BaseBoosterButton::OnBoosterClicked() {
  // A locked button is stopped here too, since locking also makes it non-usable.
  if (!isUsable || !boosterData) return;
  if (!boosterData->boosterClickSound.isEmpty()) audio::Sound(boosterData->boosterClickSound).Play();
  onBoosterClicked_(boosterData);
}

void BaseBoosterButton::SetButtonAsUsable() {
  RemoveLock();
  isUsable = true;
}

void BaseBoosterButton::SetButtonAsNonUsable() { isUsable = false; }

void BaseBoosterButton::SetButtonAsLocked() {
  // Locking again during the opening must not leave the lock shown as springing open.
  isUnlocking = false;
  isLocked = true;
  SetButtonAsNonUsable();
}

// Both delays count from this call, so the opening has 0.95 s before the button becomes usable.
void BaseBoosterButton::SetButtonFromLockedToUsableForTutorial() {
  engine::DelayedCall(this, UNLOCK_START, &BaseBoosterButton::PlayUnlock);
  engine::DelayedCall(this, UNLOCK_END, [this] {
    RemoveLock();
    // A button that was never initialized loses its lock but stays non-usable.
    if (!boosterManager_) return;
    boosterManager_->isTutorialBooster = true;
    SetButtonAsUsable();
  });
}

void BaseBoosterButton::PlayUnlock() {
  isUnlocking = true;
  if (boosterManager_) boosterManager_->PlayBoosterLockSound(Tier());
}

void BaseBoosterButton::RemoveLock() {
  isLocked = false;
  isUnlocking = false;
}

}  // namespace platform
