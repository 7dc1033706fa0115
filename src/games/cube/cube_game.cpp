/*
 * Runs a round of the cube game. Each frame passes the input and the elapsed time to the table,
 * counts the clock down and copies the results to the shown properties, while the table's events
 * set off effects, money, boosters and the end of the round. The table holds its reasons to stop
 * (start panel, pause, end) separately, and play goes on when none is left. A round ends through
 * GameOver or through the exit from the settings; both take isHandedOver_, so only the first of
 * them hands the round over.
 */
#include "games/cube/cube_game.h"

#include "audio/sounds.h"
#include "backend/sign_in/backend_manager.h"
#include "engine/core/log.h"
#include "engine/scene/items.h"
#include "engine/text/date_text.h"
#include "engine/text/number_text.h"
#include "engine/time/clock.h"
#include "foundation/haptics/haptic_manager.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "platform/games/game.h"
#include "platform/money/conditional_reward_manager.h"
#include "platform/session/platform_game_session_handler.h"

namespace cube {
namespace {

using foundation::GameEndFailType;
using foundation::GameEndStatus;
using foundation::HapticManager;
using foundation::HapticType;
using platform::ConditionalRewardManager;
using Sessions = platform::PlatformGameSessionHandler;

constexpr auto GAME = foundation::GameName::k2048;
constexpr float MONEY_PER_NUMBER = 0.1f;

}  // namespace

void ParentGameManager::OnStarted() {
  const bool isFirstGame = !foundation::PlayerPrefsManager::IsGameTutorialAndOneBoosterTutorialDone(GAME);
  totalGameTime_ = Sessions::ReturnGame(GAME)->ReturnGameDuration();
  // A negative duration means a round without a clock: clock_ stays empty and the shown time too.
  if (totalGameTime_ >= 0) clock_.emplace(totalGameTime_);

  // The table has to exist before the listeners below and before StartGame, which lifts its stop
  // for the start panel.
  table_.emplace(engine::PlayRandom(), isFirstGame);
  table_->OnEffect.Listen(this, &ParentGameManager::OnEffect);
  table_->OnMaximumNumberReach.Listen(this, [this](int number) { maximumReachedNumber = number; });
  table_->OnEndLineCrossed.Listen(this, [this] {
    engine::log::Info("GameFinishedWithTrigger True");
    OfferRevive(GameEndStatus::fail);
  });
  table_->OnBoosterActuallyUsed.Listen(boosterManager.data(), &CubeBoosterManager::OnBoosterActuallyUsed);
  table_->OnActivateCube.Listen(this, [this] { ++cubesHandedOut_; });
  // The first throw brings in the booster bar; later throws only refresh its buttons.
  table_->OnThrow.Listen(this, [this] {
    table_->diceCount == 1 ? boosterManager->GameStartActivateBoosters() : boosterManager->ActivateCheckBoosters();
  });
  boosterManager->OnBoosterClick.Listen(this, [this](Booster booster) {
    engine::log::Info("BoosterClicked");
    engine::log::Info(
        engine::Format("Booster data used, game type: {0}, dif: Tier{1}Booster", "k2048", static_cast<int>(booster)));
    // The press only tells the table what was chosen. The charge follows when the table raises
    // OnBoosterActuallyUsed.
    table_->ChooseBooster(booster);
  });
  settingsButton->OnClick.Listen(this, &ParentGameManager::OnSettingsPressed);
  settingsCanvas->OnResumeButtonClicked.Listen(this, &ParentGameManager::CloseTuning);
  settingsCanvas->OnSaveButtonClicked.Listen(this, [this](float lerp, float throwPower) {
    input_.lerp = lerp;
    throwPower_ = throwPower;
    CloseTuning();
  });

  engine::input::SetMultiTouch(false);
  // Past the app's input switch, which a booster press closes for a moment to guard the buttons: a throw made right
  // after it counts. A press on a control is still the control's.
  engine::input::OnUngatedTouch.Listen(this, [this](engine::input::Touch touch) { input_.OnTouch(touch, *table_); });
  StartGame(isFirstGame);
}

engine::Routine ParentGameManager::StartGame(bool isFirstGame) {
  // Asked before the start panel shows, so the answer can arrive while the player is still there.
  // Play does not wait for it.
  const auto isMoneyEarnAvailable = ConditionalRewardManager::CheckConditionalRewardAvailability(GAME);
  co_await startGameCanvas->Show();
  isMoneyEarnAvailable.Then(this, [this](bool isAvailable) {
    showsStreak = isAvailable;
    if (!isAvailable) isDollarCubeActivated = false;
  });
  co_await Seconds(0.1f);
  table_->SetStopped(Stop::StartPanel, false);
  // Neither lesson is awaited, so they run beside the game.
  if (isFirstGame) Onboard();
  TeachBoosters();
}

void ParentGameManager::OnFrame() {
  const float seconds = engine::clock::DeltaTime();
  const bool wasSweeping = scene->isSweeping;
  // Input goes before the table, so a throw counts in the same frame. The clock follows the table,
  // as it starts with the first throw.
  input_.Update(*table_, seconds);
  table_->Advance(seconds);
  CountdownTime(seconds);
  if (table_->IsGamePlaying()) streakController_.Advance(seconds);

  score = table_->score;
  streak = streakController_.Value();
  scene->bombTilt = input_.BombTilt();
  scene->Show(*table_);
  // Show may end the sweep, so the state from before the frame is compared with the one after it,
  // and the buttons are refreshed once at that moment.
  if (wasSweeping && !scene->isSweeping) boosterManager->ActivateCheckBoosters();
}

void ParentGameManager::CountdownTime(float seconds) {
  if (!clock_) return;
  // Written before the checks below, so the full time already shows while the clock waits for the
  // first throw.
  time = engine::MinutesText(clock_->WholeSeconds());
  // The pause panel does not stop the clock.
  const bool counts = table_->IsGamePlaying() || table_->IsStoppedBy(Stop::Pause);
  isClockRunning = table_->diceCount > 0;
  // The end needs its own check: with the pause on as well, counts would be true, and the clock
  // could run out a second time during the revive offer.
  if (!counts || !isClockRunning || table_->IsStoppedBy(Stop::End)) return;

  if (clock_->Advance(seconds)) {
    engine::log::Info("TimeEnded");
    OfferRevive(GameEndStatus::timeover);
  }
  if (!isTimeShort && clock_->Remaining() <= timeAlertStartTime) TimerAlert();
}

// Once a round: after a revive the clock goes on blinking.
void ParentGameManager::TimerAlert() {
  isTimeShort = true;
  audio::Sound("Cube/countdown").Play();
}

void ParentGameManager::OnEffect(Effect effect, QVector3D point, int number) {
  scene->PlayEffect(effect, point, number, table_->streak);
  if (effect == Effect::Dollar) {
    engine::log::Info("<b><color=cyan>Player Gained MONEY!</color></b>");
    // The reward grows with the number: 5 gives 5 * 0.1 = 0.5. The point on the table is projected
    // to the canvas, so that the particles start where the effect is.
    ConditionalRewardManager::EarnConditionalReward(
        GAME, 0,
        {.particleSpawnPosition = engine::ToCanvas(scene, scene->Project(point)),
         .currentBalance = backend::BackendManager::UserSoftDollarBalance()},
        static_cast<float>(number) * MONEY_PER_NUMBER);
  }
  const bool isMerge = effect == Effect::Merge || effect == Effect::MergyMerge;
  // The order matters: the call at the end changes the streak, so it is reached only for a merge
  // and only while the streak is shown.
  if (isMerge && showsStreak && streakController_.IncreaseStreakSliderPoint(table_->streak)) FillStreakBar();
}

engine::Routine ParentGameManager::FillStreakBar() {
  audio::Sound("Cube/combo_bar").Play();
  // Asked anew at each full bar, since the answer may have changed since the start. Without money
  // to earn, the bar only makes its sound.
  const bool isAvailable = co_await ConditionalRewardManager::CheckConditionalRewardAvailability(GAME);
  if (isAvailable && isDollarCubeActivated) table_->RequestDollarCube();
}

engine::Routine ParentGameManager::OfferRevive(GameEndStatus status) {
  const bool isTimeOver = status == GameEndStatus::timeover;
  // Stopped before the offer, so that neither the table nor the clock moves while the player
  // decides.
  table_->SetStopped(Stop::End, true);
  if (co_await CheckGameEndRevive(isTimeOver ? GameEndFailType::K2048TimeRevive : GameEndFailType::K2048FailRevive)) {
    // Only a round that ran out of time gets more of it. After a crossed end line the clock goes
    // on from where it stood.
    if (isTimeOver) clock_->Add(Sessions::ReturnGameReviveExtraTime(GAME));
    co_await Seconds(0.1f);
    table_->SetStopped(Stop::End, false);
    co_return;
  }

  if (isTimeOver) {
    engine::log::Info("TriggerGameOver ");
    engine::log::Info("gamoveraction: GameOver");
    // The boosters go at once, not with the end panel.
    OnGameTimeEnd();
  } else {
    table_->ReturnSelectedCube();
  }
  Play(gameEndParticle);
  // With the default setting, the end comes half a second after a timeout and a full second after
  // a crossed line.
  co_await Seconds(isTimeOver ? 0.5f : countdownTime);
  GameOver(status);
}

void ParentGameManager::GameOver(GameEndStatus status) {
  if (std::exchange(isHandedOver_, true)) return;
  engine::log::Info("GameOver");
  HapticManager::CallHaptic(HapticType::Failure);
  audio::Sound("Cube/game_over").Play();
  table_->GameOver();
  boosterManager->GameEndDeactivateBoosters();
  settingsButton->SetInteractable(false);
  // Copied once more, because the frame that usually does this may not have run since the last
  // points.
  score = table_->score;
  isOver = true;
  OnGameEnd(status, gameEndDelay);
}

void ParentGameManager::OnSettingsPressed() {
  // A press during a pause or after the end is dropped; the end may still be waiting for the
  // answer to a revive.
  if (table_->IsStoppedBy(Stop::Pause) || table_->IsStoppedBy(Stop::End)) return;
  table_->SetStopped(Stop::Pause, true);
  // Until the pause has been lifted, or a quick second press would be lost.
  settingsButton->SetInteractable(false);
  settingsCanvas->ActivateCanvas(input_.lerp, throwPower_);
  BasePlatformGame::OnSettingsPressed();
  HapticManager::CallHaptic(HapticType::Selection);
}

void ParentGameManager::OnSettingsCanvasClosed() {
  OnSettingsClosed.Raise();
  engine::DelayedCall(this, 0.1f, [this] { LiftPause(); });
}

void ParentGameManager::CloseTuning() {
  engine::DelayedCall(this, 0.2f, [this] { LiftPause(); });
}

void ParentGameManager::LiftPause() {
  table_->SetStopped(Stop::Pause, false);
  // After the end the button stays off, even if a delayed call lifts the pause only then.
  if (!isOver) settingsButton->SetInteractable(true);
}

void ParentGameManager::ContinueToPlay() {
  engine::DelayedCall(this, 0.55f, [this] { LiftPause(); });
}

void ParentGameManager::OnPlatformResumed(float elapsedSeconds) {
  // The time away comes off the clock. Ending the round is left to CountdownTime.
  if (clock_) clock_->Take(elapsedSeconds);
}

void ParentGameManager::OnExitFromSettings(int shownScore) {
  if (std::exchange(isHandedOver_, true)) return;
  // Stops a waiting revive offer or start sequence, which would otherwise go on in a round that
  // has been left.
  StopAllRoutines();
  table_->GameOver();
  BasePlatformGame::OnExitFromSettings(shownScore);
}

void ParentGameManager::SendGameDataToAnalytics(GameEndStatus status) {
  // Zero without a clock or before the first throw. With 180 seconds in all and 50.5 left it is
  // 129.5, which is sent as 129.
  const float gameTime = clock_ && table_->diceCount > 0 ? totalGameTime_ - clock_->Remaining() : 0;
  Sessions::SendGameEndEvent(status, {
                                         {"score", table_->score},
                                         {"max_dice", table_->maximumReachedNumber},
                                         {"merge_count", table_->mergeCount},
                                         {"dice_throw", table_->diceCount},
                                         {"game_duration", static_cast<int>(gameTime)},
                                     });
}

}  // namespace cube
