#pragma once

#include "server/core/decimal.h"

namespace server {

// The numbers of both enums travel on the wire.
enum class Currency { None = -1, Zinto = 0, SoftDollar = 1, JackpotDraw = 2, SkipAds = 3, PrizeWheel = 4 };

enum class TransactionType {
  None = 0,
  Trade = 1,
  Reward = 2,
  Use = 3,
  Buy = 4,
  DailyReward = 5,
  JackpotReward = 6,
  Entrance = 7,
  TournamentReward = 8,
  F2PReward = 9,
  Iap = 10,
  Ads = 11,
  TaskReward = 12,
  ConditionalReward = 13,
  PrizeWheelMicroTask = 14,
  PrizeWheelDailyReward = 15,
};

struct Balances {
  Decimal zinto = 0;
  Decimal soft_dollar = 0;
  int jackpot_tickets = 0;
  int skip_ads = 0;

  bool operator==(const Balances&) const = default;
};

// The wallet record of the game API.
void to_json(nlohmann::json& json, const Balances& balances);
void from_json(const nlohmann::json& json, Balances& balances);
std::ostream& operator<<(std::ostream& stream, const Balances& balances);

}  // namespace server
