#pragma once

#include <vector>

#include "engine/time/routine.h"
#include "platform/tournaments/tournament.h"

namespace platform {

// The running tournaments that the app's games can host.
class TournamentManager {
 public:
  // Adds those that are new, and never changes or removes a listed one. False when the request failed.
  static engine::Task<bool> GetTournaments();
  // For the very first start: ends when the list is in, or when a few more tries have failed as well.
  static engine::Task<> WaitForTournaments();
  static bool HasFetchedTournamentSessions();

  static const std::vector<TournamentPtr>& GameTournaments();
  static std::vector<TournamentPtr> ReturnGameTournamentsList(const Game* game);
  static bool IsTournamentExists(const QString& sessionId);

  // A card calls this when its time has run out: the tournament leaves the list.
  static void OnTournamentTimeEnd(TournamentPtr tournament);
};

}  // namespace platform
