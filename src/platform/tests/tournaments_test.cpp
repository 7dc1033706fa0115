/*
 * Checks the tournament list and the leaderboards against the rig's server, which counts the
 * requests to a path and can garble or hold its answers. The list tests follow fetching, ageing,
 * retrying and removal. The leaderboard tests play or send scores and then read the board, to show
 * that a read waits for a score on its way but is never stuck behind a failed one.
 */
#include "platform/tests/platform_rig.h"
#include "platform/tournaments/leader_board_manager.h"
#include "platform/tournaments/tournament_manager.h"

namespace platform {
namespace {

using foundation::TransactionCurrency;
using server::Fault;

constexpr auto LIST = "tournament/activeAll";
constexpr auto SEND_SCORE = "score/create";

TEST(Tournaments, OnlyThoseOfOurGamesAreListedAndTheCountdownAgesAndRefetchesThem) {
  PlatformRig rig;
  const TournamentPtr weekly = rig.TournamentPaidIn(TransactionCurrency::Zinto);
  const auto listed = TournamentManager::GameTournaments();
  EXPECT_EQ(listed.size(), 4u);
  EXPECT_EQ(TournamentManager::ReturnGameTournamentsList(rig.game), listed);

  const double remaining = weekly->remainingTime;
  int ticks = 0;
  PlatformManager::OnCountDown.Listen(engine::App(), [&] { ++ticks; });
  // The countdown itself sends the second request, after 120 ticks that each take one second off
  // the remaining time. The limit of 125 leaves a little room.
  rig.WaitUntil(
      "a refetch", [&] { return rig.RequestsTo(LIST) == 2; }, 125);
  // Gives the refetched answer time to be merged. The comparison below is by pointer, so the
  // listed tournaments must still be the same objects.
  rig.Step(2);
  EXPECT_EQ(ticks, 120);
  EXPECT_EQ(weekly->remainingTime, remaining - 120);
  EXPECT_EQ(TournamentManager::GameTournaments(), listed);

  TournamentManager::OnTournamentTimeEnd(weekly);
  EXPECT_FALSE(TournamentManager::IsTournamentExists(weekly->session.SessionId));
}

TEST(Tournaments, TheFirstStartTriesAgainAndThenGoesOn) {
  PlatformRig rig;
  // Five bad answers outlast the first request and its three retries, which makes the 4 requests
  // below. The next wait uses up the fifth and succeeds on its second try.
  rig.Server().Force(LIST, Fault::Garble(), 5);
  TournamentManager::GetTournaments();
  rig.Await(TournamentManager::WaitForTournaments());
  EXPECT_EQ(rig.RequestsTo(LIST), 4);
  EXPECT_FALSE(TournamentManager::HasFetchedTournamentSessions());

  rig.Await(TournamentManager::WaitForTournaments());
  EXPECT_TRUE(TournamentManager::HasFetchedTournamentSessions());
}

TEST(Leaderboard, GetsOneScoreForEachEntryAndIsReadOnlyAfterIt) {
  PlatformRig rig;
  const TournamentPtr weekly = rig.TournamentPaidIn(TransactionCurrency::Zinto);
  // A free game's 99 must not reach the board, where the player's row later shows 30.
  rig.Play(GameType::Free, 99);

  rig.Server().Force(SEND_SCORE, Fault::Hold());
  ProbeGame* running = rig.Open(GameType::Tournament, weekly);
  running->score = 30;
  running->OnGameEnd(GameEndStatus::fail, 2);
  // The quit overtakes the delayed end and sends the score once. It has to come before the fetch,
  // which waits only for a send that has already begun.
  running->Quit();
  const auto ownRow = LeaderBoardManager::FetchUserLeaderboard(weekly->tournamentKey);
  rig.Wait(1);
  EXPECT_TRUE(ownRow.IsRunning());
  rig.Server().Release();
  EXPECT_EQ(rig.Await(ownRow).value().MaxScore, 30);

  Sessions::OnGameRestartAction(GameType::Tournament);
  running = rig.WaitForGame();
  running->score = 12;
  running->Quit();
  // This board adds up its entries: 30 + 12 = 42.
  EXPECT_EQ(rig.Await(LeaderBoardManager::FetchUserLeaderboard(weekly->tournamentKey)).value().MaxScore, 42);
  EXPECT_EQ(rig.RequestsTo(SEND_SCORE), 2);
}

TEST(Leaderboard, AFailedSendHoldsNoReadAndSomeScoresAreNeverSent) {
  PlatformRig rig;
  const QString board = rig.TournamentPaidIn(TransactionCurrency::None)->tournamentKey;
  rig.Server().Force(SEND_SCORE, Fault::Garble());
  LeaderBoardManager::SendLeaderBoard(board, 5, TournamentType::HighScore);
  // The garbled send is over as well, so this read must get through and find rows.
  EXPECT_FALSE(rig.Await(LeaderBoardManager::FetchLeaderBoard(board, 1)).value().Data.empty());

  // Neither a score of 0 nor any score from a test build leaves the app, so the garbled send stays
  // the only request.
  LeaderBoardManager::SendLeaderBoard(board, 0, TournamentType::HighScore);
  LeaderBoardManager::Initialize(true);
  LeaderBoardManager::SendLeaderBoard(board, 5, TournamentType::HighScore);
  rig.Wait(1);
  EXPECT_EQ(rig.RequestsTo(SEND_SCORE), 1);
}

}  // namespace
}  // namespace platform
