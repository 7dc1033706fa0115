#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "foundation/enums.h"

namespace platform {

struct GameEntranceTransaction {
  foundation::GameType gameType{};
  QString gameKey;
  int dayNumber = 0;  // the UTC day of the month on which it was first counted
  int gameCount = 1;

  void Describe(auto& field) {
    field("gameType", gameType)("gameKey", gameKey)("dayNumber", dayNumber)("gameCount", gameCount);
  }
};

// The counts of entries, as they are stored. `today` is the UTC day of the month.
struct GameEntranceTransactions {
  std::vector<GameEntranceTransaction> gameEntranceTransactionList;

  // Duels of another day do not count.
  int Count(foundation::GameType gameType, const QString& gameKey, int today) const;
  void Enter(foundation::GameType gameType, const QString& gameKey, int today);
  void DropStale(int today, const std::function<bool(const QString& gameKey)>& isTournamentOver);

  void Describe(auto& field) { field("gameEntranceTransactionList", gameEntranceTransactionList); }
};

// In tokens, after that many entries: 0, 0, 0, 10, 10, 20, 30, 50, 80...
int EntranceFee(int gameCount);

}  // namespace platform
