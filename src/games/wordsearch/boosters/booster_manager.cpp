/*
 * Runs the bar of booster buttons for a board: it offers, locks and unlocks them and counts their
 * use. A press goes from OnBoosterClicked to the OnPressed event, and the listener spends the
 * booster through Use, which closes the bar until ActivateCheckBoosters opens it again.
 * tutorialTier_ and isClickAvailable_ decide together which press gets through. OnSessionEnded
 * clears the counts, so the next board starts with no tier used.
 */
#include "games/wordsearch/boosters/booster_manager.h"

#include "engine/core/log.h"
#include "engine/text/number_text.h"
#include "engine/tween/tweens.h"

namespace wordsearch {

namespace {

constexpr qreal HIDDEN_Y = 350;
// As the bar's template grows a button's picture.
constexpr float ICON_GROW_SECONDS = 0.4f;

}  // namespace

void BoosterManager::GameStartActivateBoosters() {
  for (platform::BaseBoosterButton* button : BoosterButtons()) button->setY(HIDDEN_Y);
  setUp_ = SetUpBoosters();
  // Fees can arrive after the board has made its offer, so the buttons are judged again. With
  // clicks closed, the next ActivateCheckBoosters call does that instead.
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
  // Nothing is offered before the first booster's lesson, and during a lesson only its own press counts.
  isClickAvailable_ = HighestOfferedTier(onBoardingState) > 0 && TaughtTier(onBoardingState) == 0;
  for (platform::BaseBoosterButton* button : BoosterButtons()) {
    const int tier = button->boosterData->tier;
    // With 2 as the highest offered tier, tier 3 is locked, while tiers 1 and 2 lose their lock
    // but stay unusable once spent on this board or refused by IsBoosterUseAvailable.
    if (tier > HighestOfferedTier(onBoardingState)) {
      button->SetButtonAsLocked();
    } else if (IsBoosterUseAvailable(button->Tier()) && ReturnSessionBoosterTierCount(tier) == 0) {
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
    // Relies on the order of the enumerators: before FirstBooster all tiers are locked, after the
    // first lesson tiers 2 and 3 still are, and once Finished none is.
    const bool isLocked = state < FirstBooster || (state == FirstBoosterFinished && button->boosterData->tier > 1);
    isLocked ? button->SetButtonAsLocked() : button->SetButtonAsNonUsable();
  }
}

void BoosterManager::OnBoosterClicked(platform::BoosterData* boosterData) {
  if (isClickAvailable_ && (tutorialTier_ == 0 || tutorialTier_ == boosterData->tier)) OnPressed.Raise(boosterData);
}

QString BoosterManager::ZintoAmountText() const {
  return engine::NumberText(localZintoAmount, engine::Culture::Invariant);
}

bool BoosterManager::Use(const platform::BoosterData* boosterData) {
  // The counts are indexed from tier 1, so 1 to 3 pass and tier 3 lands in slot 2. A refusal here
  // or by the platform leaves count and clicks as they were.
  if (boosterData->tier < 1 || boosterData->tier > std::ssize(sessionTierUseCounts_)) {
    engine::log::Error("Argument out of range: booster tier");
    return false;
  }
  if (!OnBoosterUsed(boosterData, tutorialTier_ != 0)) return false;
  isClickAvailable_ = false;
  ++sessionTierUseCounts_[boosterData->tier - 1];
  return true;
}

int BoosterManager::ReturnSessionBoosterTierCount(int tier) const {
  return tier >= 1 && tier <= std::ssize(sessionTierUseCounts_) ? sessionTierUseCounts_[tier - 1] : 0;
}

void BoosterManager::ActivateBoosterOnBoarding(int tier) {
  tutorialTier_ = tier;
  isClickAvailable_ = true;
  unlocking_ = Unlock(WorkingButton(tier));
}

// The button becomes usable after 0.5 + 0.45 + 0.4 = 1.35 s.
engine::Routine BoosterManager::Unlock(platform::BaseBoosterButton* button) {
  co_await Seconds(0.5f);
  button->PlayUnlock();
  co_await Seconds(0.45f);
  // The picture grows back, over ICON_GROW_SECONDS, while the slab stays lit; only then does a tap count.
  button->isLocked = false;
  co_await Seconds(ICON_GROW_SECONDS);
  button->SetButtonAsUsable();
}

void BoosterManager::OnSessionEnded() {
  // Stopped first, or a half-played unlock could still make its button usable on a board that is
  // over.
  unlocking_.Stop();
  sessionTierUseCounts_ = {};
  DeactivateBoosters();
}

platform::BaseBoosterButton* BoosterManager::WorkingButton(int tier) const {
  platform::BaseBoosterButton* button = ReturnTierBoosterButton(static_cast<platform::BoosterTier>(tier));
  return button && button->IsInitialized() ? button : nullptr;
}

}  // namespace wordsearch
