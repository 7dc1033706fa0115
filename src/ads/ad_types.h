#pragma once

#include "engine/core/named_enum.h"

namespace ads {

// The occasion of an interstitial, and what a rewarded ad pays for. Analytics get the members' names.
NAMED_ENUM(InterstitialType, FreeGameEnd = 1, TournamentGameEnd, MicroTaskClaim, JackpotTaskClaim, DuelGameEnd,
           FreeGameStart, TournamentGameStart, DuelGameStart);

NAMED_ENUM(RewardedType, FreeGameEndDoubleZinto = 5, FreeGameEntrance, ShopZinto, DailyRewardsDoubleZinto,
           DailyRewardsDoubleSkipAds, DailyRewardsZintoReward, TournamentEntrance, GameEndLexovaTimeRevive,
           GameEndSerunaTimeRevive, GameEndSerunaFailRevive, GameEndTullikFailRevive, GameEndBolvoTimeRevive,
           GameEnd2048TimeRevive, GameEnd2048FailRevive, JackpotTicketDouble = 20, GameEndBingoTimeRevive, Avatar);

}  // namespace ads
