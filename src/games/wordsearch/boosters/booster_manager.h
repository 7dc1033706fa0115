#pragma once

#include <array>

#include "games/wordsearch/rules/onboarding.h"
#include "platform/boosters/base_booster_button.h"
#include "platform/boosters/base_booster_manager.h"

namespace wordsearch {

// Each tier can be used once on a board. The board decides whether a press counts, and calls Use.
class BoosterManager : public platform::BaseBoosterManager {
  Q_OBJECT
  QML_NAMED_ELEMENT(WordSearchBoosters)

 public:
  void GameStartActivateBoosters() override;
  void ActivateCheckBoosters() override;
  void DeactivateBoosters() override;
  void OnBoosterClicked(platform::BoosterData* boosterData) override;
  // This game's bar writes the balance in the invariant culture.
  QString ZintoAmountText() const override;

  // False when the platform refuses it.
  bool Use(const platform::BoosterData* boosterData);
  // Unlocks this tier for one free use, and accepts no other.
  void ActivateBoosterOnBoarding(int tier);
  void OnSessionEnded();

  bool AreFeesPending() const { return setUp_.IsRunning(); }
  // Uses of that tier on this board.
  int ReturnSessionBoosterTierCount(int tier) const;
  // Null for a tier whose fee the backend did not name.
  platform::BaseBoosterButton* WorkingButton(int tier) const;

  OnBoardingState onBoardingState = OnBoardingState::None;
  engine::Event<platform::BoosterData*> OnPressed;

 private:
  void SlideIn();
  engine::Routine Unlock(platform::BaseBoosterButton* button);

  engine::Task<> setUp_;
  engine::Routine unlocking_;
  std::array<int, 3> sessionTierUseCounts_{};
  int tutorialTier_ = 0;
  bool isClickAvailable_ = false;
  bool isStartAnimationPlayed_ = false;
};

}  // namespace wordsearch
