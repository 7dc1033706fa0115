#include "games/bingo/boosters/booster_manager.h"

#include "audio/sounds.h"
#include "engine/tween/tweens.h"
#include "foundation/analytics/analytics_manager.h"

namespace bingo {
namespace {

constexpr int DAUBS_PER_BOOSTER = 3;

}  // namespace

void BoosterManager::OnStarted() {
  boosterButton->OnClick.Listen(this, &BoosterManager::ClickBooster);
  game->OnCorrectTilePressed.Listen(this, &BoosterManager::ControlCircleAvailability);
  game->OnGameOver.Listen(this, [this] { isUsable = false; });
  game->OnBingoButtonPressed.Listen(this, [this] {
    if (game->scoreManager->x2BoosterActive) RestartX2Countdown();
  });
  GameStartActivateBoosters();
}

void BoosterManager::GameStartActivateBoosters() {
  SetUpBoosters().Then(this, [this] {
    boosterUsageFee = ReturnBoosterTierUseFee(chargedData->Tier());
    if (usableBoosterCount > 0 && !isUsable && !game->isGameOver) ActivateCheckBoosters();
  });
}

void BoosterManager::ControlCircleAvailability() {
  daubsTowardsNext = (daubsTowardsNext + 1) % DAUBS_PER_BOOSTER;
  if (daubsTowardsNext > 0) return;
  usableBoosterCount = usableBoosterCount + 1;
  currentBoosterTier = game->IsBoosterLessonDue() ? 1 : engine::PlayRandom().Int(1, 4);
  ActivateCheckBoosters();
}

void BoosterManager::ActivateCheckBoosters() {
  isUsable = game->stage != TutorialStage::None || IsBoosterUseAvailable(chargedData->Tier());
  if (isUsable) audio::Sound("Bingo/booster_activated").Play();
  if (game->IsBoosterLessonDue()) OnTutorialBoosterOffered.Raise();
}

void BoosterManager::ClickBooster() {
  if (!isUsable || game->HasEnded()) return;
  if (chooser->IsActive() || tileManager->chooserBoosterActive) {
    Play(busyWarning);
    return;
  }
  if (!game->IsBoosterLessonDue() && localZintoAmount < boosterUsageFee) {
    Play(balanceWarning);
    return;
  }
  if (game->stage == TutorialStage::None && !platform::PlatformBoosters::IsGameBoosterUseAvailable()) {
    isUsable = false;
    return;
  }

  if (currentBoosterTier == 2) {
    tileManager->chooserBoosterActive = true;
    Play(freeDaubBanner);
  } else if (currentBoosterTier == 1 && game->draw.GetRemainingNumberCount() > 3) {
    ActivateTier1Booster();
  } else {
    ActivateTier3Booster();
  }
  usableBoosterCount = usableBoosterCount - 1;
  isUsable = usableBoosterCount > 0;
  OnBoosterClicked(chargedData);
  audio::Sound("Bingo/booster_used").Play();
  game->tracker.BoosterUse(currentBoosterTier);
}

void BoosterManager::OnBoosterClicked(platform::BoosterData* boosterData) {
  const bool isForTutorial = game->IsBoosterLessonDue();
  OnBoosterUsed(boosterData, isForTutorial);
  if (!isForTutorial) return;
  game->SetSecondTutorialDone();
  OnTutorialBoosterUsed.Raise();
  foundation::AnalyticsManager::SendGameTutorialStepEvent(4);
}

engine::Routine BoosterManager::ActivateTier1Booster() {
  game->StopGame(GameManager::Hold::Chooser);
  ballManager->StopBall();
  const int number = co_await chooser->Choose(game->draw.GetBallsForTier1Booster(game->card, engine::PlayRandom()));
  engine::DelayedGameCall(this, 0.5f, [this, number] { tileManager->HighlightSelectedTile(number); });
  co_await chooser->Close();
  ballManager->ResumeBall();
  game->ResumeGame(GameManager::Hold::Chooser);
}

engine::Routine BoosterManager::ActivateTier3Booster() {
  Play(x2Banner);
  co_await Seconds(0.5f);
  x2Countdown_.Kill();
  x2Ring = 1;
  game->scoreManager->x2BoosterActive = true;
  co_await Seconds(0.25f);
  RestartX2Countdown();
}

void BoosterManager::RestartX2Countdown() {
  x2Countdown_.Kill();
  x2Ring = 1;
  x2Countdown_ = engine::tween::To(this, x2Ring, 0, game->data.tier3BoosterDuration)
                     .Ease(QEasingCurve::Linear)
                     .OnComplete(this, [this] { game->scoreManager->x2BoosterActive = false; });
}

}  // namespace bingo
