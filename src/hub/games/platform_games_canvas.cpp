/*
 * Moves the games tab between its card list and one game's entry panel, with a copy of the card's
 * icon flying between them, and runs the checks that follow an opening. A tapped card leads
 * through OnGameCardClicked to a flight, and the back button runs the reverse one. ClosePanel is
 * the common reset before an opening and after a return. The checks go from tasks to onboarding to
 * daily rewards, and a step that claims the player ends the chain.
 */
#include "hub/games/platform_games_canvas.h"

#include <algorithm>

#include "backend/providers/campaigns_provider.h"
#include "engine/scene/items.h"
#include "engine/tween/tweens.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "hub/chrome/platform_bottom_canvas.h"
#include "overlays/onboarding/platform_on_boarding_manager.h"
#include "platform/navigator.h"
#include "platform/platform_manager.h"
#include "tasks/game_task_manager.h"

namespace hub {
namespace {

namespace tween = engine::tween;
using foundation::GameName;
using foundation::OnBoardingType;
using foundation::PlayerPrefsManager;
using overlays::PlatformOnBoardingManager;
using platform::Navigator;
using platform::PlatformManager;
using tasks::GameTaskManager;

constexpr float CARD_RECT_ANIMATION_TIME = 0.4f;
constexpr auto CARD_RECT_ANIMATION_EASE = QEasingCurve::InOutQuad;
constexpr float PANEL_FADE_IN_TIME = 1;
// Shared by the flight and the direct opening, so that the icon ends at the same size either way.
constexpr qreal FREE_GAME_ICON_SCALE = 2.2;
constexpr int OPENINGS_PER_TASK_REMINDER = 3;
constexpr int GAMES_FOR_DAILY_REWARDS = 3;

// Sets the starting opacity at once. The tween may be awaited or left to run beside others.
engine::Tween Fade(QQuickItem* layer, qreal from, qreal to, float seconds = CARD_RECT_ANIMATION_TIME) {
  layer->setOpacity(from);
  return tween::Fade(layer, to, seconds).Ease(CARD_RECT_ANIMATION_EASE);
}

void MoveIcon(QQuickItem* icon, const QQuickItem* to, qreal scale) {
  tween::MoveOnCanvas(icon, engine::CanvasCentre(to), CARD_RECT_ANIMATION_TIME).Ease(CARD_RECT_ANIMATION_EASE);
  tween::Scale(icon, scale, CARD_RECT_ANIMATION_TIME).Ease(CARD_RECT_ANIMATION_EASE);
}

}  // namespace

void PlatformGamesCanvas::Initialize(PlatformBottomCanvas* bottomCanvas) {
  bottomCanvas_ = bottomCanvas;
  gameCardsOverlay->Initialize();
  gameCardsOverlay->OnGameCardClicked.Listen(this, &PlatformGamesCanvas::OnGameCardClicked);
  freeGameEnterOverlay->backButton->OnClick.Listen(this, &PlatformGamesCanvas::OnFreeGameEnterBackButtonClicked);
}

void PlatformGamesCanvas::ActivateCanvas() {
  SetActive(true);
  // Comes before the list is activated: a fade still running on the list would otherwise go on
  // changing the opacity that ActivateOverlay sets.
  ClosePanel();
  gameCardsOverlay->ActivateOverlay();
  // Checks from an earlier opening may still be waiting for an answer and must not act alongside
  // the new ones.
  scenarios_.Stop();
  scenarios_ = CheckC2AScenarios();
}

void PlatformGamesCanvas::ActivateCanvas(platform::Game* game) {
  if (!game) return;
  SetActive(true);
  // No card was tapped, so there is no place to fly from and the panel appears at once.
  OnGameCardClicked(game, nullptr);
}

void PlatformGamesCanvas::DeactivateCanvas() {
  ClosePanel();
  gameCardsOverlay->DeactivateOverlay();
  SetActive(false);
}

void PlatformGamesCanvas::ClosePanel() {
  // Stopping the flight is not enough, since it starts some tweens without awaiting them; those
  // are killed on each item.
  flight_.Stop();
  tween::KillAll(cardIcon);
  tween::KillAll(gameCardsOverlay);
  tween::KillAll(freeGameEnterOverlay);
  selectedGameName_ = GameName::none;
  cardIcon->SetActive(false);
  freeGameEnterOverlay->DeactivateOverlay();
}

void PlatformGamesCanvas::OnGameCardClicked(platform::Game* game, QQuickItem* cardRect) {
  ClosePanel();
  selectedGameName_ = game->gameName;
  cardIconArt = game->gameCardIconObject;
  cardIcon->SetActive(true);
  freeGameEnterOverlay->ActivateOverlay(game);
  // With a card the icon flies and the list fades. Without one, the list is hidden and the icon is
  // put straight at its final place and scale.
  if (cardRect) return Fly(OnGameCardClickedPlayOpenFadeInAnimation(cardRect));

  gameCardsOverlay->DeactivateOverlay();
  engine::SetCanvasCentre(cardIcon, engine::CanvasCentre(freeGameEnterOverlay->gameCardIcon));
  cardIcon->setScale(FREE_GAME_ICON_SCALE);
}

void PlatformGamesCanvas::OnFreeGameEnterBackButtonClicked() {
  if (selectedGameName_ == GameName::none) return;
  // The selection is cleared while its name is handed on, so a second press during the flight back
  // does nothing.
  Fly(OnBackToGamesPagePlayCloseFadeOutAnimation(
      gameCardsOverlay->ReturnGameCardIconRect(std::exchange(selectedGameName_, GameName::none))));
}

// Input comes back however the flight ends.
void PlatformGamesCanvas::Fly(engine::Routine flight) {
  PlatformManager::SetEventSystem(false);
  flight_ = std::move(flight);
  // Bound to the application rather than to this canvas, so input does not depend on the canvas
  // still being there.
  flight_.Then(engine::App(), [] { PlatformManager::SetEventSystem(true); });
}

engine::Routine PlatformGamesCanvas::OnGameCardClickedPlayOpenFadeInAnimation(QPointer<QQuickItem> from) {
  // The copy starts exactly over the card's icon, at the same centre and scale.
  engine::SetCanvasCentre(cardIcon, engine::CanvasCentre(from));
  cardIcon->setScale(from->scale());
  MoveIcon(cardIcon, freeGameEnterOverlay->gameCardIcon, FREE_GAME_ICON_SCALE);
  gameCardsOverlay->setEnabled(false);
  Fade(gameCardsOverlay, 1, 0);
  // Only this longer fade is awaited: it takes 1 second, while the icon and the list are done
  // after 0.4.
  co_await Fade(freeGameEnterOverlay, 0, 1, PANEL_FADE_IN_TIME);
  // Unseen, its sparkles would still keep the window drawing.
  gameCardsOverlay->DeactivateOverlay();
}

engine::Routine PlatformGamesCanvas::OnBackToGamesPagePlayCloseFadeOutAnimation(QPointer<QQuickItem> home) {
  // Activation sets the list's opacity to 1, so it has to come before the fade, which starts again
  // from 0.
  gameCardsOverlay->ActivateOverlay();
  Fade(gameCardsOverlay, 0, 1);
  // When the game has no card the copy is hidden, and only the two layers fade.
  cardIcon->SetActive(home);
  if (home) MoveIcon(cardIcon, home, home->scale());
  co_await Fade(freeGameEnterOverlay, 1, 0);
  // This stops flight_, which is this very routine, so it stands last.
  ClosePanel();
}

engine::Routine PlatformGamesCanvas::CheckC2AScenarios() {
  const bool isFirstTaskClaimed = co_await GameTaskManager::IsFirstC2ATaskClaimed();
  // Returns before the opening is counted, so the reminder's rhythm covers only openings that get
  // past this point.
  if (gameCardsOverlay->isCallToActionOnTasks && !isFirstTaskClaimed) co_return Navigator::Current().OpenC2ATasks();

  PlayerPrefsManager::SetPlatformGamesCanvasOpeningCount(PlayerPrefsManager::PlatformGamesCanvasOpeningCount() + 1);
  gameCardsOverlay->CheckGameCardsUnlockConditions();
  if (co_await CheckC2ATasks()) CheckGamePageOnBoardingScenarios({this, &PlatformGamesCanvas::CheckDailyRewards});
}

// True when the task chain leaves the player alone.
engine::Task<bool> PlatformGamesCanvas::CheckC2ATasks() {
  if (!gameCardsOverlay->isCallToActionOnTasks) co_return true;
  // The flag is used up here even if the campaign is not available. While the banner is not on
  // tasks, the return above leaves it set.
  if (std::exchange(isForceOpenBinanceOffer, false) && backend::CampaignsProvider::IsBinanceCampaignAvailable()) {
    Navigator::Current().OpenBinanceReminder();
    co_return false;
  }

  const bool isAnyClaimable = co_await GameTaskManager::IsAnyC2ATaskClaimable();
  if (co_await GameTaskManager::IsAllC2ATasksDone()) co_return true;
  // The count already includes this opening: at 3 or 6 the reminder is due, at 4 the tasks open
  // only if one can be claimed.
  const bool isReminderDue = PlayerPrefsManager::PlatformGamesCanvasOpeningCount() % OPENINGS_PER_TASK_REMINDER == 0;
  if (!isAnyClaimable && !isReminderDue) co_return true;
  // The tab may have been left during the waits. The result is false all the same, which ends the
  // chain.
  if (IsActive()) Navigator::Current().OpenC2ATasks();
  co_return false;
}

void PlatformGamesCanvas::CheckGamePageOnBoardingScenarios(engine::Callback<> onChecked) {
  if (!IsActive()) return;
  // With this onboarding out of the way the chain goes on. Otherwise onChecked is not called, and
  // daily rewards wait for another opening.
  if (!PlatformOnBoardingManager::IsOnBoardingAvailable(OnBoardingType::WalletIcon)) return onChecked();

  // Marked as done only when the tab's button was found, so without one it stays available for
  // later.
  if (QQuickItem* tab = bottomCanvas_ ? bottomCanvas_->ReturnBarButtonRect(foundation::PageType::Wallet) : nullptr) {
    PlatformOnBoardingManager::ActivateOnBoarding(OnBoardingType::WalletIcon, tab);
    PlatformOnBoardingManager::SetOnBoardingAsDone(OnBoardingType::WalletIcon);
  }
}

void PlatformGamesCanvas::CheckDailyRewards() {
  const auto& games = PlatformManager::Games();
  // Two unlocked games request nothing, three do.
  if (std::count_if(games.begin(), games.end(), std::mem_fn(&platform::Game::IsGameUnlocked)) >=
      GAMES_FOR_DAILY_REWARDS) {
    OnDailyRewardActivateRequested.Raise();
  }
}

}  // namespace hub
