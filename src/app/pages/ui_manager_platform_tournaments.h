/*
 * Ties two canvases to one handler: the tab follows the page switching, while a single
 * tournament's page is treated as a panel.
 */
#pragma once

#include "app/pages/page_handler.h"
#include "hub/tournaments/platform_tournament_canvas.h"
#include "hub/tournaments/tournament_game_canvas.h"

namespace app {

// The tournaments tab, and one tournament's page.
class UIManagerPlatformTournaments : public app::PageHandler {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(hub::PlatformTournamentCanvas*, platformTournamentCanvas)
  AUTHORED(hub::TournamentGameCanvas*, tournamentGameCanvas)

 public:
  void Initialize() override;

  std::optional<foundation::PageType> Page() const override { return foundation::PageType::Tournament; }
  void ActivatePage() override { platformTournamentCanvas->ActivateCanvas(); }
  void DeactivatePage() override { platformTournamentCanvas->DeactivateCanvas(); }
  // Through this, opening a page or making room for something else also closes the single
  // tournament's page.
  void ClosePanels() override { tournamentGameCanvas->DeactivateCanvas(); }
  bool OnBack() override;

 private:
  void OnTournamentCardClickedAction(platform::TournamentPtr tournament);
  void TournamentGameCanvasBackButtonAction();
};

}  // namespace app
