#pragma once

#include "games/bingo/round/time_manager.h"
#include "platform/games/base_platform_game.h"
#include "ui/controls/button.h"

namespace bingo {

// The game's root: it joins the round to the platform.
class BingoManager : public platform::BasePlatformGame {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(bingo::GameManager*, game)
  AUTHORED(bingo::TimeManager*, timeManager)
  AUTHORED(ui::Button*, settingsButton)
  AUTHORED(QQuickItem*, gameAmbiencePlayer)
  AUTHORED(QObject*, gameOverPanelEntrance)
  // Long enough for the last delayed score.
  TUNED(float, gameOverPanelCloseDuration, 1.5f)

 public:
  void OnSettingsPressed() override;

  // Nothing listens: the round runs on under the pause panel.
  engine::Event<> OnSettingsClosed;

 protected:
  void OnStarted() override;
  void OnPlatformResumed(float elapsedSeconds) override { timeManager->OnPlatformResumed(elapsedSeconds); }
  void OnSettingsCanvasClosed() override { OnSettingsClosed.Raise(); }
  void OnExitFromSettings(int shownScore) override;
  void SendGameDataToAnalytics(platform::GameEndStatus status) override;

 private:
  engine::Routine GameOverPanel();
  // Hands the score to the platform, once.
  void OnGameEnded(int gameScore, float gameEndDelay);

  bool hasHandedOver_ = false;
};

}  // namespace bingo
