#pragma once

#include <QPointer>
#include <memory>

#include "backend/kit/client_models.h"
#include "foundation/analytics/analytics_context.h"
#include "foundation/enums.h"
#include "platform/games/game.h"

namespace platform {

// One running competition in one game.
struct Tournament {
  Tournament(Game* game, backend::Session session, int index);

  void SyncRemainingTime();

  // The number that an entry is registered under. The text session.SessionId is another thing.
  int SessionId() const { return session.Id; }
  foundation::TransactionCurrency EntranceCurrency() const { return session.EntranceCurrency; }
  float EntranceFee() const { return session.EntranceFee; }
  // For analytics.
  foundation::TournamentFacts Facts() const { return {session.GameName, tournamentType, session.SessionId}; }

  QPointer<Game> game;
  foundation::TournamentType tournamentType;
  QString tournamentKey;  // the leaderboard's name
  int tournamentIndex;
  backend::Session session;
  double remainingTime = 0;  // seconds; the platform's countdown lowers it
};

// Shared, because a session and its end overlay may outlast the tournament's place in the list.
using TournamentPtr = std::shared_ptr<Tournament>;

}  // namespace platform
