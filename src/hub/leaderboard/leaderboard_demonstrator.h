#pragma once

#include <optional>
#include <vector>

#include "backend/kit/client_models.h"
#include "engine/scene/component.h"
#include "engine/scene/list_model.h"
#include "platform/tournaments/tournament.h"

namespace hub {

struct LeaderboardRow {
  Q_GADGET
  QML_ANONYMOUS
  FIELD(int, rank)
  FIELD(QString, name)
  FIELD(QString, avatar)
  FIELD(int, score)
  FIELD(QString, moneyPrize)  // at most one of the two prizes is not empty
  FIELD(QString, tokenPrize)
  FIELD(bool, isUser)
  FIELD(bool, isVerified)

 public:
  bool operator==(const LeaderboardRow&) const = default;
};

// A tournament's board, fetched page by page as it is scrolled. It is drawn only for a player who has a score on it.
class LeaderboardDemonstrator : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(engine::RowModel*, trophyRows, &trophyRows_)
  SHOWN(engine::RowModel*, listRows, &listRows_)
  SHOWN(hub::LeaderboardRow, userRow)
  SHOWN(bool, isPinnedAtTop)
  SHOWN(bool, isPinnedAtBottom)
  SHOWN(bool, isLoading, true)
  SHOWN(bool, isLoadingNextPage)
  SHOWN(bool, isUserInTournament)
  TUNED(float, leaderboardFetchDelayTime)
  AUTHORED(qreal, contentOffset)

 public:
  void ArrangeLeaderboard(platform::TournamentPtr tournament);
  // Answers that are still on their way are dropped.
  void ClearLeaderboard();

  engine::Event<> OnFirstFetchCompleted;

 protected:
  void OnCreated() override;

 private:
  engine::Task<> StartLeaderboardFetching();
  void OnFetchLeaderboard(const backend::GetLeaderboardResponse& page);
  engine::Task<> FetchNextPage();
  void OnScrollMoved();
  LeaderboardRow RowFor(const backend::LeaderboardResponseRow& row, int rank, bool isUser) const;

  engine::ListModel<LeaderboardRow> trophyRows_;
  engine::ListModel<LeaderboardRow> listRows_;
  platform::TournamentPtr tournament_;
  engine::Task<> fetch_;
  int receivedRows_ = 0;
  std::optional<int> nextPage_;
};

}  // namespace hub
