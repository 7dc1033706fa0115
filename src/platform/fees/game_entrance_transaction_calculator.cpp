/*
 * Counts paid-mode entries in a record held for the run, mirrors it to a JSON file, and derives
 * from it the fee of the next entry. Initialize loads the file, OnGameEntered changes the record
 * and saves it, and the queries read memory only. Initialize therefore has to come before the
 * first entry, or that entry would overwrite the stored counts with a nearly empty list.
 */
#include "platform/fees/game_entrance_transaction_calculator.h"

#include "engine/core/log.h"
#include "engine/io/storage.h"
#include "engine/text/number_text.h"
#include "foundation/remote_config/remote_config_manager.h"
#include "foundation/time/safe_date_time.h"
#include "platform/fees/game_entrance_transactions.h"
#include "platform/tournaments/tournament_manager.h"

namespace platform {
namespace {

using foundation::GameType;

constexpr auto FILE_NAME = "gameEntranceTransaction.json";

// Returns the shared record itself, so a change made through it is seen by every later query, but
// reaches the file only when OnGameEntered writes it.
GameEntranceTransactions& Records() { return engine::PerRun<GameEntranceTransactions>(); }
// Asked anew on each use and not remembered here.
bool IsActive() { return foundation::RemoteConfigManager::Records().gameEntranceTransactionActive; }
int Today() { return foundation::SafeDateTime::UtcNow().date().day(); }

// Until the list has come, nothing is known to be over.
bool IsTournamentOver(const QString& sessionId) {
  return TournamentManager::HasFetchedTournamentSessions() && !TournamentManager::IsTournamentExists(sessionId);
}

}  // namespace

// A file that yields no record leaves an empty list, so counting starts from zero. While the
// feature is off the file is left unread.
void GameEntranceTransactionCalculator::Initialize() {
  if (!IsActive()) return;
  Records() = engine::storage::ReadRecord<GameEntranceTransactions>(FILE_NAME).value_or(GameEntranceTransactions{});
}

// Free games are not counted. Stale records go first, so that the file does not gather old duels
// and finished tournaments, and the save follows at once, so that the count outlasts the run.
void GameEntranceTransactionCalculator::OnGameEntered(GameType gameType, const QString& gameKey) {
  if (gameType == GameType::None || gameType == GameType::Free || !IsActive()) return;
  Records().DropStale(Today(), IsTournamentOver);
  Records().Enter(gameType, gameKey, Today());
  engine::storage::WriteRecord(FILE_NAME, Records());
}

// Looks at the count alone and, unlike the fee, does not ask whether the feature is on.
bool GameEntranceTransactionCalculator::IsGameEntranceExists(GameType gameType, const QString& gameKey) {
  return Records().Count(gameType, gameKey, Today()) > 0;
}

// With two entries counted the next is free and this is false; with three the next costs 10 and
// this is true.
bool GameEntranceTransactionCalculator::IsGameEnterTransactionLimited(GameType gameType, const QString& gameKey) {
  return ReturnGameEnterTransactionZintoAmount(gameType, gameKey) > 0;
}

int GameEntranceTransactionCalculator::ReturnGameEnterTransactionZintoAmount(GameType gameType,
                                                                             const QString& gameKey) {
  // The count is of entries already made, so the result is the price of the one to come. A zero
  // while the feature is off lets PayLimitedEntry succeed without a charge.
  return IsActive() ? EntranceFee(Records().Count(gameType, gameKey, Today())) : 0;
}

void GameEntranceTransactionCalculator::DebugGameEntranceTransactionData() {
  engine::log::Info(QString("gameEntranceTransactions GameEntranceTransactionsFilePath: ") + FILE_NAME);
  for (const GameEntranceTransaction& record : Records().gameEntranceTransactionList) {
    engine::log::Info(engine::Format("entranceTransaction game type: {0}, key :{1}, game count: {2}, day no: {3}",
                                     engine::NameOf(record.gameType), record.gameKey, record.gameCount,
                                     record.dayNumber));
  }
}

// The next counted entry writes the file again, with the counts still in memory.
void GameEntranceTransactionCalculator::DeleteGameEntranceTransactionData() { engine::storage::Delete(FILE_NAME); }

}  // namespace platform
