#pragma once

#include <QDateTime>

#include "foundation/enums.h"

namespace platform {

class Game;

// Each game's ladder of the day: its level is the number of free games that ended today as game over with a score.
class FreeToPlayManager {
 public:
  // At start-up, the only time that a new day resets the levels.
  static void Initialize();
  static void InitFreeGameRewardingLevel(foundation::GameName gameName);
  static void SetFreeGameRewardedDateTime(foundation::GameName gameName, const QDateTime& time);

  static int ReturnPlayedFreeGameTypeLevelForRewarding(foundation::GameName gameName);
  static void SetPlayedFreeGameTypeLevelForRewarding(foundation::GameName gameName, int level);
  static void IncreasePlayedFreeGameTypeLevelForRewardingByOne(foundation::GameName gameName);
  // The same, for an entry rather than an end. No caller needs it yet.
  static void OnFreeGameEnteredIncreaseGameRewarding(foundation::GameName gameName) {
    IncreasePlayedFreeGameTypeLevelForRewardingByOne(gameName);
  }
  static bool IsFreeGamePlayedToday(foundation::GameName gameName);
  static bool IsFreeGameEntranceNeedAds(foundation::GameName) { return false; }

  // Levels count from 1. Beyond the ladder's top the reward is that of the top.
  static bool IsFreeGameRewardingAvailable(const Game* game, int level);
  static float ReturnGameReward(const Game* game, int level);
  // To the device's own midnight.
  static float ReturnFreeGameRewardingResetLeftSeconds();

  // The tokens that a score earns, in a free game or a duel.
  static float ReturnFreeGameZintoRewardWithScoreLimit(const Game* game, int score);
};

}  // namespace platform
