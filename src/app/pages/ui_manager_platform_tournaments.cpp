/*
 * Moves between the tournaments tab and the page of a single tournament, keeping the platform
 * state in step. Both the Navigator's back action and an expired tournament end in
 * TournamentGameCanvasBackButtonAction.
 */
#include "app/pages/ui_manager_platform_tournaments.h"

#include "app/pages/ui_manager.h"
#include "engine/core/log.h"
#include "platform/navigator.h"
#include "platform/platform_manager.h"

namespace app {

using foundation::PlatformState;
using platform::PlatformManager;

void UIManagerPlatformTournaments::Initialize() {
  platformTournamentCanvas->Initialize(Ui().platformBottomCanvas);

  auto& navigator = platform::Navigator::Current();
  navigator.OnTournamentCardClickedAction = {this, &UIManagerPlatformTournaments::OnTournamentCardClickedAction};
  navigator.TournamentGameCanvasBackButtonAction = {
      this, &UIManagerPlatformTournaments::TournamentGameCanvasBackButtonAction};
  navigator.TournamentGameCanvasOnTournamentExpired = {
      this, [this] {
        engine::log::Info("Tournament Game Canvas on tournament expired!");
        TournamentGameCanvasBackButtonAction();
      }};
}

bool UIManagerPlatformTournaments::OnBack() {
  if (!tournamentGameCanvas->IsActive()) return false;
  tournamentGameCanvas->BackButtonAction();
  return true;
}

void UIManagerPlatformTournaments::OnTournamentCardClickedAction(platform::TournamentPtr tournament) {
  PlatformManager::SetPlatformState(PlatformState::TournamentGame);
  // Hides the tab too, as no page is kept. It also closes tournamentGameCanvas through
  // ClosePanels, so it must come before the activation below.
  Ui().MakeRoom();
  tournamentGameCanvas->ActivateCanvas(std::move(tournament));
}

void UIManagerPlatformTournaments::TournamentGameCanvasBackButtonAction() {
  PlatformManager::SetPlatformState(PlatformState::PlatformTournament);
  // Closes the single tournament's page as a panel; the tab was hidden when a card was clicked and
  // needs activating again.
  Ui().MakeRoom(Page());
  ActivatePage();
}

}  // namespace app
