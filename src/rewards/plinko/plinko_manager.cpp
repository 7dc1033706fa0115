#include "rewards/plinko/plinko_manager.h"

#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/analytics_utility.h"

namespace rewards {

void PlinkoManager::OnCreated() {
  boardTab->OnClick.Listen(this, [this] { ActivateTab(PlinkoTabs::Plinko); });
  tasksTab->OnClick.Listen(this, [this] { ActivateTab(PlinkoTabs::Tasks); });
  dailyTab->OnClick.Listen(this, [this] { isWeeklyTab = false; });
  weeklyTab->OnClick.Listen(this, [this] { isWeeklyTab = true; });
  exitButton->OnClick.Listen(this, &PlinkoManager::DeactivatePanel);
  tasksController->OnPlayButtonPressed.Listen(this, &PlinkoManager::DeactivatePanel);
}

void PlinkoManager::ActivatePanel() {
  ActivateTab(PlinkoTabs::Plinko);
  isWeeklyTab = false;
  SetActive(true);
  foundation::AnalyticsManager::SendEvent(foundation::AnalyticsUtility::PlatformJackpotIconEventName);
}

void PlinkoManager::ActivateTab(PlinkoTabs tab) {
  if (*board->ballsInPlay > 0) return;
  board->SetActive(tab == PlinkoTabs::Plinko);
  tasksController->SetActive(tab == PlinkoTabs::Tasks);
}

}  // namespace rewards
