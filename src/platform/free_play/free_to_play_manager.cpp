/*
 * Keeps a daily level for each game in the preferences and looks up what a level or a score pays.
 * Each game has two entries, the date of its last reset and its level, and Initialize compares
 * that date with the current one to decide whether the level goes back to zero. Raising the level
 * leaves the date alone. The reward arithmetic is left to the functions of reward_rules, which get
 * the game's ladder or score limits from here.
 */
#include "platform/free_play/free_to_play_manager.h"

#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "engine/text/date_text.h"
#include "engine/text/number_text.h"
#include "engine/time/clock.h"
#include "foundation/remote_config/remote_config_manager.h"
#include "foundation/time/safe_date_time.h"
#include "platform/free_play/reward_rules.h"
#include "platform/games/game.h"
#include "platform/platform_manager.h"

namespace platform {
namespace {

namespace preferences = engine::preferences;

// The enum's name is part of both stored keys, so renaming a game's enumerator would orphan its
// saved date and level.
QString DateKey(GameName gameName) {
  return engine::Format("FREE_GAME_{0}_REWARDING_DATE_PREF", engine::NameOf(gameName));
}
QString PlayedFreeGameTypeLevelForRewardingString(GameName gameName) {
  return engine::Format("{0}PlayedFreeGameTypeLevelForRewarding", engine::NameOf(gameName));
}

}  // namespace

void FreeToPlayManager::Initialize() {
  // Covers only the games that PlatformManager lists at this moment, so the list has to be filled
  // first.
  for (const Game* game : PlatformManager::Games()) InitFreeGameRewardingLevel(game->gameName);
}

void FreeToPlayManager::InitFreeGameRewardingLevel(GameName gameName) {
  const QDateTime now = foundation::SafeDateTime::UtcNow();
  // A game without a stored date skips the comparison and gets its first date and a level of zero
  // below.
  if (preferences::Has(DateKey(gameName))) {
    const auto lastReset = engine::ParseUniversalText(preferences::GetString(DateKey(gameName)));
    // Compares calendar dates, not elapsed hours: a reset at 23:50 is out of date at 00:10. A
    // stored date later than today also keeps the level, so a clock that moves back does not clear
    // it.
    if (lastReset.time && lastReset.time->date() >= now.date()) return;
    // An unreadable date is logged and then treated like an old one, which replaces it with a
    // valid one.
    if (!lastReset.time) engine::log::Error(lastReset.error);
  }
  SetFreeGameRewardedDateTime(gameName, now);
  SetPlayedFreeGameTypeLevelForRewarding(gameName, 0);
}

// The text form has to remain one that ParseUniversalText reads, as InitFreeGameRewardingLevel
// parses it at the next start.
void FreeToPlayManager::SetFreeGameRewardedDateTime(GameName gameName, const QDateTime& time) {
  preferences::SetString(DateKey(gameName), engine::UniversalText(time));
}

int FreeToPlayManager::ReturnPlayedFreeGameTypeLevelForRewarding(GameName gameName) {
  return preferences::GetInt(PlayedFreeGameTypeLevelForRewardingString(gameName));
}

void FreeToPlayManager::SetPlayedFreeGameTypeLevelForRewarding(GameName gameName, int level) {
  preferences::SetInt(PlayedFreeGameTypeLevelForRewardingString(gameName), level);
}

void FreeToPlayManager::IncreasePlayedFreeGameTypeLevelForRewardingByOne(GameName gameName) {
  SetPlayedFreeGameTypeLevelForRewarding(gameName, ReturnPlayedFreeGameTypeLevelForRewarding(gameName) + 1);
}

bool FreeToPlayManager::IsFreeGamePlayedToday(GameName gameName) {
  // The level is the only evidence used, so the answer covers the time since the last reset.
  return ReturnPlayedFreeGameTypeLevelForRewarding(gameName) > 0;
}

bool FreeToPlayManager::IsFreeGameRewardingAvailable(const Game* game, int level) {
  // Tells whether the ladder has a rung of its own for the level: with three rewards, level 3
  // passes and level 4 does not, though ReturnGameReward still pays level 4 the third reward. The
  // signed size avoids a mixed comparison with `level`.
  return std::ssize(game->ReturnFreeGameRewards()) >= level;
}

float FreeToPlayManager::ReturnGameReward(const Game* game, int level) {
  return LadderReward(game->ReturnFreeGameRewards(), level);
}

float FreeToPlayManager::ReturnFreeGameRewardingResetLeftSeconds() {
  return SecondsToMidnight(engine::clock::LocalNow());
}

float FreeToPlayManager::ReturnFreeGameZintoRewardWithScoreLimit(const Game* game, int score) {
  // Before the platform has started, any score earns 0 and the configuration is not read.
  if (!PlatformManager::HasStarted()) return 0;
  // The limits come from the game and the rewards from the remote configuration. They are matched
  // by position, so their order has to agree.
  return ScoreBandReward(game->ReturnFreeGameZintoRewardScoreLimits(),
                         foundation::RemoteConfigManager::Records().zintoSettingsConfig.freeGameZintoRewardsWithScore,
                         score);
}

}  // namespace platform
