#pragma once

#include <optional>

#include "backend/api/models/rewards.h"
#include "engine/core/properties.h"

namespace rewards {

// What a ball pays, as it is shown.
struct BallPrize {
  Q_GADGET
  FIELD(int, ballType)
  FIELD(QString, currency)
  FIELD(int, grade)
  FIELD(QString, rewardText)

  bool operator==(const BallPrize&) const = default;
};

BallPrize PrizeOf(const backend::JackpotBall& ball);
// The size of a prize's icon, 0 to 2; none for a currency that is neither money nor tokens.
std::optional<int> SetRewardIcon(float amount, foundation::TransactionCurrency currency);

// Tells analytics of a prize; call it before the wallet has been refreshed.
void ReportDraw(foundation::TransactionCurrency currency, float reward);

}  // namespace rewards
