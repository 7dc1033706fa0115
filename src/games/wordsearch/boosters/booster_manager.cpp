#include "games/wordsearch/boosters/booster_manager.h"

#include "engine/tween/tweens.h"

namespace wordsearch {

namespace {

constexpr qreal HIDDEN_Y = 350;

}  // namespace

void BoosterManager::GameStartActivateBoosters() {
  for (platform::BaseBoosterButton* button : BoosterButtons()) button->setY(HIDDEN_Y);
  setUp_ = SetUpBoosters();
  setUp_.Then(this, [this] {
    if (isClickAvailable_) ActivateCheckBoosters();
  });
}

void BoosterManager::SlideIn() {
  for (int place = 0; platform::BaseBoosterButton * button : BoosterButtons()) {
    engine::tween::MoveY(button, 0, 0.4f).Ease(QEasingCurve::OutBack).Delay(0.13f * static_cast<float>(place++));
  }
}

void BoosterManager::ActivateCheckBoosters() {
  if (!std::exchange(isStartAnimationPlayed_, true)) SlideIn();
  tutorialTier_ = 0;
  isClickAvailable_ = TaughtTier(onBoardingState) == 0;
  for (platform::BaseBoosterButton* button : BoosterButtons()) {
    const int tier = button->boosterData->tier;
    if (tier > HighestOfferedTier(onBoardingState)) {
      button->SetButtonAsLocked();
    } else if (IsBoosterUseAvailable(button->Tier()) && !usedTiers_.contains(tier)) {
      button->SetButtonAsUsable();
    } else {
      button->RemoveLock();
      button->SetButtonAsNonUsable();
    }
  }
}

void BoosterManager::DeactivateBoosters() {
  isClickAvailable_ = false;
  using enum OnBoardingState;
  const OnBoardingState state = onBoardingState;
  // In the middle of the lessons the buttons stay as they were offered.
  if (state != Finished && state != FirstBoosterFinished && state >= FirstBooster) return;
  for (platform::BaseBoosterButton* button : BoosterButtons()) {
    const bool isLocked = state < FirstBooster || (state == FirstBoosterFinished && button->boosterData->tier > 1);
    isLocked ? button->SetButtonAsLocked() : button->SetButtonAsNonUsable();
  }
}

void BoosterManager::OnBoosterClicked(platform::BoosterData* boosterData) {
  if (isClickAvailable_ && (tutorialTier_ == 0 || tutorialTier_ == boosterData->tier)) OnPressed.Raise(boosterData);
}

bool BoosterManager::Use(const platform::BoosterData* boosterData) {
  if (!OnBoosterUsed(boosterData, tutorialTier_ != 0)) return false;
  isClickAvailable_ = false;
  usedTiers_.insert(boosterData->tier);
  return true;
}

void BoosterManager::ActivateBoosterOnBoarding(int tier) {
  tutorialTier_ = tier;
  isClickAvailable_ = true;
  unlocking_ = Unlock(WorkingButton(tier));
}

engine::Routine BoosterManager::Unlock(platform::BaseBoosterButton* button) {
  co_await Seconds(0.5f);
  button->PlayUnlock();
  co_await Seconds(0.85f);
  button->SetButtonAsUsable();
}

void BoosterManager::OnSessionEnded() {
  unlocking_.Stop();
  usedTiers_.clear();
  DeactivateBoosters();
}

platform::BaseBoosterButton* BoosterManager::WorkingButton(int tier) const {
  platform::BaseBoosterButton* button = ReturnTierBoosterButton(static_cast<platform::BoosterTier>(tier));
  return button && button->IsInitialized() ? button : nullptr;
}

}  // namespace wordsearch
