/*
 * Sits between the parts of the round and the platform base class. The overrides receive the
 * platform's events, the SHOWN values carry the clock, the goals and the game state to the screen,
 * and the short public calls pass straight on to the pitch or the touch controller. Other
 * components reach the pitch through GetPitch, as the reward controller does. The forwarding calls
 * use the pitch and touch pointers unchecked, so both must be set before any of them is made.
 */
#pragma once

#include "audio/playback/sound_operation.h"
#include "games/ball/boosters/booster_manager.h"
#include "games/ball/end_screen.h"
#include "games/ball/money/conditional_reward_controller.h"
#include "games/ball/scene/pitch_scene.h"
#include "games/ball/tutorial/tutorial_manager.h"
#include "platform/games/base_platform_game.h"
#include "platform/play/score_popups.h"
#include "ui/controls/button.h"

namespace ball {

// The ball game's round: it runs the pitch, the clock, the revive offer and the end, and ties them to the screen
// and the platform.
class GameManager : public platform::BasePlatformGame {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(ball::PitchScene*, scene)
  AUTHORED(ball::BoosterManager*, boosterManager)
  AUTHORED(ball::ConditionalRewardController*, conditionalRewardController)
  AUTHORED(ball::TutorialManager*, tutorialManager)
  AUTHORED(ball::EndScreenController*, endScreenController)
  AUTHORED(platform::ScorePopups*, popups)
  AUTHORED(ui::Button*, settingsButton)
  TUNED(qreal, hudBottom)  // no popup rises over the row of the score and the clock

  SHOWN(QString, time)
  SHOWN(int, allyGoals)
  SHOWN(int, opponentGoals)
  SHOWN(bool, isAllyGoal)
  SHOWN(int, goalPops)  // each goal pops its counter
  SHOWN(bool, showsStartCircle, true)
  SHOWN(bool, isTimePressure)
  SHOWN(int, gameState)

 public:
  // At 0.007 s a step, one frame at 60 fps (about 16.7 ms) spans two or three fixed steps.
  static constexpr float FIXED_DELTA_TIME = 0.007f;
  static constexpr int TARGET_FPS = 60;

  GameManager();

  void OnSettingsPressed() override;
  void RestartGame() override;

  // Null before the pitch is set and after it is destroyed; ConditionalRewardController::Spawn
  // tests for that before it touches the pitch.
  Pitch* GetPitch() const { return pitch_; }
  TouchController* Touch() const { return touch_; }
  const Camera& GetCamera() const { return camera_; }

  void PrepareGame();
  void FreezeGame() { pitch_->FreezeGame(); }
  void ResumeGame() { pitch_->ResumeGame(); }
  void EnableTouchController(bool isEnabled);
  void EnableTrajectoryLine(bool isShown) { touch_->EnableLine(isShown); }
  void EnableSettings(bool isEnabled);
  void EnableBoosters(bool isEnabled);
  void ChangeOrderOfFlippers(int order) { pitch_->ChangeOrderOfFlippers(order); }
  void Shake(float seconds, float strength, int vibrato) { touch_->Shake(seconds, strength, vibrato); }
  void OnBoosterClicked(PaidBooster tier);
  void OnEndAnimationFinish();
  // Without a tutorial manager the answer is false, so callers need no null test of their own.
  bool IsTutorialActive() const { return tutorialManager && tutorialManager->IsTutorialActive(); }
  int ElapsedTime() const { return elapsedTime_; }
  float TimeRemaining() const { return timeRemaining_; }

 protected:
  void OnStarted() override;
  void OnFrame() override;
  void OnDisabled() override;
  void OnPlatformResumed(float elapsedSeconds) override;
  void OnSettingsCanvasClosed() override;
  void OnExitFromSettings(int shownScore) override;
  void SendGameDataToAnalytics(platform::GameEndStatus status) override;

 private:
  engine::Routine StartUp();
  void OnShoot();
  void StartGame();
  engine::Routine Countdown();
  void UpdateTime();
  void OnGoalCounted(bool isAlly, bool stopsPlay);
  // Until the next shot: the pause locked, the camera shaken, the boosters put away.
  void StopPlay();
  void OnScore(int value, QVector2D position, bool isDoubled);
  engine::Routine TimeOut();
  void Restore();

  // A QPointer does not own its object and turns null by itself when the object is destroyed.
  QPointer<Pitch> pitch_;
  QPointer<TouchController> touch_;
  Camera camera_;
  audio::SoundOperation crowd_;
  float timeRemaining_ = 0;
  int elapsedTime_ = 0;
  int spiderFirstSpawnTime_ = 0;
  int spiderSecondSpawnTime_ = 0;
  float defaultFixedDeltaTime_ = 0;
  bool isSettingsOpen_ = false;
  bool isOfferOpen_ = false;
  bool isHandedOver_ = false;
  bool isRestored_ = false;
};

}  // namespace ball
