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

 protected:
  void OnStarted() override;
  void OnPlatformResumed(float elapsedSeconds) override { timeManager->OnPlatformResumed(elapsedSeconds); }
  // The round runs on under the pause panel, so there is nothing to resume.
  void OnSettingsCanvasClosed() override {}
  void OnExitFromSettings(int shownScore) override;
  void SendGameDataToAnalytics(platform::GameEndStatus status) override;

 private:
  engine::Routine GameOverPanel();

  bool hasHandedOver_ = false;
};

}  // namespace bingo
