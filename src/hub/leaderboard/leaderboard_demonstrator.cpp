/*
 * Fetches a tournament's leaderboard page by page and turns the answers into rows for display.
 * ArrangeLeaderboard clears the old state and starts the first fetch. Each page goes through
 * OnFetchLeaderboard, which numbers its rows on from receivedRows_ and notes the following page in
 * nextPage_. OnScrollMoved pins the player's row and starts that page when the end comes into
 * view. The request in progress is held in fetch_, so that clearing the board can stop it.
 */
#include "hub/leaderboard/leaderboard_demonstrator.h"

#include "backend/kit/corvane_client_api.h"
#include "engine/scene/scene.h"
#include "engine/text/number_text.h"
#include "hub/leaderboard/leaderboard_rules.h"
#include "platform/avatars/avatar_data.h"
#include "platform/tournaments/leader_board_manager.h"

namespace hub {
namespace {

using platform::AvatarData;
using platform::LeaderBoardManager;

// A board scrolled this far leaves its answers' and rows' memory in many small pieces between what stays.
constexpr int LONG_BOARD_ROWS = 1000;

// Gives a blank response when there is no client, so callers need no null check.
backend::LoginResponse Player() {
  const backend::LoginResponse* player = backend::CorvaneClientApi::StaticClient();
  return player ? *player : backend::LoginResponse();
}

}  // namespace

void LeaderboardDemonstrator::OnCreated() {
  connect(this, &LeaderboardDemonstrator::contentOffsetChanged, this, &LeaderboardDemonstrator::OnScrollMoved);
}

void LeaderboardDemonstrator::ArrangeLeaderboard(platform::TournamentPtr tournament) {
  if (!tournament) return;
  ClearLeaderboard();
  tournament_ = std::move(tournament);
  fetch_ = StartLeaderboardFetching();
}

void LeaderboardDemonstrator::ClearLeaderboard() {
  if (receivedRows_ >= LONG_BOARD_ROWS) engine::ReleaseFreeMemory();
  fetch_.Stop();
  tournament_ = nullptr;
  nextPage_.reset();
  receivedRows_ = 0;
  isLoading = true;
  isLoadingNextPage = false;
  isUserInTournament = false;
  userRow = LeaderboardRow();
  trophyRows_.Reset();
  listRows_.Reset();
  // Works the pins out again for the blank row. It cannot start a fetch, because nextPage_ is
  // empty by now.
  OnScrollMoved();
}

// After a failure the cover stays as it is.
engine::Task<> LeaderboardDemonstrator::StartLeaderboardFetching() {
  if (leaderboardFetchDelayTime > 0) co_await RealSeconds(leaderboardFetchDelayTime);
  // Asked for before waiting for the player's own row, so that the two requests overlap.
  const auto pageFetch = LeaderBoardManager::FetchLeaderBoard(tournament_->tournamentKey, 1);
  const auto own = co_await LeaderBoardManager::FetchUserLeaderboard(tournament_->tournamentKey);
  const auto page = co_await pageFetch;
  if (!own || !page) co_return;

  // With a score of 0 the page is dropped and no rows are made, but loading still ends and the
  // event is still raised.
  isUserInTournament = own->MaxScore > 0;
  if (isUserInTournament) {
    userRow = RowFor(*own, own->Rank, true);
    OnFetchLeaderboard(*page);
    // As isLoading is still true, this only sets the pins; the second page waits for a later
    // scroll.
    OnScrollMoved();
  }
  isLoading = false;
  OnFirstFetchCompleted.Raise();
}

// A page that fails is asked for again at the next scroll to the end.
engine::Task<> LeaderboardDemonstrator::FetchNextPage() {
  // Emptying nextPage_ while taking its value keeps further scrolling from asking for the same
  // page again. The caller must have checked that it holds one.
  const int pageNumber = *std::exchange(nextPage_, {});
  isLoadingNextPage = true;
  const auto page = co_await LeaderBoardManager::FetchLeaderBoard(tournament_->tournamentKey, pageNumber);
  isLoadingNextPage = false;
  if (!page) {
    nextPage_ = pageNumber;
    co_return;
  }
  OnFetchLeaderboard(*page);
  OnScrollMoved();
}

// Ranks go by position, whatever the server says.
void LeaderboardDemonstrator::OnFetchLeaderboard(const backend::GetLeaderboardResponse& page) {
  const QString ownId = Player().CorvaneId;
  std::vector<LeaderboardRow> rows;
  for (const backend::LeaderboardResponseRow& received : page.Data) {
    const LeaderboardRow row = RowFor(received, ++receivedRows_, received.QELId == ownId);
    // Replaces the row built from the player's own answer, so both agree on the rank: told 7 but
    // received fifth, the player is shown as 5.
    if (row.isUser && row.score > 0) userRow = row;
    // Trophy places without a score are left out, though they still count as received; later rows
    // are listed whatever their score.
    if (row.rank > TROPHY_ROWS) {
      rows.push_back(row);
    } else if (row.score > 0) {
      trophyRows_.Append({row});
    }
  }
  listRows_.Append(rows);
  // After page 1 of 3 this becomes 2; after page 3, or an empty page, it stays empty and fetching
  // ends.
  if (!page.Data.empty() && page.CurrentPage < page.TotalPage) nextPage_ = page.CurrentPage + 1;
}

void LeaderboardDemonstrator::OnScrollMoved() {
  const Pin pin = PinFor((*userRow).rank, contentOffset);
  isPinnedAtTop = pin == Pin::Top;
  isPinnedAtBottom = pin == Pin::Bottom;
  if (nextPage_ && !isLoading && IsLastItemSeen(receivedRows_, contentOffset)) fetch_ = FetchNextPage();
}

LeaderboardRow LeaderboardDemonstrator::RowFor(const backend::LeaderboardResponseRow& row, int rank,
                                               bool isUser) const {
  const auto& prizes = tournament_->session.reward.rewardRows;
  // Ranks start at 1 and prizes at 0: with three prizes, rank 3 takes prizes[2], while ranks 0 and
  // 4 get a blank prize.
  const auto prize =
      rank >= 1 && rank <= std::ssize(prizes) ? prizes[rank - 1] : backend::TournamentRewardResponseRow();
  return {
      .rank = rank,
      .name = BoardName(isUser ? Player().DisplayName : row.UserResponse.DisplayName),
      .avatar =
          isUser ? AvatarData::ReturnCurrentAvatarIcon() : AvatarData::ReturnAvatarIcon(row.UserResponse.AvatarId),
      .score = row.MaxScore,
      .moneyPrize =
          prize.SoftDollar > 0 ? '$' + engine::NumberText(prize.SoftDollar, engine::Culture::Invariant) : QString(),
      .tokenPrize = prize.SoftDollar <= 0 && prize.Zinto > 0 ? QString::number(prize.Zinto) : QString(),
      .isUser = isUser,
      .isVerified = row.UserResponse.IsVerified,
  };
}

}  // namespace hub
