/*
 * Stages the showing of a drawn ball. GiveBall plays the clips in order, with the currency effect
 * of JackpotRewardAnim running beside them, then waits for the close button and hides the
 * component again. Input is switched on for that wait and off for the fade, and it is left on at
 * the end.
 */
#include "rewards/jackpot/jackpot_animation.h"

#include "audio/sounds.h"
#include "engine/scene/items.h"
#include "overlays/effects/reward_effect_manager.h"
#include "platform/platform_manager.h"
#include "rewards/common/currency.h"

namespace rewards {

using overlays::RewardEffectManager;
using overlays::RewardEffectType;
using platform::PlatformManager;

engine::Task<> JackpotAnimation::GiveBall(backend::JackpotBall ball, float moneyBefore) {
  prize = QVariant::fromValue(PrizeOf(ball));
  SetActive(true);
  co_await Play(getBall);
  // Not awaited, so its 3.5 second delay runs beside the reveal and does not hold it up.
  JackpotRewardAnim(ball, moneyBefore);
  co_await Play(reveal);
  audio::Sound("Rewards/win").Play();
  Play(confetti);
  co_await RealSeconds(0.5f);

  // The draw switched input off before the request, so without this the close button could not be
  // pressed.
  PlatformManager::SetEventSystem(true);
  co_await engine::NextRaise(closeButton->OnClick);
  PlatformManager::SetEventSystem(false);
  co_await Play(fadeOut);
  SetActive(false);
  PlatformManager::SetEventSystem(true);
}

engine::Task<> JackpotAnimation::JackpotRewardAnim(backend::JackpotBall ball, float moneyBefore) {
  co_await RealSeconds(3.5f);
  const QPointF from = engine::CanvasCentre(rewardIcon);
  if (ball.RewardType == TransactionCurrency::SoftDollar) {
    RewardEffectManager::Play({.rewardEffectType = RewardEffectType::SoftDollar,
                               .particleSpawnPosition = from,
                               .rewardAmount = ball.Reward,
                               .currentBalance = moneyBefore});
  } else if (ball.RewardType == TransactionCurrency::Zinto) {
    RewardEffectManager::Play({.rewardEffectType = RewardEffectType::JackpotZintoReward,
                               .particleSpawnPosition = from,
                               .currentBalance = Wallet().Zinto});
  }
}

}  // namespace rewards
