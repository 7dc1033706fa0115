#pragma once

#include "games/cube/hud/booster_manager.h"
#include "games/cube/hud/settings_canvas.h"
#include "games/cube/hud/tap_panel.h"
#include "games/cube/rules/streak_controller.h"
#include "games/cube/scene/input_manager.h"
#include "games/cube/scene/table_scene.h"
#include "platform/games/base_platform_game.h"
#include "platform/play/countdown.h"
#include "platform/play/tutorial_guide.h"

namespace cube {

// One round: it runs the table and the clock, and ties them to the screen and the platform.
class ParentGameManager : public platform::BasePlatformGame {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(cube::TableScene*, scene)
  AUTHORED(cube::CubeBoosterManager*, boosterManager)
  AUTHORED(cube::TapPanel*, startGameCanvas)
  AUTHORED(cube::TapPanel*, onboardingCanvas)
  AUTHORED(cube::TapPanel*, moneyCanvas)
  AUTHORED(platform::TutorialGuide*, guide)
  AUTHORED(ui::Button*, settingsButton)
  AUTHORED(cube::SettingsCanvas*, settingsCanvas)
  AUTHORED(QObject*, gameEndParticle)
  TUNED(float, timeAlertStartTime, 10)
  TUNED(float, countdownTime, 1)
  TUNED(float, gameEndDelay, 3)
  // Whether a full streak bar brings the dollar cube. It goes off for the round when money cannot be earned.
  TUNED(bool, isDollarCubeActivated, true)

  SHOWN(QString, time)  // empty in a round without a clock
  SHOWN(bool, isTimeShort)
  SHOWN(bool, isClockRunning)  // from the first throw on
  SHOWN(bool, showsStreak)
  SHOWN(float, streak)
  SHOWN(int, maximumReachedNumber, 16)
  SHOWN(bool, isOver)

 public:
  void OnSettingsPressed() override;
  // Play goes on, also under the pause panel. Nothing calls it.
  void ContinueToPlay();

  // Nothing listens.
  engine::Event<> OnSettingsClosed;

 protected:
  void OnStarted() override;
  void OnFrame() override;
  void OnPlatformResumed(float elapsedSeconds) override;
  void OnSettingsCanvasClosed() override;
  void OnExitFromSettings(int shownScore) override;
  void SendGameDataToAnalytics(platform::GameEndStatus status) override;

 private:
  engine::Routine StartGame(bool isFirstGame);
  void CloseTuning();
  void LiftPause();
  void CountdownTime(float seconds);
  void TimerAlert();
  void OnEffect(Effect effect, QVector3D point, int number);
  engine::Routine FillStreakBar();
  engine::Routine OfferRevive(platform::GameEndStatus status);
  void GameOver(platform::GameEndStatus status);

  // tutorial.cpp
  engine::Routine Onboard();
  engine::Routine TeachBoosters();
  engine::Routine Teach(Booster booster);

  std::optional<Table> table_;
  InputManager input_;
  StreakController streakController_;
  std::optional<platform::Countdown> clock_;
  float totalGameTime_ = 0;
  // Only the tuning panel shows and edits it.
  float throwPower_ = 12;
  int cubesHandedOut_ = 0;
  bool isHandedOver_ = false;
};

}  // namespace cube
