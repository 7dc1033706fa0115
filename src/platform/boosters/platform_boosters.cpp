/*
 * Fetches the boosters' fee table and keeps it for the run, counts each use in the record of the
 * current session, and weighs the total of those counts against a limit. The TIERS table ties a
 * tier to its counter and its analytics type, so recording and totalling both go through it. The
 * limit comes from the remote configuration and depends on the session's mode and, in a
 * tournament, on its type. A use must be recorded before the next availability check, as that
 * check sees only the counters.
 */
#include "platform/boosters/platform_boosters.h"

#include <algorithm>

#include "backend/api/zinto_client_api.h"
#include "engine/core/log.h"
#include "foundation/analytics/analytics_utility.h"
#include "foundation/remote_config/remote_config_manager.h"
#include "platform/platform_manager.h"
#include "platform/session/created_game_options.h"

namespace platform {
namespace {

using foundation::BoosterTier;
using foundation::ZintoSpentType;

// Reached through engine::PerRun, so the table outlives a single game's session, unlike the use
// counts.
struct State {
  BoosterTable boosterTypeDataArray;
};

// The counter is a pointer to member, so one row serves whichever session is current when it is
// applied.
struct TierFacts {
  BoosterTier tier;
  int CreatedGameOptions::*useCount;
  ZintoSpentType spentType;
};

// A tier without a row here is refused by OnGameBoosterUsed and is absent from the total.
constexpr TierFacts TIERS[] = {
    {BoosterTier::Tier1Booster, &CreatedGameOptions::createdGameTier1BoosterUseCount, ZintoSpentType::BoosterT1},
    {BoosterTier::Tier2Booster, &CreatedGameOptions::createdGameTier2BoosterUseCount, ZintoSpentType::BoosterT2},
    {BoosterTier::Tier3Booster, &CreatedGameOptions::createdGameTier3BoosterUseCount, ZintoSpentType::BoosterT3},
};

}  // namespace

engine::Task<BoosterTable> PlatformBoosters::OnGameOpenedGetBoosterDataArray() {
  BoosterTable& table = engine::PerRun<State>().boosterTypeDataArray;
  if (table.empty()) {
    const auto answer = co_await backend::ZintoClientApi::GetBoosterData();
    if (answer && answer->Data) table = *answer->Data;
    // Sorts by tier and then by Id, so rows of the same tier also have a fixed order, whatever
    // order the answer had.
    std::ranges::sort(table, {}, [](const auto& row) { return std::pair(row.BoosterTier, row.Id); });
  }
  co_return table;
}

// The counter rises before the tutorial test: a lesson's use takes up one of the session's uses
// but sends no spending event. An unknown tier is logged and changes nothing.
void PlatformBoosters::OnGameBoosterUsed(BoosterTier boosterTier, bool isForTutorial, float usageFee) {
  const auto facts = std::ranges::find(TIERS, boosterTier, &TierFacts::tier);
  if (facts == std::end(TIERS)) return engine::log::Error("No such booster tier: " + engine::NameOf(boosterTier));

  auto& session = CreatedGameOptions::Current();
  ++(session.*facts->useCount);
  if (!isForTutorial)
    foundation::AnalyticsUtility::SendZintoSpentEvent(facts->spentType, usageFee, session.PlayedGame());
}

int PlatformBoosters::ReturnGameUsedTotalBoosterCount() {
  int total = 0;
  for (const TierFacts& facts : TIERS) total += CreatedGameOptions::Current().*facts.useCount;
  return total;
}

// The comparison is strict because `used` holds the uses already made: with a limit of 3, a total
// of 2 allows one more and a total of 3 does not. Free games and duels share one limit, and a mode
// that is neither of these nor a tournament allows none.
bool PlatformBoosters::IsGameBoosterUseAvailable() {
  const auto& limits = foundation::RemoteConfigManager::Records().boosterSettingsConfig;
  const int used = ReturnGameUsedTotalBoosterCount();
  const GameType gameType = CreatedGameOptions::Current().createdGameType;
  if (gameType == GameType::Free || gameType == GameType::Duel) return used < limits.freeToPlayUseLimit;
  if (gameType != GameType::Tournament) return false;

  switch (PlatformManager::ReturnCurrentTournamentType()) {
    case TournamentType::HighScore:
      return used < limits.highScoreTournamentUseLimit;
    case TournamentType::TotalScore:
      return used < limits.totalScoreTournamentUseLimit;
    case TournamentType::FreeToPlay:
      return true;
  }
  // Reached by a tournament type that the switch does not name, which therefore allows no
  // boosters.
  return false;
}

}  // namespace platform
