/*
 * Runs what the hub shows around a game session. OnGameOpened settles the multiplier, hides the
 * hub and puts up a curtain for duels and some free games, while MakeOverGameScreens makes the
 * screens that lie over the game in later frames. OnGameEnd and OnGameClosed take the session's
 * screens away again, then show the result or choose the page to return to. What was created is
 * read from the shared CreatedGameOptions, which must be filled before these calls. The screens
 * are held in QPointers, which turn null by themselves when a screen is destroyed.
 */
#include "app/pages/ui_manager_game_related.h"

#include "app/pages/ui_manager.h"
#include "backend/api/user.h"
#include "backend/api/zinto_client_api.h"
#include "backend/providers/scratch_card_provider.h"
#include "backend/providers/subscription_status.h"
#include "engine/scene/scene.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "platform/games/game.h"
#include "platform/loading/duel_loading_canvas.h"
#include "platform/loading/game_loading_canvas.h"
#include "platform/navigator.h"
#include "platform/pause/game_settings_canvas.h"
#include "platform/platform_manager.h"
#include "platform/revive/game_end_revive_canvas.h"
#include "platform/session/created_game_options.h"
#include "platform/session/platform_game_session_handler.h"
#include "rewards/scratch/game_scratch_canvas.h"

namespace app {
namespace {

using engine::Layer;
using foundation::GameType;
using foundation::PageType;
using foundation::PlayerPrefsManager;
using platform::CreatedGameOptions;

// The count must be above this: 2 gives no curtain, 3 gives one, provided the tutorial is done and
// the game has a loading sprite.
constexpr int PLAYS_WITHOUT_CURTAIN = 2;
// With a count of 0 or 1 a closed tournament leads to the games page, from 2 on to the tournaments
// page.
constexpr int TOURNAMENTS_BEFORE_RETURNING_THERE = 2;

void ClearMultiplier() {
  CreatedGameOptions& options = CreatedGameOptions::Current();
  options.isGameMultiplierActive = false;
  options.gameMultiplierType = "none";
  options.gameMultiplierAmount = 0;
}

bool HasLoadingCurtain(const platform::Game& game) {
  return PlayerPrefsManager::IsGameTutorialDone(game.gameName) &&
         PlayerPrefsManager::ReturnTotalPlayedGameCount(game.gameName) > PLAYS_WITHOUT_CURTAIN &&
         !game.gameLoadingMainSprite.isEmpty();
}

}  // namespace

void UIManagerGameRelated::Initialize() {
  platform::GameSettingsCanvas::Initialize();
  platform::Navigator::Current().OnGameEndReturnMenuAction = {this, &UIManagerGameRelated::OnGameEndReturnMenuAction};
}

// The hub never shows these, so each session makes its own and the end of the game takes them away: kept for the run,
// they would hold a few megabytes at the hub. Their compiled templates stay, for the next game.
void UIManagerGameRelated::ReleaseGameScreens() {
  // Runs at the end of a game and again when it closes, so a game left without a result loses its
  // screens too.
  for (QObject* screen : std::initializer_list<QObject*>{gameSettingsCanvas_, gameEndReviveCanvas_, gameLoadingCanvas_,
                                                         duelLoadingCanvas_}) {
    engine::Destroy(screen);
  }
}

// In frames of their own after the one in which the game is asked for, which makes the curtain. Both are needed only
// once the game is in view.
engine::Task<> UIManagerGameRelated::MakeOverGameScreens() {
  using Sessions = platform::PlatformGameSessionHandler;
  co_await engine::NextFrame();
  // The session can close during either wait, and a screen made then would come after
  // ReleaseGameScreens had run.
  if (!Sessions::IsSessionOpen()) co_return;
  if (!gameSettingsCanvas_)
    gameSettingsCanvas_ = engine::Instantiate("Platform/GameSettingsCanvasView", Layer::GameOverlay);
  co_await engine::NextFrame();
  if (Sessions::IsSessionOpen()) GameEndRevive();
}

platform::GameEndReviveCanvas* UIManagerGameRelated::GameEndRevive() {
  // Made on demand, so a revive asked for before MakeOverGameScreens got this far can still have
  // its canvas, and the later call reuses it.
  if (!gameEndReviveCanvas_) {
    gameEndReviveCanvas_ =
        engine::Instantiate<platform::GameEndReviveCanvas>("Platform/GameEndReviveCanvasView", Layer::GameOverlay);
  }
  return gameEndReviveCanvas_;
}

engine::Task<> UIManagerGameRelated::OnGameOpened(GameType gameType, engine::Task<> gameDrawn) {
  // Not awaited, so the two frames it takes don't hold back the steps below.
  MakeOverGameScreens();
  if (gameType == GameType::Tournament) {
    // Tournaments skip the scratch card check, so a multiplier from an earlier game has to be
    // cleared here.
    ClearMultiplier();
    ui_.platformBottomCanvas->DeactivateCanvas();
    ui_.ClosePanels();
    ui_.gameEndCanvas->DeactivateCanvas();
  } else if (gameType != GameType::None) {
    // Awaited before the games page is hidden, so the scratch card appears while the hub is still
    // there.
    co_await CheckGameScratchCondition();
    ui_.platformBottomCanvas->DeactivateCanvas();
    ui_.HidePage(PageType::Games);

    platform::Game* game = CreatedGameOptions::Current().createdGame;
    if (gameType == GameType::Duel) {
      if (!duelLoadingCanvas_) {
        duelLoadingCanvas_ =
            engine::Instantiate<platform::DuelLoadingCanvas>("Platform/DuelLoadingCanvasView", Layer::Loading);
      }
      if (duelLoadingCanvas_) co_await duelLoadingCanvas_->ActivateCanvas();
    } else if (HasLoadingCurtain(*game)) {
      if (!gameLoadingCanvas_) {
        gameLoadingCanvas_ =
            engine::Instantiate<platform::GameLoadingCanvas>("Platform/GameLoadingCanvasView", Layer::Loading);
      }
      if (gameLoadingCanvas_) co_await gameLoadingCanvas_->ActivateCanvas(game, gameDrawn);
    }
  }
  // Last, since the hub stays in view until the game has been built.
  ui_.platformBackgroundCanvas->DeactivateCanvas();
}

// False while no GameLoadingCanvas exists, as in a duel, whose curtain is another canvas.
bool UIManagerGameRelated::CoversGame() const { return gameLoadingCanvas_ && gameLoadingCanvas_->IsCovering(); }

engine::Task<> UIManagerGameRelated::CheckGameScratchCondition() {
  // Comes before the early returns, so that each of them leaves the game without a multiplier.
  ClearMultiplier();
  platform::PlatformManager::SetEventSystem(false);
  const backend::User* user = backend::ZintoClientApi::StaticClient();
  if (!user || !user->SubscriptionStatus->IsSubscriptionActive(backend::SubscriptionId::Multiplier)) co_return;
  // A card multiplies the money found in the game: where none can be, scratching would spend it for nothing.
  const platform::Game* game = CreatedGameOptions::Current().createdGame;
  if (!game || !game->hasConditionalReward) co_return;

  const QString productId = user->SubscriptionStatus->GetSubscription(backend::SubscriptionId::Multiplier)->ProductId;
  backend::ScratchCardProvider& cards = *user->ScratchCardProvider;
  const int amount = co_await cards.GetScratchCardAmount();
  const auto limit = co_await cards.GetScratchCardLimit(productId);
  // Without its limits the card cannot be drawn, so none is spent.
  if (amount <= 0 || !limit) co_return;
  const int won = co_await cards.ScratchCard();
  if (won == backend::ScratchCardProvider::NOT_SCRATCHED) co_return;

  // Filled in before the card is shown, so the multiplier counts even if the canvas can't be made.
  CreatedGameOptions& options = CreatedGameOptions::Current();
  options.isGameMultiplierActive = true;
  options.gameMultiplierType = productId;
  options.gameMultiplierAmount = won;
  if (auto* card =
          engine::Instantiate<rewards::GameScratchCanvas>("Rewards/GameScratchCanvasView", Layer::GameOverlay)) {
    co_await card->ActivateCanvas(won, *limit);
    engine::Destroy(card);
  }
  // Off at the end of this path as on the early returns, whatever happened while the card was up.
  platform::PlatformManager::SetEventSystem(false);
}

engine::Task<bool> UIManagerGameRelated::CheckGameEndRevive(foundation::GameEndFailType failType) {
  platform::GameEndReviveCanvas* revive = GameEndRevive();
  return revive ? revive->ActivateCanvas(failType) : engine::Task<bool>{};
}

void UIManagerGameRelated::OnGameEnd(int score) {
  ReleaseGameScreens();
  const CreatedGameOptions& options = CreatedGameOptions::Current();
  ui_.gameEndCanvas->ActivateCanvas(score, options.createdGameType, options.createdGame, options.createdTournament,
                                    true);
}

void UIManagerGameRelated::OnGameEndRestartAction() { ui_.gameEndCanvas->DeactivateCanvas(); }

void UIManagerGameRelated::OnGameEndReturnMenuAction(bool isOpenTournamentsPage) {
  ui_.gameEndCanvas->DeactivateCanvas();
  platform::PlatformGameSessionHandler::OnGameEndedEndCanvasReturnAction(isOpenTournamentsPage);
}

void UIManagerGameRelated::OnGameClosed(bool isOpenTournamentsPage) {
  ReleaseGameScreens();
  ui_.platformBackgroundCanvas->ActivateCanvas();
  // The flag outranks the type of game: a duel closed this way opens the tournaments page and
  // doesn't raise OnDuelClosed.
  if (isOpenTournamentsPage) return ui_.OpenTargetPage(PageType::Tournament);

  switch (CreatedGameOptions::Current().createdGameType) {
    case GameType::None:
      return;
    case GameType::Tournament: {
      const bool isNewcomer =
          PlayerPrefsManager::ReturnTotalPlayedTournamentCount() < TOURNAMENTS_BEFORE_RETURNING_THERE;
      return ui_.OpenTargetPage(isNewcomer ? PageType::Games : PageType::Tournament);
    }
    case GameType::Duel:
      // Raised before the page opens, so the flag that the games handler sets on its canvas in
      // response is already there when the canvas is activated.
      OnDuelClosed.Raise();
      [[fallthrough]];
    case GameType::Free:
      return ui_.OpenTargetPage(PageType::Games);
  }
}

}  // namespace app
