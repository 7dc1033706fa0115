/*
 * Puts reward icons into slots of the platform's top bar and wires each one's click to its
 * feature. Initialize runs once the top bar exists, because it reads the slots from it. After that
 * the managers drive the icons: their change events switch the badges on and off. Back is offered
 * to the daily rewards, then plinko, then the jackpot, and the first active one takes it.
 */
#include "app/pages/ui_manager_rewards.h"

#include "app/pages/ui_manager.h"
#include "app/startup/init_manager.h"
#include "engine/scene/scene.h"
#include "hub/chrome/platform_top_canvas.h"
#include "overlays/onboarding/platform_on_boarding_manager.h"
#include "rewards/common/reward_icon.h"

namespace app {
namespace {

using rewards::DailyRewardsManager;
using rewards::JackpotManager;
using rewards::RewardIcon;

RewardIcon* AddIcon(QQuickItem* slot, const QString& name, const QString& emoji) {
  return engine::Instantiate<RewardIcon>("Rewards/RewardIconView", slot, {{"objectName", name}, {"emoji", emoji}});
}

}  // namespace

void UIManagerRewards::Initialize() {
  RewardIcon* gift = AddIcon(Ui().platformTopCanvas->dailyRewardSlot, "DailyRewardIcon", "🎁");
  // Onboarding is asked at each click, not once here, so the icon follows its state without being
  // wired again.
  gift->button->OnClick.Listen(this, [this] {
    if (overlays::PlatformOnBoardingManager::IsOnBoardingClickAvailable()) dailyRewardsManager->OpenUI();
  });
  DailyRewardsManager::OnClaimableDayExist.Listen(gift, [gift](bool exists) { gift->hasBadge = exists; });
  // The calendar may have been drawn before the bar was.
  gift->hasBadge = *dailyRewardsManager->hasClaimableDay;
  platformGamesCanvas->OnDailyRewardActivateRequested.Listen(
      this, [] { DailyRewardsManager::OnDailyRewardActivateRequested.Raise(); });

  RewardIcon* jackpot = AddIcon(Ui().platformTopCanvas->jackpotSlot, "JackpotIcon", "🎰");
  jackpot->button->OnClick.Listen(jackpotManager.data(), &JackpotManager::ActivateCanvas);
  connect(jackpotManager, &JackpotManager::hasUnclaimedTasksChanged, jackpot,
          [this, jackpot] { jackpot->hasBadge = *jackpotManager->hasUnclaimedTasks; });
  // The icon is wired now, but the jackpot itself is set up only when the platform scene reports
  // that it is ready.
  InitManager::OnPlatformSceneInitialized.Listen(jackpotManager.data(), &JackpotManager::Initialize);

  // The plinko board is built but not offered: the top bar never shows this slot.
  RewardIcon* plinko = AddIcon(Ui().platformTopCanvas->plinkoSlot, "PlinkoIcon", "🔻");
  plinko->button->OnClick.Listen(plinkoManager.data(), &rewards::PlinkoManager::ActivatePanel);
}

bool UIManagerRewards::OnBack() {
  if (dailyRewardsManager->IsActive()) {
    dailyRewardsManager->EnableCanvas(false);
    return true;
  }
  if (plinkoManager->IsActive()) {
    // With the exit button hidden the panel stays open, yet back still counts as handled, so it
    // does not go on to the jackpot.
    if (plinkoManager->exitButton->isVisible()) plinkoManager->DeactivatePanel();
    return true;
  }
  return jackpotManager->OnBack();
}

}  // namespace app
