/*
 * Finds, adds and discards entry records, and turns a count into a fee. Counting and entering
 * share one matching rule, so an entry raises the same record that the next count reads. The
 * current day and the test for finished tournaments are passed in by the caller.
 */
#include "platform/fees/game_entrance_transactions.h"

#include <algorithm>

#include "foundation/utilities/fibonacci_calculator.h"

namespace platform {
namespace {

using foundation::GameType;

constexpr int GAME_COUNT_LIMIT = 3;
constexpr int ZINTO_MULTIPLIER = 10;
// The 40th Fibonacci number is 102,334,155, and ten times that still fits in 32 bits; the 42nd
// would not.
constexpr int HIGHEST_TERM = 40;  // keeps the fee within an int

// All duels share one key, so the day tells their records apart. A tournament's record does not
// age by day.
bool IsOldDuel(const GameEntranceTransaction& record, int today) {
  return record.gameType == GameType::Duel && record.dayNumber != today;
}

auto Matching(GameType gameType, const QString& gameKey, int today) {
  // Captures by value, so the predicate keeps its own copy of the key after this function returns.
  return [=](const GameEntranceTransaction& record) {
    return record.gameType == gameType && record.gameKey == gameKey && !IsOldDuel(record, today);
  };
}

}  // namespace

int GameEntranceTransactions::Count(GameType gameType, const QString& gameKey, int today) const {
  const auto record = std::ranges::find_if(gameEntranceTransactionList, Matching(gameType, gameKey, today));
  return record == gameEntranceTransactionList.end() ? 0 : record->gameCount;
}

void GameEntranceTransactions::Enter(GameType gameType, const QString& gameKey, int today) {
  const auto record = std::ranges::find_if(gameEntranceTransactionList, Matching(gameType, gameKey, today));
  if (record == gameEntranceTransactionList.end()) {
    // The new record's gameCount starts at 1 by default, so adding it already counts this entry.
    gameEntranceTransactionList.push_back({gameType, gameKey, today});
  } else {
    ++record->gameCount;
  }
}

void GameEntranceTransactions::DropStale(int today, const std::function<bool(const QString&)>& isTournamentOver) {
  // The callback is asked only about tournament records, with the session id that is their key.
  std::erase_if(gameEntranceTransactionList, [&](const GameEntranceTransaction& record) {
    return IsOldDuel(record, today) || (record.gameType == GameType::Tournament && isTournamentOver(record.gameKey));
  });
}

int EntranceFee(int gameCount) {
  if (gameCount < GAME_COUNT_LIMIT) return 0;
  // Shifts the count so that the first paid entry takes term 1: a count of 3 gives term 1 and 10
  // tokens, 5 gives term 3 and 20, and 8 gives term 6 and 80.
  const int term = std::min(gameCount - GAME_COUNT_LIMIT + 1, HIGHEST_TERM);
  return foundation::FibonacciCalculator::ReturnFibonacci(term) * ZINTO_MULTIPLIER;
}

}  // namespace platform
