#include "platform/session/platform_game_session_handler.h"

#include <algorithm>
#include <optional>

#include "ads/ads_manager.h"
#include "backend/providers/scratch_card_provider.h"
#include "backend/providers/user_experience_provider.h"
#include "backend/sign_in/backend_manager.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/text/terms.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "overlays/popups/popup_manager.h"
#include "platform/games/base_platform_game.h"
#include "platform/platform_manager.h"
#include "platform/session/created_game_options.h"
#include "platform/session/game_screens.h"
#include "platform/session/platform_game_handler.h"
#include "platform/session/session_record.h"
#include "tasks/game_task_manager.h"

namespace platform {
namespace {

using foundation::EventParameters;

constexpr int FREE_PLAYS_FOR_REVIVE = 3;
// Half a second: the hub's page has come in by then.
constexpr int WAY_BACK_FRAMES = 30;

struct State {
  QPointer<GameScreens> screens;
  PlatformGameHandler gameHandler;
  // Exists from the opening to the end, and owns what waits on the session's behalf.
  std::unique_ptr<QObject> session;
  QPointer<BasePlatformGame> game;
  std::optional<EventParameters> endEvent;
};

State& Sessions() { return engine::PerRun<State>(); }
CreatedGameOptions& Options() { return CreatedGameOptions::Current(); }

// The hub stays active under a game, so that its bars still follow the wallet.
void ShowHub(bool isShown) {
  QQuickItem* hub = engine::LayerItem(engine::Layer::Hub);
  hub->setOpacity(isShown ? 1 : 0);
  hub->setEnabled(isShown);
}

// Only a game whose descriptor asks for it keeps the screen awake, and only while it runs.
void ArrangeGameScreenSleeping(const Game* game, bool isGameEnd) {
  engine::Device::Current().keepsScreenOn = !isGameEnd && game && game->isGameScreenNeverSleep;
}

// A second call, as from the end overlay's return, finds nothing left to remove.
void DestroyGamePrefabAction() {
  Sessions().session.reset();
  if (BasePlatformGame* game = std::exchange(Sessions().game, nullptr)) {
    engine::Destroy(game);
    // What the game brought goes with it, a part a frame behind the end screens: a phone kills a background app that
    // holds on to it. None of it is left to the way back to the hub, whose first frames it would share.
    if (const Game* descriptor = Options().createdGame) engine::ReleaseScene(descriptor->gameTemplate);
  }
  ArrangeGameScreenSleeping(nullptr, true);
  PlatformManager::SetEventSystem(true);
  ShowHub(true);
}

// Both are made, hidden and asleep, a little in each frame while the screens before the game play, and drawn once
// while those cover them, so that the loading animation never waits for them; they give null when the game's template
// is missing or broken.
engine::Task<BasePlatformGame*> MakeBehindScreens(QObject& session, QString name, engine::Task<> screens,
                                                  engine::Promise<> drawn) {
  auto* load = new engine::SceneLoad(name, engine::LayerItem(engine::Layer::Game), &session);
  co_await engine::Until([load] { return load->IsReady() || load->HasFailed(); });
  const auto isCovered = [] { return Sessions().screens && Sessions().screens->CoversGame(); };
  co_await engine::Until([&] { return !screens.IsRunning() || isCovered(); });
  if (isCovered()) co_await load->Warm();
  drawn.Resolve();
  co_await screens;
  QQuickItem* scene = load->Activate();
  auto* game = qobject_cast<BasePlatformGame*>(scene);
  if (!game) engine::Destroy(scene);
  co_return game;
}

engine::Task<BasePlatformGame*> CreateGameFromScene(QObject& session, QString name, engine::Task<> screens,
                                                    engine::Promise<> drawn) {
  return MakeBehindScreens(session, std::move(name), std::move(screens), std::move(drawn));
}

engine::Task<BasePlatformGame*> CreateGameFromResources(QObject& session, QString name, engine::Task<> screens,
                                                        engine::Promise<> drawn) {
  return MakeBehindScreens(session, std::move(name), std::move(screens), std::move(drawn));
}

ads::InterstitialType StartInterstitial(GameType gameType) {
  if (gameType == GameType::Tournament) return ads::InterstitialType::TournamentGameStart;
  return gameType == GameType::Duel ? ads::InterstitialType::DuelGameStart : ads::InterstitialType::FreeGameStart;
}

engine::Task<> CreateGameSuccessfullyFinished() {
  RecordEntry();
  if (!ads::AdsManager::IsGameInterstitialAtEnd())
    co_await ads::AdsManager::ShowInterstitialAd(StartInterstitial(Options().createdGameType));
  ShowHub(false);
  PlatformManager::SetEventSystem(true);
}

engine::Task<> CreateGame(QObject& session, engine::Task<> screens, engine::Promise<> drawn) {
  const Game* descriptor = Options().createdGame;
  const auto create = descriptor->loadGameWithScene ? CreateGameFromScene : CreateGameFromResources;
  Sessions().game = co_await create(session, descriptor->gameTemplate, screens, drawn);
  if (!Sessions().game) {
    PlatformGameSessionHandler::OnGameEndedEndCanvasReturnAction(false);
    PlatformGameSessionHandler::OnGameNotAvailableToOpen();
    co_return;
  }

  co_await CreateGameSuccessfullyFinished();
}

// It needs both the game's statistics and the settled outcome, which come in either order.
void SendEndEventWhenDue() {
  if (Sessions().endEvent && Options().isGameEventAvailableToSend)
    foundation::AnalyticsManager::SendGameEndEvent(Options().createdGameType, *Sessions().endEvent);
}

void OnGameEnded(int score, bool isGameOver) {
  if (!Sessions().game) return;

  PlatformGameHandler::OnGameEnded(Options().createdGame->gameName);
  PlatformGameSessionHandler::OnJackpotClaimTaskUpdate.Raise();
  DestroyGamePrefabAction();
  RecordOutcome(score, isGameOver);
  SendEndEventWhenDue();
  backend::CheckMultiplierEndCondition();
  if (Sessions().screens) Sessions().screens->OnGameEnd(score);
}

void OnGameEndAction(int score) { OnGameEnded(score, true); }
void OnGameClosedSettingsExitAction(int score) { OnGameEnded(score, false); }

engine::Task<bool> OfferRevive(QObject&, GameEndFailType failType) {
  const bool isRevived = co_await Sessions().screens->CheckGameEndRevive(failType);
  if (isRevived) Options().isCreatedGameRevived = true;
  co_return isRevived;
}

}  // namespace

void PlatformGameSessionHandler::Start(GameScreens* screens) {
  Sessions().screens = screens;
  foundation::AnalyticsContext::Current().createdGame = SessionFacts;
  OnGameEnd.Listen(screens, &OnGameEndAction);
  OnGameClosedSettingsExit.Listen(screens, &OnGameClosedSettingsExitAction);
}

void PlatformGameSessionHandler::OnFreeToPlayGameOpened(Game* game) { HandleGameOpen(GameType::Free, game, nullptr); }

void PlatformGameSessionHandler::OnDuelGameOpened(Game* game) { HandleGameOpen(GameType::Duel, game, nullptr); }

void PlatformGameSessionHandler::OnTournamentGameOpened(TournamentPtr tournament) {
  HandleGameOpen(GameType::Tournament, tournament ? tournament->game.data() : nullptr, tournament);
}

void PlatformGameSessionHandler::HandleGameOpen(GameType gameType, Game* game, TournamentPtr tournament) {
  State& state = Sessions();
  const bool isMode =
      gameType == GameType::Free || gameType == GameType::Duel || (gameType == GameType::Tournament && tournament);
  if (!isMode || !game || !state.screens || IsSessionOpen()) {
    engine::log::Error("No session can be opened now with the gameType " + engine::NameOf(gameType));
    return;
  }
  state.session = std::make_unique<QObject>();
  state.endEvent.reset();

  PlatformManager::SetEventSystem(false);
  backend::CheckMultiplierEndCondition();
  RecordOpening(gameType, game, std::move(tournament));
  ArrangeGameScreenSleeping(game, false);
  tasks::GameTaskManager::UpdateTaskProgress(game->gameName, gameType);

  const engine::Promise<> drawn;
  const engine::Task<> screens = state.screens->OnGameOpened(gameType, drawn.Result());
  state.gameHandler.OnGameEntered();
  if (const auto* user = backend::BackendManager::User()) user->ExperienceProvider->OnGameOpened(gameType);
  OnGameOpen.Raise();
  CreateGame(*state.session, screens, drawn);
}

void PlatformGameSessionHandler::OnGameNotAvailableToOpen() {
  overlays::PopupManager::ShowPopup({.message = engine::terms::Text("GameNotAvailableToOpen")});
  OnGameRefused.Raise();
}

bool PlatformGameSessionHandler::IsSessionOpen() { return Sessions().session != nullptr; }

BasePlatformGame* PlatformGameSessionHandler::RunningGame() { return Sessions().game; }

Game* PlatformGameSessionHandler::ReturnGame(GameName gameName) {
  const auto& games = PlatformManager::Games();
  const auto game = std::ranges::find(games, gameName, &Game::gameName);
  return game == games.end() ? nullptr : *game;
}

engine::Task<bool> PlatformGameSessionHandler::CheckGameEndRevive(GameEndFailType failType) {
  if (!IsSessionOpen() || !Sessions().screens || Options().isCreatedGameRevived) co_return false;
  const int freePlays = foundation::PlayerPrefsManager::ReturnPlayedFreeGameTypeCount(Options().createdGame->gameName);
  if (!Options().createdTournament && freePlays < FREE_PLAYS_FOR_REVIVE) co_return false;
  co_return co_await OfferRevive(*Sessions().session, failType);
}

float PlatformGameSessionHandler::ReturnGameReviveExtraTime(GameName gameName) {
  const Game* game = ReturnGame(gameName);
  return game ? game->ReturnGameReviveExtraTime() : 1;
}

void PlatformGameSessionHandler::SendGameEndEvent(GameEndStatus status, EventParameters parameters) {
  if (Sessions().endEvent) return;
  parameters.push_back({"pause_count", Options().createdGamePauseCount});
  parameters.push_back({"end_condition", engine::NameOf(status)});
  Sessions().endEvent = std::move(parameters);
  SendEndEventWhenDue();
}

void PlatformGameSessionHandler::OnGameRestartAction(GameType gameType) {
  if (Sessions().screens) Sessions().screens->OnGameEndRestartAction();
  if (gameType != GameType::None) HandleGameOpen(gameType, Options().createdGame, Options().createdTournament);
}

void PlatformGameSessionHandler::OnGameEndedEndCanvasReturnAction(bool isOpenTournamentsPage) {
  DestroyGamePrefabAction();
  if (Sessions().screens) Sessions().screens->OnGameClosed(isOpenTournamentsPage);
  // The game's release went on behind its end screens, whose drawing and answers leave free pages of their own; once
  // the hub has been drawn and its page has come in, those go back too, and nothing is drawn afresh.
  engine::ReleaseFreeMemory(WAY_BACK_FRAMES);
}

}  // namespace platform
