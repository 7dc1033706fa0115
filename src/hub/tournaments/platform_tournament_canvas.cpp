/*
 * Fills the tournaments tab and keeps its cards in step with the time left. Activation or a choice
 * in the slider sets selectedGame, and ArrangeTournamentCards then rebuilds tournaments_ and
 * cards_ from it. It ends by raising a sync, which comes back through OnSyncRemainingTimes to fill
 * in the times and drop what has ended. Index i means the same tournament in both lists, and the
 * click handlers depend on that.
 */
#include "hub/tournaments/platform_tournament_canvas.h"

#include <algorithm>

#include "engine/text/terms.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/analytics_utility.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "hub/chrome/platform_bottom_canvas.h"
#include "hub/tournaments/target_game.h"
#include "hub/tournaments/tournament_texts.h"
#include "overlays/onboarding/platform_on_boarding_manager.h"
#include "overlays/popups/popup_manager.h"
#include "platform/navigator.h"
#include "platform/platform_data.h"
#include "platform/platform_manager.h"
#include "platform/session/platform_game_session_handler.h"
#include "platform/tournaments/tournament_manager.h"

namespace hub {
namespace {

using foundation::AnalyticsManager;
using foundation::AnalyticsUtility;
using foundation::PlayerPrefsManager;
using overlays::PlatformOnBoardingManager;
using platform::Game;
using platform::PlatformManager;
using platform::TournamentManager;

// The slider button whose game is selected when there is no target game.
constexpr int FALLBACK_BUTTON = 4;

}  // namespace

void PlatformTournamentCanvas::Initialize(PlatformBottomCanvas* bottomCanvas) {
  bottomCanvas_ = bottomCanvas;
  std::vector<Game*> games;
  std::ranges::copy_if(PlatformManager::Games(), std::back_inserter(games), &Game::IsGameHasAnyTournament);
  // Games with equal order numbers keep the order they have in PlatformManager.
  std::ranges::stable_sort(games, {}, &Game::ReturnTournamentCardOrderNo);
  tournamentSlider->Initialize(games);
  tournamentSlider->OnSelected.Listen(this, &PlatformTournamentCanvas::TournamentGameButtonClickedAction);
}

void PlatformTournamentCanvas::OnEnabled() {
  ListenWhileActive(PlatformManager::OnSyncRemainingTimes, this, &PlatformTournamentCanvas::OnSyncRemainingTimes);
  ListenWhileActive(PlatformManager::OnCountDown, this, &PlatformTournamentCanvas::UpdateTime);
  // Until the sessions are fetched the page shows as loading, and WaitForTournaments finishes the
  // job.
  isLoading = !TournamentManager::HasFetchedTournamentSessions();
  if (isLoading) WaitForTournaments();
}

engine::Routine PlatformTournamentCanvas::WaitForTournaments() {
  co_await Until(&TournamentManager::HasFetchedTournamentSessions);
  isLoading = false;
  // Activates a second time, because the first pass arranged the cards before the sessions had
  // arrived.
  ActivateCanvas();
}

void PlatformTournamentCanvas::ActivateCanvas() {
  // Comes first because the time listeners belong to the active canvas, and the sync raised while
  // arranging the cards needs them.
  SetActive(true);
  Game* target = platform::PlatformGameSessionHandler::ReturnGame(TargetGameName());
  if (target) tournamentSlider->OnTournamentCanvasActivated(target);
  selectedGame = target ? target : tournamentSlider->ReturnGame(FALLBACK_BUTTON);
  ArrangeTournamentCards();

  constexpr auto STEP = foundation::OnBoardingType::TournamentsPage;
  QQuickItem* tab = bottomCanvas_->ReturnBarButtonRect(foundation::PageType::Tournament);
  if (tab && PlatformOnBoardingManager::IsOnBoardingAvailable(STEP))
    PlatformOnBoardingManager::ActivateOnBoarding(STEP, tab);
  // Stands outside the if, so the step counts as done after any activation, shown or not.
  PlatformOnBoardingManager::SetOnBoardingAsDone(STEP);
}

void PlatformTournamentCanvas::TournamentGameButtonClickedAction(Game* game, SlideDirection direction) {
  // Must be set before arranging, which reads the selected game from here.
  selectedGame = game;
  ArrangeTournamentCards();
  AnalyticsManager::SendEvent(AnalyticsUtility::PlatformTournamentCarouselSwipeEventName,
                              {{"swipe_direction", QString(direction == SlideDirection::Right ? "right" : "left")}});
}

void PlatformTournamentCanvas::ArrangeTournamentCards() {
  tournaments_ = TournamentManager::ReturnGameTournamentsList(selectedGame);
  // Sorted before the rows are made, so that rows and tournaments share their order. Within one
  // type the manager's order is kept.
  std::ranges::stable_sort(tournaments_, {}, &platform::Tournament::tournamentType);
  std::vector<TournamentCard> rows;
  for (const auto& tournament : tournaments_) rows.push_back(CreateTournamentCard(*tournament));
  cards_.Reset(std::move(rows));
  // New rows have no timeLeft yet; this sync fills it in. It follows Reset because UpdateTime
  // reads both lists by the same index.
  PlatformManager::OnSyncRemainingTimes.Raise();
}

TournamentCard PlatformTournamentCanvas::CreateTournamentCard(const platform::Tournament& tournament) const {
  const foundation::GameName game = tournament.game->gameName;
  const bool isUnlocked = PlayerPrefsManager::IsGameTournamentUnlocked(game);
  const QString nameTerm = "Tournaments/" + tournament.session.NameKey;
  // Only the first six characters count: FF8800CC becomes #FF8800. Text that makes no valid colour
  // leads to the default below, and a locked card ignores both.
  const QColor ownColour('#' + tournament.session.CardColor.left(6));
  return {
      .nameTerm = engine::terms::Has(nameTerm) ? nameTerm : "Tournaments/Default",
      .typeTerm = platform::PlatformData::TournamentTypeCardName(tournament.tournamentType),
      .prize = PrizeSumText(tournament.session),
      .colour = !isUnlocked           ? cardLockedColor
                : ownColour.isValid() ? ownColour
                                      : cardDefaultColor,
      .icon = tournament.game->iconSprite,
      .isUnlocked = isUnlocked,
      .isUnplayedToday =
          isUnlocked && !PlayerPrefsManager::IsUserPlayedTournamentGameTypeToday(game, tournament.tournamentKey),
  };
}

void PlatformTournamentCanvas::OnSyncRemainingTimes() {
  // Syncing goes before UpdateTime, which only reads remainingTime. The countdown event calls
  // UpdateTime alone.
  for (const auto& tournament : tournaments_) tournament->SyncRemainingTime();
  UpdateTime();
}

void PlatformTournamentCanvas::UpdateTime() {
  // Runs backwards because ended entries are removed on the way. If card 1 of 0 to 2 ends, old
  // card 2 moves to 1, but it has already been handled.
  for (int i = cards_.Count() - 1; i >= 0; --i) {
    if (tournaments_[i]->remainingTime > 0) {
      TournamentCard card = cards_.Rows()[i];
      card.timeLeft = TimeLeftText(tournaments_[i]->remainingTime, "DailyRewardsDayText");
      cards_.Set(i, card);
    } else {
      // The manager is told while the entry is still in the list; then both lists lose the same
      // index.
      TournamentManager::OnTournamentTimeEnd(tournaments_[i]);
      tournaments_.erase(tournaments_.begin() + i);
      cards_.Remove(i);
    }
  }
  // With no game selected, an empty list is not reported as having no tournaments.
  hasNoTournaments = *selectedGame && tournaments_.empty();
}

void PlatformTournamentCanvas::OnCardClicked(int index) {
  if (index < 0 || index >= cards_.Count()) return;
  // Copies the pointer rather than referring into tournaments_, so a rebuild of the list during
  // the click does not affect it.
  const platform::TournamentPtr tournament = tournaments_[index];
  if (cards_.Rows()[index].isUnlocked) return TournamentCardClickedAction(tournament);
  OnTournamentCardLockInfoClickedOpenPlatformGames(tournament->game);
}

void PlatformTournamentCanvas::TournamentCardClickedAction(const platform::TournamentPtr& tournament) {
  // TargetGameName returns a reference, so this stores the game, and the next ActivateCanvas turns
  // the slider to it.
  TargetGameName() = tournament->game->gameName;
  AnalyticsManager::SendEvent(AnalyticsUtility::PlatformTournamentGameCardClickEventName,
                              foundation::AnalyticsUtility::ReturnTournamentGameEventParameters(tournament->Facts()));
  platform::Navigator::Current().OnTournamentCardClickedAction(tournament);
}

// A locked tournament is reached by playing its game for free first.
void PlatformTournamentCanvas::OnTournamentCardLockInfoClickedOpenPlatformGames(Game* game) {
  platform::Navigator::Current().OnTournamentCardLockedForFreeGameOpenFreeGame(game);
}

void PlatformTournamentCanvas::OnInfoClicked(int index) {
  if (index < 0 || index >= cards_.Count()) return;
  // Built from the term the card shows, so a card with the default name looks up
  // Tournaments/Default_Info. Without such a term the click does nothing.
  const QString infoTerm = cards_.Rows()[index].nameTerm + "_Info";
  if (engine::terms::Has(infoTerm)) overlays::PopupManager::ShowPopup({.message = engine::terms::Text(infoTerm)});
}

}  // namespace hub
