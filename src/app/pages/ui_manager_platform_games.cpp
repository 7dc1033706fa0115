/*
 * Drives the games tab and carries out requests to open a game. Initialize puts the methods into
 * Navigator, and the routes to a single game's card meet in OnTargetFreeGameCardOpened, which
 * clears the screen and activates the canvas for that game. C2AGameTaskOpenGame skips the card and
 * goes straight to the session handler.
 */
#include "app/pages/ui_manager_platform_games.h"

#include "app/pages/ui_manager.h"
#include "engine/core/log.h"
#include "engine/text/number_text.h"
#include "platform/games/game.h"
#include "platform/navigator.h"
#include "platform/platform_manager.h"
#include "platform/session/platform_game_session_handler.h"

namespace app {

using foundation::PageType;
using platform::PlatformGameSessionHandler;

void UIManagerPlatformGames::Initialize() {
  platformGamesCanvas->Initialize(Ui().platformBottomCanvas);
  Ui().GameRelated().OnDuelClosed.Listen(this, [this] { platformGamesCanvas->isForceOpenBinanceOffer = true; });

  auto& navigator = platform::Navigator::Current();
  navigator.OnTargetFreeGameCardOpened = {this, &UIManagerPlatformGames::OnTargetFreeGameCardOpened};
  navigator.CheckGamesPageOnBoardings = {this, [this] { platformGamesCanvas->CheckGamePageOnBoardingScenarios(); }};
  navigator.OnTournamentCardLockedForFreeGameOpenFreeGame = {this, [this](platform::Game* game) {
                                                               OnTargetFreeGameCardOpened(game);
                                                               // MakeRoom leaves the page type as it was, so it is
                                                               // set here to match the games page now in view.
                                                               platform::PlatformManager::SetPageType(PageType::Games);
                                                             }};
  navigator.OpenJackpotTaskTargetGame = {this, &UIManagerPlatformGames::OpenJackpotTaskTargetGame};
  navigator.C2AGameTaskOpenGame = {this, &UIManagerPlatformGames::C2AGameTaskOpenGame};
}

bool UIManagerPlatformGames::OnBack() {
  // While the tab is hidden the key goes on to the next handler.
  if (!platformGamesCanvas->IsActive()) return false;
  platformGamesCanvas->OnFreeGameEnterBackButtonClicked();
  return true;
}

void UIManagerPlatformGames::OnTargetFreeGameCardOpened(platform::Game* game) {
  if (!game) return;
  // The games page is kept, since it is the one activated next; the other pages and the panels go.
  Ui().MakeRoom(PageType::Games);
  platformGamesCanvas->ActivateCanvas(game);
}

void UIManagerPlatformGames::OpenJackpotTaskTargetGame(foundation::GameName gameName, bool isFreeGame) {
  engine::log::Info(engine::Format("OpenJackpotTaskTargetGame , gameName: {0}, isFreeGame: {1}",
                                   engine::NameOf(gameName), isFreeGame ? "True" : "False"));
  if (!isFreeGame) return Ui().OpenTargetPage(PageType::Tournament);
  platform::Game* game = PlatformGameSessionHandler::ReturnGame(gameName);
  // A game that isn't found or is still locked leaves the screen as it is.
  if (game && game->IsGameUnlocked()) OnTargetFreeGameCardOpened(game);
}

void UIManagerPlatformGames::C2AGameTaskOpenGame() {
  if (platform::Game* game = platformGamesCanvas->ReturnFirstCardRelatedGame())
    PlatformGameSessionHandler::OnFreeToPlayGameOpened(game);
}

}  // namespace app
