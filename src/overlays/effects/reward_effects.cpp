/*
 * Carries one reward animation from its texts to its end. The base sets the starting balance, lets
 * the derived class fill its own fields in Prepare, then shows the object and waits for the
 * timeline. OnMoneyEffectReachedTarget, which the timeline can call, switches the balance to the
 * sum with the reward.
 */
#include "overlays/effects/reward_effects.h"

#include "audio/sounds.h"
#include "engine/core/amount.h"
#include "engine/scene/items.h"
#include "engine/text/number_text.h"

namespace overlays {
namespace {

using foundation::TransactionCurrency;

QString IconOf(TransactionCurrency currency) {
  switch (currency) {
    case TransactionCurrency::SoftDollar:
      return "money";
    case TransactionCurrency::JackpotDraw:
      return "ticket";
    case TransactionCurrency::SkipAds:
      return "skipads";
    default:
      return "token";
  }
}

}  // namespace

engine::Task<> IRewardEffect::Play(RewardEffectRequest request) {
  balance = engine::NumberText(request.currentBalance);
  finalBalance_ = (engine::Amount(request.currentBalance) + request.rewardAmount).ToFloat();
  // Objects are reused, so the fields are filled before SetActive; otherwise the last request's
  // values could show.
  Prepare(request);
  engine::BringToFront(this);
  SetActive(true);
  audio::Sound(sound).Play();

  co_await engine::Play(timeline);
  // The effect is still active here and not yet back in the pool, so an effect that this callback
  // asks for gets another object.
  request.onEffectEnd();
  SetActive(false);
}

void IRewardEffect::OnMoneyEffectReachedTarget() { balance = engine::NumberText(finalBalance_); }

void ConditionalRewardEffect::Prepare(const RewardEffectRequest& request) {
  amount = engine::FormatNumber(request.rewardAmount, "$0.####");
  spawnPosition = engine::FromCanvas(this, request.particleSpawnPosition);
}

void JackpotRewardEffect::Prepare(const RewardEffectRequest& request) {
  // JackpotZintoReward and ShopZintoPurchase share this template and leave the flag false.
  isMoney = request.rewardEffectType == RewardEffectType::JackpotSoftDollarReward;
}

void PrizeWheelEndEffect::Prepare(const RewardEffectRequest& request) {
  const auto& prize = std::get<PrizeWheelCustomParameters>(request.customRewardEffectParameters);
  const bool isMoney = prize.transactionCurrency == TransactionCurrency::SoftDollar;
  amount = (isMoney ? "$" : "") + engine::NumberText(request.rewardAmount);
  currency = IconOf(prize.transactionCurrency);
  sprite = prize.sprite;
}

}  // namespace overlays
