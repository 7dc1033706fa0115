/*
 * Runs the round's clock as a coroutine that takes off one second at a time while no hold is set.
 * When time runs out, TimeOver holds the round and asks for a revive: a refusal raises OnTimeEnd,
 * which leads to GameOver, and an accepted one adds time and releases the hold. A full house goes
 * to Drain instead, which pays for the time left before raising OnTimeEnd.
 */
#include "games/bingo/round/time_manager.h"

#include <algorithm>

#include "audio/sounds.h"
#include "engine/text/date_text.h"
#include "platform/games/game.h"
#include "platform/session/platform_game_session_handler.h"

namespace bingo {
namespace {

using foundation::GameName;
using Sessions = platform::PlatformGameSessionHandler;

constexpr float ALERT_TIME = 10;
constexpr float WRONG_DAUB_COST = 5;
constexpr int DRAIN_STEP = 5;
constexpr float END_DELAY = 0.5f;

}  // namespace

void TimeManager::OnCreated() {
  gameTime_ = roundLength_ = Sessions::ReturnGame(GameName::bingo)->ReturnGameDuration();
  ShowTime();
  game->OnTimeResume.Listen(this, &TimeManager::ResumeTimer);
  game->OnWrongTilePressed.Listen(this, &TimeManager::ReduceTime);
  game->OnGameWin.Listen(this, &TimeManager::Drain);
  game->OnGameOver.Listen(this, [this] {
    SetGameEndTime();
    StopCountdownSound();
  });
  OnTimeEnd.Listen(game.get(), &GameManager::GameOver);
  OnGameWinTimeScore.Listen(game->scoreManager.get(), [this](int seconds) {
    game->scoreManager->GainRemainingTimeScore(seconds * game->data.gameWinTimeReward);
  });
}

void TimeManager::StartTimer() {
  // Without this check, a resume during the loop's one-second wait would start a second loop, and
  // the clock would run twice as fast.
  if (!tick_.IsRunning()) tick_ = Tick();
}

engine::Routine TimeManager::Tick() {
  while (game->IsGameOn()) {
    if (gameTime_ <= ALERT_TIME) {
      if (!std::exchange(hasCountdownStarted_, true)) countdownSoundOperation_ = audio::Sound("Bingo/countdown").Play();
      Play(alert);
    }
    ShowTime();
    co_await Seconds(1);
    // The round may have ended during the wait. A hold set meanwhile does not count here, so the
    // second already under way is still taken.
    if (IsFrozen()) co_return;
    // Zero stays on the clock for a full second; time is over on the tick below it.
    if (--gameTime_ >= 0) continue;
    gameTime_ = -1;
    TimeOver();
  }
}

void TimeManager::ReduceTime() {
  if (IsFrozen()) return;
  // At or below the limit Tick plays the alert itself, so this covers a drop such as 12 to 7.
  if (gameTime_ > ALERT_TIME) Play(alert);
  gameTime_ -= WRONG_DAUB_COST;
  if (gameTime_ > 0) return;
  gameTime_ = 0;
  tick_.Stop();
  TimeOver();
}

void TimeManager::OnPlatformResumed(float elapsedSeconds) {
  // The floor of -1 leaves the end to the next tick, which then calls TimeOver.
  if (!IsFrozen()) gameTime_ = std::max(-1.f, gameTime_ - elapsedSeconds);
}

engine::Routine TimeManager::TimeOver() {
  hasFinished_ = true;
  ShowTime();
  game->StopGame(GameManager::Hold::TimeOver);
  co_await ContinueResponse(co_await Sessions::CheckGameEndRevive(foundation::GameEndFailType::BingoTimeRevive));
}

engine::Routine TimeManager::ContinueResponse(bool isRevived) {
  if (!isRevived) {
    co_await Seconds(END_DELAY);
    // A full house's drain ends the round itself.
    if (!game->isGameWin) OnTimeEnd.Raise();
    co_return;
  }

  game->tracker.Revive();
  if (game->HasEnded()) co_return;
  gameTime_ += Sessions::ReturnGameReviveExtraTime(GameName::bingo);
  co_await Seconds(0.1f);
  hasFinished_ = false;
  // If another hold is still set, the clock waits until that one is released too.
  game->ResumeGame(GameManager::Hold::TimeOver);
}

engine::Routine TimeManager::Drain() {
  SetGameEndTime();
  StopCountdownSound();
  for (bool isEmpty = false; !isEmpty;) {
    // A step that begins with time left pays in full: 12 seconds go to 7, 2 and 0 and pay three
    // steps of 5. An empty clock pays nothing.
    const bool pays = gameTime_ > 0;
    gameTime_ = std::max(0.f, gameTime_ - DRAIN_STEP);
    isEmpty = gameTime_ == 0;
    // Scheduled before the last step's payment, which still lands first as long as
    // timeDecreaseSpeed is below END_DELAY.
    if (isEmpty) engine::DelayedGameCall(this, END_DELAY, [this] { OnTimeEnd.Raise(); });
    ShowTime();
    co_await Seconds(timeDecreaseSpeed);
    if (pays) OnGameWinTimeScore.Raise(DRAIN_STEP);
  }
}

void TimeManager::ShowTime() {
  isUrgent = gameTime_ <= ALERT_TIME && !game->isGameWin;
  timeText = engine::MinutesText(static_cast<int>(gameTime_));
}

}  // namespace bingo
