#pragma once

#include "engine/scene/component.h"
#include "foundation/enums.h"
#include "hub/game_end/duel_game_end_overlay.h"
#include "hub/game_end/free_game_end_overlay.h"
#include "hub/game_end/tournament_game_end_overlay.h"

namespace hub {

// The result of a game, in the overlay of its mode. It brings its own ground, so it lies in front of the pages and
// behind the top bar.
class GameEndCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(hub::FreeGameEndOverlay*, freeGameEndOverlay)
  AUTHORED(hub::TournamentGameEndOverlay*, tournamentGameEndOverlay)
  AUTHORED(hub::DuelGameEndOverlay*, duelGameEndOverlay)

 public:
  void Initialize();
  // Without `isResetEnd` the overlay only shows again as it was.
  void ActivateCanvas(int score, foundation::GameType gameType, platform::Game* game,
                      platform::TournamentPtr tournament, bool isResetEnd);
  void DeactivateCanvas();

  void ReturnButtonAction(bool isOpenTournamentsPage);
  void ReturnTournamentsPageButtonAction() { ReturnButtonAction(true); }
  void OpenGame(foundation::GameType gameType);
  void OnGameNotAvailableToOpen();

 private:
  void HideOverlays();
};

}  // namespace hub
