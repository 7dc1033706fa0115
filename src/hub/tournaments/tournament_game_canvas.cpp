/*
 * Fills the page of one tournament and keeps its remaining time current. ActivateCanvas has to
 * store a tournament before UpdateTime can read it; the countdown is listened to only while the
 * page is active. The back button and an expired tournament both leave through the Navigator.
 */
#include "hub/tournaments/tournament_game_canvas.h"

#include "hub/tournaments/tournament_texts.h"
#include "platform/navigator.h"
#include "platform/platform_data.h"
#include "platform/platform_manager.h"

namespace hub {

using platform::Navigator;
using platform::PlatformData;

void TournamentGameCanvas::OnCreated() {
  backButton->OnClick.Listen(this, &TournamentGameCanvas::BackButtonAction);
  leaderboardDemonstrator->OnFirstFetchCompleted.Listen(this, [this] { showsBackButton = true; });
}

void TournamentGameCanvas::OnEnabled() {
  ListenWhileActive(platform::PlatformManager::OnCountDown, this, &TournamentGameCanvas::UpdateTime);
}

void TournamentGameCanvas::ActivateCanvas(platform::TournamentPtr tournament) {
  if (!tournament) return;
  tournament_ = std::move(tournament);
  game = tournament_->game;
  typeTerm = PlatformData::TournamentTypeCardName(tournament_->tournamentType);
  infoTerm = PlatformData::TournamentTypeInfoKey(tournament_->tournamentType);
  timeLeft = QString();
  // Reset before ArrangeLeaderboard, so that the first fetch it leads to can set the flag again
  // without being overwritten here.
  showsBackButton = false;
  SetActive(true);
  leaderboardDemonstrator->ArrangeLeaderboard(tournament_);
  tournamentGamePlayButton->ActivateButton(tournament_);
}

void TournamentGameCanvas::DeactivateCanvas() {
  SetActive(false);
  leaderboardDemonstrator->ClearLeaderboard();
}

void TournamentGameCanvas::BackButtonAction() { Navigator::Current().TournamentGameCanvasBackButtonAction(); }

void TournamentGameCanvas::UpdateTime() {
  timeLeft = TimeLeftText(tournament_->remainingTime, tournamentLeftTimeDayString);
  // Repeats on each countdown event with no time left, for as long as the page stays active.
  if (tournament_->remainingTime <= 0) Navigator::Current().TournamentGameCanvasOnTournamentExpired();
}

}  // namespace hub
