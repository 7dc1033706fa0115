/*
 * Plugs the games tab into the page switching: UiManager compares Page() to choose between
 * ActivatePage and DeactivatePage, and the private methods serve as Navigator entries for opening
 * a game or, for some requests, the tournaments page.
 */
#pragma once

#include "app/pages/page_handler.h"
#include "hub/games/platform_games_canvas.h"

namespace app {

class UIManagerPlatformGames : public app::PageHandler {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(hub::PlatformGamesCanvas*, platformGamesCanvas)

 public:
  void Initialize() override;

  std::optional<foundation::PageType> Page() const override { return foundation::PageType::Games; }
  void ActivatePage() override { platformGamesCanvas->ActivateCanvas(); }
  void DeactivatePage() override { platformGamesCanvas->DeactivateCanvas(); }
  bool OnBack() override;

 private:
  void OnTargetFreeGameCardOpened(platform::Game* game);
  void OpenJackpotTaskTargetGame(foundation::GameName gameName, bool isFreeGame);
  void C2AGameTaskOpenGame();
};

}  // namespace app
