#include "hub/games/free_game_enter_overlay.h"

#include "engine/core/log.h"
#include "engine/text/number_text.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "hub/games/game_event.h"
#include "overlays/onboarding/platform_on_boarding_manager.h"
#include "platform/platform_manager.h"
#include "platform/session/platform_game_session_handler.h"

namespace hub {

using foundation::GameType;
using platform::PlatformGameSessionHandler;

void FreeGameEnterOverlay::OnCreated() { playButton->OnClick.Listen(this, &FreeGameEnterOverlay::PlayButtonAction); }

void FreeGameEnterOverlay::ActivateOverlay(platform::Game* game) {
  opening_.Stop();
  game_ = game;
  isDuelActive = foundation::PlayerPrefsManager::ReturnTotalPlayedGameCount(game->gameName) > 0;
  nameTerm = game->gameNameLocalizationKey;
  hintTerm = game->gameLoadingInfoTextKey;
  color = game->gameColor;
  setOpacity(1);
  SetActive(true);
  platform::PlatformManager::SetPlatformState(foundation::PlatformState::FreeGameEnterOverlay);
  duelGamePlayButton->ActivateButton({this, &FreeGameEnterOverlay::PlayDuelButtonAction}, game);
  overlays::PlatformOnBoardingManager::CloseOnBoarding(false);
}

void FreeGameEnterOverlay::PlayButtonAction() {
  // The game's answer may wait for the backend, and a second tap must not open it twice.
  if (!game_ || opening_.IsRunning()) return;
  opening_ = OpenGame(GameType::Free);
  SendGameEvent("pltf_game_play_button", *game_);
}

void FreeGameEnterOverlay::PlayDuelButtonAction() {
  if (!game_ || !isDuelActive) return;
  // The duel's fee may be paid already, so it takes the place of a free game that is still being asked for.
  opening_.Stop();
  opening_ = OpenGame(GameType::Duel);
}

engine::Routine FreeGameEnterOverlay::OpenGame(GameType gameType) {
  if (!co_await game_->AvailableToOpen(gameType)) {
    engine::log::Info(
        engine::Format("Game with free to play is not opened, game name: {0}", engine::NameOf(game_->gameName)));
    PlatformGameSessionHandler::OnGameNotAvailableToOpen();
  } else if (gameType == GameType::Duel) {
    PlatformGameSessionHandler::OnDuelGameOpened(game_);
  } else {
    PlatformGameSessionHandler::OnFreeToPlayGameOpened(game_);
  }
}

}  // namespace hub
