#pragma once

#include "games/trade/display/end_panel.h"
#include "games/trade/round/game_manager.h"
#include "platform/games/base_platform_game.h"
#include "ui/controls/button.h"

namespace trade {

// The root of a trade game, and all that the platform sees of it.
class TradeSimulatorManager : public platform::BasePlatformGame {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(trade::GameManager*, round)
  AUTHORED(trade::EndPanel*, endPanel)
  AUTHORED(ui::Button*, settingsButton)

 public:
  void OnSettingsPressed() override;
  using BasePlatformGame::OnGameTimeEnd;

 protected:
  void OnCreated() override;
  // The market never stops, so there is nothing to resume.
  void OnSettingsCanvasClosed() override {}
  void SendGameDataToAnalytics(foundation::GameEndStatus status) override;

 private:
  engine::Routine GameOver();
  void OnGameEnded(int total, float gameEndDelay);
};

}  // namespace trade
