/*
 * Models five ways to reward a player: the daily calendar, the jackpot, earnings inside a game,
 * scratch cards and the prize wheel. The groups stand apart, each with its own requests and
 * payloads, but jackpot balls, conditional rewards and wheel elements share TransactionCurrency.
 * The calendar has a numbering of its own instead. Key style varies too: the calendar status and
 * the draw result use camelCase keys, the other payloads snake_case, so copy a key's spelling from
 * its own group.
 */
#pragma once

#include "backend/api/models/common.h"

namespace backend {

// Values run from WhiteBall = 0 to PurpleBall = 4. A ball whose type was not filled in therefore
// looks like a white one.
NAMED_ENUM(JackpotBallType, WhiteBall = 0, BlueBall, YellowBall, OrangeBall, PurpleBall);
// MicroTask is 0 and so the default in SpinPrizeWheelRequest. A spin for the daily reward must set
// its placement explicitly.
NAMED_ENUM(PrizeWheelPlacementId, MicroTask = 0, DailyReward);

// The daily calendar.

struct DailyRewardStatusResponse {
  QDateTime StartDate = engine::MinDate();
  // May be absent as well as empty, so test the optional before going through the days.
  std::optional<std::vector<int>> DaysClaimed{};
  QDateTime LastClaimedDate = engine::MinDate();
  // Calendar entries count days from 1, so the default 0 matches none of them.
  int LastClaimedDay = 0;
  int TotalDays = 0;
  int Streak = 0;
  int ResetCount = 0;
  QString StatusFlag{};

  void Describe(auto& field) {
    field("startDate", StartDate)("daysClaimed", DaysClaimed)("lastClaimedDate", LastClaimedDate);
    field("lastClaimedDay", LastClaimedDay)("totalDays", TotalDays)("streak", Streak);
    field("resetCount", ResetCount)("statusFlag", StatusFlag);
  }
};

struct DailyReward {
  // This is not a position in the list. A day 3 that gives 50 tokens and one spin takes two
  // entries, both with DayIndex 3, with RewardId 0 and 3. Collect a day's rewards by comparing
  // DayIndex.
  int DayIndex = 0;  // from 1; a day may have several entries
  int RewardId = 0;  // 0 tokens, 1 money, 2 skip-ads credits, 3 a spin: not a TransactionCurrency
  float RewardQuantity = 0;
  int RewardSize = 0;  // picks the picture

  void Describe(auto& field) {
    field("day_index", DayIndex)("reward_id", RewardId)("reward_quantity", RewardQuantity)("reward_size", RewardSize);
  }
};

struct GetDailyRewardStatusRequest {};
API_RESPONSE(GetDailyRewardStatusResponse, DailyRewardStatusResponse, Data);

struct GetDailyRewardsDataRequest {};
API_RESPONSE(GetDailyRewardsDataResponse, std::vector<DailyReward>, Data);

struct ClaimDailyRewardRequest {
  int DayIndex = 0;
  int Quantity = 0;
};
using ClaimDailyRewardResponse = ResponseCommon;

// The jackpot.

struct JackpotBall {
  int Id = 0;
  float Reward = 0;
  JackpotBallType BallType{};
  QString BallName{};
  float BallPullRate = 0;
  TransactionCurrency RewardType{};

  void Describe(auto& field) {
    field("id", Id)("reward", Reward)("ball_type", BallType)("ball_name", BallName);
    field("ball_pull_rate", BallPullRate)("reward_type", RewardType);
  }
};

struct GetJackpotDataRequest {};
API_RESPONSE(GetJackpotDataResponse, std::vector<JackpotBall>, JackpotBalls);

struct DrawJackpotBallRequest {};
struct DrawJackpotBallResponseData {
  // Read separately from SelectedBall, so this flag alone does not prove that a ball is there to
  // dereference.
  bool IsSuccess = false;
  // Absent when no ball was drawn.
  std::optional<JackpotBall> SelectedBall;

