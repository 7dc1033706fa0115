/*
 * Sends scores to the leaderboards and reads the boards back. A send raises a flag that its answer
 * lowers, and both reads first wait for that flag, so a read must be started after the send it
 * should reflect. The flag is shared by all boards, which means that a score for one also holds
 * back reads of another.
 */
#include "platform/tournaments/leader_board_manager.h"

#include "backend/kit/corvane_client_api.h"
#include "backend/kit/final_result.h"
#include "engine/core/log.h"
#include "engine/text/number_text.h"

namespace platform {
namespace {

using backend::CorvaneClientApi;

struct State {
  bool isTestBuild = false;
  bool isUpdating = false;
};

State& Boards() { return engine::PerRun<State>(); }

// Ends at once when no score is on its way.
engine::Wait ScoreSent() {
  return engine::Until([] { return !Boards().isUpdating; });
}

}  // namespace

// Replaces the whole state, so isUpdating is cleared too and waiting reads go on.
void LeaderBoardManager::Initialize(bool isTestBuild) { Boards() = {.isTestBuild = isTestBuild}; }

bool LeaderBoardManager::IsUpdatingLeaderboard() { return Boards().isUpdating; }

void LeaderBoardManager::SendLeaderBoard(const QString& leaderBoardName, int score,
                                         foundation::TournamentType tournamentType) {
  engine::log::Info(
      engine::Format("Leaderboard name: {0}, score: {1} is requested to send corvane, tournament type: {2}",
                     leaderBoardName, score, engine::NameOf(tournamentType)));
  // Must stay ahead of the flag: a score that is not sent gets no answer, and nothing would lower
  // the flag again.
  if (score <= 0 || Boards().isTestBuild || !CorvaneClientApi::IsClientLoggedIn()) return;

  Boards().isUpdating = true;
  // The callback takes no result and lowers the flag after a failure too; otherwise one failed
  // send would block the reads.
  CorvaneClientApi::UpdatePlayerStatistics(
      {.QELId = CorvaneClientApi::CorvaneId(), .MaxScore = score, .LeaderboardName = leaderBoardName})
      .Then(engine::App(), [] { Boards().isUpdating = false; });
}

engine::Task<std::optional<backend::GetLeaderboardResponse>> LeaderBoardManager::FetchLeaderBoard(
    QString leaderBoardName, int page) {
  // The board's name is taken by value because the caller's string may be gone by the time this
  // wait ends.
  co_await ScoreSent();
  co_return (co_await backend::FinalResult(CorvaneClientApi::GetLeaderBoard, {leaderBoardName, page})).reply;
}

engine::Task<std::optional<backend::LeaderboardResponseRow>> LeaderBoardManager::FetchUserLeaderboard(
    QString leaderBoardName) {
  co_await ScoreSent();
  co_return (co_await CorvaneClientApi::GetLeaderBoardAroundPlayer({leaderBoardName})).reply;
}

}  // namespace platform
