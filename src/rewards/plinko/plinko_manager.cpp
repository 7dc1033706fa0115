/*
 * Switches a panel between the plinko board and the task list. Tab choices go through ActivateTab,
 * which raises an event, and the manager's own listener to that event does the showing and hiding.
 * A thrown ball locks the tabs until the board reports that none is in play; a choice made
 * meanwhile is dropped, not kept for later.
 */
#include "rewards/plinko/plinko_manager.h"

#include "engine/tween/tweens.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/analytics_utility.h"

namespace rewards {

void PlinkoManager::OnCreated() {
  boardTab->OnClick.Listen(this, [this] { ActivateTab(PlinkoTabs::Plinko); });
  tasksTab->OnClick.Listen(this, [this] { ActivateTab(PlinkoTabs::Tasks); });
  dailyTab->OnClick.Listen(this, [this] { ActivateTaskTab(PlinkoTaskTabs::Daily); });
  weeklyTab->OnClick.Listen(this, [this] { ActivateTaskTab(PlinkoTaskTabs::Weekly); });
  exitButton->OnClick.Listen(this, &PlinkoManager::DeactivatePanel);
  tasksController->OnPlayButtonPressed.Listen(this, &PlinkoManager::DeactivatePanel);
  PlinkoBoardController::OnBallThrowed.Listen(this, [this] { isLocked_ = true; });
  PlinkoBoardController::OnNoActionBoard.Listen(this, [this] { isLocked_ = false; });
  OnPlinkoTabPressed.Listen(this, [this](PlinkoTabs tab) {
    // None equals neither tab, so it hides both contents.
    Show(board, tab == PlinkoTabs::Plinko);
    Show(tasksController, tab == PlinkoTabs::Tasks);
  });
  OnPlinkoTaskTabPressed.Listen(this, [this](PlinkoTaskTabs tab) { isWeeklyTab = tab == PlinkoTaskTabs::Weekly; });
}

void PlinkoManager::ActivatePanel() {
  SetActive(true);
  foundation::AnalyticsManager::SendEvent(foundation::AnalyticsUtility::PlatformJackpotIconEventName);
  ActivateTab(PlinkoTabs::Plinko);
  ActivateTaskTab(PlinkoTaskTabs::Daily);
}

void PlinkoManager::DeactivatePanel() {
  SetActive(false);
  // The lock applies here too. With a ball in play, None takes effect only if the board has been
  // disabled by now and has raised OnNoActionBoard.
  ActivateTab(PlinkoTabs::None);
}

void PlinkoManager::ActivateTab(PlinkoTabs tab) {
  if (isLocked_) return;
  activeTab_ = tab;
  OnPlinkoTabPressed.Raise(tab);
}

void PlinkoManager::ActivateTaskTab(PlinkoTaskTabs tab) { OnPlinkoTaskTabPressed.Raise(tab); }

void PlinkoManager::Show(engine::Component* content, bool isShown) {
  // Pressing the tab already shown does not restart its fade.
  if (content->IsActive() == isShown) return;
  // A fade still running would go on writing the opacity that is set below.
  engine::tween::KillAll(content);
  content->SetActive(isShown);
  if (!isShown) return;
  content->setOpacity(0);
  engine::tween::Fade(content, 1, animSpeed);
}

}  // namespace rewards
