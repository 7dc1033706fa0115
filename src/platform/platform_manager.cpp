/*
 * Keeps the hub's shared state in one record per run and tells the pages about changes through
 * events. The setters store the new value before they raise, so a listener that asks the getters
 * already sees it. A coroutine ages the tournaments and fetches them again at intervals, while a
 * separate handler measures the time spent in the background.
 */
#include "platform/platform_manager.h"

#include <optional>

#include "engine/core/device.h"
#include "engine/input/input.h"
#include "engine/time/clock.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "foundation/remote_config/remote_config_manager.h"
#include "foundation/time/safe_date_time.h"
#include "platform/fees/game_entrance_transaction_calculator.h"
#include "platform/session/created_game_options.h"
#include "platform/session/platform_game_session_handler.h"
#include "platform/tournaments/tournament_manager.h"

namespace platform {
namespace {

using foundation::PlayerPrefsManager;

struct State {
  std::vector<Game*> games;
  bool hasStarted = false;
  bool isFirstSessionForToday = false;
  PlatformState platformState = PlatformState::None;
  PlatformState lastPlatformState = PlatformState::None;
  PageType pageType{};
  GameType requestedGameType = GameType::None;
  std::optional<QDateTime> pauseStamp;
};

State& Platform() { return engine::PerRun<State>(); }

// Runs when the remote config reports that it is ready, and reaches the games through the list
// that Install has stored. Each game gets the record that goes with its own gameName.
void ApplyRemoteGameData() {
  for (Game* game : Platform().games)
    game->InitializeRemote(
        foundation::RemoteConfigManager::Records().gameDataConfigCollection.ReturnGameDataConfig(game->gameName));
}

void OnBackground(bool isInBackground) {
  const QDateTime now = engine::clock::UtcNow();
  if (isInBackground) {
    // A second report of going to the background moves the stamp, so the pause counts from the
    // latest one. Coming back takes the stamp out, so a return without a stamp raises nothing.
    Platform().pauseStamp = now;
  } else if (const auto pausedAt = std::exchange(Platform().pauseStamp, std::nullopt)) {
    // The difference is negative if the clock was set back during the pause; listeners get its
    // size. The cast comes before the division to keep the fraction: 2500 ms arrive as 2.5 s.
    PlatformManager::OnPlatformResumed.Raise(static_cast<float>(qAbs(pausedAt->msecsTo(now))) / 1000);
    PlatformManager::OnSyncRemainingTimes.Raise();
  }
}

// Runs on without an end of its own. The fetch follows a full round of ticks, so with an interval
// of 120 the first one comes about two minutes after the start, not at once.
engine::Task<> CountDown() {
  for (;;) {
    for (int tick = 0; tick < PlatformManager::FETCH_TOURNAMENTS_INTERVAL; ++tick) {
      co_await engine::Seconds(1);
      // The list is asked for anew on each tick, so tournaments that a fetch has brought in are
      // aged from the next tick on.
      for (const TournamentPtr& tournament : TournamentManager::GameTournaments()) tournament->remainingTime -= 1;
      PlatformManager::OnCountDown.Raise();
    }
    TournamentManager::GetTournaments();
  }
}

}  // namespace

void PlatformManager::Install(std::vector<Game*> games) {
  // The app becomes the parent and so the owner of the games; the list only points to them. This
  // has to come before the move, after which `games` no longer holds them.
  for (Game* game : games) game->setParent(engine::App());
  Platform().games = std::move(games);
  foundation::RemoteConfigManager::OnInitialized.Listen(engine::App(), ApplyRemoteGameData);
}

void PlatformManager::Start(GameScreens* screens) {
  Platform().hasStarted = true;
  engine::input::SetMultiTouch(false);
  // Clears only the type and the game of the session record; its other fields keep their values.
  CreatedGameOptions::Current().Reset();
  PlatformGameSessionHandler::Start(screens);
  engine::OnBackground.Listen(engine::App(), OnBackground);
}

void PlatformManager::OnPlatformInitializeCompleted() {
  GameEntranceTransactionCalculator::Initialize();
  CountDown();

  const QDateTime now = foundation::SafeDateTime::UtcNow();
  Platform().isFirstSessionForToday = now.date().day() != PlayerPrefsManager::PlatformLastOpenedDate().date().day();
  // Stored only after the comparison, which needs the date of the previous opening. Stored first,
  // the date would be compared with itself and the flag would stay false.
  PlayerPrefsManager::SetPlatformLastOpenedDate(now);
}

bool PlatformManager::HasStarted() { return Platform().hasStarted; }
const std::vector<Game*>& PlatformManager::Games() { return Platform().games; }
bool PlatformManager::IsFirstSessionForToday() { return Platform().isFirstSessionForToday; }

void PlatformManager::SetEventSystem(bool isEnabled) { engine::input::SetGate(engine::input::Gate::App, isEnabled); }

PlatformState PlatformManager::CurrentPlatformState() { return Platform().platformState; }
PlatformState PlatformManager::LastPlatformState() { return Platform().lastPlatformState; }
PageType PlatformManager::CurrentPageType() { return Platform().pageType; }

void PlatformManager::SetPlatformState(PlatformState state) {
  // Going from A to B leaves A as the last state. Setting B once more makes both B, so the way
  // back to A is then forgotten.
  Platform().lastPlatformState = std::exchange(Platform().platformState, state);
  OnPlatformStateChanged.Raise(state);
}

void PlatformManager::SetPageType(PageType pageType) {
  Platform().pageType = pageType;
  OnPageTypeChanged.Raise(pageType);
}

GameType PlatformManager::RequestedGameType() { return Platform().requestedGameType; }
void PlatformManager::SetRequestedGameType(GameType gameType) { Platform().requestedGameType = gameType; }

TournamentType PlatformManager::ReturnCurrentTournamentType() {
  const TournamentPtr& tournament = CreatedGameOptions::Current().createdTournament;
  return tournament ? tournament->tournamentType : TournamentType::FreeToPlay;
}

}  // namespace platform
