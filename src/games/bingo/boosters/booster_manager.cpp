/*
 * Offers earned boosters on one button and carries out the one pressed. An earned booster draws a
 * tier, the checks choose a usable or unusable look, and a click repeats the checks before running
 * the tier's effect and taking one from the stock. The booster lesson bypasses the balance and the
 * limit, and its state is read before the click marks it done.
 */
#include "games/bingo/boosters/booster_manager.h"

#include <array>

#include "audio/sounds.h"
#include "engine/tween/tweens.h"
#include "foundation/analytics/analytics_manager.h"

namespace bingo {
namespace {

constexpr int FEWEST_FOR_CHOOSER = 4;

}  // namespace

void BoosterManager::OnStarted() {
  boosterButton->OnClick.Listen(this, &BoosterManager::ClickBooster);
  circle->OnBoosterActivated.Listen(this, &BoosterManager::ActivateRandomBooster);
  game->OnGameOver.Listen(this, &BoosterManager::DeactivateBoosterButton);
  // A bingo during double scoring gives the countdown its full length again.
  game->OnBingoButtonPressed.Listen(this, [this] {
    if (game->scoreManager->x2BoosterActive) RestartX2Countdown();
  });
  GameStartActivateBoosters();
}

void BoosterManager::GameStartActivateBoosters() {
  // The fee is read once the setup is over. By then the game may have ended or a daub may have
  // earned a booster, so both are checked before the empty look is set.
  SetUpBoosters().Then(this, [this] {
    boosterUsageFee = ReturnBoosterTierUseFee(platform::BoosterTier::Tier2Booster);
    isZintoAmountPanelShown = true;
    if (game->isGameOver) return;
    if (circle->usableBoosterCount > 0) return ActivateCheckBoosters();
    DeactivateBoosterButton();
    boosterButton->EnableBoosterFeePanel();
  });
}

void BoosterManager::ActivateRandomBooster() {
  currentBoosterTier = game->IsBoosterLessonDue() ? 1 : engine::PlayRandom().Int(1, 4);
  ActivateCheckBoosters();
}

void BoosterManager::ActivateCheckBoosters() {
  // In a tutorial stage the booster is offered whatever the balance or the limit.
  if (game->stage != TutorialStage::None) {
    ActivateBooster();
    if (game->IsBoosterLessonDue()) OnTutorialBoosterOffered.Raise();
    return;
  }
  if (IsBoosterUseAvailable(platform::BoosterTier::Tier2Booster) && localZintoAmount >= boosterUsageFee) {
    return ActivateBooster();
  }
  ShowUnusable();
}

void BoosterManager::ShowUnusable() {
  boosterButton->ArrangeButtonLook(ChargedData(), boosterUsageFee, false, IconData());
  boosterButton->EnableBoosterFeePanelDeactivated();
  OnBoosterActivated.Raise(false);
}

platform::BoosterData* BoosterManager::IconData() const {
  // Tier 1 maps to index 0 and tier 3 to index 2; the clamp keeps a tier outside that range from
  // making `at` throw.
  const std::array<platform::BoosterData*, 3> boosterDatas{tier1Data, tier2Data, tier3Data};
  return boosterDatas.at(std::clamp(*currentBoosterTier, 1, 3) - 1);
}

void BoosterManager::ActivateBooster() {
  boosterButton->ArrangeButtonLook(ChargedData(), boosterUsageFee, true, IconData());
  boosterButton->EnableBoosterFeePanel();
  audio::Sound("Bingo/booster_activated").Play();
  OnBoosterActivated.Raise(true);
}

void BoosterManager::DeactivateBoosterButton() { boosterButton->SetButtonDefault(boosterUsageFee); }

void BoosterManager::ClickBooster() {
  if (!boosterButton->isUsable || game->HasEnded()) return;
  // A press while a chooser or free daub is pending only warns, and takes nothing from the stock.
  if (IsActiveBooster()) {
    Play(busyWarning);
    return;
  }
  if (!game->IsBoosterLessonDue() && localZintoAmount < boosterUsageFee) return WarningZintoBalance();
  // Stocked boosters must not pass the game's limit either.
  if (game->stage == TutorialStage::None && !platform::PlatformBoosters::IsGameBoosterUseAvailable()) {
    return ShowUnusable();
  }

  if (currentBoosterTier == 2) {
    ActivateTier2Booster();
  } else if (currentBoosterTier == 1 && game->draw.GetRemainingNumberCount() >= FEWEST_FOR_CHOOSER) {
    ActivateTier1Booster();
  } else {
    ActivateTier3Booster();
  }
  // With two in stock the button stays as it is for the second; using the last one empties it.
  if (!circle->BoosterUsed()) DeactivateBoosterButton();
  OnBoosterClicked(ChargedData());
  audio::Sound("Bingo/booster_used").Play();
  game->tracker.BoosterUse(currentBoosterTier);
}

void BoosterManager::OnBoosterClicked(platform::BoosterData* boosterData) {
  if (!game->IsBoosterLessonDue()) {
    OnBoosterUsed(boosterData, false);
    return;
  }
  // Ends the lesson, so IsBoosterLessonDue must be read before this. The delayed call passes
  // `true` itself instead of asking again.
  game->SetSecondTutorialDone();
  OnTutorialBoosterUsed.Raise();
  engine::DelayedGameCall(this, 0.1f, [this, data = QPointer(boosterData)] {
    OnBoosterUsed(data, true);
    foundation::AnalyticsManager::SendGameTutorialStepEvent(4);
  });
}

engine::Routine BoosterManager::ActivateTier1Booster() {
  // The hold keeps CallBalls from going on to another ball's timer, and StopBall freezes the
  // current one, so choosing costs no reward time.
  game->StopGame(GameManager::Hold::Chooser);
  ballManager->StopBall();
  const int number = co_await chooser->Choose(game->draw.GetBallsForTier1Booster(game->card, engine::PlayRandom()));
  // Closing four numbers takes 4 × 0.1 s and a 0.1 s fade, so the tile starts to pulse at about
  // the moment the chooser is gone.
  engine::DelayedGameCall(this, 0.5f, [this, number] { tileManager->HighlightSelectedTile(number); });
  co_await chooser->Close();
  ballManager->ResumeBall();
  game->ResumeGame(GameManager::Hold::Chooser);
}

void BoosterManager::ActivateTier2Booster() {
  tileManager->ChooserBooster();
  Play(freeDaubBanner);
}

engine::Routine BoosterManager::ActivateTier3Booster() {
  Play(x2Banner);
  co_await Seconds(0.5f);
  // An earlier countdown must go before the flag is set, or its completion could switch doubling
  // off during the wait below.
  x2Countdown_.Kill();
  x2Ring = 1;
  game->scoreManager->x2BoosterActive = true;
  co_await Seconds(0.25f);
  RestartX2Countdown();
}

// Starts again from a full ring, so repeated boosters do not add up their durations.
void BoosterManager::RestartX2Countdown() {
  x2Countdown_.Kill();
  x2Ring = 1;
  x2Countdown_ = engine::tween::To(this, x2Ring, 0, game->data.tier3BoosterDuration)
                     .Ease(QEasingCurve::Linear)
                     .OnComplete(this, [this] { game->scoreManager->x2BoosterActive = false; });
}

}  // namespace bingo
