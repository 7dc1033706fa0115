#pragma once

#include "audio/playback/sound_operation.h"
#include "games/bingo/round/game_manager.h"

namespace bingo {

// The countdown, its time over with the revive, and the drain that turns a full house's time into score.
class TimeManager : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(bingo::GameManager*, game)
  AUTHORED(QObject*, alert)
  TUNED(float, timeDecreaseSpeed, 0.1f)
  SHOWN(QString, timeText)
  SHOWN(bool, isUrgent)

 public:
  void StartTimer();
  // A paused round runs again; a tick that is still under way goes on by itself.
  void ResumeTimer() { StartTimer(); }
  void OnPlatformResumed(float elapsedSeconds);
  // The clock as the round ended, for the analytics.
  void SetGameEndTime() { gameEndTime_ = gameTime_; }
  // The seconds that the clock had lost when the round ended; a revive's time is not counted.
  int GameDuration() const { return static_cast<int>(roundLength_) - static_cast<int>(gameEndTime_); }

  // Once, when the round is over: after a refused revive, or when a full house's time has turned into score.
  engine::Event<> OnTimeEnd;
  // Each step of that, with its seconds.
  engine::Event<int> OnGameWinTimeScore;

 protected:
  void OnCreated() override;
  void OnDisabled() override { StopCountdownSound(); }

 private:
  engine::Routine Tick();
  engine::Routine TimeOver();
  engine::Routine ContinueResponse(bool isRevived);
  engine::Routine Drain();
  void ReduceTime();
  void ShowTime();
  void StopCountdownSound() { countdownSoundOperation_ = countdownSoundOperation_.Stop(); }
  bool IsFrozen() const { return hasFinished_ || game->HasEnded(); }

  float roundLength_ = 0;
  float gameTime_ = 0;
  float gameEndTime_ = 0;
  bool hasFinished_ = false;
  bool hasCountdownStarted_ = false;
  engine::Routine tick_;
  audio::SoundOperation countdownSoundOperation_;
};

}  // namespace bingo
