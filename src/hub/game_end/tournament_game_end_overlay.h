/*
 * Shows how a tournament game ended, once whatever has to come before it is over. Initialize must
 * run before the buttons are used, because they reach the canvas through the pointer it stores.
 */
#pragma once

#include "engine/scene/component.h"
#include "hub/leaderboard/leaderboard_demonstrator.h"
#include "platform/tournaments/tournament_game_play_button.h"
#include "ui/controls/button.h"

namespace hub {

class GameEndCanvas;

// The score of a tournament game, and the player's place on its leaderboard.
class TournamentGameEndOverlay : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(int, score)
  SHOWN(bool, offersReplay)
  AUTHORED(hub::LeaderboardDemonstrator*, leaderboardDemonstrator)
  AUTHORED(platform::TournamentGamePlayButton*, tournamentGamePlayButton)
  AUTHORED(ui::Button*, returnButton)
  AUTHORED(ui::Button*, returnGamesButton)
  AUTHORED(QObject*, entrance)

 public:
  void Initialize(GameEndCanvas* gameEndCanvas);
  // Only a reset takes over the tournament and the score; otherwise the overlay is just made
  // active again.
  void ActivateCanvas(platform::TournamentPtr tournament, int newScore, bool isReset);
  void DeactivateCanvas();

 private:
  engine::Task<> Open();
  void OnOverlayReadyToLoad();
  void ReturnButtonAction();

  QPointer<GameEndCanvas> gameEndCanvas_;
  platform::TournamentPtr tournament_;
  // The opening in progress, kept so that DeactivateCanvas can stop it.
  engine::Task<> opening_;
};

}  // namespace hub