  void Describe(auto& field) { field("isSuccess", IsSuccess)("selectedBall", SelectedBall); }
};
API_RESPONSE(DrawJackpotBallResponse, DrawJackpotBallResponseData, Data);

// Money earned inside a game.

struct ConditionalReward {
  int Id = 0;
  foundation::GameName GameName{};
  int GameRewardId = 0;
  int LimitCount = 0;
  float RewardAmount = 0;
  TransactionCurrency RewardCurrency{};
  int Progress = 0;

  void Describe(auto& field) {
    // The key game_id fills GameName, so the id on the wire is a value of that enum.
    field("id", Id)("game_id", GameName)("game_reward_id", GameRewardId)("limit_count", LimitCount);
    field("reward_amount", RewardAmount)("reward_currency", RewardCurrency)("progress", Progress);
  }
};

struct GetConditionalRewardLimitsRequest {};
struct ConditionalRewardResponse {
  float EarnedAmount = 0;
  // Absent and empty are separate states here; EarnedAmount can be read in both.
  std::optional<std::vector<ConditionalReward>> ConditionalRewards;

  void Describe(auto& field) {
    // The list's key is conditional_reward_progress, although the member is called
    // ConditionalRewards.
    field("earned_amount", EarnedAmount)("conditional_reward_progress", ConditionalRewards);
  }
};
API_RESPONSE(GetConditionalRewardLimitsResponse, ConditionalRewardResponse, Data);

// Names the reward by game and GameRewardId. ConditionalReward::Id is a different number and is
// not sent.
struct EarnConditionalRewardRequest {
  foundation::GameName GameName{};
  int GameRewardId = 0;
  float Quantity = 0;
};
using EarnConditionalRewardResponse = ResponseCommon;

// Scratch cards.

struct GetScratchCardRequest {};
struct ScratchCardAmount {
  int Amount = 0;  // the cards that the player holds

  void Describe(auto& field) { field("scratch_card_amount", Amount); }
};
API_RESPONSE(GetScratchCardResponse, ScratchCardAmount, Data);

struct ScratchCardLimitsRequest {};
struct ScratchCardLimit {
  QString ProductId{};
  int MinAmount = 0;
  int MaxAmount = 0;
  int ThresholdAmount = 0;

  void Describe(auto& field) {
    field("product_id", ProductId)("min_amount", MinAmount)("max_amount", MaxAmount);
    field("threshold_amount", ThresholdAmount);
  }
};
API_RESPONSE(ScratchCardLimitsResponse, std::vector<ScratchCardLimit>, ScratchCardLimits);

struct ScratchCardRequest {};
// Has the same shape as ScratchCardAmount but another meaning: that one counts cards, this one is
// the content of a card. The keys differ as well, scratch_card_amount against amount, so the two
// types are not interchangeable.
struct ScratchCardResult {
  int Amount = 0;  // what the card revealed

  void Describe(auto& field) { field("amount", Amount); }
};
API_RESPONSE(ScratchCardResponse, ScratchCardResult, Data);

// The prize wheel.

struct PrizeWheelElement {
  int Id = 0;
  backend::PrizeWheelPlacementId PrizeWheelPlacementId{};
  float RewardAmount = 0;
  backend::TransactionCurrency TransactionCurrency{};
  int RewardAssetSize = 0;
  float Rate = 0;

  void Describe(auto& field) {
    // Here placement_id and reward_currency are shorter or different names for
    // PrizeWheelPlacementId and TransactionCurrency.
    field("id", Id)("placement_id", PrizeWheelPlacementId)("reward_amount", RewardAmount);
    field("reward_currency", TransactionCurrency)("reward_asset_size", RewardAssetSize)("rate", Rate);
  }
};

struct SpinPrizeWheelRequest {
  PrizeWheelPlacementId PlacementId{};
};
// A spin answers with a list, not a single element. Check that it is not empty before taking the
// first.
API_RESPONSE(SpinPrizeWheelResponse, std::vector<PrizeWheelElement>, PrizeWheelElements);

}  // namespace backend
