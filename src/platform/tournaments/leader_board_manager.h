#pragma once

#include <optional>

#include "backend/kit/client_models.h"
#include "engine/core/event.h"
#include "engine/time/routine.h"
#include "foundation/enums.h"

namespace platform {

// Reads wait for a score that is on its way, so that a board fetched right after a game already shows it. Failures are
// silent: a failed read gives nothing.
class LeaderBoardManager {
 public:
  // A test build sends no scores.
  static void Initialize(bool isTestBuild);
  static bool IsUpdatingLeaderboard();

  static void SendLeaderBoard(const QString& leaderBoardName, int score, foundation::TournamentType tournamentType);
  // Pages count from 1.
  static engine::Task<std::optional<backend::GetLeaderboardResponse>> FetchLeaderBoard(QString leaderBoardName,
                                                                                       int page);
  static engine::Task<std::optional<backend::LeaderboardResponseRow>> FetchUserLeaderboard(QString leaderBoardName);

  // A game hands over its score.
  static inline engine::Event<int> OnScoreSendLeaderboard;
};

}  // namespace platform
