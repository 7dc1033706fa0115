/*
 * Builds the cards of the games tab in their display order, passes their taps on, and decides
 * whether the survey's card is shown. Initialize creates the cards once from the platform's games;
 * ActivateOverlay then brings the list back to a usable state and renews the link to the survey
 * provider each time it is shown.
 */
#include "hub/games/game_cards_overlay.h"

#include <algorithm>

#include "backend/api/zinto_client_api.h"
#include "backend/providers/survey_provider.h"
#include "engine/scene/scene.h"
#include "hub/tournaments/target_game.h"
#include "overlays/onboarding/platform_on_boarding_manager.h"
#include "platform/navigator.h"
#include "platform/platform_manager.h"

namespace hub {

using platform::Game;
using platform::PlatformManager;

namespace {

// Looked up at each call; a stored reference could outlive its provider when the user changes.
backend::SurveyProvider& Surveys() { return *backend::ZintoClientApi::StaticClient()->SurveyProvider; }

}  // namespace

void GameCardsOverlay::Initialize() {
  std::vector<Game*> games = PlatformManager::Games();
  // This sorts a copy, so the manager's own order stays. Games with equal order numbers keep their
  // relative places.
  std::stable_sort(games.begin(), games.end(),
                   [](const Game* a, const Game* b) { return a->ReturnGameCardOrder() < b->ReturnGameCardOrder(); });
  if (!games.empty()) TargetGameName() = games.front()->gameName;

  const int count = static_cast<int>(games.size());
  for (int place = 0; place < count; ++place) {
    // Must be set before InitializeGameCard, which stores the unlock mark under this index.
    games[place]->gameIndex = place;
    auto* card =
        engine::Instantiate<GameCard>("Hub/GameCardView", cardParentRect, {{"place", place}, {"cardCount", count}});
    if (!card) continue;
    card->InitializeGameCard(games[place]);
    card->OnChosen.Listen(this, [this](Game* game, QQuickItem* icon) { OnGameCardClicked.Raise(game, icon); });
    gameCards_.emplace_back(card);
  }
  surveyCard->OnClick.Listen(this, [] { platform::Navigator::Current().OpenSurvey(); });
}

void GameCardsOverlay::ActivateOverlay() {
  SetActive(true);
  // Opening an entry panel fades this list to 0 and disables it, so both have to be restored here.
  setOpacity(1);
  setEnabled(true);
  FollowSurveyProvider();
  // The event tells only of later checks, so the present state is read once as well.
  CheckSurveyAvailability();
  OnActivated.Raise();
  ArrangeScrollRectActivity(true);
  PlatformManager::SetPlatformState(foundation::PlatformState::PlatformGames);
}

// Anew each time, because a sign-in replaces the user and the provider with it.
void GameCardsOverlay::FollowSurveyProvider() {
  // Taken off the old provider first, so that only the current one can trigger the check.
  surveySubscription_.Remove();
  surveySubscription_ = Surveys().OnSurveyAvailabilityChecked.Listen(this, &GameCardsOverlay::CheckSurveyAvailability);
}

void GameCardsOverlay::CheckSurveyAvailability() {
  // An available survey is not enough: its card stays hidden until the jackpot's onboarding is
  // done.
  showsSurveyCard = Surveys().IsSurveyAvailable() &&
                    overlays::PlatformOnBoardingManager::IsOnBoardingDone(foundation::OnBoardingType::JackpotDraw);
}

void GameCardsOverlay::CheckGameCardsUnlockConditions() {
  for (GameCard* card : gameCards_) card->CheckGameLockCondition();
}

QQuickItem* GameCardsOverlay::ReturnFirstGameCardIconRect() const {
  return gameCards_.empty() ? nullptr : gameCards_.front().data();
}

Game* GameCardsOverlay::ReturnFirstGameCardRelatedGame() const {
  return gameCards_.empty() ? nullptr : gameCards_.front()->Game();
}

QQuickItem* GameCardsOverlay::ReturnGameCardIconRect(foundation::GameName gameName) const {
  for (const GameCard* card : gameCards_) {
    // Here the icon inside the card is given, as the end point for the flight back.
    if (card->Game()->gameName == gameName) return card->gameIconObjectRect;
  }
  return nullptr;
}

}  // namespace hub
