/*
 * Fetches the active sessions and keeps a list of those that the app's games can host.
 * GetTournaments sends the request, and AddTournaments merges the answer into the shared state,
 * where the other methods look things up. WaitForTournaments watches that state too: it first lets
 * running fetches finish and then makes its own attempts. Entries leave the list only through
 * OnTournamentTimeEnd.
 */
#include "platform/tournaments/tournament_manager.h"

#include <algorithm>

#include "backend/kit/corvane_client_api.h"
#include "engine/core/log.h"
#include "platform/platform_manager.h"
#include "platform/session/platform_game_session_handler.h"

namespace platform {
namespace {

constexpr int FIRST_START_RETRIES = 3;
constexpr float RETRY_SECONDS = 1;

struct State {
  std::vector<TournamentPtr> tournaments;
  bool hasFetched = false;
  // A count and not a flag, because fetches can overlap and the first to finish must not hide the
  // others.
  int pendingFetches = 0;
};

State& Tournaments() { return engine::PerRun<State>(); }

bool IsTournamentCreateable(const Game* game, const backend::Session& session) {
  // The game is null when no game of ours has the session's name.
  if (!game || !game->IsTournamentAvailable(session.TournamentType)) return false;
  // Game, type and name together identify a tournament. This is what keeps a refetch from listing
  // it twice.
  return std::ranges::none_of(Tournaments().tournaments, [&](const TournamentPtr& listed) {
    return listed->game == game && listed->tournamentType == session.TournamentType &&
           listed->tournamentKey == session.Name;
  });
}

void AddTournaments(const backend::GetAllActiveSessionsResponse& answer) {
  int index = 0;
  // An answer without a session list is treated as an empty one and still counts as fetched.
  for (const backend::Session& session : answer.Sessions.value_or(std::vector<backend::Session>{})) {
    Game* game = PlatformGameSessionHandler::ReturnGame(session.GameName);
    if (IsTournamentCreateable(game, session))
      Tournaments().tournaments.push_back(std::make_shared<Tournament>(game, session, index));
    // Counts skipped sessions too, so the index is the place in the answer: if the second of three
    // is skipped, the others get 0 and 2.
    ++index;
  }
  Tournaments().hasFetched = true;
  PlatformManager::OnSyncRemainingTimes.Raise();
}

}  // namespace

engine::Task<bool> TournamentManager::GetTournaments() {
  // Counted before the request goes out, so that a wait begun right afterwards sees it.
  ++Tournaments().pendingFetches;
  // By callback, which also hears the answer when an expired request is sent again.
  const auto answer = co_await backend::CorvaneClientApi::GetAllActiveSessions({}, {engine::App(), AddTournaments});
  --Tournaments().pendingFetches;
  if (!answer) engine::log::Error("Error code:  Error Message: " + answer.error);
  co_return static_cast<bool>(answer);
}

engine::Task<> TournamentManager::WaitForTournaments() {
  // Passes at once when nothing has been requested, and the loop below then makes the first
  // request itself.
  co_await engine::Until([] { return Tournaments().hasFetched || Tournaments().pendingFetches == 0; });
  // With one failed fetch before it, this comes to four requests at most. A list that arrives in
  // the meantime ends the loop early.
  for (int retry = 0; retry < FIRST_START_RETRIES && !Tournaments().hasFetched; ++retry) {
    co_await engine::RealSeconds(RETRY_SECONDS);
    co_await GetTournaments();
  }
}

bool TournamentManager::HasFetchedTournamentSessions() { return Tournaments().hasFetched; }

const std::vector<TournamentPtr>& TournamentManager::GameTournaments() { return Tournaments().tournaments; }

std::vector<TournamentPtr> TournamentManager::ReturnGameTournamentsList(const Game* game) {
  // A copy, so filtering by game leaves the shared list whole.
  std::vector<TournamentPtr> list = GameTournaments();
  std::erase_if(list, [game](const TournamentPtr& tournament) { return tournament->game != game; });
  return list;
}

bool TournamentManager::IsTournamentExists(const QString& sessionId) {
  return std::ranges::any_of(GameTournaments(),
                             [&](const TournamentPtr& listed) { return listed->session.SessionId == sessionId; });
}

// Taken by value on purpose: a reference could point into the very list that is being erased from.
// It also keeps the tournament alive until the call ends.
void TournamentManager::OnTournamentTimeEnd(TournamentPtr tournament) {
  std::erase(Tournaments().tournaments, tournament);
}

}  // namespace platform
