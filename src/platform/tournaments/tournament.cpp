/*
 * Builds a tournament from a backend session and works out how many seconds it has left.
 */
#include "platform/tournaments/tournament.h"

#include "foundation/time/safe_date_time.h"

namespace platform {

// The session is moved last, after its type and name have been read. Members are initialised in
// the order of their declaration, so session must stay declared below them.
Tournament::Tournament(Game* game, backend::Session session, int index)
    : game(game),
      tournamentType(session.TournamentType),
      tournamentKey(session.Name),
      tournamentIndex(index),
      session(std::move(session)) {
  SyncRemainingTime();
}

void Tournament::SyncRemainingTime() {
  // Keeps fractions, so 1500 ms become 1.5, and turns negative once the end has passed.
  remainingTime = static_cast<double>(foundation::SafeDateTime::UtcNow().msecsTo(session.EndsAt())) / 1000;
}

}  // namespace platform
