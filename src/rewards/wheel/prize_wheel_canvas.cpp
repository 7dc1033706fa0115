/*
 * Lays the prizes out on the wheel, plays the spin and then the reward effect. Activation empties
 * the slots first, so the prizes of an earlier spin are gone while the backend is asked. The
 * spin's task ends when the effect reports its end.
 */
#include "rewards/wheel/prize_wheel_canvas.h"

#include "audio/sounds.h"
#include "engine/core/amount.h"
#include "engine/scene/items.h"
#include "engine/text/number_text.h"
#include "overlays/effects/reward_effect_manager.h"
#include "rewards/common/currency.h"

namespace rewards {

void PrizeWheelCanvas::ActivateCanvas() {
  prizeElements_.Reset();
  engine::BringToFront(this);
  SetActive(true);
}

engine::Task<> PrizeWheelCanvas::SpinPrizeWheel(std::vector<backend::PrizeWheelElement> elements) {
  ArrangePrizeWheel(elements);
  audio::Sound("Rewards/wheel_spin").Play();
  co_await Play(spin);

  const backend::PrizeWheelElement& won = elements.front();
  // Turns the effect's end callback into something that this coroutine can await.
  const engine::Promise<> shown;
  // The effect gets the balance without the prize: a wallet of 12.5 and a prize of 2.5 give 10.
  overlays::RewardEffectManager::Play(
      {.rewardEffectType = overlays::RewardEffectType::PrizeWheelEndEffect,
       .particleSpawnPosition = engine::CanvasCentre(this),
       .rewardAmount = won.RewardAmount,
       .currentBalance = (engine::Amount(Wallet().SoftDollar) - won.RewardAmount).ToFloat(),
       .customRewardEffectParameters = overlays::PrizeWheelCustomParameters{won.TransactionCurrency},
       .onEffectEnd = {this, [shown] { shown.Resolve(); }}});
  co_await shown.Result();
}

void PrizeWheelCanvas::ArrangePrizeWheel(const std::vector<backend::PrizeWheelElement>& elements) {
  std::vector<PrizeElement> filled;
  for (int slot = 0; slot < slotCount; ++slot) {
    // Prizes repeat to fill the wheel: with 3 elements, slot 7 shows element 1. Slot 0 gets the
    // first element, the prize, which is where the spin stops.
    const backend::PrizeWheelElement& prize = elements[slot % elements.size()];
    const bool isMoney = prize.TransactionCurrency == TransactionCurrency::SoftDollar;
    // Sizes 0 and 2 are kept and others become 1, so 5 gives 1.
    const int size = prize.RewardAssetSize == 0 || prize.RewardAssetSize == 2 ? prize.RewardAssetSize : 1;
    filled.push_back({IconOf(prize.TransactionCurrency), isMoney ? size : 0,
                      (isMoney ? "$" : "") + engine::NumberText(prize.RewardAmount)});
  }
  prizeElements_.Reset(std::move(filled));
}

}  // namespace rewards
