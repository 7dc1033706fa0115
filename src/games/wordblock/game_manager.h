#pragma once

#include "audio/sounds.h"
#include "games/wordblock/board/conditional_reward_controller.h"
#include "games/wordblock/hud/mask.h"
#include "games/wordblock/rules/round_clock.h"
#include "games/wordblock/tutorial/tutorial_manager.h"
#include "platform/games/base_platform_game.h"
#include "ui/controls/button.h"

namespace wordblock {

enum class GameState { Preparing, Tutorial, Ready, Running, End, BoosterPage };

// The root of the game: one round, from its lesson to the hand-over of the score.
class GameManager : public platform::BasePlatformGame {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(wordblock::WordManager*, wordManager)
  AUTHORED(wordblock::TouchController*, touchController)
  AUTHORED(wordblock::BoosterManager*, boosterManager)
  AUTHORED(wordblock::TutorialManager*, tutorialManager)
  AUTHORED(wordblock::ConditionalRewardController*, conditionalRewardController)
  AUTHORED(wordblock::Mask*, mask)
  AUTHORED(ui::Button*, settingsButton)
  AUTHORED(QQuickItem*, camera)
  // Animations.
  AUTHORED(QObject*, explosionGlow)
  AUTHORED(QObject*, tier1Rise)
  AUTHORED(QObject*, hammerSwing)
  AUTHORED(QObject*, endPopup)
  SHOWN(QString, time)
  SHOWN(int, timePressureCount)
  SHOWN(bool, hasEnded)

 public:
  void OnSettingsPressed() override;
  void RestartGame() override;
  // For a lesson or the revive offer; the pause panel stops no clock.
  void PauseGame();
  void ResumeGame();

  // The end banner has started.
  engine::Event<> OnGameEndAction;

 protected:
  void OnStarted() override;
  void OnDisabled() override;
  void OnPlatformResumed(float elapsedSeconds) override { clock_.timeRemaining -= elapsedSeconds; }
  void OnSettingsCanvasClosed() override { AllowTouch(); }
  void SendGameDataToAnalytics(foundation::GameEndStatus status) override;

 private:
  engine::Routine StartUp();
  void StartGame();
  engine::Routine CountDown();
  void Tick();
  void ShowTime();
  bool IsFinishing() const { return hasEnded || isOfferOpen_; }
  void AllowTouch();

  void OnWordPlaced();
  // The round is lost once no candidate fits and no group is left to explode.
  bool CheckIsGameOver();
  void OnWordDestroyed();
  void BackgroundExplosionGlow();
  engine::Routine FinishGame(foundation::GameEndStatus status);
  engine::Routine EndGame(foundation::GameEndStatus status);

  void OnBoosterClicked(foundation::BoosterTier tier);
  engine::Routine DealNewWords();
  engine::Routine PlayHammerEffect();
  void OnHammerAnimationCompletedExplodeWords();

  GameState gameState_ = GameState::Preparing;
  RoundClock clock_;
  float roundLength_ = 0;
  int placedWordCount_ = 0;
  int boomCount_ = 0;
  bool isOfferOpen_ = false;
  bool isDataSent_ = false;
  audio::SoundOperation timePressureOp_;
};

}  // namespace wordblock
