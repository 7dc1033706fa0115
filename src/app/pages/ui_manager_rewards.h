#pragma once

#include "app/pages/page_handler.h"
#include "hub/games/platform_games_canvas.h"
#include "rewards/daily/daily_rewards_manager.h"
#include "rewards/jackpot/jackpot_manager.h"
#include "rewards/plinko/plinko_manager.h"

namespace app {

// Starts the reward features, and gives each its icon in the top bar.
class UIManagerRewards : public app::PageHandler {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(hub::PlatformGamesCanvas*, platformGamesCanvas)
  AUTHORED(rewards::DailyRewardsManager*, dailyRewardsManager)
  AUTHORED(rewards::JackpotManager*, jackpotManager)
  AUTHORED(rewards::PlinkoManager*, plinkoManager)

 public:
  void Initialize() override;
  bool OnBack() override;
};

}  // namespace app
