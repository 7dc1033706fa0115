/*
 * Keeps one stored record of what the player did since the last multiplier was started. Starting
 * one replaces the record, the games, scratches and rewards that follow are added to it, and
 * CheckMultiplierEndCondition sends it to analytics and deletes it once the status says that the
 * multiplier is over. Each step reads the record from storage again, so no copy is held in memory.
 */
#include "foundation/preferences/multiplier_ended.h"

#include "engine/io/storage.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/preferences/player_prefs_manager.h"

namespace foundation {
namespace {

std::optional<MultiplierEnded> ReadRecord() {
  return engine::storage::ReadRecord<MultiplierEnded>(PlayerPrefsManager::MultiplierEndedFileName);
}

template <class T>
void AddTo(T MultiplierEnded::*field, T amount) {
  auto record = ReadRecord();
  // Without a record no multiplier is being followed, and the event is dropped rather than
  // starting a file.
  if (!record) return;
  (*record).*field += amount;
  PlayerPrefsManager::SaveMultiplierEndedFile(*record);
}

}  // namespace

void PlayerPrefsManager::OnMultiplierStarted(const QString& productId) {
  DeleteMultiplierEndedFile();
  // The counters that are not named here keep their zeros from MultiplierEnded.
  SaveMultiplierEndedFile({.productId = productId});
}

void PlayerPrefsManager::OnMultiplierEndedGameEnded() { AddTo(&MultiplierEnded::gameCount, 1); }

void PlayerPrefsManager::OnMultiplierEndedScratched() { AddTo(&MultiplierEnded::scratchCardUsed, 1); }

void PlayerPrefsManager::OnMultiplierEndedConditionalRewardReceived(float amount) {
  AddTo(&MultiplierEnded::gameConditionalRewardWon, amount);
}

bool PlayerPrefsManager::IsMultiplierEndedFileExists() { return engine::storage::Exists(MultiplierEndedFileName); }

void PlayerPrefsManager::SaveMultiplierEndedFile(const MultiplierEnded& record) {
  engine::storage::WriteRecord(MultiplierEndedFileName, record);
}

void PlayerPrefsManager::DeleteMultiplierEndedFile() { engine::storage::Delete(MultiplierEndedFileName); }

// Nothing waits between the read and the delete, so overlapping checks report a record once.
void PlayerPrefsManager::CheckMultiplierEndCondition(const MultiplierStatus& status) {
  // Both are needed to go on: an active subscription with 1 card left returns here, one with 0
  // cards is reported, and so are 3 cards without a subscription.
  if (status.isSubscriptionActive && status.scratchCardAmount >= 1) return;
  if (const auto record = ReadRecord()) SendMultiplierEndedEvent(*record, status.zintoBalance, status.moneyBalance);
}

void PlayerPrefsManager::SendMultiplierEndedEvent(const MultiplierEnded& record, float zintoBalance,
                                                  float moneyBalance) {
  AnalyticsManager::SendEvent(AnalyticsUtility::PlatformMultiplierEnded,
                              {{"multiplier_type", record.productId},
                               {"zinto_balance", zintoBalance},
                               {"money_balance", moneyBalance},
                               {"game_count", record.gameCount},
                               {"conditional_reward_won", record.gameConditionalRewardWon},
                               {"scratch_card_used", record.scratchCardUsed}});
  DeleteMultiplierEndedFile();
}

}  // namespace foundation
