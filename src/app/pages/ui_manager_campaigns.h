/*
 * Declares two page handlers: one stands for a page that UiManager can switch to, the other has no
 * Page() and is reached through Navigator entries.
 */
#pragma once

#include "app/pages/page_handler.h"
#include "campaigns/banner/call_to_action_overlay.h"
#include "campaigns/cashback/platform_cashback_canvas.h"
#include "campaigns/nudges/campaign_coin_promotion_canvas.h"
#include "campaigns/task_page/campaign_task_manager.h"
#include "hub/games/platform_games_canvas.h"

namespace app {

// The cashback page, and the coin promotion, which counts as a panel: UiManager closes it through
// ClosePanels whenever it opens a page or makes room.
class UIManagerCashback : public app::PageHandler {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(campaigns::PlatformCashbackCanvas*, platformCashbackCanvas)
  AUTHORED(campaigns::CampaignCoinPromotionCanvas*, campaignCoinPromotionCanvas)

 public:
  void Initialize() override;
  std::optional<foundation::PageType> Page() const override { return foundation::PageType::Cashback; }
  void ActivatePage() override { platformCashbackCanvas->ActivateCanvas(); }
  void DeactivatePage() override { platformCashbackCanvas->DeactivateCanvas(); }
  void ClosePanels() override { campaignCoinPromotionCanvas->DeactivateCanvas(); }
  bool OnBack() override;
};

// The task page, and the banner that leads to it from the games tab.
class UIManagerC2ATask : public app::PageHandler {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(campaigns::CampaignTaskManager*, campaignTaskManager)
  AUTHORED(hub::PlatformGamesCanvas*, platformGamesCanvas)

 public:
  void Initialize() override;
  // True only when the task manager had an open container to close; otherwise the key goes on to
  // the next handler.
  bool OnBack() override;

 private:
  void AddBanner();
  void MicroTasksAlreadyHavePaymentAccountClickedAction();
};

}  // namespace app
