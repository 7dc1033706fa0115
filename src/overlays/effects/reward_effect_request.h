#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <variant>

#include "engine/core/callback.h"
#include "engine/core/named_enum.h"
#include "foundation/enums.h"

namespace overlays {

NAMED_ENUM(RewardEffectType, ConditionalReward = 0, JackpotZintoReward, JackpotSoftDollarReward, MicroTaskReward,
           PrizeWheelEndEffect, ShopZintoPurchase, SoftDollar);

// The scratch card's multiplier, which the amount already includes.
struct ConditionalRewardCustomParameters {
  bool isScratchActive = false;
  float scratchValue = 0;
};

struct PrizeWheelCustomParameters {
  foundation::TransactionCurrency transactionCurrency = foundation::TransactionCurrency::Zinto;
  QUrl sprite{};  // the prize's picture; empty for the currency's own icon
};

using ICustomRewardEffectParameters =
    std::variant<std::monostate, ConditionalRewardCustomParameters, PrizeWheelCustomParameters>;

// The numbers are only shown: the wallet is changed by whoever asks for the effect.
struct RewardEffectRequest {
  RewardEffectType rewardEffectType = RewardEffectType::ConditionalReward;
  QPointF particleSpawnPosition{};  // on the canvas: see engine::CanvasCentre
  // These two are carried for the caller; no effect reads them.
  QPointer<QQuickItem> particleTargetPosition{};
  float bannerCloseDelay = 0;
  float rewardAmount = 0;
  float currentBalance = 0;  // shown when the effect starts
  ICustomRewardEffectParameters customRewardEffectParameters{};
  engine::Callback<> onEffectEnd{};
};

}  // namespace overlays
