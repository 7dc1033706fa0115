/*
 * A QML page whose shown values are written from C++, while its buttons and leaderboard are
 * supplied by the template. ActivateCanvas fills and shows it for one tournament, and
 * DeactivateCanvas hides it and clears the board.
 */
#pragma once

#include "hub/leaderboard/leaderboard_demonstrator.h"
#include "platform/games/game.h"
#include "platform/tournaments/tournament_game_play_button.h"
#include "ui/controls/button.h"

namespace hub {

// One tournament's page: its board, and the way in.
class TournamentGameCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(platform::Game*, game)
  SHOWN(QString, typeTerm)
  SHOWN(QString, infoTerm)
  SHOWN(QString, timeLeft)
  SHOWN(bool, showsBackButton)
  AUTHORED(QString, tournamentLeftTimeDayString)
  AUTHORED(ui::Button*, backButton)
  AUTHORED(platform::TournamentGamePlayButton*, tournamentGamePlayButton)
  AUTHORED(hub::LeaderboardDemonstrator*, leaderboardDemonstrator)

 public:
  // A null tournament leaves the page exactly as it was.
  void ActivateCanvas(platform::TournamentPtr tournament);
  void DeactivateCanvas();
  void BackButtonAction();

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  void UpdateTime();

  // Kept after DeactivateCanvas, until another tournament is activated.
  platform::TournamentPtr tournament_;
};

}  // namespace hub
