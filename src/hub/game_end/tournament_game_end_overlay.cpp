/*
 * Runs the end of a tournament game in a fixed order: an interstitial ad where one is due, the
 * review prompt, and only then the overlay with its leaderboard. Open carries this sequence as a
 * task, and opening_ holds it so that closing can cut it short. Both return buttons leave through
 * the same call on GameEndCanvas.
 */
#include "hub/game_end/tournament_game_end_overlay.h"

#include "ads/ads_manager.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/analytics_utility.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "hub/game_end/game_end_canvas.h"
#include "overlays/review/app_review_manager.h"
#include "platform/session/created_game_options.h"

namespace hub {

using ads::AdsManager;

void TournamentGameEndOverlay::Initialize(GameEndCanvas* gameEndCanvas) {
  gameEndCanvas_ = gameEndCanvas;
  returnButton->OnClick.Listen(this, &TournamentGameEndOverlay::ReturnButtonAction);
  returnGamesButton->OnClick.Listen(this, [this] { gameEndCanvas_->ReturnButtonAction(false); });
}

void TournamentGameEndOverlay::ActivateCanvas(platform::TournamentPtr tournament, int newScore, bool isReset) {
  // Without a reset the overlay comes back as it was: the other arguments are ignored, and neither
  // the ad nor the prompt runs again.
  if (!isReset) return SetActive(true);

  tournament_ = std::move(tournament);
  score = newScore;
  opening_ = Open();
}

void TournamentGameEndOverlay::DeactivateCanvas() {
  // Stopped first, or an opening that still waits for the ad or the prompt could show the overlay
  // after it was closed.
  opening_.Stop();
  SetActive(false);
  leaderboardDemonstrator->ClearLeaderboard();
}

engine::Task<> TournamentGameEndOverlay::Open() {
  if (!platform::CreatedGameOptions::Current().isCreatedGameOpenedWithRewarded &&
      AdsManager::IsGameInterstitialAtEnd()) {
    co_await AdsManager::ShowInterstitialAd(ads::InterstitialType::TournamentGameEnd);
  }
  // Turns the prompt's callback into something to await; the lambda holds its own copy.
  const engine::Promise<> prompt;
  overlays::AppReviewManager::CheckAppReviewPopUp(foundation::AppReviewSourceType::TournamentGameEnd,
                                                  {this, [prompt] { prompt.Resolve(); }});
  co_await prompt.Result();
  OnOverlayReadyToLoad();
}

void TournamentGameEndOverlay::OnOverlayReadyToLoad() {
  // A total of 1 offers no replay, a total of 2 does.
  offersReplay = foundation::PlayerPrefsManager::ReturnTotalPlayedTournamentCount() > 1;
  SetActive(true);
  if (offersReplay) tournamentGamePlayButton->ActivateButton(tournament_);
  leaderboardDemonstrator->ArrangeLeaderboard(tournament_);
  Play(entrance);
}

void TournamentGameEndOverlay::ReturnButtonAction() {
  foundation::AnalyticsManager::SendEvent(
      "pltf_tourn_back_button",
      foundation::AnalyticsUtility::ReturnTournamentGameEventParameters(tournament_->Facts()));
  gameEndCanvas_->ReturnButtonAction(false);
}

}  // namespace hub
