/*
 * Shows the money won in a game and animates its multiplication. NoteStartingBalance is called at
 * the game's end, and PrepareUi runs whenever the container is enabled: it sets the amount and the
 * badge and starts the flight to the wallet if the game pays. The overlay may then drive the
 * multiplying routines, which share gameEarnedSoftDollarAmount_ as the value that the count starts
 * from.
 */
#include "hub/game_end/free_game_end_soft_dollar_container.h"

#include "backend/sign_in/backend_manager.h"
#include "engine/core/amount.h"
#include "engine/scene/items.h"
#include "engine/text/number_text.h"
#include "engine/tween/tweens.h"
#include "overlays/effects/reward_effect_manager.h"
#include "platform/money/conditional_reward_manager.h"
#include "platform/session/created_game_options.h"
#include "platform/session/duel_rules.h"

namespace hub {
namespace {

namespace tween = engine::tween;
using foundation::GameType;
using platform::ConditionalRewardManager;

constexpr float STEP_TIME = 0.4f;

}  // namespace

void FreeGameEndSoftDollarContainer::NoteStartingBalance() {
  startingBalance_ = backend::BackendManager::UserSoftDollarBalance();
}

void FreeGameEndSoftDollarContainer::PrepareUi() {
  const auto& options = platform::CreatedGameOptions::Current();
  const float total = ConditionalRewardManager::TotalRewardAmount();
  // Ends a count left from an earlier showing, which would go on writing over the new text.
  tween::KillAll(this);
  gameEarnedSoftDollarAmount_ = isFreeGameEnd ? total : ConditionalRewardManager::TotalRawRewardAmount();
  softDollarText = engine::NumberText(gameEarnedSoftDollarAmount_);

  // A subscriber who had no scratch card left played without a multiplier.
  showsMultiplier = options.isGameMultiplierActive;
  multiplierQuantity = options.gameMultiplierAmount;
  multiplierProduct = options.gameMultiplierType;
  PutBack(effectMultiplierText);

  // A free game pays, and so does a won duel; a lost duel or a tournament starts no flight.
  const bool isPaid =
      options.createdGameType == GameType::Free || (options.createdGameType == GameType::Duel && options.isUserWinDuel);
  if (!isPaid || total <= 0) return;
  // A won duel is paid at more than the game showed, and the flight must end at the balance that the wallet then holds.
  const float paidTimes = options.createdGameType == GameType::Duel ? platform::duel::WON_MONEY_MULTIPLIER : 1;
  // With a total of 3, a factor of 2 and a starting balance of 10, 6 fly and the balance ends at
  // 16.
  overlays::RewardEffectManager::Play({.rewardEffectType = overlays::RewardEffectType::SoftDollar,
                                       .particleSpawnPosition = engine::CanvasCentre(softDollarTextRect),
                                       .rewardAmount = (engine::Amount(total) * paidTimes).ToFloat(),
                                       .currentBalance = startingBalance_});
}

void FreeGameEndSoftDollarContainer::PutBack(QQuickItem* factor) {
  // A jump or fade still running would move or hide the factor again after it was put back.
  tween::KillAll(factor);
  engine::SetCentre(factor, factor->parentItem()->boundingRect().center());
  factor->setOpacity(1);
}

engine::Tween FreeGameEndSoftDollarContainer::JumpOntoText(QQuickItem* factor, qreal height) const {
  // The amount and the factor may have different parents, so the target goes through canvas
  // coordinates into those of the factor's parent.
  const QPointF text = engine::FromCanvas(factor->parentItem(), engine::CanvasCentre(softDollarTextRect));
  return tween::Jump(factor, text, height, 1, STEP_TIME).Ease(QEasingCurve::Linear);
}

engine::Routine FreeGameEndSoftDollarContainer::MultiplySoftDollarTextWithAnimation(float multiplier) {
  const float product = (engine::Amount(gameEarnedSoftDollarAmount_) * multiplier).ToFloat();
  co_await CountTo(product);
  // Stored after the count, since CountTo starts from the old amount; the badge's multiplication
  // then builds on the product. With 1.5, a factor of 2 gives 3, and a badge of 3 then counts from
  // 3 to 9.
  gameEarnedSoftDollarAmount_ = product;
}

engine::Routine FreeGameEndSoftDollarContainer::AnimateMultiplierTextIfAvailable() {
  if (!showsMultiplier) co_return;
  PutBack(effectMultiplierText);
  co_await JumpOntoText(effectMultiplierText, 400);
  // Not awaited, so the badge fades while the amount is already counting.
  tween::Fade(effectMultiplierText, 0, 0.1f);
  co_await CountTo((engine::Amount(gameEarnedSoftDollarAmount_) * static_cast<float>(*multiplierQuantity)).ToFloat());
}

engine::Routine FreeGameEndSoftDollarContainer::CountTo(float target) {
  // Four fixed decimals while counting; the final text goes back to the format that PrepareUi
  // uses.
  co_await tween::Value(this, gameEarnedSoftDollarAmount_, target, STEP_TIME,
                        [this](float amount) { softDollarText = engine::FormatNumber(amount, "F4"); });
  softDollarText = engine::NumberText(target);
}

}  // namespace hub
