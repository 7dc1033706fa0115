#pragma once

#include <QString>

#include "foundation/enums.h"

namespace platform {

// Counts the entries to duels (a day) and to skip-ads tournaments (a session). After the first three, an entry is
// "limited": it costs tokens, and more each time. The remote configuration can switch all of it off.
class GameEntranceTransactionCalculator {
 public:
  // The key of every duel. A tournament's is its session id.
  static inline const QString DUEL_KEY = "Duel";

  static void Initialize();
  static void OnGameEntered(foundation::GameType gameType, const QString& gameKey);

  static bool IsGameEntranceExists(foundation::GameType gameType, const QString& gameKey);
  // Both are about the next entry.
  static bool IsGameEnterTransactionLimited(foundation::GameType gameType, const QString& gameKey);
  static int ReturnGameEnterTransactionZintoAmount(foundation::GameType gameType, const QString& gameKey);

  static void DebugGameEntranceTransactionData();
  // The file only: the counts of this run stay.
  static void DeleteGameEntranceTransactionData();
};

}  // namespace platform
